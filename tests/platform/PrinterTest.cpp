// The printer's measures in character cells follow the font size set last.
#include "platform/Printer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Printer, MeasuresFollowTheFontSizeSetLast)
{
    QTemporaryDir dir;
    platform::Printer &printer = platform::Printer::instance();
    printer.printToPdfFile(dir.filePath(QStringLiteral("measures.pdf")));
    printer.setFontSize(8);
    const double width8 = printer.textWidth(QStringLiteral("あいう"));
    const double height8 = printer.textHeight(QStringLiteral("あ"));
    for (double points : {16.0, 32.0, 8.0}) {
        printer.setFontSize(points);
        EXPECT_NEAR(printer.textWidth(QStringLiteral("あいう")), width8 * points / 8, width8 * points / 8 * 0.1) << points;
        EXPECT_NEAR(printer.textHeight(QStringLiteral("あ")), height8 * points / 8, height8 * points / 8 * 0.1) << points;
    }
    EXPECT_DOUBLE_EQ(printer.textWidth(QStringLiteral("あいう")), width8);
    printer.setFontSize(16);
}
