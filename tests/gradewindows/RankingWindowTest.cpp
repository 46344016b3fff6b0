// The ranking window: the best twenty in a read-only grid, its title and place, the query
// deleted when it closes, and its failure roads.
#include "common/AppState.h"
#include "common/GradeRanking.h"
#include "gradewindows/Ranking.h"
#include "platform/LoadedForms.h"
#include "platform/MessageBox.h"
#include "platform/ProgramInfo.h"
#include "platform/Twips.h"
#include "support/GradeFileFixture.h"
#include "support/SqlFile.h"
#include "support/TestProgramFolder.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace {

// Every ranking query's name contains this. rankingQueries keeps the grade file's query names that
// contain it, using QStringList::filter, which matches substrings.
const QString kPrefix = QStringLiteral("Q_成績ﾗﾝｷﾝｸﾞ");
// The nine headings in column order: the ranking query's fields, with 学習時間 and 実 施 日 in place of
// the renamed time and date.
const QStringList kHeadings = {QStringLiteral("順位"), QStringLiteral("年"),       QStringLiteral("組"),
                               QStringLiteral("番"),   QStringLiteral("氏名"),     QStringLiteral("得点"),
                               QStringLiteral("学習時間"), QStringLiteral("実 施 日"), QStringLiteral("ﾃｰﾌﾞﾙ名")};

class RankingWindow : public ::testing::Test
{
protected:
    // Opens the grade file as the program does at start-up, so appState().gradeDb() is ready for
    // each test.
    void SetUp() override { folder.openDatabasesAsAtStartUp(); }

    // What the lesson window's ranking item runs before it shows the window.
    static void rankAndMakeQuery(short lesson)
    {
        // Ranks first, then makes the query that the Ranking window opens.
        common::RankSeiseki(lesson);
        common::MakeRankingQuery(lesson);
    }

