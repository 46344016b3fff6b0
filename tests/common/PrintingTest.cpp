// Printing a lesson's grade list into a PDF file: the query, pages, lines, rules and messages.
#include "GradeTestSupport.h"
#include "PrintedPdf.h"
#include "PrintingFixture.h"
#include "support/ProgressWatch.h"

#include "common/AppState.h"
#include "common/GradePrinting.h"
#include "common/GradeRanking.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "platform/ProgramInfo.h"
#include "support/GradeFileFixture.h"
#include "support/SqlFile.h"
#include "support/TestProgramFolder.h"

#include <QApplication>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <sys/resource.h>

#include <gtest/gtest.h>

namespace {

using platform::Printer;

const QString kPrintQuery = QStringLiteral("Q_成績の印刷");
constexpr int kJisB4 = 12, kJisB5 = 13, kLetter = 1;

class Printing : public PrintingFixture
{
};

// One cell across the page is 120 twips: 6 points.
constexpr double kPointsPerCellAcross = 6;

// The word of the printed words with this text; the first if several.
const PrintedWord *wordOf(const QVector<PrintedWord> &words, const QString &text)
{
    for (const PrintedWord &word : words) {
        if (word.text == text)
            return &word;
    }
    ADD_FAILURE() << "no word " << text.toStdString();
    return nullptr;
}

// The printed words of the line whose top lies at `top`, from left to right.
QVector<PrintedWord> wordsAt(const QVector<PrintedWord> &words, double top)
{
    QVector<PrintedWord> line;
    for (const PrintedWord &word : words) {
        if (std::abs(word.box.top() - top) < 1)
            line.append(word);
    }
    std::sort(line.begin(), line.end(),
              [](const PrintedWord &a, const PrintedWord &b) { return a.box.left() < b.box.left(); });
    return line;
}

// Dates print in the Japanese short form, whatever the machine's language.
QString printedDate(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy/MM/dd"));
}

// A list that takes long shows what is done in a window, under the wait cursor, and both go when
// the printing ends; "キャンセル" in that window, while reading or while printing, prints nothing:
// no PDF file is left and the user is told so.
TEST_F(Printing, LongListShowsItsProgressAndCanBeStoppedLeavingNothing)
{
    appendNumberedGrades(db(), 22, 120);
    common::RankSeiseki(22);
    common::MakePrintQuery(22);
    const QString reading = QStringLiteral("成績を読み込んでいます。\n1 / 120 件");
    const QString printing = QStringLiteral("成績を印刷しています。\n0 / 4 ページ");
    const struct
    {
        const char *label;
        QString cancelAt; // empty: not stopped
    } cases[] = {{"printed", {}}, {"stopped while reading", reading}, {"stopped while printing", printing}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        QFile::remove(pdfPath);
        boxes.clear();
        ProgressWatch watch;
        watch.cancelAt(c.cancelAt);

        common::PrintSeisekiPages();

        EXPECT_TRUE(watch.sawWaitCursor());
        EXPECT_EQ(watch.texts().mid(0, 1), QStringList{reading});
        EXPECT_FALSE(ProgressWatch::windowShown());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor is gone";
        if (c.cancelAt.isEmpty()) {
            EXPECT_TRUE(watch.texts().contains(printing));
            EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("成績の印刷が終了しました。")});
            EXPECT_EQ(PrintedPdf(pdfPath).pageCount(), 4);
        } else {
            EXPECT_EQ(watch.texts().last(), c.cancelAt) << "stopped where it was pressed";
            ASSERT_EQ(boxes.requests().size(), 1);
            EXPECT_EQ(boxes.requests()[0].text, QStringLiteral("印刷を中止しました。\r\n何も印刷されていません。"));
            EXPECT_EQ(boxes.requests()[0].title, QStringLiteral("確認メッセージ"));
            EXPECT_EQ(boxes.requests()[0].icon, platform::MsgIcon::Information);
            EXPECT_FALSE(QFileInfo::exists(pdfPath)) << "no partial PDF";
        }
    }
}

