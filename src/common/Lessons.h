#pragma once

#include <array>

namespace common {

// One of the program's lessons: the number its grade records carry and the name the main window,
// the clearing window, grade records, rankings and printouts show. The lesson's window and
// questions are described beside it in lessons/LessonTable.cpp, one row per lesson, in this order.
struct Lesson
{
    short number;
    const char *name;
};

// The lessons, in the order of the main window's buttons and lesson menu and the clearing
// window's boxes.
inline constexpr auto kLessons = std::to_array<Lesson>({
    {.number = 21, .name = "原子の構造と電子配置"},
    {.number = 22, .name = "化学式の練習"},
    {.number = 23, .name = "元素の周期表"},
    {.number = 24, .name = "分子の構造と共有結合"},
    {.number = 25, .name = "結晶の種類と性質"},
});

inline constexpr int kLessonCount = int(kLessons.size());

} // namespace common
