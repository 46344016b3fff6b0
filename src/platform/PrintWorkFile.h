#pragma once

#include <QString>

#include <sys/types.h>

namespace platform {

// The files a document is written into before it is whole: a job file in the temporary folder
// for a printer of the system, a file beside the target for a PDF file. The copy that writes one
// holds a lock on it as long as it has it open, so that one left behind by a copy that was killed
// is known as such: nobody holds it. Their names carry the machine (and, for people, the process)
// that made them: copies on several machines may share a folder.
class PrintWorkFile
{
public:
    // A new, empty work file in `folder`, its name starting with `prefix` (cut short where the
    // whole name would be too long), made with the access rights `mode` as the system gives a
    // new file (the user's umask applies). Open for reading and writing in `fd`, and held until
    // it is closed; when it cannot be made, `fd` is -1 and `error` the system's reason. Work
    // files that copies on this machine left behind are removed first.
    struct Made
    {
        QString path;
        int fd = -1;
        int error = 0;
    };
    static Made make(const QString &folder, const QString &prefix, const QString &suffix, mode_t mode);
    // Removes the work files in `folder` that copies on this machine left when they ended without
    // removing them (killed while printing): those that nobody holds and that hold nothing but a
    // document. Those of other machines
    // stay, whose locks a shared folder may not show here.
    static void removeLeftovers(const QString &folder);
};

} // namespace platform
