#include "engine/FileSync.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

void syncToDisk(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace engine
