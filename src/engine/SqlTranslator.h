#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

namespace engine {

// A text in the program's query dialect turned into SQLite's: bracketed names become
// quoted names, DISTINCTROW is dropped, "DELETE <fields> FROM" becomes "DELETE FROM",
// double-quoted texts and #dates# become literals. Literal values are lifted out as
// anonymous parameters ("?", in order), so that texts that differ only in a number share one prepared statement.
struct TranslatedSql
{
    QString sql;
    QVector<QVariant> parameters;
};

// A name as SQLite reads it: in double quotes, a quote inside doubled.
QString quotedName(const QString &name);
// The same, put at the end of `sql`.
void appendQuotedName(QString &sql, QStringView name);

class SqlTranslator
{
public:
    // A whole statement (a stored query's text), or a filter ("[問題No] = 5") or sort
    // ("[得点] DESC ") text to stand after WHERE or ORDER BY.
    static TranslatedSql translate(const QString &text);
};

} // namespace engine
