#include "lessons/FrmPro4.h"

FrmPro4::FrmPro4() : ExerciseWindow(lessonWindowInfo(3))
{
}
