// The printer: its measures in character cells follow the font size set last, and it never
// writes where writing would not end.
#include "platform/Printer.h"
#include "platform/PrinterError.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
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
        EXPECT_EQ(error.text(), QStringLiteral("印刷先の PDF ファイル「pipe.pdf」は、通常のファイルではありません（名前付きパイプです）。"));
        EXPECT_TRUE(error.refusesTarget());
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

// A document that the printer's engine cannot begin says why, naming the PDF file: here every
// descriptor the process may open is taken once the work file is made, so the engine cannot open
// it. Nothing is left, and the next document prints.
TEST(Printer, ADocumentThatCannotBeginSaysWhy)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("grades.pdf"));
    platform::Printer &printer = platform::Printer::instance();
    printer.printToPdfFile(pdf);
    printer.setFontSize(16);
    printer.textWidth(QStringLiteral("成績の記録")); // the font is loaded before the descriptors run out

    rlimit before = {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    rlimit few = before;
    few.rlim_cur = std::min<rlim_t>(before.rlim_cur, 4096);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &few), 0);
    std::vector<int> taken;
    for (int fd; (fd = ::dup(0)) >= 0;)
        taken.push_back(fd);
    ::close(taken.back()); // one left: for the work file
    taken.pop_back();
    QString told;
    try {
        printer.print(QStringLiteral("成績の記録"));
        printer.endDocument();
    } catch (const platform::PrinterError &error) {
        told = error.text();
    }
    for (const int fd : taken)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &before);

    EXPECT_EQ(told, QStringLiteral("PDF ファイル '") + pdf + QStringLiteral("' を作成できません。（開いているファイルが多すぎます）"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    printer.print(QStringLiteral("成績の記録"));
    printer.endDocument();
    EXPECT_TRUE(QFileInfo(pdf).isFile());
}
