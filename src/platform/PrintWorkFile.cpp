#include "platform/PrintWorkFile.h"

#include "platform/SameFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Work files are named "<prefix>poldena-print-<host>-<process id>-<six random characters><suffix>".
const QString kMark = QStringLiteral("poldena-print-");
constexpr int kRandomCharacters = 6;

// This machine's name as work-file names carry it: only letters, digits, '.', '-' and '_'.
QString hostMark()
{
    static const QString mark = [] {
        QString host = QSysInfo::machineHostName();
        for (QChar &c : host) {
            if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != QLatin1Char('.') && c != QLatin1Char('-'))
                c = QLatin1Char('_');
        }
        return host.isEmpty() ? QStringLiteral("_") : host;
    }();
    return mark;
}

// A work file is live while the copy writing it holds a lock on it: a lock of the open file
// itself (not of the process), which goes only when the copy closes the file or ends, however it
// ends. Copies in other process namespaces on this machine see it as well; a process number
// would not tell them.
bool lockWorkFile(int fd, short kind)
{
    struct flock lock = {};
    lock.l_type = kind;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// True when the file is empty or begins as the documents printing writes do (PDF, for a PDF file
// and for a printer of the system alike): a file of the user that was put back under a work
// file's name, when something else took its own name meanwhile, is never taken for one.
bool holdsNothingButADocument(int fd, const struct stat &info)
{
    char start[5] = {};
    return info.st_size == 0
           || (::pread(fd, start, sizeof start, 0) == ssize_t(sizeof start)
               && std::memcmp(start, "%PDF-", sizeof start) == 0);
}

// Removes the work file `path` when nobody writes it any longer. Only an ordinary file is opened,
// and only for reading; one that cannot be locked at all (a file system without locks) stays, and
// so does one that holds anything but a document.
void removeIfAbandoned(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int place = ::open(name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (place < 0)
        return;
    struct stat info = {};
    int fd = -1;
    if (::fstat(place, &info) == 0 && S_ISREG(info.st_mode))
        fd = ::open(QFile::encodeName(descriptorPath(place)).constData(), O_RDONLY | O_CLOEXEC);
    ::close(place);
    if (fd < 0)
        return;
    if (lockWorkFile(fd, F_RDLCK) && holdsNothingButADocument(fd, info) && nameLeadsTo(path, fd))
        ::unlink(name.constData());
    ::close(fd);
}

QString randomCharacters()
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString text;
    for (int i = 0; i < kRandomCharacters; ++i)
        text += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof(kLetters) - 1))]);
    return text;
}

// `prefix` cut short, a character at a time, until the name it begins fits the system's limit.
QString fittingPrefix(QString prefix, const QString &rest)
{
    const int room = NAME_MAX - int(QFile::encodeName(rest).size());
    while (!prefix.isEmpty() && QFile::encodeName(prefix).size() > room)
        prefix.chop(1);
    return prefix;
}

} // namespace

void PrintWorkFile::removeLeftovers(const QString &path)
{
    const QDir folder(path);
    static const QRegularExpression workName(QRegularExpression::escape(kMark)
                                             + QStringLiteral("(.+)-(\\d+)-\\w{6}\\.(job|part)$"));
    for (const QString &name : folder.entryList({QStringLiteral("*") + kMark + QStringLiteral("*")},
                                                QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch match = workName.match(name);
        if (match.hasMatch() && match.captured(1) == hostMark())
            removeIfAbandoned(folder.filePath(name));
    }
}

PrintWorkFile::Made PrintWorkFile::make(const QString &folder, const QString &prefix, const QString &suffix,
                                        mode_t mode)
{
    const QDir dir(folder);
    removeLeftovers(folder);
    const QString own = kMark + hostMark() + QLatin1Char('-') + QString::number(QCoreApplication::applicationPid())
                        + QLatin1Char('-');
    const QString start = fittingPrefix(prefix, own + randomCharacters() + suffix) + own;
    Made made;
    for (int attempt = 0; attempt < 100; ++attempt) {
        made.path = dir.filePath(start + randomCharacters() + suffix);
        made.fd = ::open(QFile::encodeName(made.path).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         mode);
        if (made.fd >= 0) {
            // Locked before it is used, and used only while its name still leads to it: another
            // copy that found it unlocked for that moment may have taken it for abandoned.
            const bool locked = lockWorkFile(made.fd, F_WRLCK);
            if ((locked || (errno != EAGAIN && errno != EACCES)) && nameLeadsTo(made.path, made.fd))
                return made;
            ::close(made.fd);
            made.fd = -1;
            continue;
        }
        made.error = errno;
        if (made.error != EEXIST)
            break;
    }
    made.path.clear();
    return made;
}

} // namespace platform
