/*
 * Reads a stored grade query into memory in one pass. It moves to the last record for the count,
 * reserves that many entries, then walks from the first record, converting each field and sharing
 * repeated time texts through a bounded set. A caller's callback sees each entry as it is read and
 * may stop the read, which then gives no list.
 */
#include "common/GradeList.h"

#include "engine/Database.h"
#include "engine/FieldValue.h"

#include <QSet>

namespace common {

namespace {

// A long list's times are few texts ("5分", "12分" ...) again and again: each is kept once and
// shared by the entries that show it. Past this many different texts the rest are kept as read.
constexpr qsizetype kSharedTextsKept = 1024;

QString sharedText(QSet<QString> &kept, QString text)
{
    // An equal text seen before is returned as the kept copy, so entries share one string.
    const auto known = kept.constFind(text);
    if (known != kept.constEnd())
        return *known;
    // New texts are kept only below 1024, so a list of all-different times stops growing the set
    // there and keeps the rest as read.
    if (kept.size() < kSharedTextsKept)
        kept.insert(text);
    return text;
}

} // namespace

std::optional<GradeList> readGradeList(engine::Database &db, const QString &queryName,
                                      const std::function<bool(const GradeListEntry &entry, int read, int count)> &keepReading)
{
    auto records = db.openRecordset(queryName, engine::RecordsetType::Dynaset);
    records.moveLast();
    // Taken at the last record and before going back to the first; it sizes the reserve and is the
    // total passed to the callback.
    const int count = records.recordCount();
    records.moveFirst();
    GradeList list;
    // Read while on the first record, so the list carries the first record's lesson name.
    list.lessonName = engine::toText(records.field(QStringLiteral("ﾃｰﾌﾞﾙ名")));
    list.entries.reserve(count);
    QSet<QString> minutesKept;
    while (!records.eof()) {
        GradeListEntry entry;
        entry.year = engine::toInt16(records.field(QStringLiteral("年")));
        entry.klass = engine::toInt16(records.field(QStringLiteral("組")));
        entry.number = engine::toInt16(records.field(QStringLiteral("番")));
        entry.name = engine::toText(records.field(QStringLiteral("氏名")));
        entry.score = engine::toInt32(records.field(QStringLiteral("得点")));
        const QVariant rank = records.field(QStringLiteral("順位"));
        // A null rank leaves entry.rank empty instead of failing the conversion.
        if (!rank.isNull())
            entry.rank = engine::toInt32(rank);
        entry.minutes = sharedText(minutesKept, engine::toText(records.field(QStringLiteral("時間"))));
        entry.date = engine::toDate(records.field(QStringLiteral("日付")));
        list.entries.append(std::move(entry));
        // The callback gets the entry just appended and the count read so far, 1 for the first
        // record.
        if (keepReading && !keepReading(list.entries.constLast(), int(list.entries.size()), count))
            return std::nullopt;
        records.moveNext();
    }
    records.close();
    return list;
}

} // namespace common
