#pragma once

#include <QString>

// Makes folders inside `base` (which exists) nested deep enough that the innermost one's path,
// with its closing "/", is exactly `bytes` bytes long in the system's encoding. The folder
// names are Japanese, each within the system's 255 bytes. Gives that path.
QString makeFolderOfLength(const QString &base, int bytes);