TEST_F(Printing, QueryIsStoredWithItsTextAsWrittenAndReplacedByTheNext)
{
    common::MakePrintQuery(22);
    common::MakePrintQuery(23);
    EXPECT_EQ(db().queryNames().filter(kPrintQuery), QStringList{kPrintQuery});
    EXPECT_EQ(db().querySql(kPrintQuery),
              QStringLiteral("SELECT DISTINCTROW T_成績記録.年, T_成績記録.組, T_成績記録.番, T_成績記録.氏名, "
                             "T_成績記録.得点, T_成績記録.順位, T_成績記録.時間, T_成績記録.日付, "
                             "T_成績記録.ﾃｰﾌﾞﾙ名, T_成績記録.ProNo From T_成績記録 Where (((T_成績記録.ProNo) = 23)) "
                             "ORDER BY T_成績記録.年, T_成績記録.組, T_成績記録.番;"));
    EXPECT_TRUE(boxes.requests().isEmpty());
}

// Entries per page by paper size, page breaks, a title line and headings on every page, one
// rule above each entry, and every record printed once.
TEST_F(Printing, PagesHoldTheirPapersRowsAndEveryRecord)
{
    const struct
    {
        int records;
        int paper;
        QVector<int> entriesPerPage;
    } cases[] = {
        {39, kA4, {39}},
        {40, kA4, {39, 1}},
        {50, kJisB4, {49, 1}},
        {25, kJisB5, {24, 1}},
        {20, kLetter, {19, 1}},
        {600, kA4, QVector<int>(15, 39) << 15}, // more than ever fitted the old list of 501
        {1100, kA4, QVector<int>(28, 39) << 8}, // ranks of four digits run into the time column
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 records on paper %2").arg(c.records).arg(c.paper).toStdString());
        QFile::remove(pdfPath);
        const short lesson = short(40 + (&c - cases));
        appendNumberedGrades(db(), lesson, c.records);
        Printer::instance().setPaperSizeCode(c.paper);
        boxes.clear();

        printLesson(lesson);

        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("成績の印刷が終了しました。")});
        const PrintedPdf pdf(pdfPath);
        ASSERT_EQ(pdf.pageCount(), c.entriesPerPage.size());
        QStringList printedNames;
        for (int page = 1; page <= pdf.pageCount(); ++page) {
            const QStringList lines = pdf.pageLines(page);
            ASSERT_GE(lines.size(), 2);
            EXPECT_EQ(lines[0], QStringLiteral("成績の記録（レッスン%1） Page - %2 -").arg(lesson).arg(page));
            EXPECT_EQ(lines[1], QStringLiteral("年 組 番 氏名 得点 順位 時間 実施日"));
            EXPECT_EQ(lines.size() - 2, c.entriesPerPage[page - 1]) << "page " << page;
            for (const QString &line : lines.mid(2))
                printedNames.append(line.section(QLatin1Char(' '), 3, 3));
            EXPECT_EQ(pdf.ruleCount(page), c.entriesPerPage[page - 1]) << "page " << page;
        }
        QStringList expectedNames;
        for (int i = 1; i <= c.records; ++i)
            expectedNames.append(QStringLiteral("生徒%1").arg(i, 3, 10, QLatin1Char('0')));
        EXPECT_EQ(printedNames, expectedNames);
    }
}

