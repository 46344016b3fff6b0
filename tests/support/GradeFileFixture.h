#pragma once

#include "engine/Database.h"
#include "support/TestProgramFolder.h"

#include <QDate>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

// One grade record as the tests write it.
struct GradeRow
{
    int lesson;
    int year;
    int klass;
    int number;
    QString name;
    int score;
};

// Appends grade records through the engine, as saving does.
void appendGrades(engine::Database &db, std::initializer_list<GradeRow> rows);
void appendGrade(engine::Database &db, const GradeRow &row);
// Number of records of a lesson in the grade file.
int countGrades(engine::Database &db, int lesson);
