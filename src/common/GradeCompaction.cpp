#include "common/GradeCompaction.h"

#include "common/AppState.h"
#include "common/FileLocations.h"
#include "common/NewLine.h"
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/FileClaim.h"
#include "engine/FileCopy.h"
#include "engine/FileRights.h"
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
    return engine::EngineError(kFileAccessError, engine::fileFailureText(what, path, error));
}

void removeIfExists(const QString &path)
{
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        throw fileError(QStringLiteral("削除"), path, errno);
}

bool isOwnOrdinaryFile(const struct stat &info)
{
    return S_ISREG(info.st_mode) && info.st_nlink == 1;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// "s_bak.mdb" for this compaction alone: an ordinary file with no other name, opened without
// following a link. Whatever else stands under the name (a link, a second name of the grade
// file or of any other file, a pipe, a device) loses the name and a new file is made; the file
// it led to is never opened. A folder is refused. The file is claimed as the grade file is, so
// that a compaction of another copy run from the same program folder, on whatever grade file,
// is refused instead of writing into it or deleting it; a copy left by a run that broke off is
// claimed like any other, and emptied before it is written.
class CompactionCopy
{
public:
    explicit CompactionCopy(const QString &path) : m_path(path)
    {
        const QByteArray name = QFile::encodeName(path);
        for (int attempt = 0; attempt < 8; ++attempt) {
            struct stat seen = {};
            if (::lstat(name.constData(), &seen) == 0 && !S_ISREG(seen.st_mode)) {
                if (S_ISDIR(seen.st_mode))
                    throw fileError(QStringLiteral("作成"), path, EISDIR);
                removeIfExists(path);
                continue;
            }
            // Not blocking: what stands under the name may have become a pipe since it was looked at.
            const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
            if (fd < 0) {
                if (errno == ELOOP || errno == EISDIR || errno == ENXIO || errno == EWOULDBLOCK)
                    continue; // changed since it was looked at: looked at again
                throw fileError(QStringLiteral("作成"), path, errno);
            }
            struct stat opened = {};
            if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
                ::close(fd);
                continue;
            }
            m_fd = fd;
            bool claimed = false;
            try {
                claimed = claim();
            } catch (...) {
                ::close(m_fd);
                throw;
            }
            // Claimed before its names are counted: a live copy of another compaction has a
            // second name beside its grade file for a moment, and keeps both.
            if (claimed && ::fstat(m_fd, &opened) == 0 && isOwnOrdinaryFile(opened))
                return;
            m_claim.reset();
            ::close(m_fd);
            m_fd = -1;
            // A second name of another file (left by a run that broke off after writing the copy
            // back beside the grade file, or put there): the name goes, the file stays as it is.
            if (claimed)
                removeIfExists(path);
        }
        throw fileError(QStringLiteral("作成"), path, EBUSY);
    }
    ~CompactionCopy()
    {
        m_claim.reset();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CompactionCopy(const CompactionCopy &) = delete;
    CompactionCopy &operator=(const CompactionCopy &) = delete;

    const QString &path() const { return m_path; }
    int descriptor() const { return m_fd; }

    void empty()
    {
        if (::ftruncate(m_fd, 0) != 0)
            throw fileError(QStringLiteral("空に"), m_path, errno);
    }

    // Still this compaction's own file under its name, holding what was written into it.
    void checkStillOwn() const
    {
        struct stat named = {};
        struct stat own = {};
        if (::lstat(QFile::encodeName(m_path).constData(), &named) != 0 || ::fstat(m_fd, &own) != 0)
            throw fileError(QStringLiteral("読み取り"), m_path, errno);
        // Another name put in its place, or the file written elsewhere than into it.
        if (!sameFile(named, own) || !isOwnOrdinaryFile(named) || own.st_size == 0)
            throw fileError(QStringLiteral("読み取り"), m_path, EBUSY);
    }

private:
    // True when the claim is on the file opened here; false when the name was given to
    // another file meanwhile.
    bool claim()
    {
        try {
            m_claim = engine::FileClaim::take(m_path, engine::FileClaim::Kind::Exclusive);
        } catch (const engine::EngineError &error) {
            if (error.number() == engine::ErrorNo::InUseByOthers)
                throw engine::EngineError::of(engine::ErrorNo::InExclusiveUse, m_path);
            // Deleted by the other copy as its compaction ended, between making and claiming.
            if (error.number() == engine::ErrorNo::FileNotFound)
                return false;
            throw;
        }
        if (m_claim->holds(m_fd))
            return true;
        m_claim.reset();
        return false;
    }

    QString m_path;
    int m_fd = -1;
    std::unique_ptr<engine::FileClaim> m_claim;
};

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

void copyBytes(const CompactionCopy &source, int to, const QString &destination)
{
    bool failedReading = false;
    if (const int error = engine::copyAllBytes(source.descriptor(), to, &failedReading))
        throw failedReading ? fileError(QStringLiteral("読み取り"), source.path(), error)
                            : fileError(QStringLiteral("作成"), destination, error);
    if (::fsync(to) != 0)
        throw fileError(QStringLiteral("作成"), destination, errno);
}

// The name of an open descriptor's file, which leads to that very file whatever became of the
// name it was opened by.
QByteArray descriptorName(int fd)
{
    return QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd);
}

// The compacted copy, already on the disk, made whole as the new file `destination` in the grade
// file's own folder: a second name for the same bytes when the copy lies in that folder, else a
// new file there, so that the folder's own rules for new files hold. It takes the owner, group
// and rights of `original`.
void writeWhole(const CompactionCopy &source, const QString &destination, const QString &original)
{
    struct stat rights = {};
    const bool known = ::stat(QFile::encodeName(original).constData(), &rights) == 0;
    const QByteArray name = QFile::encodeName(destination);
    const bool sameFolder = QFileInfo(source.path()).canonicalPath()
                            == QFileInfo(QFileInfo(destination).absolutePath()).canonicalFilePath();
    int fd = -1;
    if (sameFolder
        && ::linkat(AT_FDCWD, descriptorName(source.descriptor()).constData(), AT_FDCWD, name.constData(),
                    AT_SYMLINK_FOLLOW)
               == 0) {
        fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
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
            engine::keepOwnerAndRights(fd, rights);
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
        CompactionCopy own(copy);
        state.gradeDb().close();
        state.setGradeDb(nullptr);
        std::unique_ptr<engine::FileClaim> newFileClaim;

        beginStep(CompactionStep::DeleteOldCopy);
        own.empty();

        beginStep(CompactionStep::CompactIntoCopy);
        engine::compactDatabase(gradeFile, copy, [&progress] { progress.report(0); });

        // The compacted copy goes back whole under a temporary name beside the grade file; until
        // the rename the old grade file stands untouched.
        beginStep(CompactionStep::WriteBeside);
        own.checkStillOwn();
        removeIfExists(beside);
        besideWritten = true;
        writeWhole(own, beside, gradeFile);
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
