#include "engine/SqlTranslator.h"

#include "engine/EngineError.h"

#include <QDate>

#include <utility>

namespace engine {

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c.unicode() >= 0x80;
}

// Reads "#m/d/yyyy#" or "#yyyy-mm-dd#" as a date; an unreadable one is a syntax error.
QVariant dateLiteral(const QString &text, const QString &whole)
{
    for (const char *format : {"M/d/yyyy", "yyyy-MM-dd", "yyyy/M/d"}) {
        const QDate date = QDate::fromString(text.trimmed(), QLatin1String(format));
        if (date.isValid())
            return date.toString(Qt::ISODate);
    }
    throw EngineError::of(ErrorNo::SyntaxError, whole);
}

// Where a parameter's literal stood in the text: a whole number's place and length; 0 long for
// any other literal.
struct LiteralPlace
{
    qsizetype start = 0;
    qsizetype length = 0;
};

class Translator
{
public:
    explicit Translator(const QString &text) : m_text(text) { m_out.reserve(text.size() + 8); }

    TranslatedSql run()
    {
        const int n = m_text.size();
        int i = 0;
        while (i < n) {
            const QChar c = m_text.at(i);
            if (c == QLatin1Char('[')) {
                const int end = m_text.indexOf(QLatin1Char(']'), i + 1);
                if (end < 0)
                    fail();
                if (!m_skipping)
                    appendQuotedName(m_out, QStringView(m_text).mid(i + 1, end - i - 1));
                i = end + 1;
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                i = readString(i, c);
            } else if (c == QLatin1Char('#')) {
                const int end = m_text.indexOf(QLatin1Char('#'), i + 1);
                if (end < 0)
                    fail();
                addParameter(dateLiteral(m_text.mid(i + 1, end - i - 1), m_text));
                i = end + 1;
            } else if (c.isDigit()) {
                int end = i;
                while (end < n && (m_text.at(end).isDigit() || m_text.at(end) == QLatin1Char('.')))
                    ++end;
                const QStringView digits = QStringView(m_text).mid(i, end - i);
                bool ok = false;
                if (digits.contains(QLatin1Char('.'))) {
                    addParameter(digits.toDouble(&ok));
                } else {
                    m_nextPlace = {i, end - i};
                    addParameter(digits.toLongLong(&ok));
                }
                if (!ok)
                    fail();
                i = end;
            } else if (isNameChar(c)) {
                int end = i;
                while (end < n && (isNameChar(m_text.at(end))))
                    ++end;
                emitWord(QStringView(m_text).mid(i, end - i));
                i = end;
            } else {
                if (!m_skipping)
                    m_out += c;
                i += 1;
            }
        }
        if (m_skipping)
            fail(); // DELETE without FROM
        return {m_out, m_parameters};
    }

    // Where each parameter's literal stood, once run.
    const QVector<LiteralPlace> &places() const { return m_places; }

private:
    [[noreturn]] void fail() const { throw EngineError::of(ErrorNo::SyntaxError, m_text); }

    int readString(int start, QChar quote)
    {
        QString value;
        int i = start + 1;
        for (;;) {
            if (i >= m_text.size())
                fail();
            const QChar c = m_text.at(i);
            if (c == quote) {
                if (i + 1 < m_text.size() && m_text.at(i + 1) == quote) {
                    value += quote;
                    i += 2;
                    continue;
                }
                break;
            }
            value += c;
            ++i;
        }
        addParameter(value);
        return i + 1;
    }

    void addParameter(const QVariant &value)
    {
        const LiteralPlace place = std::exchange(m_nextPlace, LiteralPlace());
        if (m_skipping)
            return;
        m_parameters.append(value);
        m_places.append(place);
        m_out += QLatin1Char('?');
    }

    static bool is(QStringView word, const char *keyword)
    {
        return word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
    }

