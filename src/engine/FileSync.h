#pragma once

#include <QString>

namespace engine {

// Makes sure what was written under `path` (a file, or a folder's entries after a rename) is on
// the disk before it is relied on. A path that cannot be opened is left as it is.
void syncToDisk(const QString &path);

} // namespace engine
