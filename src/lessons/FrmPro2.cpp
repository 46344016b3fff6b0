#include "lessons/FrmPro2.h"

FrmPro2::FrmPro2() : ExerciseWindow(lessonSpec(1))
{
}
