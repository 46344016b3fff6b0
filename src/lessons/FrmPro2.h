#pragma once

#include "lessons/ExerciseWindow.h"

// The window of the formulas lesson (lesson 22). For now it shows the frame alone: its own
// questions and answer controls come with the lesson.
class FrmPro2 : public ExerciseWindow
{
    Q_OBJECT

public:
    FrmPro2();
};
