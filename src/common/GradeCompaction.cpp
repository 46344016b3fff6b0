#include "common/GradeCompaction.h"

#include "common/AppState.h"
#include "common/FileLocations.h"
#include "common/NewLine.h"
#include "engine/ClaimedWorkFile.h"
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/FileClaim.h"
#include "engine/FileSwap.h"
#include "engine/PrivateFolder.h"
#include "platform/MessageBox.h"
#include "platform/WorkProgress.h"


namespace common {

namespace {

const QString kCopyName = QStringLiteral("s_bak.mdb");

std::function<void(CompactionStep)> &stepHook()
{
    static std::function<void(CompactionStep)> hook;
    return hook;
}

void beginStep(CompactionStep step)
{
    if (stepHook())
        stepHook()(step);
}

} // namespace

void CompactSeiseki()
{
    AppState &state = appState();
    const platform::MsgAnswer answer = platform::MessageBox::show(
        QStringLiteral("成績データファイルを最適化します。") + kNewLine + QStringLiteral("よろしいですか？"),
        QStringLiteral("確認ウィンドウ"), platform::MsgIcon::Question, platform::MsgButtons::YesNo);
    if (answer != platform::MsgAnswer::Yes)
        return;

    // A grade file that is a symbolic link stays one; the file it names is compacted and replaced.
    const QString gradeFile = engine::fileBehindLinks(state.GradeDbPath);
    const QString copy = GetAppPath() + kCopyName;
    try {
        // The wait cursor from here on, and past half a second a window saying what goes on;
        // both go before the message that ends the compaction.
        platform::WorkProgress progress(QStringLiteral("成績データを最適化しています。"), QString(), false);
        beginStep(CompactionStep::CloseGradeDb);
        // The grade file and "s_bak.mdb" for this copy alone before anything is closed or
        // touched: refused while another copy has the grade file open or compacts through
        // "s_bak.mdb", and then the grade database stays open as it was. Held until the compacted
        // file stands in its place and is open again, so that no other copy compacts it
        // meanwhile, nor writes into or deletes "s_bak.mdb" under this one.
        const auto claim = state.gradeDb().claimExclusively();
        engine::ClaimedWorkFile own(copy);
        state.gradeDb().close();
        state.setGradeDb(nullptr);
        std::unique_ptr<engine::FileClaim> newFileClaim;
        std::unique_ptr<engine::PrivateFolder> beside;

        beginStep(CompactionStep::DeleteOldCopy);
        own.empty();

        beginStep(CompactionStep::CompactIntoCopy);
        engine::compactDatabase(gradeFile, own, [&progress] { progress.report(0); });

        // The compacted copy goes back whole into a folder of this user alone beside the grade
        // file (in its folder, so on its file system): until the rename the old grade file stands
        // untouched, and no other user who may write the grade file's folder can put a file of
        // theirs under the new file's name meanwhile.
        beginStep(CompactionStep::WriteBeside);
        beside = std::make_unique<engine::PrivateFolder>(gradeFile);
        own.writeWholeInto(*beside);
        // Claimed before it takes the grade file's name: a copy opening the file then waits
        // until this one has it open again.
        newFileClaim = engine::FileClaim::take(beside->entryPath(), engine::FileClaim::Kind::Exclusive);

        beginStep(CompactionStep::ReplaceGradeFile);
        beside->replaceWithEntry();
        beside.reset();

        beginStep(CompactionStep::DeleteCopy);
        own.remove();

        beginStep(CompactionStep::ReopenGradeDb);
        openGradeDb();
    } catch (const engine::EngineError &error) {
        platform::MessageBox::showError(error);
        return;
    }
    platform::MessageBox::show(QStringLiteral("最適化が完了しました。"), QStringLiteral("確認メッセージ"),
                               platform::MsgIcon::Information);
}

void setCompactionStepHookForTesting(std::function<void(CompactionStep)> hook)
{
    stepHook() = std::move(hook);
}

} // namespace common
