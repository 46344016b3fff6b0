#pragma once

#include <QString>
#include <QStringList>

class QuestionTable;

// The rules that the lesson windows rely on in each table of the question database. Each
// check adds what it finds to the table's faults.
namespace QuestionDataRules {

// The least row count, 問題No running from 1 to N without gaps, and every listed field holding
// a value (a non-empty text, or a 16-bit whole number).
void checkNumberedAndFilled(QuestionTable &table, int minimumRows, const QStringList &textFields,
                            const QStringList &numberFields);

void checkSettingsRow(QuestionTable &table);
void checkCrystals(QuestionTable &table);
void checkAtoms(QuestionTable &table);
void checkCations(QuestionTable &table);
void checkAnions(QuestionTable &table);
void checkPeriodicTable(QuestionTable &table);
void checkMolecules(QuestionTable &table);

} // namespace QuestionDataRules
