#include "lessons/FrmPro3.h"

FrmPro3::FrmPro3() : ExerciseWindow(lessonSpec(2))
{
}
