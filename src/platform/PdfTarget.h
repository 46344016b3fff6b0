#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// What may stand under the name of the PDF file a document is printed into. A PDF file is an
// ordinary file: a device (a disk, /dev/null), a pipe, a socket or a folder is never written,
// nor a file of the user that is not a PDF file, nor one of the files the program keeps
// (`keptFiles`, under whatever name), nor a file the user keeps read-only. Files are only ever
// looked at here: nothing is opened for writing, and nothing but an ordinary file is opened.
//
// Each refusal is a sentence that names the file and says why: "印刷先の PDF ファイル「…」は、…".

// Why a document may not be printed into `path`, following links to the file they lead to;
// empty when it may (also when nothing stands under the name yet).
QString pdfTargetRefusal(const QString &path, const QStringList &keptFiles);

// The same checks for what stands under the name `standing` itself, a link being refused as a
// link: what took the PDF file's name while a document was printed. The sentence names the file
// as `shownPath`.
QString standingPdfRefusal(const QString &standing, const QString &shownPath, const QStringList &keptFiles);

} // namespace platform
