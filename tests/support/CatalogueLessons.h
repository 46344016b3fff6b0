#pragma once

#include "common/Lessons.h"

#include <QString>

#include <vector>

// The lessons that the windows listing them were designed for, by the names those windows show,
// in the catalogue's order. A lesson added to the catalogue after them is shown by its own name
// and makes each of those windows taller by one step; the tests of those windows take every
// lesson of the catalogue, so that a lesson added gets its buttons, boxes and sizes tested.
inline constexpr const char *kDesignedLessonNames[] = {"原子の構造と電子配置", "化学式の練習", "元素の周期表",
                                                       "分子の構造と共有結合", "結晶の種類と性質"};
inline constexpr int kDesignedLessonCount = int(std::size(kDesignedLessonNames));
inline constexpr int kLessonsBeyondDesign = common::kLessonCount - kDesignedLessonCount;

// The name that lesson `index` of the catalogue shows.
inline QString shownLessonName(int index)
{
    return QString::fromUtf8(index < kDesignedLessonCount ? kDesignedLessonNames[index]
                                                          : common::kLessons[std::size_t(index)].name);
}

// The lesson number of each lesson of the catalogue, in its order.
inline std::vector<int> catalogueLessonNumbers()
{
    std::vector<int> numbers;
    for (const common::Lesson &lesson : common::kLessons)
        numbers.push_back(lesson.number);
    return numbers;
}

// One value for each designed lesson, then `later` for each lesson after them.
inline std::vector<int> withLaterLessons(std::vector<int> designed, int later)
{
    designed.resize(std::size_t(common::kLessonCount), later);
    return designed;
}
