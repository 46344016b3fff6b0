// The lesson window's print item lets the grade file's write lock go on every road it takes:
// printed, refused, failed at the PDF file or stopped by the user, another copy can write the
// file afterwards, and the print query stays stored.
#include "GradeTestSupport.h"
#include "PrintingFixture.h"
#include "support/PeerProcess.h"
#include "support/ProgressWatch.h"

#include "common/GradePrinting.h"
#include "platform/Printer.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using platform::Printer;

class PrintItemHold : public PrintingFixture
{
public:
    void TearDown() override { Printer::instance().printToPdfFile(pdfPath); }
};

TEST_F(PrintItemHold, EveryRoadOfThePrintItemLetsTheWriteLockGo)
{
    appendNumberedGrades(db(), 22, 120); // four A4 pages
    const QString grade = folder.gradeDbPath();
    const struct
    {
        const char *label;
        std::function<void()> arrange;
        QString toldFirst;
    } cases[] = {
        {"printed", [this] { Printer::instance().printToPdfFile(pdfPath); },
         QStringLiteral("成績の印刷が終了しました。")},
        {"refused: the PDF file is the grade file", [&grade] { Printer::instance().printToPdfFile(grade); },
         QStringLiteral("印刷先の PDF ファイル「seiseki.dat」")},
        {"failed at the PDF file: a folder that is gone",
         [this] { Printer::instance().printToPdfFile(folder.file(QStringLiteral("gone/grades.pdf"))); },
         QStringLiteral("PDF ファイル '") + folder.file(QStringLiteral("gone/grades.pdf")) + QStringLiteral("' を作成できません。")},
        {"stopped while printing", [this] { Printer::instance().printToPdfFile(pdfPath); },
         QStringLiteral("印刷を中止しました。")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        c.arrange();
        boxes.clear();
        ProgressWatch watch;
        watch.cancelAt(QString(c.label) == QLatin1String("stopped while printing")
                           ? QStringLiteral("成績を印刷しています。\n0 / 4 ページ")
                           : QString());

        common::printLessonGrades(22);

        ASSERT_EQ(boxes.texts().size(), 1) << boxes.texts().join(QLatin1String(" | ")).toStdString();
        EXPECT_TRUE(boxes.texts().first().startsWith(c.toldFirst)) << boxes.texts().first().toStdString();
        EXPECT_TRUE(anotherProcessCanWrite(grade)) << "the write lock is let go";
        EXPECT_TRUE(db().querySql(QStringLiteral("Q_成績の印刷")).contains(QStringLiteral("= 22))")))
            << "the query stays stored";
        EXPECT_EQ(storedGradeCount(grade), 120);
    }
}

} // namespace
