// The help window as both Help menu items open it.
#include "HelpTestSupport.h"

#include "platform/Form.h"
#include "platform/HelpWindow.h"
#include "platform/MessageBox.h"
#include "platform/ProgramInfo.h"
#include "platform/Screen.h"
#include "support/SqlFile.h"
#include "support/TestProgramFolder.h"

#include <QDateTime>
#include <QFile>
#include <QAbstractItemView>
#include <QHelpIndexWidget>
#include <QTest>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextBrowser>


#include <gtest/gtest.h>

using platform::HelpWindow;

namespace {

// Finds the help window and its parts by object name. Each test starts and ends without a help
// window.
class HelpWindowTest : public ::testing::Test
{
protected:
    // The cache folder is set once, before any test opens the help window.
    static void SetUpTestSuite() { helptest::useOwnCacheFolder(); }
    // Deletes the help window after each test, so the next test opens a new one.
    void TearDown() override { delete helptest::helpWindow(); }

    // The help file inside this test's own program folder. The folder is a member, so each test
    // gets a fresh one.
    QString helpFile() const { return m_folder.file(QStringLiteral("qkdmupo.hlp")); }

    // Returns nullptr while no help window exists, so the waits below can poll before the window
    // is open.
    template <typename T>
    static T *part(const char *name)
    {
        QWidget *window = helptest::helpWindow();
        return window ? window->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    }
    // Only the file name of the browser's source is returned, and it is empty while no window or
    // page exists.
    static QString shownPage()
    {
        auto *browser = part<QTextBrowser>("HelpBrowser");
        return browser ? browser->source().fileName() : QString();
    }
    static QString currentTab()
    {
        auto *tabs = part<QTabWidget>("HelpTabs");
        return tabs ? tabs->tabText(tabs->currentIndex()) : QString();
    }
    // Reads the rows of the index view's model, so it reflects any narrowing by the search line.
    static QStringList shownKeywords()
    {
        auto *index = part<QHelpIndexWidget>("HelpIndex");
        QStringList keywords;
        for (int row = 0; index && row < index->model()->rowCount(); ++row)
            keywords << index->model()->index(row, 0).data().toString();
        return keywords;
    }

    TestProgramFolder m_folder;
};

// Showing the contents should open a visible window titled with the program title, on the contents
// tab, at the contents page.
TEST_F(HelpWindowTest, ContentsOpensTheWindowAtTheContentsPage)
{
    HelpWindow::showContents(helpFile());

    QWidget *window = helptest::helpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), platform::programTitle());
    EXPECT_EQ(currentTab(), QStringLiteral("目次"));
    // The page loads asynchronously, so the test waits for it.
    ASSERT_TRUE(helptest::waitUntil([] { return shownPage() == QLatin1String("index.html"); }));
    EXPECT_EQ(part<QTextBrowser>("HelpBrowser")->documentTitle(), QStringLiteral("目次"));
    EXPECT_TRUE(part<QTextBrowser>("HelpBrowser")->toPlainText().contains(QStringLiteral("結晶の種類と性質")));
}

// An empty search text should open the keyword tab with an empty search line and the full keyword
// list.
TEST_F(HelpWindowTest, KeywordSearchWithoutTextOpensTheWholeIndex)
{
    HelpWindow::showIndex(helpFile(), QString());

    ASSERT_NE(helptest::helpWindow(), nullptr);
    EXPECT_EQ(currentTab(), QStringLiteral("キーワード"));
    EXPECT_EQ(part<QLineEdit>("HelpSearch")->text(), QString());
    // More than 40 rows means the index has finished loading in the background.
    ASSERT_TRUE(helptest::waitUntil([] { return shownKeywords().size() > 40; }));
    EXPECT_TRUE(shownKeywords().contains(QStringLiteral("プレイヤー登録")));
    // Opening the index still shows the contents page in the browser.
    EXPECT_TRUE(helptest::waitUntil([] { return shownPage() == QLatin1String("index.html"); }));
}

// Typing in the search line narrows the index; Enter shows the chosen keyword's page.
TEST_F(HelpWindowTest, SearchLineFindsAKeywordAndEnterShowsItsPage)
{
    // The test first waits until the index is full, so that the narrowing below is seen against
    // the whole list.
    HelpWindow::showIndex(helpFile(), QString());
    ASSERT_TRUE(helptest::waitUntil([] { return shownKeywords().size() > 40; }));

    part<QLineEdit>("HelpSearch")->setText(QStringLiteral("最適化"));
    // Only one keyword contains "最適化", so exactly one row should be left.
    EXPECT_EQ(shownKeywords(), QStringList{QStringLiteral("成績データの最適化")});
    // Enter in the search line opens the page of the keyword left as current.
    QTest::keyClick(part<QLineEdit>("HelpSearch"), Qt::Key_Return);
    EXPECT_TRUE(helptest::waitUntil([] { return shownPage() == QLatin1String("compact.html"); }));
}

