#include "common/GradeCompaction.h"

#include "common/AppState.h"
#include "common/FileLocations.h"
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/FileClaim.h"
#include "engine/FileSync.h"
#include "platform/MessageBox.h"
#include "platform/WorkProgress.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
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


// POSIX rename puts the new file in place of the old one in one step.
void replaceFile(const QString &newFile, const QString &target)
{
    if (std::rename(QFile::encodeName(newFile).constData(), QFile::encodeName(target).constData()) != 0)
        throw fileError(QStringLiteral("置き換え"), target, QString::fromLocal8Bit(std::strerror(errno)));
    engine::syncToDisk(QFileInfo(target).absolutePath());
}

// The file a grade file name stands for: the file itself, or the file that a symbolic link
// names. A link stays a link; the file it names is what is compacted and replaced.
QString fileBehind(const QString &gradeFile)
{
    const QString target = QFileInfo(gradeFile).canonicalFilePath();
    return target.isEmpty() ? gradeFile : target;
}

// Gives the open file the owner, group and access rights of `original`, as far as the system
// lets this user: everyone who could write to the grade file can write to the new one.
void keepOwnerAndRights(int fd, const struct stat &original)
{
    if (::fchown(fd, original.st_uid, original.st_gid) != 0) {
        // A user who may not give the file away may still give it the group.
        [[maybe_unused]] const int groupOnly = ::fchown(fd, uid_t(-1), original.st_gid);
    }
    ::fchmod(fd, original.st_mode & 07777);
}

void copyBytes(const QString &source, int to, const QString &destination)
{
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly))
        throw fileError(QStringLiteral("読み取り"), source, from.errorString());
    QByteArray block;
    while (!(block = from.read(1 << 20)).isEmpty()) {
        for (qint64 done = 0; done < block.size();) {
            const ssize_t wrote = ::write(to, block.constData() + done, size_t(block.size() - done));
            if (wrote < 0)
                throw fileError(QStringLiteral("作成"), destination, QString::fromLocal8Bit(std::strerror(errno)));
            done += wrote;
        }
    }
    if (from.error() != QFileDevice::NoError)
        throw fileError(QStringLiteral("読み取り"), source, from.errorString());
    if (::fsync(to) != 0)
        throw fileError(QStringLiteral("作成"), destination, QString::fromLocal8Bit(std::strerror(errno)));
}

// The compacted copy `source`, already on the disk, made whole as the new file `destination`
// in the grade file's own folder: a second name for the same bytes when the copy lies in that
// folder, else a new file there, so that the folder's own rules for new files hold. It takes
// the owner, group and rights of `original`.
void writeWhole(const QString &source, const QString &destination, const QString &original)
{
    struct stat rights = {};
    const bool known = ::stat(QFile::encodeName(original).constData(), &rights) == 0;
    const QByteArray name = QFile::encodeName(destination);
    const bool sameFolder =
        QFileInfo(source).canonicalPath() == QFileInfo(QFileInfo(destination).absolutePath()).canonicalFilePath();
    int fd = -1;
    if (sameFolder && ::link(QFile::encodeName(source).constData(), name.constData()) == 0) {
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    } else {
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            throw fileError(QStringLiteral("作成"), destination, QString::fromLocal8Bit(std::strerror(errno)));
        try {
            copyBytes(source, fd, destination);
        } catch (...) {
            ::close(fd);
            throw;
        }
    }
    if (fd >= 0) {
        if (known)
            keepOwnerAndRights(fd, rights);
        ::close(fd);
    }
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

    const QString gradeFile = fileBehind(state.GradeDbPath);
    const QString copy = GetAppPath() + kCopyName;
    const QString beside = gradeFile + kBesideSuffix;
    bool besideWritten = false;
    try {
        // The wait cursor from here on, and past half a second a window saying what goes on;
        // both go before the message that ends the compaction.
        platform::WorkProgress progress(QStringLiteral("成績データを最適化しています。"), QString(), false);
        beginStep(CompactionStep::CloseGradeDb);
        // The file for this copy alone before anything is closed or touched: refused while
        // another copy has it open, and then the grade database stays open as it was. Held until
        // the compacted file stands in its place and is open again, so that no other copy
        // compacts it meanwhile, nor takes "s_bak.mdb" from under this one.
        const auto claim = state.gradeDb().claimExclusively();
        state.gradeDb().close();
        state.setGradeDb(nullptr);
        std::unique_ptr<engine::FileClaim> newFileClaim;

        beginStep(CompactionStep::DeleteOldCopy);
        removeIfExists(copy);

        beginStep(CompactionStep::CompactIntoCopy);
        engine::compactDatabase(gradeFile, copy, [&progress] { progress.report(0); });

        // The compacted copy goes back whole under a temporary name beside the grade file; until
        // the rename the old grade file stands untouched.
        beginStep(CompactionStep::WriteBeside);
        removeIfExists(beside);
        besideWritten = true;
        writeWhole(copy, beside, gradeFile);
        // Claimed before it takes the grade file's name: a copy opening the file then waits
        // until this one has it open again.
        newFileClaim = engine::FileClaim::take(beside, engine::FileClaim::Kind::Exclusive);

        beginStep(CompactionStep::ReplaceGradeFile);
        replaceFile(beside, gradeFile);
        besideWritten = false;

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
