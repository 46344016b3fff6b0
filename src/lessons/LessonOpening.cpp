#include "lessons/LessonOpening.h"

void OpenLesson(int)
{
    // The lesson windows come with the exercise-window frame.
}
