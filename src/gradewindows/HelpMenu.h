#pragma once

class QMenu;

namespace platform {
class Form;
}

namespace gradewindows {

// The Help menu "ヘルプ(&L)" of the main window and of the lesson windows: the help file at its
// contents, at its keyword search, and the version window, modal. The main window gives the
// version item an access key; the lesson windows do not.
enum class VersionItem { WithAccessKey, Plain };

QMenu *addHelpMenu(platform::Form &window, VersionItem versionItem);

} // namespace gradewindows
