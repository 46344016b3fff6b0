#pragma once

#include <QString>

namespace platform {

// The files a document is written into before it is whole: a job file in the temporary folder
// for a printer of the system, a file beside the target for a PDF file. Their names carry the
// process that writes them, so that one left behind by a copy that was killed is known as such.
class PrintWorkFile
{
public:
    // Makes a new, empty work file in `folder`, its name starting with `prefix`; empty when it
    // cannot be made. Work files of earlier copies that no longer run are removed first.
    static QString make(const QString &folder, const QString &prefix, const QString &suffix);
    // Removes the work files in `folder` whose process has ended: a copy killed while printing.
    static void removeLeftovers(const QString &folder);
};

} // namespace platform