// Every column of the list lies within the paper's printable width. On JIS B5, where the columns
// reach past it, the whole page is drawn smaller, evenly, so that every date is printed whole,
// and stands as far from the right edge as from the left; A4, JIS B4 and letter paper keep the
// places that the columns give.
TEST_F(Printing, EveryColumnFitsItsPaperAndPapersWideEnoughKeepTheColumnsPlaces)
{
    appendNumberedGrades(db(), 21, 50);
    runSql(folder.gradeDbPath(), QStringLiteral("UPDATE T_成績記録 SET ﾃｰﾌﾞﾙ名 = '原子の構造と電子配置';"));
    const struct
    {
        const char *paperName;
        int paper;
        int rows;
        bool drawnSmaller;
    } cases[] = {
        {"A4", kA4, 39, false},
        {"JIS B4", kJisB4, 49, false},
        {"JIS B5", kJisB5, 24, true},
        {"letter", kLetter, 19, false},
    };
    const QStringList headings = {"年", "組", "番", "氏名", "得点", "順位", "時間", "実施日"};
    const int columns[] = {3, 6, 9, 14, 42, 50, 55, 60};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.paperName);
        QFile::remove(pdfPath);
        Printer::instance().setPaperSizeCode(c.paper);
        boxes.clear();

        printLesson(21);

        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("成績の印刷が終了しました。")});
        Printer::instance().setFontSize(16);
        const PrintedPdf pdf(pdfPath);
        ASSERT_EQ(pdf.pageCount(), (50 + c.rows - 1) / c.rows);
        for (int page = 1; page <= pdf.pageCount(); ++page) {
            SCOPED_TRACE(page);
            const QStringList lines = pdf.pageLines(page);
            ASSERT_GE(lines.size(), 3);
            EXPECT_EQ(lines[0], QStringLiteral("成績の記録（原子の構造と電子配置） Page - %1 -").arg(page));
            EXPECT_EQ(lines[1], headings.join(QLatin1Char(' ')));
            EXPECT_EQ(lines.size() - 2, std::min(c.rows, 50 - (page - 1) * c.rows)) << "the promised entries a page";
            for (const QString &entry : lines.mid(2))
                EXPECT_TRUE(entry.endsWith(QStringLiteral(" 5分 2026/12/14"))) << entry.toStdString();
            EXPECT_EQ(pdf.ruleCount(page), lines.size() - 2);
            if (page == 1)
                EXPECT_EQ(pdf.rulesTouchingText(page), 0);

            // Each heading stands at its column, measured from the first: at the columns' own
            // places, or all of them nearer by one and the same factor.
            const QVector<PrintedWord> words = pdf.pageWords(page);
            const double pageWidth = pdf.pageWidth(page);
            double leftmost = pageWidth;
            double rightmost = 0;
            for (const PrintedWord &word : words) {
                EXPECT_LE(word.box.right(), pageWidth - word.box.height() / 2) << word.text.toStdString();
                leftmost = std::min(leftmost, word.box.left());
                rightmost = std::max(rightmost, word.box.right());
            }
            // Drawn smaller, the list stands as far from the right edge as from the left.
            if (c.drawnSmaller)
                EXPECT_NEAR(pageWidth - rightmost, leftmost, 1.0);
            const PrintedWord *first = wordOf(words, headings[0]);
            ASSERT_NE(first, nullptr);
            const double left = Printer::instance().columnLeft(columns[0]);
            const auto placed = [&](int i) {
                const PrintedWord *heading = wordOf(words, headings[i]);
                return heading ? (heading->box.left() - first->box.left())
                                     / ((Printer::instance().columnLeft(columns[i]) - left) * kPointsPerCellAcross)
                               : 0.0;
            };
            const double scale = placed(int(headings.size()) - 1);
            if (c.drawnSmaller)
                EXPECT_LT(scale, 0.98);
            else
                EXPECT_NEAR(scale, 1, 1e-4);
            for (int i = 1; i < headings.size(); ++i)
                EXPECT_NEAR(placed(i), scale, 2e-3) << headings[i].toStdString();
        }
    }
}

// The widest entry sets the scale of every page wherever it stands in the list: here the last
// entry, alone on the second page, reaches past A4's printable width, and the first page is
// drawn smaller by the same factor as the second, on which that entry's date is printed whole.
TEST_F(Printing, TheWidestEntryAnywhereInTheListDrawsEveryPageSmaller)
{
    appendNumberedGrades(db(), 22, 40);
    common::RankSeiseki(22);
    runSql(folder.gradeDbPath(), QStringLiteral("UPDATE T_成績記録 SET 時間 = '1234567890分', 順位 = 12345 WHERE 番 = 40;"));
    common::MakePrintQuery(22);
    common::PrintSeisekiPages();

    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("成績の印刷が終了しました。")});
    const PrintedPdf pdf(pdfPath);
    ASSERT_EQ(pdf.pageCount(), 2);
    EXPECT_EQ(pdf.pageLines(2).mid(2),
              QStringList{QStringLiteral("1 1 40 生徒040 40 12345 1234567890分 ") + printedDate(QDate(2026, 12, 14))});
    // Where a page's last heading stands from its first, against the columns' own places.
    Printer::instance().setFontSize(16);
    const double columnsApart = (Printer::instance().columnLeft(60) - Printer::instance().columnLeft(3)) * kPointsPerCellAcross;
    QVector<double> scales;
    for (int page = 1; page <= 2; ++page) {
        const QVector<PrintedWord> words = pdf.pageWords(page);
        const PrintedWord *first = wordOf(words, QStringLiteral("年"));
        const PrintedWord *last = wordOf(words, QStringLiteral("実施日"));
        ASSERT_TRUE(first && last);
        scales.append((last->box.left() - first->box.left()) / columnsApart);
        const double pageWidth = pdf.pageWidth(page);
        for (const PrintedWord &word : words)
            EXPECT_LE(word.box.right(), pageWidth - word.box.height() / 2) << word.text.toStdString();
    }
    EXPECT_LT(scales[0], 0.95) << "the first page is drawn smaller too";
    EXPECT_NEAR(scales[0], scales[1], 2e-3);
}

