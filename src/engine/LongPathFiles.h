#pragma once

namespace engine {

// The name of SQLite's file layer that every connection of the program opens its file with:
// the system's own, but taking any path the system takes. The system's layer refuses a path
// over 512 bytes; this one reaches a file under a longer path through a descriptor of its
// folder, held open as long as the file is. A file lent to SQLite through its descriptor
// (LentFile) is reached through that descriptor alone. Registered with SQLite on the first call;
// null when the system's layer is missing (SQLite's default then serves).
const char *longPathFilesName();

} // namespace engine
