#pragma once

#include <array>

// One of the program's lessons: the window that runs it, the number its grade records carry and
// the name the main window, the clearing window, grade records, rankings and printouts show.
struct Lesson
{
    const char *windowName;
    short number;
    const char *name;
};

// The lessons, in the order of the main window's buttons and lesson menu.
inline constexpr std::array<Lesson, 5> kLessons = {{
    {"FrmPro1", 21, "原子の構造と電子配置"},
    {"FrmPro2", 22, "化学式の練習"},
    {"FrmPro3", 23, "元素の周期表"},
    {"FrmPro4", 24, "分子の構造と共有結合"},
    {"FrmPro5", 25, "結晶の種類と性質"},
}};

inline constexpr int kLessonCount = int(kLessons.size());
