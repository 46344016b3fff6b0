#pragma once

#include "engine/Recordset.h"

#include <QString>

#include <optional>

namespace engine {
class Database;
}

namespace common {

// One question of a question table: its fields by name (UTF-8), as the lessons read them. A field
// that is missing, holds nothing or holds no number where one is asked for is the engine's failure.
class QuestionRow
{
public:
    explicit QuestionRow(engine::Recordset row) : m_row(std::move(row)) {}

    QString text(const char *field);
    short number(const char *field);

private:
    engine::Recordset m_row;
};

// A lesson's question table, its questions numbered in 問題No from 1 to its row count.
class QuestionRows
{
public:
    // Opens the table `name` of `db` as a dynaset of its own.
    QuestionRows(engine::Database &db, const QString &name);
    // Reads through records opened elsewhere, as a data-source control's; they stay open.
    explicit QuestionRows(engine::Recordset &records) : m_records(&records) {}
    QuestionRows(const QuestionRows &) = delete;
    QuestionRows &operator=(const QuestionRows &) = delete;

    // The number of questions, found by moving to the last row; an empty table is the engine's
    // "no current record".
    short countRows();
    // The question numbered `number`, read by the filter "[問題No] = n"; a number that no question
    // carries is the engine's "no current record".
    QuestionRow row(short number);
    // Draws a number in 1..count through PickQuestionNo and reads its question. A draw that fails
    // has been told and gives 0, which no question carries.
    QuestionRow draw(short count, short limit);
    // One question drawn from the whole table.
    QuestionRow draw(short limit) { return draw(countRows(), limit); }

private:
    std::optional<engine::Recordset> m_own;
    engine::Recordset *m_records;
};

} // namespace common
