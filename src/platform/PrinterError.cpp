/*
 * Builds the printing failures callers throw and show: a default printer text, a PDF file text
 * with or without the system's reason, and a refusal that also asks for another file.
 */
#include "platform/PrinterError.h"

#include "engine/SystemErrorText.h"

namespace platform {

PrinterError::PrinterError() : PrinterError(QStringLiteral("プリンタ エラーです。")) {}

// m_text is declared before m_utf8, so it is set first and m_utf8 copies it; what() hands out
// m_utf8's buffer.
PrinterError::PrinterError(const QString &text) : m_text(text), m_utf8(m_text.toStdString()) {}

PrinterError PrinterError::ofPdfFile(const QString &doing, const QString &path, int error)
{
    // With no errno, the text names only the file and the action; otherwise
    // engine::fileFailureText words it and "PDF " is put in front.
    if (error == 0)
        return PrinterError(QStringLiteral("PDF ファイル '%1' を%2できません。").arg(path, doing));
    return PrinterError(QStringLiteral("PDF ") + engine::fileFailureText(doing, path, error));
}

PrinterError PrinterError::refusingTarget(const QString &refusal)
{
    PrinterError error(refusal);
    error.m_refusesTarget = true;
    return error;
}

} // namespace platform
