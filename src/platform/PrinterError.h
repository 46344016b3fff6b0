#pragma once

#include <QString>

#include <exception>
#include <string>

namespace platform {

// A failure of the printer: it cannot start a document or a page. Callers show text().
class PrinterError : public std::exception
{
public:
    PrinterError();

    const QString &text() const { return m_text; }
    const char *what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_text;
    std::string m_utf8;
};

} // namespace platform
