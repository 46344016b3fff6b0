#include "platform/PrintWorkFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <signal.h>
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

bool processIsGone(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == -1 && errno == ESRCH;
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
        if (match.hasMatch() && match.captured(1) == hostMark() && processIsGone(match.captured(2).toLongLong()))
            QFile::remove(folder.filePath(name));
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
        if (made.fd >= 0)
            return made;
        made.error = errno;
        if (made.error != EEXIST)
            break;
    }
    made.path.clear();
    return made;
}

} // namespace platform