// The C library keeps large blocks on its heap once it has seen blocks of that size freed: each
// page of a list frees two large buffers of the PDF writer, and from the second page on they come
// from the heap instead of each being mapped and unmapped on its own. Printing leaves that
// working: nothing fixes the library's thresholds, during the print or after it.
TEST_F(Printing, LargeBlocksStayOnTheHeapWhilePrintingAndAfter)
{
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the heap's thresholds are glibc's own";
#else
    appendNumberedGrades(db(), 22, 120);
    printLesson(22);
    ASSERT_EQ(boxes.texts(), QStringList{QStringLiteral("成績の印刷が終了しました。")});

    const size_t mappedBefore = mallinfo2().hblks;
    void *block = std::malloc(8 * 1024 * 1024);
    asm volatile("" : : "g"(block) : "memory"); // taken for real
    const size_t mappedWithBlock = mallinfo2().hblks;
    std::free(block);
    EXPECT_EQ(mappedWithBlock, mappedBefore) << "a block half a page buffer's size was mapped on its own";
#endif
}

// A field that reaches the next column (a time of 100 minutes and more, a rank of five digits)
// keeps one blank before the field after it; the fields before it keep their places.
TEST_F(Printing, AFieldThatReachesTheNextColumnKeepsOneBlankBeforeTheNext)
{
    appendGrades(db(), {{22, 1, 1, 1, QStringLiteral("甲"), 60},
                        {22, 1, 1, 2, QStringLiteral("乙"), 70},
                        {22, 1, 1, 3, QStringLiteral("丙"), 80},
                        {22, 1, 1, 4, QStringLiteral("丁"), 90}});
    common::RankSeiseki(22);
    runSql(folder.gradeDbPath(), QStringLiteral("UPDATE T_成績記録 SET 順位 = 3;"
                                                "UPDATE T_成績記録 SET 時間 = '127分' WHERE 番 IN (2, 4);"
                                                "UPDATE T_成績記録 SET 順位 = 12345 WHERE 番 IN (3, 4);"));
    common::MakePrintQuery(22);
    const QString date = printedDate(QDate(2026, 12, 14));
    const QStringList expected = {QStringLiteral("1 1 1 甲 60 3 5分 ") + date,
                                  QStringLiteral("1 1 2 乙 70 3 127分 ") + date,
                                  QStringLiteral("1 1 3 丙 80 12345 5分 ") + date,
                                  QStringLiteral("1 1 4 丁 90 12345 127分 ") + date};
    for (const int paper : {kA4, kJisB5}) {
        SCOPED_TRACE(paper);
        QFile::remove(pdfPath);
        Printer::instance().setPaperSizeCode(paper);
        common::PrintSeisekiPages();

        const PrintedPdf pdf(pdfPath);
        EXPECT_EQ(pdf.pageLines(1).mid(2), expected);
        // The plain entry's words stand where the other entries' words stand, up to the field
        // that reaches the next column, and each word clear of the one before it.
        const QVector<PrintedWord> words = pdf.pageWords(1);
        const PrintedWord *plainName = wordOf(words, QStringLiteral("甲"));
        ASSERT_NE(plainName, nullptr);
        const QVector<PrintedWord> plain = wordsAt(words, plainName->box.top());
        ASSERT_EQ(plain.size(), 8);
        const double blank = plain[0].box.width() / 2; // 年 "1": half a character at least
        for (const char *name : {"乙", "丙", "丁"}) {
            SCOPED_TRACE(name);
            const PrintedWord *nameWord = wordOf(words, QString::fromUtf8(name));
            ASSERT_NE(nameWord, nullptr);
            const QVector<PrintedWord> line = wordsAt(words, nameWord->box.top());
            ASSERT_EQ(line.size(), 8);
            const int firstMoved = line[5].text == QStringLiteral("12345") ? 6 : 7;
            for (int i = 0; i < firstMoved; ++i)
                EXPECT_NEAR(line[i].box.left(), plain[i].box.left(), 0.01) << i;
            for (int i = 1; i < 8; ++i)
                EXPECT_GE(line[i].box.left() - line[i - 1].box.right(), blank) << i;
        }
    }
}

