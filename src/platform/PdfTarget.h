#pragma once

#include <QString>

#include <sys/stat.h>

namespace platform {

// Why a document may not be printed into the PDF file `path`, as a sentence that names the
// file; empty when it may. Refused: a pipe, a folder or anything else that is neither a file
// nor a device (writing into a pipe that nobody reads would never end), and a file that is not
// empty and does not begin as a PDF file does (a file of the user named by mistake, whose
// contents printing would replace). Through a link, the file it leads to is judged.
QString pdfTargetRefusal(const QString &path);

// True when `info` is of a device (a character or block device), which a print writes into as
// it is rather than replacing it.
bool isDevice(const struct stat &info);

} // namespace platform
