// Printing harms nothing: not the grade file, not an earlier printout, not the next print, and
// not the list of another copy printing at the same time.
#include "GradeTestSupport.h"
#include "PrintedPdf.h"
#include "PrintingFixture.h"
#include "support/ProgressWatch.h"

#include "common/AppState.h"
#include "common/GradePrinting.h"
#include "common/GradeRanking.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "support/GradeFileFixture.h"
#include "support/PeerProcess.h"
#include "support/TestProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QTimer>

#include <csignal>
#include <functional>
#include <optional>

#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using platform::Printer;

const QString kPrinted = QStringLiteral("成績の印刷が終了しました。");
const QString kPrinterError = QStringLiteral("プリンタ エラーです。");

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The work files that printing leaves in a folder (none once a print has ended).
QStringList workFilesIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*poldena-print-*")}, QDir::Files | QDir::Hidden);
}

class PrintSafety : public PrintingFixture
{
public:
    // Whatever a test set it to, the printer is left printing into this folder's file.
    void TearDown() override { Printer::instance().printToPdfFile(pdfPath); }
};

// A print that fails or is stopped leaves the PDF file printed before as it was, no work file,
// and the printer ready: the next print, into a file chosen after it, prints whole.
TEST_F(PrintSafety, AFailedOrStoppedPrintLeavesTheEarlierFileAndThePrinterReady)
{
    appendNumberedGrades(db(), 22, 120);
    printLesson(22);
    ASSERT_EQ(boxes.texts(), QStringList{kPrinted});
    const QByteArray earlier = contentsOf(pdfPath);
    ASSERT_FALSE(earlier.isEmpty());
    appendNumberedGrades(db(), 22, 3); // the next list differs from the one printed

    const struct
    {
        const char *label;
        std::function<void()> arrange;
        std::function<void()> print;
        QString told;
    } cases[] = {
        {"no printer of the system", [] { Printer::instance().printToPrinter(QString()); },
         [] { printLesson(22); }, kPrinterError},
        {"a folder that is gone",
         [this] { Printer::instance().printToPdfFile(folder.file(QStringLiteral("gone/grades.pdf"))); },
         [] { printLesson(22); }, kPrinterError},
        {"stopped while printing", [] {},
         [] {
             common::RankSeiseki(22);
             common::MakePrintQuery(22);
             ProgressWatch watch;
             watch.cancelAt(QStringLiteral("成績を印刷しています。\n0 / 4 ページ"));
             common::PrintSeisekiPages();
         },
         QStringLiteral("印刷を中止しました。\r\n何も印刷されていません。")},
        {"a disk that fills up", [] {}, [] { printOnADiskThatFills(22); },
         kPrinterError},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        if (QString(c.label) == QLatin1String("no printer of the system") && !QPrinterInfo::availablePrinterNames().isEmpty())
            continue; // it would reach a real printer
        Printer::instance().printToPdfFile(pdfPath);
        boxes.clear();
        c.arrange();

        c.print();

        EXPECT_EQ(boxes.texts(), QStringList{c.told}) << boxes.texts().join(QLatin1String(" | ")).toStdString();
        EXPECT_EQ(contentsOf(pdfPath), earlier) << "the earlier printout is as it was";
        EXPECT_EQ(workFilesIn(folder.path()), QStringList());
        EXPECT_EQ(workFilesIn(QDir::tempPath()).filter(QString::number(QCoreApplication::applicationPid())), QStringList());

        const QString next = folder.file(QStringLiteral("next.pdf"));
        QFile::remove(next);
        Printer::instance().printToPdfFile(next);
        boxes.clear();
        printLesson(22);
        EXPECT_EQ(boxes.texts(), QStringList{kPrinted}) << "the printer is ready again";
        EXPECT_EQ(PrintedPdf(next).pageCount(), 4);
    }
}

// The PDF file named in the printer set-up is never one of the program's database files, under
// any of its names: printing is refused with a message, and the file keeps every record.
TEST_F(PrintSafety, APrintOntoADatabaseFileIsRefused)
{
    appendNumberedGrades(db(), 22, 5);
    const QString grade = folder.gradeDbPath();
    const QString question = folder.questionDbPath();
    QDir(folder.path()).mkdir(QStringLiteral("sub"));
    ASSERT_TRUE(QFile::link(grade, folder.file(QStringLiteral("link.pdf"))));
    ASSERT_EQ(::link(QFile::encodeName(grade).constData(), QFile::encodeName(folder.file(QStringLiteral("hard.pdf"))).constData()), 0);
    const struct
    {
        const char *label;
        QString target;
        QString fileName;
    } cases[] = {
        {"the grade file", grade, QStringLiteral("seiseki.dat")},
        {"the question file", question, QStringLiteral("qkdmupo.pro")},
        {"the grade file by another spelling", folder.file(QStringLiteral("sub/../seiseki.dat")),
         QStringLiteral("seiseki.dat")},
        {"a link to the grade file", folder.file(QStringLiteral("link.pdf")), QStringLiteral("link.pdf")},
        {"a hard link to the grade file", folder.file(QStringLiteral("hard.pdf")), QStringLiteral("hard.pdf")},
    };
    const QByteArray gradeBefore = contentsOf(grade);
    const QByteArray questionBefore = contentsOf(question);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        Printer::instance().printToPdfFile(c.target);
        boxes.clear();

        printLesson(22);

        ASSERT_EQ(boxes.requests().size(), 1);
        EXPECT_EQ(boxes.requests()[0].text, QStringLiteral("印刷先の PDF ファイル「") + c.fileName
                                                  + QStringLiteral("」は、このプログラムのデータベース ファイルです。\r\n"
                                                                   "プリンタの設定で別のファイル名を指定して下さい。"));
        EXPECT_EQ(boxes.requests()[0].title, QStringLiteral("エラーメッセージ"));
        EXPECT_EQ(boxes.requests()[0].icon, platform::MsgIcon::Exclamation);
        EXPECT_EQ(storedGradeCount(grade), 5);
        EXPECT_EQ(contentsOf(question), questionBefore);
        EXPECT_EQ(workFilesIn(folder.path()), QStringList());
    }
    EXPECT_EQ(contentsOf(grade).size(), gradeBefore.size());
}

