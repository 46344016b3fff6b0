// The printer: its measures in character cells follow the font size set last, and it never
// writes where writing would not end.
#include "platform/Printer.h"
#include "platform/PrinterError.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A pipe named as the PDF file is never opened for writing, which would wait for a reader for
// ever: the document is refused at once, naming it, and the printer prints the next one.
TEST(Printer, APipeAsThePdfFileIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0666), 0);
    platform::Printer &printer = platform::Printer::instance();
    printer.printToPdfFile(pipe);
    try {
        printer.print(QStringLiteral("成績の記録"));
        printer.endDocument();
        ADD_FAILURE() << "printed into a pipe";
    } catch (const platform::PrinterError &error) {
        EXPECT_EQ(error.text(), QStringLiteral("印刷先の PDF ファイル「pipe.pdf」は、ファイルでもデバイスでもありません。"));
    }
    // Nothing was written: a reader opened now finds the pipe without a writer and empty.
    const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    char byte = 0;
    EXPECT_EQ(::read(reader, &byte, 1), 0);
    ::close(reader);

    const QString next = dir.filePath(QStringLiteral("next.pdf"));
    printer.printToPdfFile(next);
    printer.print(QStringLiteral("成績の記録"));
    printer.endDocument();
    EXPECT_TRUE(QFileInfo(next).isFile());
}
