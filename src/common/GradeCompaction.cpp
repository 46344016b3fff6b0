#include "common/GradeCompaction.h"

#include "common/AppState.h"
#include "common/FileLocations.h"
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/FileClaim.h"
#include "engine/FileSync.h"
#include "platform/MessageBox.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {

// The file system's "path or file access" failure.
constexpr int kFileAccessError = 75;

const QString kCopyName = QStringLiteral("s_bak.mdb");
// Beside the grade file, in its own folder, so that the rename stays within one file system.
const QString kBesideSuffix = QStringLiteral(".new");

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

engine::EngineError fileError(const QString &what, const QString &path, const QString &reason)
{
    return engine::EngineError(kFileAccessError,
                               QStringLiteral("ファイル '%1' を%2できません。（%3）").arg(path, what, reason));
}

void removeIfExists(const QString &path)
{
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return;
    QFile file(path);
    if (!file.remove())
        throw fileError(QStringLiteral("削除"), path, file.errorString());
}

// The compacted copy `source`, already on the disk, made whole under `destination`: a second
// name for the same bytes where both folders lie on one file system, else a copy. It takes the
// access rights of `rightsOf` (a grade file shared by several users keeps the rights they need).
void writeWhole(const QString &source, const QString &destination, const QString &rightsOf)
{
    if (::link(QFile::encodeName(source).constData(), QFile::encodeName(destination).constData()) != 0) {
        QFile file(source);
        if (!file.copy(destination))
            throw fileError(QStringLiteral("作成"), destination, file.errorString());
        engine::syncToDisk(destination);
    }
    QFile::setPermissions(destination, QFileInfo(rightsOf).permissions());
}

// POSIX rename puts the new file in place of the old one in one step.
void replaceFile(const QString &newFile, const QString &target)
{
    if (std::rename(QFile::encodeName(newFile).constData(), QFile::encodeName(target).constData()) != 0)
        throw fileError(QStringLiteral("置き換え"), target, QString::fromLocal8Bit(std::strerror(errno)));
    engine::syncToDisk(QFileInfo(target).absolutePath());
}

} // namespace

void CompactSeiseki()
{
    AppState &state = appState();
    const platform::MsgAnswer answer = platform::MessageBox::show(
        QStringLiteral("成績データファイルを最適化します。") + state.NewLine + QStringLiteral("よろしいですか？"),
        QStringLiteral("確認ウィンドウ"), platform::MsgIcon::Question, platform::MsgButtons::YesNo);
    if (answer != platform::MsgAnswer::Yes)
        return;

    const QString gradeFile = state.GradeDbPath;
    const QString copy = GetAppPath() + kCopyName;
    const QString beside = gradeFile + kBesideSuffix;
    bool besideWritten = false;
    try {
        beginStep(CompactionStep::CloseGradeDb);
        state.gradeDb().close();
        state.setGradeDb(nullptr);

        beginStep(CompactionStep::DeleteOldCopy);
        removeIfExists(copy);

        beginStep(CompactionStep::CompactIntoCopy);
        // Held until the compacted file has replaced the grade file: no other copy of the
        // program has it open meanwhile, so none keeps writing to the file being replaced.
        auto claim = engine::FileClaim::take(gradeFile, engine::FileClaim::Kind::Exclusive);
        engine::compactDatabase(gradeFile, copy);

        // The compacted copy goes back whole under a temporary name beside the grade file; until
        // the rename the old grade file stands untouched.
        beginStep(CompactionStep::WriteBeside);
        removeIfExists(beside);
        besideWritten = true;
        writeWhole(copy, beside, gradeFile);

        beginStep(CompactionStep::ReplaceGradeFile);
        replaceFile(beside, gradeFile);
        besideWritten = false;
        claim.reset();

        beginStep(CompactionStep::DeleteCopy);
        removeIfExists(copy);

        beginStep(CompactionStep::ReopenGradeDb);
        OpenGradeDb();
    } catch (const engine::EngineError &error) {
        if (besideWritten)
            QFile::remove(beside);
        platform::MessageBox::showError(error);
        return;
    }
    platform::MessageBox::show(QStringLiteral("最適化が完了しました。"), QStringLiteral("確認メッセージ"),
                               platform::MsgIcon::Information);
}

void SetCompactionStepHookForTesting(std::function<void(CompactionStep)> hook)
{
    stepHook() = std::move(hook);
}
