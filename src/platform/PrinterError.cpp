#include "platform/PrinterError.h"

namespace platform {

PrinterError::PrinterError()
    : m_text(QStringLiteral("プリンタ エラーです。")), m_utf8(m_text.toStdString())
{
}

} // namespace platform
