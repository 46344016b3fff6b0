#include "engine/CheckRules.h"

#include "engine/Connection.h"
#include "engine/SqlTranslator.h"

#include <sqlite3.h>

namespace engine {

namespace {

// The position after a quoted text or name, or a comment, that starts at `at`; `at` itself when
// none starts there.
qsizetype skipQuotedOrComment(const QString &sql, qsizetype at)
{
    const QChar c = sql.at(at);
    const QChar next = at + 1 < sql.size() ? sql.at(at + 1) : QChar();
    if (c == u'-' && next == u'-') {
        const qsizetype end = sql.indexOf(u'\n', at);
        return end < 0 ? sql.size() : end + 1;
    }
    if (c == u'/' && next == u'*') {
        const qsizetype end = sql.indexOf(QLatin1String("*/"), at + 2);
        return end < 0 ? sql.size() : end + 2;
    }
    QChar close;
    if (c == u'\'' || c == u'"' || c == u'`')
        close = c;
    else if (c == u'[')
        close = u']';
    else
        return at;
    for (qsizetype i = at + 1; i < sql.size(); ++i) {
        if (sql.at(i) != close)
            continue;
        // A doubled quote stands for itself inside the text.
        if (close != u']' && i + 1 < sql.size() && sql.at(i + 1) == close) {
            ++i;
            continue;
        }
        return i + 1;
    }
    return sql.size();
}

// A character of an unquoted word: SQLite takes every character beyond ASCII as one.
bool isWordCharacter(QChar c)
{
    return c.unicode() >= 0x80 || c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// The position of the next character that is neither blank nor inside a comment.
qsizetype skipBlanks(const QString &sql, qsizetype at)
{
    while (at < sql.size()) {
        if (sql.at(at).isSpace()) {
            ++at;
            continue;
        }
        const qsizetype skipped = sql.at(at) == u'-' || sql.at(at) == u'/' ? skipQuotedOrComment(sql, at) : at;
        if (skipped == at)
            break;
        at = skipped;
    }
    return at;
}

// Prepares a statement of its own (not the connection's kept ones: each text is made once); null
// when SQLite cannot read it.
sqlite3_stmt *prepareOnce(sqlite3 *db, const QString &sql)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return statement;
}

// Whether the expression is false for a record holding the values.
bool refuses(sqlite3 *db, const QString &expression, const QString &table, const QVector<FieldInfo> &fields,
             const QVector<QVariant> &values)
{
    QStringList columns;
    for (const FieldInfo &field : fields)
        columns.append(QStringLiteral("? AS ") + quotedName(field.name));
    // On lines of their own: a comment that ends the rule's text ends no more than its line.
    sqlite3_stmt *statement = prepareOnce(db, QStringLiteral("SELECT NOT (\n%1\n) FROM (SELECT %2) AS %3")
                                                  .arg(expression, columns.join(QLatin1Char(',')), quotedName(table)));
    if (!statement)
        return false;
    for (int i = 0; i < values.size(); ++i)
        bindValue(statement, i + 1, values.at(i));
    const bool refused = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL
                         && sqlite3_column_int(statement, 0) != 0;
    sqlite3_finalize(statement);
    return refused;
}

// The table's columns that the expression reads, as SQLite finds them while reading its text.
QStringList columnsRead(sqlite3 *db, const QString &expression, const QString &table)
{
    struct Reading
    {
        QByteArray table;
        QStringList columns;
    } reading{table.toUtf8(), {}};
    const auto noteColumn = [](void *found, int action, const char *tableName, const char *column, const char *,
                               const char *) {
        auto &read = *static_cast<Reading *>(found);
        if (action == SQLITE_READ && tableName && column && sqlite3_stricmp(tableName, read.table.constData()) == 0) {
            const QString name = QString::fromUtf8(column);
            if (!read.columns.contains(name, Qt::CaseInsensitive))
                read.columns.append(name);
        }
        return SQLITE_OK;
    };
    sqlite3_set_authorizer(db, noteColumn, &reading);
    sqlite3_finalize(prepareOnce(db, QStringLiteral("SELECT (\n%1\n) FROM %2").arg(expression, quotedName(table))));
    sqlite3_set_authorizer(db, nullptr, nullptr);
    return reading.columns;
}

} // namespace

QStringList checkExpressions(const QString &createSql)
{
    QStringList found;
    qsizetype at = 0;
    while (at < createSql.size()) {
        const qsizetype skipped = skipQuotedOrComment(createSql, at);
        if (skipped != at) {
            at = skipped;
            continue;
        }
        if (!isWordCharacter(createSql.at(at))) {
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < createSql.size() && isWordCharacter(createSql.at(end)))
            ++end;
        const bool check = QStringView(createSql).mid(at, end - at).compare(u"CHECK", Qt::CaseInsensitive) == 0;
        at = end;
        if (!check)
            continue;
        const qsizetype open = skipBlanks(createSql, at);
        if (open >= createSql.size() || createSql.at(open) != u'(')
            continue;
        int depth = 0;
        qsizetype close = open;
        while (close < createSql.size()) {
            const qsizetype past = skipQuotedOrComment(createSql, close);
            if (past != close) {
                close = past;
                continue;
            }
            if (createSql.at(close) == u'(')
                ++depth;
            else if (createSql.at(close) == u')' && --depth == 0)
                break;
            ++close;
        }
        if (close >= createSql.size())
            break;
        found.append(createSql.mid(open + 1, close - open - 1));
        at = close + 1;
    }
    return found;
}

QStringList fieldsOfRefusingChecks(Connection &db, const QString &table, const QVector<FieldInfo> &fields,
                                   const QVector<QVariant> &values)
{
    sqlite3_stmt *statement = db.prepare(
        QStringLiteral("SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE"), {table});
    const QString createSql = sqlite3_step(statement) == SQLITE_ROW ? columnValue(statement, 0).toString() : QString();
    sqlite3_reset(statement);

    QStringList read;
    for (const QString &expression : checkExpressions(createSql)) {
        if (!refuses(db.handle(), expression, table, fields, values))
            continue;
        for (const QString &column : columnsRead(db.handle(), expression, table)) {
            // Named as the table's fields are.
            for (const FieldInfo &field : fields) {
                if (field.name.compare(column, Qt::CaseInsensitive) == 0 && !read.contains(field.name))
                    read.append(field.name);
            }
        }
    }
    return read;
}

} // namespace engine