// The index lists its keywords by their readings, kana and kanji together in あいうえお order.
TEST_F(HelpWindowTest, IndexListsTheKeywordsInJapaneseOrder)
{
    // Waits for the full list so every keyword in inOrder can be found.
    HelpWindow::showIndex(helpFile(), QString());
    ASSERT_TRUE(helptest::waitUntil([] { return shownKeywords().size() > 40; }));
    const QStringList keywords = shownKeywords();
    // Each keyword before the next, as a Japanese dictionary lists them.
    const QStringList inOrder = {QStringLiteral("イオン"),     QStringLiteral("イオン結晶"), QStringLiteral("化学式"),
                                 QStringLiteral("価電子"),     QStringLiteral("共有結合"),   QStringLiteral("極性"),
                                 QStringLiteral("結晶"),       QStringLiteral("採点"),       QStringLiteral("周期表"),
                                 QStringLiteral("順位"),       QStringLiteral("成績の印刷"), QStringLiteral("中性子"),
                                 QStringLiteral("電子殻"),     QStringLiteral("ヒント"),     QStringLiteral("分子"),
                                 QStringLiteral("ベストランキング"), QStringLiteral("目次"), QStringLiteral("陽子")};
    // Each neighbouring pair is compared, which checks the whole chain in order.
    for (int i = 1; i < inOrder.size(); ++i)
        EXPECT_LT(keywords.indexOf(inOrder[i - 1]), keywords.indexOf(inOrder[i]))
            << inOrder[i - 1].toStdString() << " before " << inOrder[i].toStdString();
    // No row of the index is blank.
    EXPECT_FALSE(keywords.contains(QString())) << "every keyword listed";
    // A search still finds its keyword in the sorted list.
    part<QLineEdit>("HelpSearch")->setText(QStringLiteral("周期"));
    // Typing a search makes the first match the current item of the index.
    EXPECT_EQ(part<QHelpIndexWidget>("HelpIndex")->currentIndex().data().toString(), QStringLiteral("周期表"));
}

// One click on a topic of the contents or on a keyword of the index opens its page.
TEST_F(HelpWindowTest, OneClickOnATopicOpensIt)
{
    // Each case names the view, the text of the row to click, and the page that row opens.
    const struct
    {
        const char *view;
        QString topic;
        QString page;
    } cases[] = {
        {"HelpContents", QStringLiteral("成績の印刷とプリンタの設定"), QStringLiteral("print.html")},
        {"HelpIndex", QStringLiteral("陽子"), QStringLiteral("lesson-atom.html")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.view);
        // The index tab is opened for the keyword case and the contents tab otherwise.
        if (QString::fromLatin1(c.view) == QLatin1String("HelpIndex"))
            HelpWindow::showIndex(helpFile(), QString());
        else
            HelpWindow::showContents(helpFile());
        auto *view = part<QAbstractItemView>(c.view);
        ASSERT_NE(view, nullptr);
        QModelIndex item;
        // The match is recursive because contents topics are nested. The wait retries until the
        // model holds the topic.
        ASSERT_TRUE(helptest::waitUntil([&] {
            const QModelIndexList found = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, c.topic, 1,
                                                               Qt::MatchExactly | Qt::MatchRecursive);
            item = found.value(0);
            return item.isValid();
        }));
        ASSERT_TRUE(helptest::waitUntil([] { return !shownPage().isEmpty(); }));
        ASSERT_NE(shownPage(), c.page);
        // Scrolls the row into view so its visual rectangle lies inside the viewport when it is
        // clicked.
        view->scrollTo(item);
        // A single click at the row's centre.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(item).center());
        EXPECT_TRUE(helptest::waitUntil([&] { return shownPage() == c.page; })) << shownPage().toStdString();
    }
}

