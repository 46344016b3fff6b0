#pragma once

#include <QString>

namespace platform {

// True when both names lead to one existing file: through a link, a hard link or another
// spelling of its path.
bool isSameFile(const QString &first, const QString &second);

} // namespace platform