    void emitWord(QStringView word)
    {
        if (m_skipping) {
            // "DELETE T.*, T.ProNo FROM T": the field list means nothing to the deletion.
            if (is(word, "FROM")) {
                m_skipping = false;
                m_out += word;
            }
            return;
        }
        if (is(word, "DISTINCTROW")) {
            // Over one table every row is distinct already; drop the blank that follows.
            m_dropNextBlank = true;
            return;
        }
        if (m_dropNextBlank) {
            while (m_out.endsWith(QLatin1String("  ")))
                m_out.chop(1);
            m_dropNextBlank = false;
        }
        m_out += word;
        if (is(word, "DELETE") && !m_sawWord) {
            m_skipping = true;
            m_out += QLatin1Char(' ');
        }
        m_sawWord = true;
    }

    const QString &m_text;
    QString m_out;
    QVector<QVariant> m_parameters;
    QVector<LiteralPlace> m_places;
    LiteralPlace m_nextPlace; // of the literal being read, when it is a whole number
    bool m_skipping = false;
    bool m_sawWord = false;
    bool m_dropNextBlank = false;
};

} // namespace

void appendQuotedName(QString &sql, QStringView name)
{
    sql += QLatin1Char('"');
    qsizetype from = 0;
    for (qsizetype quote = name.indexOf(QLatin1Char('"')); quote >= 0; quote = name.indexOf(QLatin1Char('"'), from)) {
        sql += name.mid(from, quote + 1 - from);
        sql += QLatin1Char('"');
        from = quote + 1;
    }
    sql += name.mid(from);
    sql += QLatin1Char('"');
}

QString quotedName(const QString &name)
{
    QString quoted;
    quoted.reserve(name.size() + 2);
    appendQuotedName(quoted, name);
    return quoted;
}

namespace {

// The text translated last. Callers translate one text after another that differ only in a
// whole number ("[問題No] = 5", "[問題No] = 6"): such a text takes the translation of the one
// before with its own numbers.
struct LastTranslation
{
    QString text;
    TranslatedSql translated;
    QVector<LiteralPlace> places;
};

LastTranslation &lastTranslation()
{
    thread_local LastTranslation last;
    return last;
}

// The whole number of ASCII digits at `at` in `text` and how many digits it has; none when no
// digit stands there or a point or another digit would make it another number.
bool wholeNumberAt(QStringView text, qsizetype at, qlonglong &value, qsizetype &digits)
{
    constexpr qsizetype kMostDigits = 18; // fits a 64-bit number
    value = 0;
    digits = 0;
    while (at + digits < text.size() && digits < kMostDigits) {
        const char16_t c = text[at + digits].unicode();
        if (c < u'0' || c > u'9')
            break;
        value = value * 10 + (c - u'0');
        ++digits;
    }
    const bool ends = at + digits == text.size()
                      || !(text[at + digits].isDigit() || text[at + digits] == QLatin1Char('.'));
    return digits > 0 && ends;
}

// The parameters of `text` when it reads as the last text but for its whole numbers.
bool translateLikeTheLast(const LastTranslation &last, QStringView text, QVector<QVariant> &parameters)
{
    const QStringView before = last.text;
    if (before.isNull())
        return false;
    parameters = last.translated.parameters;
    qsizetype oldAt = 0;
    qsizetype newAt = 0;
    for (qsizetype p = 0; p < last.places.size(); ++p) {
        const LiteralPlace &place = last.places[p];
        if (place.length == 0)
            continue;
        const qsizetype between = place.start - oldAt;
        if (text.mid(newAt).left(between) != before.mid(oldAt, between))
            return false;
        newAt += between;
        qlonglong value = 0;
        qsizetype digits = 0;
        if (!wholeNumberAt(text, newAt, value, digits))
            return false;
        parameters[p] = value;
        oldAt = place.start + place.length;
        newAt += digits;
    }
    return text.mid(newAt) == before.mid(oldAt);
}

} // namespace

TranslatedSql SqlTranslator::translate(const QString &text)
{
    LastTranslation &last = lastTranslation();
    QVector<QVariant> parameters;
    if (translateLikeTheLast(last, text, parameters))
        return {last.translated.sql, std::move(parameters)};
    Translator translator(text);
    TranslatedSql translated = translator.run();
    last = {text, translated, translator.places()};
    return translated;
}

} // namespace engine