TEST_F(Printing, EntriesStandInYearClassNumberOrderOneLineEachRecord)
{
    appendGrades(db(), {{22, 2, 1, 5, QStringLiteral("丙"), 70},
                        {22, 1, 3, 2, QStringLiteral("乙"), 90},
                        {22, 1, 1, 9, QStringLiteral("甲"), 60},
                        {22, 1, 3, 1, QStringLiteral("丁"), 80},
                        {22, 1, 1, 9, QStringLiteral("甲"), 95}});
    printLesson(22);

    const QString date = printedDate(QDate(2026, 12, 14));
    const QStringList lines = PrintedPdf(pdfPath).pageLines(1);
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("成績の記録（レッスン22） Page - 1 -"));
    const QStringList entries = lines.mid(2);
    const QStringList expectedFirst = {QStringLiteral("1 1 9 甲 60 5 5分 ") + date,
                                       QStringLiteral("1 1 9 甲 95 1 5分 ") + date};
    const QStringList sameKeyFirst{expectedFirst[1], expectedFirst[0]}; // equal keys stand in the engine's order
    EXPECT_TRUE(entries.mid(0, 2) == expectedFirst || entries.mid(0, 2) == sameKeyFirst)
        << entries.join(QLatin1String(" | ")).toStdString();
    EXPECT_EQ(entries.mid(2), (QStringList{QStringLiteral("1 3 1 丁 80 3 5分 ") + date,
                                          QStringLiteral("1 3 2 乙 90 2 5分 ") + date,
                                          QStringLiteral("2 1 5 丙 70 4 5分 ") + date}));
}

// A record that has no rank yet (another copy saved it after this one ranked) prints with an
// empty rank, in its place by year, class and number.
TEST_F(Printing, ARecordSavedAfterTheRankingPrintsWithoutARank)
{
    appendGrades(db(), {{22, 1, 1, 3, QStringLiteral("丙"), 70}, {22, 1, 1, 1, QStringLiteral("甲"), 90}});
    common::RankSeiseki(22);
    appendGrade(*engine::Database::open(folder.gradeDbPath()), {22, 1, 1, 2, QStringLiteral("乙"), 80});
    common::MakePrintQuery(22);
    common::PrintSeisekiPages();

    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("成績の印刷が終了しました。")});
    const QString date = printedDate(QDate(2026, 12, 14));
    EXPECT_EQ(PrintedPdf(pdfPath).pageLines(1).mid(2),
              (QStringList{QStringLiteral("1 1 1 甲 90 1 5分 ") + date, QStringLiteral("1 1 2 乙 80 5分 ") + date,
                           QStringLiteral("1 1 3 丙 70 2 5分 ") + date}));
}

// A name longer than its column is cut there: every entry stays on its own line under its rule.
TEST_F(Printing, ANameLongerThanItsColumnIsCutThere)
{
    const QString longName = QString(40, QChar(0x9577)) + QStringLiteral("𠮷𠮷"); // 長…, then two characters beyond the BMP
    appendGrades(db(), {{22, 1, 1, 1, longName, 90}, {22, 1, 1, 2, QStringLiteral("乙"), 80}});
    printLesson(22);

    const PrintedPdf pdf(pdfPath);
    const QStringList lines = pdf.pageLines(1);
    ASSERT_EQ(lines.size(), 4) << lines.join(QLatin1String(" | ")).toStdString();
    const QString printedName = lines[2].section(QLatin1Char(' '), 3, 3);
    EXPECT_FALSE(printedName.isEmpty());
    EXPECT_TRUE(longName.startsWith(printedName)) << printedName.toStdString();
    EXPECT_LT(printedName.size(), longName.size());
    EXPECT_EQ(lines[2].section(QLatin1Char(' '), 4), QStringLiteral("90 1 5分 ") + printedDate(QDate(2026, 12, 14)));
    EXPECT_EQ(pdf.ruleCount(1), 2);
}

