#include "platform/PdfTarget.h"

#include "engine/SystemErrorText.h"
#include "platform/SameFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// What every PDF file begins with.
constexpr char kPdfStart[] = "%PDF-";
constexpr int kPdfStartSize = sizeof(kPdfStart) - 1;

QString sentence(const QString &path, const QString &what)
{
    return QStringLiteral("印刷先の PDF ファイル「") + QFileInfo(path).fileName() + QStringLiteral("」は、") + what;
}

// What a thing that is not an ordinary file is, as the user knows it.
struct Kind
{
    mode_t type;
    const char *name;
};
constexpr Kind kKinds[] = {
    {S_IFDIR, "フォルダー"},       {S_IFBLK, "ブロック デバイス"}, {S_IFCHR, "キャラクター デバイス"},
    {S_IFIFO, "名前付きパイプ"},   {S_IFSOCK, "ソケット"},        {S_IFLNK, "シンボリック リンク"},
};

QString kindOf(mode_t mode)
{
    for (const Kind &kind : kKinds) {
        if ((mode & S_IFMT) == kind.type)
            return QString::fromUtf8(kind.name);
    }
    return QStringLiteral("特殊なファイル");
}

bool isOneOf(const struct stat &info, const QStringList &keptFiles)
{
    for (const QString &kept : keptFiles) {
        struct stat other = {};
        if (!kept.isEmpty() && ::stat(QFile::encodeName(kept).constData(), &other) == 0 && other.st_dev == info.st_dev
            && other.st_ino == info.st_ino)
            return true;
    }
    return false;
}

// Why the ordinary file `fd` (opened for its place only) may not take a PDF: it holds something
// else, or cannot be read to tell, or the user keeps it read-only.
QString contentRefusal(int fd, const struct stat &info, const QString &shownPath)
{
    const QByteArray name = QFile::encodeName(descriptorPath(fd));
    const int reader = ::open(name.constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (reader < 0) {
        return sentence(shownPath, QStringLiteral("読み取りできないため、PDF ファイルかどうか確かめられません（%1）。")
                                       .arg(engine::systemErrorText(errno)));
    }
    char start[kPdfStartSize] = {};
    const bool pdf = info.st_size == 0
                     || (::pread(reader, start, kPdfStartSize, 0) == kPdfStartSize
                         && QByteArray(start, kPdfStartSize) == kPdfStart);
    ::close(reader);
    if (!pdf)
        return sentence(shownPath, QStringLiteral("PDF ファイルではありません。"));
    // Read-only as the user keeps it: without write rights (the administrator, who may write it
    // all the same, is held to them too), or not writable by this user for the system's reason.
    if ((info.st_mode & 0222) == 0 || (info.st_uid == ::geteuid() && (info.st_mode & S_IWUSR) == 0))
        return sentence(shownPath, QStringLiteral("読み取り専用なので、更新できません。"));
    if (::access(name.constData(), W_OK) != 0)
        return sentence(shownPath, QStringLiteral("更新できません（%1）。").arg(engine::systemErrorText(errno)));
    return {};
}

// The checks on what the name `name` leads to, opened for its place only (O_PATH: no device is
// opened, no pipe waited for).
QString refusalOf(const QByteArray &name, bool followLinks, const QString &shownPath, const QStringList &keptFiles)
{
    const int fd = ::open(name.constData(), O_PATH | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return {}; // nothing there: a new file; a name that cannot be made is told when printing tries
    QString refusal;
    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        refusal = sentence(shownPath, QStringLiteral("確かめられません（%1）。").arg(engine::systemErrorText(errno)));
    else if (isOneOf(info, keptFiles))
        refusal = sentence(shownPath, QStringLiteral("このプログラムのデータベース ファイルです。"));
    else if (!S_ISREG(info.st_mode))
        refusal = sentence(shownPath, QStringLiteral("通常のファイルではありません（%1です）。").arg(kindOf(info.st_mode)));
    else
        refusal = contentRefusal(fd, info, shownPath);
    ::close(fd);
    return refusal;
}

} // namespace

QString pdfTargetRefusal(const QString &path, const QStringList &keptFiles)
{
    if (path.isEmpty())
        return {};
    return refusalOf(QFile::encodeName(path), true, path, keptFiles);
}

QString standingPdfRefusal(const QString &standing, const QString &shownPath, const QStringList &keptFiles)
{
    return refusalOf(QFile::encodeName(standing), false, shownPath, keptFiles);
}

} // namespace platform
