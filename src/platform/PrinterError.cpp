#include "platform/PrinterError.h"

#include "engine/SystemErrorText.h"

namespace platform {

PrinterError::PrinterError() : PrinterError(QStringLiteral("プリンタ エラーです。")) {}

PrinterError::PrinterError(const QString &text) : m_text(text), m_utf8(m_text.toStdString()) {}

PrinterError PrinterError::ofPdfFile(const QString &doing, const QString &path, int error)
{
    return PrinterError(QStringLiteral("PDF ") + engine::fileFailureText(doing, path, error));
}

} // namespace platform