// A PDF file that the disk would not take whole is reported, and what was written of it goes.
TEST_F(Printing, APdfFileCutShortIsReportedAndRemoved)
{
    appendNumberedGrades(db(), 22, 40);
    printOnADiskThatFills(22);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("PDF ファイル '") + pdfPath
                                         + QStringLiteral("' を書き込みできません。（ファイルが大きすぎます）")});
    EXPECT_FALSE(QFileInfo::exists(pdfPath)) << "no partial PDF left behind";
}

TEST_F(Printing, RulesStandJustAboveEachEntry)
{
    appendNumberedGrades(db(), 22, 40);
    printLesson(22);

    Printer &printer = Printer::instance();
    printer.setFontSize(16);
    const double w = printer.textWidth(QStringLiteral("あ"));
    const double h = printer.textHeight(QStringLiteral("あ"));
    const QVector<platform::PrintedLine> &rules = printer.drawnLines();
    ASSERT_EQ(rules.size(), 40);
    for (int i = 0; i < rules.size(); ++i) {
        const int page = i < 39 ? 1 : 2;
        const int k = i < 39 ? i + 1 : 1;
        EXPECT_EQ(rules[i].page, page);
        // 0.2 cells above the top of entry k's line, which lies 1 + (k + 2) lines down.
        EXPECT_NEAR(rules[i].cells.y1(), 1 + (k + 2) * h - 0.2, 1e-9) << i;
        EXPECT_NEAR(rules[i].cells.y2(), rules[i].cells.y1(), 1e-9);
        EXPECT_NEAR(rules[i].cells.x1(), 1, 1e-9);
        EXPECT_NEAR(rules[i].cells.x2(), 30 * w, 1e-9);
    }
    // On the page the rules fall between the lines of text, clear of every character.
    const PrintedPdf pdf(pdfPath);
    for (int page = 1; page <= 2; ++page)
        EXPECT_EQ(pdf.rulesTouchingText(page), 0) << "page " << page;
}

TEST_F(Printing, FailuresAreReportedAndNothingIsPrinted)
{
    const QString noRecord = QStringLiteral("カレント レコードがありません。");
    const QString noValue = QStringLiteral("値のないフィールドは使えません（Null の使い方が不正です）。");
    const struct
    {
        const char *label;
        std::function<void(Printing &)> arrange;
        QStringList texts;
    } cases[] = {
        {"a lesson without records", [](Printing &) {}, {noRecord, noRecord}},
        {"a record without its minutes",
         [](Printing &t) {
             appendGrade(t.db(), {22, 1, 1, 1, QStringLiteral("甲"), 60});
             auto records = t.db().openRecordset(QStringLiteral("T_成績記録"));
             records.addNew();
             for (const char *field : {"ProNo", "年", "組", "番", "得点"})
                 records.setField(QString::fromUtf8(field), 22);
             records.setField(QStringLiteral("氏名"), QStringLiteral("乙"));
             records.setField(QStringLiteral("日付"), QDate(2026, 12, 14));
             records.setField(QStringLiteral("ﾃｰﾌﾞﾙ名"), QStringLiteral("化学式の練習"));
             records.update();
         },
         {noValue}},
        {"a printer that cannot start",
         [](Printing &t) {
             appendGrade(t.db(), {22, 1, 1, 1, QStringLiteral("甲"), 60});
             Printer::instance().printToPdfFile(t.folder.file(QStringLiteral("missing/grades.pdf")));
         },
         {QStringLiteral("PDF ファイル '") + folder.file(QStringLiteral("missing/grades.pdf"))
          + QStringLiteral("' を作成できません。（ファイルまたはフォルダーが見つかりません）")}},
        {"no grade file", [](Printing &) { common::appState().setGradeDb(nullptr); },
         QStringList(3, QStringLiteral("データベースが開かれていません。"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        TestProgramFolder caseFolder;
        caseFolder.openDatabasesAsAtStartUp();
        Printer::instance().printToPdfFile(pdfPath);
        boxes.clear();
        c.arrange(*this);

        printLesson(22);

        EXPECT_EQ(boxes.texts(), c.texts);
        for (const platform::MessageRequest &box : boxes.requests()) {
            EXPECT_EQ(box.title, platform::programTitle());
            EXPECT_EQ(box.icon, platform::MsgIcon::None);
        }
        EXPECT_FALSE(PrintedPdf(pdfPath).exists()) << "no page printed";
    }
}

} // namespace
