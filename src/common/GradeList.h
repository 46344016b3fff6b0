#pragma once

#include <QDate>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

namespace engine {
class Database;
}

namespace common {

// One line of the printed grade list.
struct GradeListEntry
{
    short year = 0;
    short klass = 0;
    short number = 0;
    QString name;
    int score = 0;
    std::optional<int> rank; // none before the lesson's next ranking; 32-bit, as large lessons need
    QString minutes;
    QDate date;
};

// The grade list as the print query selects it: every record, and the lesson name of the first.
struct GradeList
{
    QString lessonName;
    QVector<GradeListEntry> entries;
};

// Reads the whole stored query before anything is printed. `keepReading`, when given, is shown
// each entry as it is read and told how many are read of how many; when it answers false the
// reading stops and no list is given. No records is the engine's
// missing-current-record error; an empty value in a printed field (or in the first record's
// ﾃｰﾌﾞﾙ名) fails as reading an empty value does, but for 順位: a record saved after the last
// ranking (by another copy, while this one ranked) or one that a broken-off ranking did not
// reach has none yet, and is listed without it.
std::optional<GradeList> readGradeList(engine::Database &db, const QString &queryName,
                                      const std::function<bool(const GradeListEntry &entry, int read, int count)> &keepReading = {});

} // namespace common
