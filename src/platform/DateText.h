#pragma once

#include <QDate>
#include <QString>

namespace platform {

// A date in the short date format of the program's Japanese setting ("2026/12/14"), the same
// whatever language the machine is set to.
QString shortDateText(const QDate &date);

} // namespace platform
