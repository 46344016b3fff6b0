/*
 * Formats dates with one Japanese locale, made once, whatever the system locale is.
 */
#include "platform/DateText.h"

#include <QLocale>

namespace platform {

QString shortDateText(const QDate &date)
{
    static const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    return japanese.toString(date, QLocale::ShortFormat);
}

} // namespace platform
