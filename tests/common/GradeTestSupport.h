#pragma once

#include "engine/Database.h"

#include <QString>
#include <QVariantMap>
#include <QVector>

// The grade records of a lesson as the file holds them, in the order they were stored, read
// through a connection of their own (what another copy of the program would see).
QVector<QVariantMap> storedGrades(const QString &gradeFile, int lesson);
// Every grade record of the file.
int storedGradeCount(const QString &gradeFile);

// Appends `count` records of a lesson in one write: 年 1, 組 1, 番 and 得点 from the index,
// 氏名 "生徒<index>" with the index in three digits.
void appendNumberedGrades(engine::Database &db, int lesson, int count);
