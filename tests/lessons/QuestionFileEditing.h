#pragma once

#include <QString>

// Changes to the question file of a test's program folder, made before the program opens it.

// Replaces the crystals table by `rows` questions: question n reads "問n：…", its choice line
// "選択n" and its answer is crystalsAnswerFor(n).
void writeCrystalsTable(const QString &databasePath, int rows);
short crystalsAnswerFor(int questionNo);
// The question number that a question text written by writeCrystalsTable shows; 0 for another text.
int crystalsQuestionNoIn(const QString &questionText);
