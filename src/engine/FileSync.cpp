#include "engine/FileSync.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

void syncToDisk(const QString &path)
{
    // Not waiting: a pipe put under the name meanwhile is opened and let go at once.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace engine