    // DBGrid1 is the grid's object name; title reads a label's text by its object name.
    static QTableView *grid(QWidget *window) { return window->findChild<QTableView *>(QStringLiteral("DBGrid1")); }
    static QString title(QWidget *window, const char *name)
    {
        return window->findChild<QLabel *>(QString::fromUtf8(name))->text();
    }
    static QString cell(QTableView *grid, int row, int column)
    {
        // data() without a role reads the display text, as the grid shows it.
        return grid->model()->index(row, column).data().toString();
    }
    // Closes the window as its "戻る" button does.
    static void pressBack(gradewindows::Ranking *window)
    {
        // Cmd1 is the back button, and its click closes the window. Flushing the deferred
        // deletions lets the window's deletion finish before the checks that follow.
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Cmd1")), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList rankingQueries() { return common::appState().gradeDb().queryNames().filter(kPrefix); }

    static void expectFixedColumns(QTableView *grid)
    {
        // Widths in twips for 順位, 年, 組, 番 and 学習時間. -1 marks the columns sized from their contents
        // (name, score, date, lesson name), whose width is not checked here. Every column has
        // Fixed resize mode, so none can be dragged.
        const int widths[] = {800, 600, 600, 600, -1, -1, 1200, -1, -1};
        ASSERT_EQ(grid->model()->columnCount(), 9);
        for (int column = 0; column < 9; ++column) {
            EXPECT_EQ(grid->model()->headerData(column, Qt::Horizontal).toString(), kHeadings[column]);
            EXPECT_EQ(grid->horizontalHeader()->sectionResizeMode(column), QHeaderView::Fixed) << column;
            if (widths[column] > 0)
                EXPECT_EQ(grid->columnWidth(column), platform::px(widths[column])) << column;
        }
    }

    TestProgramFolder folder;
    platform::MessageBox::Recorder boxes;
};

TEST_F(RankingWindow, ShowsTheBestTwentyOfTheLessonReadOnly)
{
    // Eighteen different scores and four sharing a score below them all: 22 rows.
    for (int i = 0; i < 22; ++i)
        appendGrade(common::appState().gradeDb(), {22, 1, 2, i + 1, QStringLiteral("生徒%1").arg(i + 1), i < 18 ? 100 - i : 40});
    // A record of lesson 23, which the lesson 22 list must not show.
    appendGrade(common::appState().gradeDb(), {23, 1, 1, 1, QStringLiteral("他の課"), 100});
    rankAndMakeQuery(22);

    auto *window = new gradewindows::Ranking;
    QTableView *table = grid(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("成績ベストランキング表示"));
    // Both titles carry the lesson number.
    EXPECT_EQ(title(window, "Title1"), QStringLiteral("成績ベスト２０（レッスン22）"));
    EXPECT_EQ(title(window, "Title2"), QStringLiteral("成績ベスト２０（レッスン22）"));
    ASSERT_EQ(table->model()->rowCount(), 22);
    expectFixedColumns(table);
    for (int row = 0; row < 22; ++row) {
        // Rows 0 to 17 rank 1 to 18; rows 18 to 21 share rank 19.
        EXPECT_EQ(cell(table, row, 0).toInt(), row < 18 ? row + 1 : 19) << row;
        EXPECT_EQ(cell(table, row, 6), QStringLiteral("5分"));
    }
    EXPECT_EQ(cell(table, 0, 4), QStringLiteral("生徒1"));
    EXPECT_EQ(cell(table, 0, 5), QStringLiteral("100"));
    EXPECT_EQ(cell(table, 0, 8), QStringLiteral("レッスン22"));
    EXPECT_EQ(cell(table, 0, 7), QStringLiteral("2026/12/14")) << "the Japanese short date, whatever the machine's language";

    // Read-only in two ways: the grid has no edit trigger, and no cell is flagged editable.
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(table->model()->flags(table->model()->index(0, 4)) & Qt::ItemIsEditable);
    EXPECT_FALSE(table->verticalHeader()->isVisible()) << "no record selectors";
    EXPECT_EQ(table->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(table->horizontalHeader()->font().italic());

    // A quarter of the free screen space, at the window's outer size.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The window sits a quarter of the free space from the screen's top left corner. On a 1920 by
    // 1080 screen that is (28800 - 9255) / 4 = 4886.25 twips across and (16200 - 7020) / 4 = 2295
    // twips down.
    EXPECT_EQ(window->outerWidthTwips(), 9255);
    EXPECT_EQ(window->outerHeightTwips(), 7020);
    EXPECT_EQ(window->pos(), QPoint(platform::px((screen.width() * 15 - 9255) / 4.0),
                                    platform::px((screen.height() * 15 - 7020) / 4.0)));
    EXPECT_TRUE(boxes.requests().isEmpty());

    // The name of the query the window reads; while the window is open, it is the only ranking
    // query.
    const QString query = common::appState().RankingQueryName;
    EXPECT_EQ(rankingQueries(), QStringList{query});
    pressBack(window);
    EXPECT_FALSE(platform::IsFormLoaded(QStringLiteral("Ranking")));
    EXPECT_TRUE(rankingQueries().isEmpty()) << "closing deletes the query";
    EXPECT_EQ(common::appState().RankingQueryName, query) << "the name is kept";
}

// Under each heading, the field of that name: a record whose fields all differ shows each in the
// column the heading names.
TEST_F(RankingWindow, EachColumnShowsTheFieldItsHeadingNames)
{
    // Every field differs from the others (year 3, class 7, number 28, score 64, lesson 24), so a
    // column showing the wrong field would show a wrong value.
    appendGrade(common::appState().gradeDb(), {24, 3, 7, 28, QStringLiteral("佐藤"), 64});
    rankAndMakeQuery(24);
    auto *window = new gradewindows::Ranking;
    QTableView *table = grid(window);
    ASSERT_EQ(table->model()->rowCount(), 1);
    const std::map<QString, QString> shown = {
        {QStringLiteral("順位"), QStringLiteral("1")},       {QStringLiteral("年"), QStringLiteral("3")},
        {QStringLiteral("組"), QStringLiteral("7")},         {QStringLiteral("番"), QStringLiteral("28")},
        {QStringLiteral("氏名"), QStringLiteral("佐藤")},    {QStringLiteral("得点"), QStringLiteral("64")},
        {QStringLiteral("学習時間"), QStringLiteral("5分")}, {QStringLiteral("実 施 日"), QStringLiteral("2026/12/14")},
        {QStringLiteral("ﾃｰﾌﾞﾙ名"), QStringLiteral("レッスン24")},
    };
    ASSERT_EQ(table->model()->columnCount(), int(shown.size()));
    // Each cell is looked up by its heading text, so each heading must be in the map exactly once
    // and its cell must hold that field's value.
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        const QString heading = table->model()->headerData(column, Qt::Horizontal).toString();
        SCOPED_TRACE(heading.toStdString());
        ASSERT_EQ(shown.count(heading), 1u);
        EXPECT_EQ(cell(table, 0, column), shown.at(heading));
    }
    pressBack(window);
}

// The text the grid shows as a tooltip when the pointer rests on a cell, scrolled into sight;
// empty when it shows none.
QString toolTipAt(QTableView *table, int row, int column)
{
    // Scrolls the cell into view and waits until it lies inside the viewport, so the point sent
    // falls on the cell.
    const QModelIndex index = table->model()->index(row, column);
    table->scrollTo(index);
    EXPECT_TRUE(QTest::qWaitFor([&] { return table->viewport()->rect().contains(table->visualRect(index)); }));
    // Hides any tooltip left from an earlier call and waits for it to go, so a visible tooltip
    // afterwards comes from this event.
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    const QPoint place = table->visualRect(index).center();
    // The same ToolTip help event that a pointer resting on the viewport would produce, with its
    // local and global positions.
    QHelpEvent rest(QEvent::ToolTip, place, table->viewport()->mapToGlobal(place));
    QCoreApplication::sendEvent(table->viewport(), &rest);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The grid scrolls up and down only: every column lies whole inside it. The score and the date are
// always whole; where the texts are too wide for the grid, the name stays whole and the lesson
// name, which the title gives as well, gives way first, below its heading if need be; a name too
// long even then is cut. A cut cell shows its whole text when the pointer rests on it.
TEST_F(RankingWindow, EveryColumnIsWholeInsideTheGridAndNamesBeforeTheLessonName)
{
    const QString longestLesson = QStringLiteral("分子の構造と共有結合");
    // Scores run 100, 99, … in list order, so the first name ranks first. The UPDATE then sets the
    // same lesson name and a time of 127分 on every record of the file.
    const auto fill = [this](const QStringList &names, const QString &lessonName) {
        for (int i = 0; i < names.size(); ++i)
            appendGrade(common::appState().gradeDb(), {24, 1, 2, i + 1, names[i], 100 - i});
        runSql(folder.gradeDbPath(), QStringLiteral("UPDATE T_成績記録 SET ﾃｰﾌﾞﾙ名 = '%1', 時間 = '127分'").arg(lessonName));
    };
    QStringList pupils;
    for (int i = 1; i <= 25; ++i)
        pupils.append(QStringLiteral("生徒%1").arg(i, 5, 10, QLatin1Char('0')));
    const struct
    {
        const char *what;
        QStringList names;
        QString lessonName;
        // Whether the name column fits its widest text, whether the lesson name column fits its
        // widest text, and whether the lesson name column fits its heading.
        bool nameWhole, lessonNameWhole, lessonHeadingWhole;
    } cases[] = {
        {"short names", {QStringLiteral("山田"), QStringLiteral("乙")}, QStringLiteral("周期表"), true, true, true},
        {"ordinary names and the longest lesson name",
         {QStringLiteral("長谷川花子"), QStringLiteral("佐々木健太郎"), QStringLiteral("勅使河原小百合")}, longestLesson, true, false, false},
        {"names of eight full-width characters", {QStringLiteral("長谷川小百合子姫"), QStringLiteral("乙")}, longestLesson, true, false, false},
        {"a class numbered as names, more rows than the grid shows", pupils, longestLesson, true, false, true},
        {"a name too long for any width", {QString(30, QChar(0x9577)), QStringLiteral("乙")}, longestLesson, false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty table.
        runSql(folder.gradeDbPath(), QStringLiteral("DELETE FROM T_成績記録"));
        fill(c.names, c.lessonName);
        rankAndMakeQuery(24);
        auto *window = new gradewindows::Ranking;
        window->show();
        QTableView *table = grid(window);
        // sizeHintForColumn is public in QAbstractItemView but protected in QTableView, so it is
        // called through the base class.
        const QAbstractItemView *view = table; // the width its cells ask for
        expectFixedColumns(table);
        EXPECT_EQ(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
        EXPECT_TRUE(table->verticalScrollBar()->isVisible());
        // Columns must follow one another with no gap from x = 0. Every heading but the lesson
        // name's must fit, and the columns' total width must not pass the viewport width.
        int right = 0;
        for (int column = 0; column < 9; ++column) {
            EXPECT_EQ(table->columnViewportPosition(column), right) << column;
            right += table->columnWidth(column);
            if (column != 8)
                EXPECT_GE(table->columnWidth(column), table->horizontalHeader()->sectionSizeHint(column))
                    << "the heading whole: " << kHeadings[column].toStdString();
        }
        EXPECT_LE(right, table->viewport()->width()) << "every column whole inside the grid";
        EXPECT_GE(table->columnWidth(5), view->sizeHintForColumn(5)) << "the scores whole";
        EXPECT_GE(table->columnWidth(7), view->sizeHintForColumn(7)) << "the dates whole";
        EXPECT_EQ(table->columnWidth(4) >= view->sizeHintForColumn(4), c.nameWhole);
        EXPECT_EQ(table->columnWidth(8) >= view->sizeHintForColumn(8), c.lessonNameWhole);
        EXPECT_EQ(table->columnWidth(8) >= table->horizontalHeader()->sectionSizeHint(8), c.lessonHeadingWhole);
        EXPECT_GT(table->columnWidth(8), 0) << "the lesson name keeps a place";
        if (!c.lessonNameWhole)
            EXPECT_EQ(right, table->viewport()->width()) << "the lesson name takes every pixel the others leave";

        // A cut cell tells its whole text where the pointer rests; a whole cell tells nothing. The
        // first row holds the longest name.
        EXPECT_EQ(toolTipAt(table, 0, 4), c.nameWhole ? QString() : cell(table, 0, 4));
        // The first row and the last; toolTipAt scrolls to the last when it lies below the visible
        // rows.
        for (int row : {0, table->model()->rowCount() - 1}) {
            EXPECT_EQ(toolTipAt(table, row, 8), c.lessonNameWhole ? QString() : c.lessonName) << row;
            // The date column is always whole, so it never shows a tooltip.
            EXPECT_EQ(toolTipAt(table, row, 7), QString()) << row;
        }
        pressBack(window);
    }
}

TEST_F(RankingWindow, LessonWithoutRecordsShowsAnEmptyGridAtTheDesignPlace)
{
    // Lesson 21 has no records.
    rankAndMakeQuery(21);
    auto *window = new gradewindows::Ranking;
    EXPECT_EQ(boxes.texts(), QStringList(2, QStringLiteral("カレント レコードがありません。")))
        << "one from the ranking, one from the window";
    EXPECT_EQ(grid(window)->model()->rowCount(), 0);
    expectFixedColumns(grid(window));
    EXPECT_EQ(title(window, "Title1"), QStringLiteral("成績ベスト２０"));
    EXPECT_EQ(title(window, "Title2"), QStringLiteral("成績ベスト２０"));
    // With nothing to list, the window keeps the design's client size and its design place, 450
    // and 1875 twips from the screen's corner.
    EXPECT_EQ(window->client()->size(), platform::sizeFromTwips(9135, 6615));
    EXPECT_EQ(window->pos(), QPoint(platform::px(450), platform::px(1875)));
    // Closing the window directly, not through the back button, still leaves no ranking query
    // behind.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(rankingQueries().isEmpty());
}

TEST_F(RankingWindow, WithoutGradeFileEveryStepReportsAndClosingWorks)
{
    // No grade database is open, and the path points inside a folder that does not exist.
    common::appState().setGradeDb(nullptr);
    common::appState().GradeDbPath = folder.file(QStringLiteral("none/seiseki.dat"));
    rankAndMakeQuery(22);
    QPointer<gradewindows::Ranking> window = new gradewindows::Ranking;
    // Three messages for the three steps, the last naming the missing file; every message uses the
    // program's title and no icon.
    ASSERT_EQ(boxes.requests().size(), 3);
    EXPECT_EQ(boxes.requests()[2].text,
              QStringLiteral("ファイル '%1' が見つかりません。").arg(common::appState().GradeDbPath));
    for (const platform::MessageRequest &box : boxes.requests()) {
        EXPECT_EQ(box.title, platform::programTitle());
        EXPECT_EQ(box.icon, platform::MsgIcon::None);
    }
    EXPECT_EQ(grid(window)->model()->rowCount(), 0);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The QPointer turns null once the deferred deletion has run, which shows that closing deleted
    // the window.
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(boxes.requests().size(), 3) << "closing reports nothing";
}

// The columns without a width of their own are as wide as the grid needs for their widest
// text, far down the list as it may stand, and for their heading.
TEST_F(RankingWindow, AutomaticColumnsFitTheirWidestText)
{
    appendGrade(common::appState().gradeDb(), {22, 1, 1, 1, QStringLiteral("短"), 100});
    appendGrade(common::appState().gradeDb(), {22, 1, 1, 2, QStringLiteral("長い名前"), 100});
    appendGrade(common::appState().gradeDb(), {22, 1, 1, 3, QStringLiteral("中位"), 100});
    rankAndMakeQuery(22);
    auto *window = new gradewindows::Ranking;
    QTableView *table = grid(window);
    const QAbstractItemView *view = table; // the grid's own measure of a column's texts
    // Sums the larger of content width and heading width for the four automatic columns, and the
    // set widths of the other columns.
    int needed = 0;
    for (int column = 0; column < 9; ++column)
        needed += std::set<int>{4, 5, 7, 8}.contains(column)
                      ? std::max(view->sizeHintForColumn(column), table->horizontalHeader()->sectionSizeHint(column))
                      : table->columnWidth(column);
    // The checks below only hold where these texts fit; if they do not, the assertion stops the
    // test here.
    ASSERT_LE(needed, table->viewport()->width()) << "texts that the grid has room for";
    for (int column : {4, 5, 7, 8}) {
        EXPECT_GE(table->columnWidth(column), view->sizeHintForColumn(column)) << column;
        EXPECT_GE(table->columnWidth(column), table->horizontalHeader()->sectionSizeHint(column)) << column;
    }
    pressBack(window);
}

TEST_F(RankingWindow, TabLeavesTheGridForTheBackButtonAndShiftTabReturns)
{
    appendGrades(common::appState().gradeDb(), {{24, 3, 1, 7, QStringLiteral("山田"), 88}, {24, 3, 1, 8, QStringLiteral("田中"), 77}});
    rankAndMakeQuery(24);
    auto *window = new gradewindows::Ranking;
    window->show();
    QApplication::setActiveWindow(window);
    QTableView *table = grid(window);
    auto *back = window->findChild<QPushButton *>(QStringLiteral("Cmd1"));
    table->setFocus();
    // Focus starts in the grid.
    ASSERT_EQ(QApplication::focusWidget(), table);
    // Tab leaves the grid at once rather than moving between its cells, and Shift+Tab comes back.
    // Tab from the back button wraps round to the grid, so these two controls take the focus in
    // turn.
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QWidget *focused;
    } presses[] = {
        {Qt::Key_Tab, Qt::NoModifier, back},
        {Qt::Key_Backtab, Qt::ShiftModifier, table},
        {Qt::Key_Tab, Qt::NoModifier, back},
        {Qt::Key_Tab, Qt::NoModifier, table},
    };
    for (const auto &press : presses) {
        QTest::keyClick(QApplication::focusWidget(), press.key, press.modifiers);
        // &press - presses is the press's index, shown on failure.
        EXPECT_EQ(QApplication::focusWidget(), press.focused) << &press - presses;
    }
    pressBack(window);
}

TEST_F(RankingWindow, ShownModalUntilClosed)
{
    appendGrade(common::appState().gradeDb(), {24, 3, 1, 7, QStringLiteral("山田"), 88});
    rankAndMakeQuery(24);
    bool closed = false;
    QWidget lessonWindow;
    // Queued before showRanking starts its modal loop, so it runs inside that loop, with the
    // window as the active modal widget. Pressing back ends the loop, and showRanking returns.
    QTimer::singleShot(0, [&] {
        auto *window = qobject_cast<gradewindows::Ranking *>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->parentWidget(), &lessonWindow) << "owned by the window that showed it";
        EXPECT_EQ(grid(window)->model()->rowCount(), 1);
        pressBack(window);
        closed = true;
    });
    gradewindows::Ranking::showRanking(&lessonWindow);
    EXPECT_TRUE(closed);
    // Closing from inside the modal loop leaves no ranking query either.
    EXPECT_TRUE(rankingQueries().isEmpty());
}

} // namespace
