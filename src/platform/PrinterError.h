#pragma once

#include <QString>

#include <exception>
#include <string>

namespace platform {

// A failure of printing. Without a text, the printer's: it cannot start a document or a page.
// With one, what went wrong with the PDF file being printed, naming it. Callers show text().
class PrinterError : public std::exception
{
public:
    PrinterError();
    explicit PrinterError(const QString &text);
    // The PDF file `path` could not be `doing` ("作成", "置き換え" ...), for the system's reason
    // `error` (an errno value; 0 when the system gave none).
    static PrinterError ofPdfFile(const QString &doing, const QString &path, int error);
    // What stands under the PDF file's name may not take the document: `refusal` says what it is
    // and names it.
    static PrinterError refusingTarget(const QString &refusal);

    const QString &text() const { return m_text; }
    // True when the PDF file's name leads to something that may not be printed into: the user is
    // to choose another.
    bool refusesTarget() const { return m_refusesTarget; }
    const char *what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_text;
    std::string m_utf8;
    bool m_refusesTarget = false;
};

} // namespace platform
