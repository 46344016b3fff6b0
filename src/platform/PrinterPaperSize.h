#pragma once

#include <QPageSize>
#include <QVector>

namespace platform {

// The paper-size codes the program speaks in (9 A4, 12 JIS B4, 13 JIS B5, 1 letter ...),
// turned to and from Qt's page sizes. A size without a code of its own is 256 (user-defined).
namespace PrinterPaperSize {

constexpr int UserDefined = 256;

// Every code the table knows, in the order of the codes.
QVector<int> codes();
int codeOf(QPageSize::PageSizeId id);
// The page size of a code; false when the code names no size this table knows.
bool pageSizeOf(int code, QPageSize::PageSizeId &id);

} // namespace PrinterPaperSize

} // namespace platform
