#pragma once

#include "lessons/ExerciseWindow.h"

// The window of the periodic-table lesson (lesson 23). For now it shows the frame alone: its own
// questions and answer controls come with the lesson.
class FrmPro3 : public ExerciseWindow
{
    Q_OBJECT

public:
    FrmPro3();
};
