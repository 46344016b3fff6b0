#pragma once

#include <QString>
#include <QStringList>

// Fixture SQL run on a database file directly, beside the engine (what the program itself cannot
// make): all statements in one transaction, so that a failing statement leaves the file as it was
// and fails the test with SQLite's message.

// On a file that exists.
void runSql(const QString &path, const QString &sql);
// On a new file, made as the build makes the program's files.
void makeDatabaseFile(const QString &path, const QString &sql);
// The first column of every row that a SELECT gives, as texts, read directly.
QStringList sqlTexts(const QString &path, const QString &select);