// One window for the run: later calls bring the same window forward and switch its tab.
TEST_F(HelpWindowTest, LaterCallsSwitchTheSameWindow)
{
    // Establishes the first window and moves it away from index.html, so the later calls show what
    // they keep and what they reset.
    HelpWindow::showContents(helpFile());
    QWidget *first = helptest::helpWindow();
    ASSERT_TRUE(helptest::waitUntil([] { return shownPage() == QLatin1String("index.html"); }));
    // The relative URL is resolved against the current source, which is index.html.
    part<QTextBrowser>("HelpBrowser")->setSource(QUrl(QStringLiteral("save.html")));
    ASSERT_EQ(shownPage(), QLatin1String("save.html"));

    HelpWindow::showIndex(helpFile(), QString());
    EXPECT_EQ(helptest::helpWindow(), first);
    EXPECT_EQ(currentTab(), QStringLiteral("キーワード"));
    // Switching to the keyword tab keeps the page that is shown.
    EXPECT_EQ(shownPage(), QLatin1String("save.html"));

    HelpWindow::showContents(helpFile());
    EXPECT_EQ(helptest::helpWindow(), first);
    EXPECT_EQ(currentTab(), QStringLiteral("目次"));
    // Showing the contents again returns to the contents page.
    EXPECT_EQ(shownPage(), QLatin1String("index.html"));

    int windows = 0;
    // Counts the top-level widgets named HelpWindow to prove that no second window was made.
    for (QWidget *widget : QApplication::topLevelWidgets())
        windows += widget->objectName() == QLatin1String("HelpWindow");
    EXPECT_EQ(windows, 1);
}

// Covers a missing file, an empty file and a file that is not a help file. None of them opens a
// window, and none asks for a message box.
TEST_F(HelpWindowTest, AHelpFileThatCannotBeUsedOpensNothing)
{
    const struct { const char *name; QByteArray content; bool make; } cases[] = {
        {"missing.hlp", {}, false},
        {"empty.hlp", {}, true},
        {"notahelpfile.hlp", "これはヘルプファイルではありません", true},
    };
    platform::MessageBox::Recorder recorder;
    for (const auto &c : cases) {
        const QString path = m_folder.file(QString::fromLatin1(c.name));
        if (c.make) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // The QFile closes when it leaves this scope, so the file is complete before it is
            // opened as help.
            file.write(c.content);
        }
        HelpWindow::showContents(path);
        HelpWindow::showIndex(path, QString());
        EXPECT_EQ(helptest::helpWindow(), nullptr) << c.name;
    }
    // An empty path also opens nothing.
    HelpWindow::showContents(QString());
    EXPECT_EQ(helptest::helpWindow(), nullptr);
    EXPECT_TRUE(recorder.requests().isEmpty());
}

// A help file replaced under the same name (a newer build) is read anew, also while the
// window of the older one is open.
TEST_F(HelpWindowTest, AChangedHelpFileIsShownAsItIsNow)
{
    // The window is opened on the original file first and stays open during the change.
    HelpWindow::showIndex(helpFile(), QString());
    ASSERT_TRUE(helptest::waitUntil([] { return shownKeywords().contains(QStringLiteral("プレイヤー登録")); }));

    // The help file is edited in place as an SQL database, renaming one keyword.
    runSql(helpFile(), QStringLiteral("UPDATE IndexTable SET Name = '選手の登録' WHERE Name = 'プレイヤー登録'"));
    QFile file(helpFile());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The modification time is put five seconds ahead, so it differs from the time the file had
    // when the window first read it.
    file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    file.close();

    // The second call happens while the window of the older file is still open.
    HelpWindow::showIndex(helpFile(), QString());
    ASSERT_TRUE(helptest::waitUntil([] { return shownKeywords().contains(QStringLiteral("選手の登録")); }));
    EXPECT_FALSE(shownKeywords().contains(QStringLiteral("プレイヤー登録")));
}

} // namespace

TEST_F(HelpWindowTest, OpensWholeAndCentredOnASmallScreen)
{
    struct Case
    {
        QSize screen;
        bool smallerThanUsual;
    };
    // The usual window is at least 820 x 580, which fits on 1024 x 768 but not on 800 x 600.
    for (const Case &c : {Case{{800, 600}, true}, Case{{1024, 768}, false}}) {
        platform::overrideScreenSize(c.screen);
        HelpWindow::showContents(helpFile());
        QWidget *window = helptest::helpWindow();
        ASSERT_NE(window, nullptr);
        // With its title bar and borders, as a window manager adds them.
        const QRect framed = window->geometry().adjusted(0, 0, platform::Form::kFrameWidthPx, platform::Form::kFrameHeightPx);
        // The outer rectangle starts at the window position and has the framed size.
        const QRect outer(window->pos(), framed.size());
        EXPECT_TRUE(QRect(QPoint(0, 0), c.screen).contains(outer)) << c.screen.width();
        // Centred within one pixel, which allows for rounding of an odd remainder.
        EXPECT_NEAR(outer.center().x(), c.screen.width() / 2, 1) << c.screen.width();
        EXPECT_NEAR(outer.center().y(), c.screen.height() / 2, 1) << c.screen.width();
        EXPECT_EQ(window->width() < 820 || window->height() < 580, c.smallerThanUsual) << c.screen.width();
        // The window is deleted so the next case opens a new one at its own screen size.
        delete window;
    }
    // Lifts the screen override so later tests see the real screen.
    platform::overrideScreenSize({});
}
