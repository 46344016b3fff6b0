#pragma once

#include "engine/Database.h"

#include <QString>

#include <memory>

namespace common {

// The run-wide state, one instance for the whole run: the file names and the two open databases.
struct AppState
{
    QString NewLine;          // kNewLine once start-up has set it; texts take kNewLine itself
    QString QuestionFileName; // "qkdmupo.pro"
    QString QuestionDbPath;
    std::unique_ptr<engine::Database> QuestionDb;
    QString GradeFileName;    // "seiseki.dat"
    QString GradeDbPath;      // empty until the folder rule has formed it
    std::unique_ptr<engine::Database> GradeDb;
    QString HelpFilePath;
    short NeedSetup = 0;      // 1 when the question database file was missing at start
    QString RankingQueryName;
    int LessonStart = 0;      // whole seconds since midnight
    int SaveTime = 0;         // whole seconds since midnight

    // The open grade database; using it while none is open is the engine's error 91.
    engine::Database &gradeDb();
    engine::Database &questionDb();
    // Gives GradeDb a new database; the one before is closed.
    void setGradeDb(std::unique_ptr<engine::Database> database);
    // Back to the state before start-up (texts empty, numbers 0, no database).
    void reset();
};

AppState &appState();

} // namespace common