// Work files left behind by copies that were killed while printing go with the next print;
// those of a copy still printing stay. Which process owns one is told by real processes: one
// that has ended and one that still runs.
TEST_F(PrintSafety, WorkFilesOfKilledCopiesAreRemovedByTheNextPrint)
{
    QProcess ended;
    ended.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
    ASSERT_TRUE(ended.waitForFinished());
    const QString endedPid = QString::fromLatin1(ended.readAllStandardOutput()).trimmed();
    QProcess running;
    running.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(running.waitForStarted());
    const QString runningPid = QString::number(running.processId());

    const QString tempDir = QDir::tempPath();
    const auto place = [](const QString &path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(700 * 1024, 'x'));
        return path;
    };
    const QString leftPdf = place(pdfPath + QStringLiteral(".poldena-print-") + endedPid + QStringLiteral("-aB3dE9.part"));
    const QString leftJob = place(tempDir + QStringLiteral("/poldena-print-") + endedPid + QStringLiteral("-Xy7Qz1.job"));
    const QString livePdf = place(pdfPath + QStringLiteral(".poldena-print-") + runningPid + QStringLiteral("-aB3dE9.part"));
    const QString liveJob = place(tempDir + QStringLiteral("/poldena-print-") + runningPid + QStringLiteral("-Xy7Qz1.job"));
    const QString notOurs = place(folder.file(QStringLiteral("grades.pdf.part")));

    appendNumberedGrades(db(), 22, 3);
    printLesson(22);

    EXPECT_EQ(boxes.texts(), QStringList{kPrinted});
    EXPECT_FALSE(QFileInfo::exists(leftPdf));
    EXPECT_FALSE(QFileInfo::exists(leftJob));
    EXPECT_TRUE(QFileInfo::exists(livePdf)) << "its copy still prints";
    EXPECT_TRUE(QFileInfo::exists(liveJob));
    EXPECT_TRUE(QFileInfo::exists(notOurs));
    QFile::remove(liveJob);
    running.kill();
    running.waitForFinished();
}

// The lesson window's print item holds the grade file's write lock while its list is read: no
// other copy can replace the print query before it is read and make this copy print another
// lesson's list. The lock goes once the list is read, and the query stays stored.
TEST_F(PrintSafety, ThePrintItemHoldsTheWriteLockUntilTheListIsRead)
{
    appendNumberedGrades(db(), 25, 300);
    appendGrades(db(), {{22, 1, 1, 1, QStringLiteral("化学式の生徒"), 80}});
    const QString grade = folder.gradeDbPath();
    ProgressWatch watch; // the progress window shows at once and lets events through
    std::optional<bool> othersCouldWrite;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (!othersCouldWrite && !watch.texts().isEmpty()
            && watch.texts().last().startsWith(QStringLiteral("成績を読み込んでいます。")))
            othersCouldWrite = anotherProcessCanWrite(grade);
    });
    probe.start(0);

    common::printLessonGrades(25);

    probe.stop();
    ASSERT_TRUE(othersCouldWrite.has_value()) << "looked while the list was read";
    EXPECT_FALSE(*othersCouldWrite) << "no other copy writes while the list is read";
    EXPECT_TRUE(anotherProcessCanWrite(grade)) << "let go once printed";
    EXPECT_EQ(boxes.texts(), QStringList{kPrinted});
    EXPECT_EQ(PrintedPdf(pdfPath).pageLines(1).value(2).section(QLatin1Char(' '), 3, 3), QStringLiteral("生徒001"));
    EXPECT_EQ(db().querySql(QStringLiteral("Q_成績の印刷")).contains(QStringLiteral("= 25))")), true)
        << "the query stays stored";
}

// Cutting a name to its column takes time in step with the name's length: a name of 200,000
// characters prints at once, cut as a short one is.
TEST_F(PrintSafety, AVeryLongNameIsCutQuickly)
{
    const QString longName = QString(200000, QChar(0x9577));
    appendGrades(db(), {{22, 1, 1, 1, longName, 90}, {22, 1, 1, 2, QString(60, QChar(0x9577)), 80}});
    QElapsedTimer timer;
    timer.start();
    printLesson(22);
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_EQ(boxes.texts(), QStringList{kPrinted}) << boxes.texts().join(QLatin1String(" | ")).toStdString();
    const QStringList lines = PrintedPdf(pdfPath).pageLines(1);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[2].section(QLatin1Char(' '), 3, 3), lines[3].section(QLatin1Char(' '), 3, 3));
}

} // namespace
