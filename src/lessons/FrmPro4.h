#pragma once

#include "lessons/ExerciseWindow.h"

// The window of the molecular-structure lesson (lesson 24). For now it shows the frame alone: its own
// questions and answer controls come with the lesson.
class FrmPro4 : public ExerciseWindow
{
    Q_OBJECT

public:
    FrmPro4();
};
