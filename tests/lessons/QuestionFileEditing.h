#pragma once

#include <QString>

#include <vector>

// Changes to the question file of a test's program folder, made before the program opens it.

// Replaces the crystals table by `rows` questions: question n reads "問n：…", its choice line
// "選択n" and its answer is crystalsAnswerFor(n).
void writeCrystalsTable(const QString &databasePath, int rows);
short crystalsAnswerFor(int questionNo);
// The question number that a question text written by writeCrystalsTable shows; 0 for another text.
int crystalsQuestionNoIn(const QString &questionText);

// One row of an ion table (T_陽イオン, T_陰イオン): ｲｵﾝ式1, ｲｵﾝ式2, ｲｵﾝ価, ｲｵﾝ名, ｲｵﾝﾀｲﾌﾟ1, ｲｵﾝﾀｲﾌﾟ2.
struct IonRow
{
    QString formula;
    QString mark;
    int charge;
    QString name;
    int type1;
    int type2;
};

// The rows of an ion table, in the table's order.
std::vector<IonRow> readIonTable(const QString &databasePath, const QString &table);
// Replaces an ion table by the rows given, numbered 1, 2, ... in that order.
void writeIonTable(const QString &databasePath, const QString &table, const std::vector<IonRow> &rows);
