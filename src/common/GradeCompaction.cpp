#include "common/GradeCompaction.h"

#include "common/AppState.h"
#include "common/FileLocations.h"
#include "common/NewLine.h"
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/FileClaim.h"
#include "engine/FileSync.h"
#include "engine/SystemErrorText.h"
#include "platform/MessageBox.h"
#include "platform/WorkProgress.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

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

// The file that failed, what was done to it and the system's reason (an errno value).
engine::EngineError fileError(const QString &what, const QString &path, int error)
{
    return engine::EngineError(kFileAccessError, QStringLiteral("ファイル '%1' を%2できません。（%3）")
                                                     .arg(path, what, engine::systemErrorText(error)));
}

void removeIfExists(const QString &path)
{
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        throw fileError(QStringLiteral("削除"), path, errno);
}

// "s_bak.mdb" for this compaction alone, made (empty) where it is missing. It is claimed as the
// grade file is, so that a compaction of another copy run from the same program folder, on
// whatever grade file, is refused instead of writing into it or deleting it; a copy left by a
// run that broke off is claimed like any other, and emptied before it is written.
std::unique_ptr<engine::FileClaim> claimCopy(const QString &copy)
{
    const QByteArray name = QFile::encodeName(copy);
    for (int attempt = 0;; ++attempt) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            throw fileError(QStringLiteral("作成"), copy, errno);
        ::close(fd);
        try {
            auto claim = engine::FileClaim::take(copy, engine::FileClaim::Kind::Exclusive);
            // A copy left by a run that broke off after writing it back beside the grade file
            // shares its bytes with the grade file: its name goes, and a new one is made.
            struct stat info = {};
            if (::stat(name.constData(), &info) != 0 || info.st_nlink == 1)
                return claim;
            removeIfExists(copy);
            continue;
        } catch (const engine::EngineError &error) {
            if (error.number() == engine::ErrorNo::InUseByOthers)
                throw engine::EngineError::of(engine::ErrorNo::InExclusiveUse, copy);
            // Deleted by the other copy as its compaction ended, between making and claiming.
            if (error.number() != engine::ErrorNo::FileNotFound || attempt == 3)
                throw;
        }
    }
}

void emptyCopy(const QString &copy)
{
    if (::truncate(QFile::encodeName(copy).constData(), 0) != 0)
        throw fileError(QStringLiteral("空に"), copy, errno);
}


// POSIX rename puts the new file in place of the old one in one step.
void replaceFile(const QString &newFile, const QString &target)
{
    if (std::rename(QFile::encodeName(newFile).constData(), QFile::encodeName(target).constData()) != 0)
        throw fileError(QStringLiteral("置き換え"), target, errno);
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
    const int from = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (from < 0)
        throw fileError(QStringLiteral("読み取り"), source, errno);
    const auto fail = [from](const QString &what, const QString &path) {
        const int error = errno;
        ::close(from);
        return fileError(what, path, error);
    };
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::read(from, block.data(), size_t(block.size()));
        if (got < 0)
            throw fail(QStringLiteral("読み取り"), source);
        if (got == 0)
            break;
        for (ssize_t done = 0; done < got;) {
            const ssize_t wrote = ::write(to, block.constData() + done, size_t(got - done));
            if (wrote < 0)
                throw fail(QStringLiteral("作成"), destination);
            done += wrote;
        }
    }
    if (::fsync(to) != 0)
        throw fail(QStringLiteral("作成"), destination);
    ::close(from);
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
            throw fileError(QStringLiteral("作成"), destination, errno);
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
        QStringLiteral("成績データファイルを最適化します。") + kNewLine + QStringLiteral("よろしいですか？"),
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
        // The grade file and "s_bak.mdb" for this copy alone before anything is closed or
        // touched: refused while another copy has the grade file open or compacts through
        // "s_bak.mdb", and then the grade database stays open as it was. Held until the compacted
        // file stands in its place and is open again, so that no other copy compacts it
        // meanwhile, nor writes into or deletes "s_bak.mdb" under this one.
        const auto claim = state.gradeDb().claimExclusively();
        const auto copyClaim = claimCopy(copy);
        state.gradeDb().close();
        state.setGradeDb(nullptr);
        std::unique_ptr<engine::FileClaim> newFileClaim;

        beginStep(CompactionStep::DeleteOldCopy);
        emptyCopy(copy);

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
        openGradeDb();
    } catch (const engine::EngineError &error) {
        if (besideWritten)
            QFile::remove(beside);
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
