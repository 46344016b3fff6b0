#include "lessons/FrmPro1.h"

FrmPro1::FrmPro1() : ExerciseWindow(lessonWindowInfo(0))
{
}
