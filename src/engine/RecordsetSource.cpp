/*
 * Builds the SQL texts a recordset source runs, once per source. A table name or a stored query's
 * text becomes one FROM text, with the filters joined by WHERE and AND and the sort added as ORDER
 * BY. ofTable and ofQuery make a first source. narrowed copies a source, adds one filter or
 * replaces its sort, and keeps the copy in the parent's mutable lastNarrowed so that opens with
 * the same texts reuse it. A table source also gets statements for its row ids alone, for one
 * record by row id, for the row-id range and for its sort fields.
 */
#include "engine/RecordsetSource.h"

#include <QRegularExpression>

namespace engine {

namespace {

// Strips trailing spaces and semicolons in any mix, so "SELECT * FROM q ;\n" becomes "SELECT *
// FROM q"; build puts this text inside parentheses, where a semicolon would end the statement.
QString withoutTrailingSemicolon(QString sql)
{
    while (!sql.isEmpty() && (sql.back().isSpace() || sql.back() == QLatin1Char(';')))
        sql.chop(1);
    return sql;
}

// The fields a sort text names, in order, when it names fields alone ("得点" DESC, "年"); else none.
QStringList fieldsNamedBy(const QString &sort)
{
    // Each comma-separated part must be one double-quoted name, with a doubled quote standing for
    // a quote, and an optional ASC or DESC. Any other part, such as an expression or a parameter,
    // makes the whole result empty.
    static const QRegularExpression item(QStringLiteral(R"re(^\s*"((?:[^"]|"")+)"\s*(?:(?:ASC|DESC)\s*)?$)re"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const QString &part : sort.split(QLatin1Char(','))) {
        const QRegularExpressionMatch match = item.match(part);
        if (!match.hasMatch())
            return {};
        names.append(match.captured(1).replace(QLatin1String("\"\""), QLatin1String("\"")));
    }
    return names;
}

} // namespace

std::shared_ptr<const Recordset::Source> Recordset::Source::ofTable(RecordsetType type, const QString &table)
{
    auto source = std::make_shared<Source>();
    source->type = type;
    source->table = table;
    source->build();
    return source;
}

std::shared_ptr<const Recordset::Source> Recordset::Source::ofQuery(const QString &translatedQuery)
{
    auto source = std::make_shared<Source>();
    source->type = RecordsetType::Dynaset;
    source->query = translatedQuery;
    source->build();
    return source;
}

std::shared_ptr<const Recordset::Source> Recordset::Source::narrowed(const QString &filterSql, const QString &sortSql,
                                                                    int sortParameterCount) const
{
    // Only the last narrowing is kept. A match needs the same filter text, sort text and parameter
    // count, and then its statements are shared.
    const Narrowed &last = lastNarrowed;
    if (last.source && last.filterSql == filterSql && last.sortSql == sortSql
        && last.sortParameters == sortParameterCount)
        return last.source;
    auto source = std::make_shared<Source>(*this);
    // What this source keeps of its own recordsets is not the narrowed one's.
    source->fieldLookup = FieldLookup();
    source->lastCounted = Counted();
    // Cleared so that the copy does not hold on to its parent's last narrowing.
    source->lastNarrowed = Narrowed();
    source->type = RecordsetType::Dynaset;
    // Filters add up: the copy keeps every filter of its parent, so they are all joined with AND.
    // An empty sort keeps the parent's sort and its parameter count.
    if (!filterSql.trimmed().isEmpty())
        source->filters.append(filterSql);
    if (!sortSql.trimmed().isEmpty()) {
        source->sort = sortSql;
        source->sortParameters = sortParameterCount;
    }
    source->build();
    // lastNarrowed is mutable, so this const method can keep the new source for the next call.
    lastNarrowed = {filterSql, sortSql, sortParameterCount, source};
    return source;
}

void Recordset::Source::build()
{
    // Everything after FROM: the records, narrowed by the filters.
    QString from;
    // A table is read directly. A stored query with nothing to add runs as its own text; otherwise
    // it becomes a subquery, so the filters and sort apply to its result.
    if (editable())
        from = quotedName(table);
    else if (filters.isEmpty() && sort.trimmed().isEmpty())
        from.clear(); // the stored query as it stands
    else
        from = QLatin1Char('(') + withoutTrailingSemicolon(query) + QLatin1Char(')');
    // Filters "a = ?" and "b = ?" give " WHERE (a = ?) AND (b = ?)". The parentheses keep an OR
    // inside one filter from reaching across the AND.
    for (int i = 0; i < filters.size(); ++i)
        from += (i == 0 ? QStringLiteral(" WHERE (") : QStringLiteral(" AND (")) + filters[i] + QLatin1Char(')');
    const QString order = sort.trimmed().isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + sort;

    if (editable()) {
        select = QStringLiteral("SELECT rowid, * FROM ") + from + order;
        selectRowIds = QStringLiteral("SELECT rowid FROM ") + from + order;
        // Ignores the filters and the sort, because it reads a record already known by its row id.
        selectOne = QStringLiteral("SELECT * FROM ") + quotedName(table) + QStringLiteral(" WHERE rowid = ?");
        sortFields = order.isEmpty() ? QStringList() : fieldsNamedBy(sort);
        selectRowIdRange.clear();
        // Only an unsorted table gets the range statement, whose row ids are taken to run upward
        // from the least one.
        if (order.isEmpty()) {
            const QString table = quotedName(this->table);
            // A whole table's count and ends are each found without reading its records.
            selectRowIdRange = filters.isEmpty()
                                   ? QStringLiteral("SELECT (SELECT count(*) FROM %1), (SELECT min(rowid) FROM %1), "
                                                    "(SELECT max(rowid) FROM %1)")
                                         .arg(table)
                                   : QStringLiteral("SELECT count(*), min(rowid), max(rowid) FROM ") + from;
        }
        // These must be set before selectFields is called below, since that method builds its text
        // from them.
        m_from = from;
        m_order = order;
        selectSortFields = sortFields.isEmpty() ? QString() : selectFields(sortFields);
    } else {
        // A stored query has no row ids, so select is its only statement.
        select = from.isEmpty() ? query : QStringLiteral("SELECT * FROM ") + from + order;
    }
}

QString Recordset::Source::selectFields(const QStringList &fields) const
{
    QStringList quoted;
    for (const QString &field : fields)
        quoted.append(quotedName(field));
    // Fields 得点 and 年 give "SELECT rowid, " followed by each name passed through quotedName, then
    // " FROM " with the source's filtered FROM text and its ORDER BY.
    return QStringLiteral("SELECT rowid, ") + quoted.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + m_from
           + m_order;
}

} // namespace engine
