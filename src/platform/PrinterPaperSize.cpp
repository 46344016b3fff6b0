/*
 * Maps the program's paper codes to Qt page sizes through one constant table, searched front to
 * back in both directions; codes() lists the table in its own order, which the set-up dialog uses
 * for its paper list.
 */
#include "platform/PrinterPaperSize.h"

namespace platform {

namespace {

struct PaperCode
{
    int code;
    QPageSize::PageSizeId id;
};

constexpr PaperCode kPaperCodes[] = {
    {1, QPageSize::Letter},   {3, QPageSize::Tabloid}, {4, QPageSize::Ledger},
    {5, QPageSize::Legal},    {7, QPageSize::Executive}, {8, QPageSize::A3},
    {9, QPageSize::A4},       {11, QPageSize::A5},     {12, QPageSize::JisB4},
    {13, QPageSize::JisB5},   {42, QPageSize::B4},
};

} // namespace

QVector<int> PrinterPaperSize::codes()
{
    QVector<int> codes;
    for (const PaperCode &paper : kPaperCodes)
        codes.append(paper.code);
    return codes;
}

int PrinterPaperSize::codeOf(QPageSize::PageSizeId id)
{
    for (const PaperCode &paper : kPaperCodes) {
        if (paper.id == id)
            return paper.code;
    }
    // A Qt size the table lacks, such as QPageSize::A6, falls back to UserDefined (256).
    return UserDefined;
}

bool PrinterPaperSize::pageSizeOf(int code, QPageSize::PageSizeId &id)
{
    for (const PaperCode &paper : kPaperCodes) {
        if (paper.code == code) {
            id = paper.id;
            return true;
        }
    }
    // On false, id is left as the caller had it.
    return false;
}

} // namespace platform
