#pragma once

#include <QString>

namespace common {

// The program folder, always ending in the path separator; the question database, the help
// file, the default grade file and the compaction file are joined to it.
QString GetAppPath();
// Puts the program folder elsewhere (tests run from a program folder of their own).
void setAppPath(const QString &folder);

// The folder rule: forms AppState's GradeDbPath from a folder text and its pathflag.
void formGradeDbPath(const QString &folderText, short pathflag);
// The folder text as the rule stores it: trimmed and ending in the separator.
QString normalizedFolder(const QString &folderText);

// The grade-file opening: opens GradeDbPath as GradeDb when the file exists, else tells the
// user to set the file location and leaves GradeDb as it was. The wait cursor shows while the
// file opens, and a wait for another copy's compaction shows in the progress window. An engine
// failure of the opening itself is thrown to the caller.
void openGradeDb();

} // namespace common
