#include "platform/PrintWorkFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cerrno>

#include <signal.h>

namespace platform {

namespace {

// Work files are named "<prefix>poldena-print-<process id>-<six random characters><suffix>".
const QString kMark = QStringLiteral("poldena-print-");

bool processIsGone(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == -1 && errno == ESRCH;
}

} // namespace

void PrintWorkFile::removeLeftovers(const QString &path)
{
    const QDir folder(path);
    static const QRegularExpression workName(QRegularExpression::escape(kMark)
                                             + QStringLiteral("(\\d+)-\\w{6}\\.(job|part)$"));
    for (const QString &name : folder.entryList({QStringLiteral("*") + kMark + QStringLiteral("*")},
                                                QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch match = workName.match(name);
        if (match.hasMatch() && processIsGone(match.captured(1).toLongLong()))
            QFile::remove(folder.filePath(name));
    }
}

QString PrintWorkFile::make(const QString &folder, const QString &prefix, const QString &suffix)
{
    const QDir dir(folder);
    removeLeftovers(folder);
    QTemporaryFile file(dir.filePath(prefix + kMark + QString::number(QCoreApplication::applicationPid())
                                     + QStringLiteral("-XXXXXX") + suffix));
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    return file.fileName();
}

} // namespace platform
