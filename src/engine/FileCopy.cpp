/*
 * Copies one open file's whole content into another in 1 MiB blocks. It reads by explicit offset
 * from the start, so the source's file position is left alone, and writes at the destination's
 * current position, looping until each block is fully written.
 */
#include "engine/FileCopy.h"

#include <QByteArray>

#include <cerrno>

#include <unistd.h>

namespace engine {

int copyAllBytes(int from, int to, bool *failedReading)
{
    if (failedReading)
        *failedReading = false;
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(from, block.data(), size_t(block.size()), at);
        if (got < 0) {
            if (failedReading)
                *failedReading = true;
            return errno;
        }
        // pread returning 0 means the end of the source, and so success.
        if (got == 0)
            return 0;
        at += got;
        for (ssize_t done = 0; done < got;) {
            const ssize_t wrote = ::write(to, block.constData() + done, size_t(got - done));
            if (wrote < 0) {
                // An interrupted write is retried with the bytes still left in the block.
                if (errno == EINTR)
                    continue;
                return errno;
            }
            done += wrote;
        }
    }
}

} // namespace engine
