#include "platform/PdfTarget.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// What every PDF file begins with.
constexpr char kPdfStart[] = "%PDF-";
constexpr int kPdfStartSize = sizeof(kPdfStart) - 1;

// True when the file is empty or begins as a PDF file. Opened without waiting: the name may
// lead to a pipe by now.
bool holdsNothingButPdf(const QByteArray &name)
{
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false; // what cannot be read cannot be told to be a PDF file
    struct stat info = {};
    char start[kPdfStartSize] = {};
    const bool pdf = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)
                     && (info.st_size == 0
                         || (::pread(fd, start, kPdfStartSize, 0) == kPdfStartSize
                             && QByteArray(start, kPdfStartSize) == kPdfStart));
    ::close(fd);
    return pdf;
}

QString sentence(const QString &path, const char *what)
{
    return QStringLiteral("印刷先の PDF ファイル「") + QFileInfo(path).fileName() + QStringLiteral("」は、")
           + QString::fromUtf8(what);
}

} // namespace

bool isDevice(const struct stat &info)
{
    return S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode);
}

QString pdfTargetRefusal(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    if (::stat(name.constData(), &info) != 0)
        return {}; // a new file; a name that cannot be made is told when printing tries
    if (isDevice(info))
        return {};
    if (!S_ISREG(info.st_mode))
        return sentence(path, "ファイルでもデバイスでもありません。");
    if (!holdsNothingButPdf(name))
        return sentence(path, "PDF ファイルではありません。");
    return {};
}

} // namespace platform
