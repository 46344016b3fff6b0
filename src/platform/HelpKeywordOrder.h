#pragma once

#include <QByteArray>
#include <QCollator>
#include <QHash>
#include <QString>
#include <QStringList>

namespace platform {

// The order of the help index: the keywords by their readings in Japanese (あいうえお) order, a
// keyword written in kana by itself. The readings come from the help file's
// "keyword-readings.txt": a keyword, a tab and its reading on each line; "#" starts a comment.
class HelpKeywordOrder
{
public:
    HelpKeywordOrder();
    void readReadings(const QByteArray &readingsFile);
    bool hasReadings() const { return !m_readings.isEmpty(); }
    QStringList sorted(QStringList keywords) const;

private:
    QString readingOf(const QString &keyword) const { return m_readings.value(keyword, keyword); }

    QHash<QString, QString> m_readings;
    QCollator m_collator;
};

} // namespace platform
