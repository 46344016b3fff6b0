#pragma once

#include <functional>

namespace common {

// Compacts the grade file in place and opens the grade database again; asks first, reports
// completion and its own failures. The compacted copy "s_bak.mdb" is made in the program folder;
// the new grade file is written whole beside the old one and then renamed over it, so that the
// grade file stands under its name at every moment, old or new. The new file keeps the old one's
// owner, group and rights where the system allows; a grade file that is a symbolic link stays
// one, and the file it names is the one compacted. A grade file that another copy of the program
// has open is not compacted, nor is any while another copy run from the same program folder
// compacts through "s_bak.mdb"; the grade database then stays open. "s_bak.mdb" is an ordinary
// file of the compaction's own: a link, a second name of another file, a pipe or a device under
// that name loses the name, and the file it led to is left as it was; a folder is refused. Once
// claimed, the copy is written and read through what was claimed alone: whatever another user
// puts under the name while the compaction works receives nothing of the grade file, holds
// nothing up and keeps the name.
void CompactSeiseki();

// The steps of a compaction, in their order.
enum class CompactionStep {
    CloseGradeDb,
    DeleteOldCopy,    // a "s_bak.mdb" left from before emptied
    CompactIntoCopy,  // the grade file compacted into "s_bak.mdb"
    WriteBeside,      // the copy written whole into a folder of this user alone beside the grade file
    ReplaceGradeFile, // that file renamed from there over the grade file
    DeleteCopy,       // "s_bak.mdb" removed, while the name still leads to the copy
    ReopenGradeDb,
};

// Tests: called before each step; a step fails as the hook throws an engine error. An empty
// hook removes it.
void setCompactionStepHookForTesting(std::function<void(CompactionStep)> hook);

} // namespace common
