#pragma once

#include "lessons/ExerciseWindow.h"

// The window of the atomic-structure lesson (lesson 21). For now it shows the frame alone: its own
// questions and answer controls come with the lesson.
class FrmPro1 : public ExerciseWindow
{
    Q_OBJECT

public:
    FrmPro1();
};
