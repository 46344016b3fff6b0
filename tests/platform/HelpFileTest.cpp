// The help file that the build puts into the program folder: it registers, its contents and
// keyword index hold the entries a learner looks for, and every page it links to is in it.
#include "HelpTestSupport.h"

#include "platform/HelpCollection.h"
#include "support/TestProgramFolder.h"

#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Collects the titles depth-first, each item before its children, starting with the item itself.
QStringList contentTitles(QHelpContentItem *item)
{
    QStringList titles{item->title()};
    for (int row = 0; row < item->childCount(); ++row)
        titles += contentTitles(item->child(row));
    return titles;
}

// Collects the links the same way, depth-first and including the starting item's own URL.
QList<QUrl> contentLinks(QHelpContentItem *item)
{
    QList<QUrl> links{item->url()};
    for (int row = 0; row < item->childCount(); ++row)
        links += contentLinks(item->child(row));
    return links;
}

class HelpFileTest : public ::testing::Test
{
protected:
    // Runs once for all tests in the suite. The cache folder is set before any collection is made,
    // so the collection that QHelpEngine opens is built there.
    static void SetUpTestSuite()
    {
        helptest::useOwnCacheFolder();
        s_folder = std::make_unique<TestProgramFolder>();
        // The help file is taken from a test program folder. If it cannot be turned into a usable
        // collection, the suite stops here.
        const platform::HelpCollection collection(s_folder->file(QStringLiteral("qkdmupo.hlp")));
        ASSERT_TRUE(collection.isUsable());
        s_engine = std::make_unique<QHelpEngine>(collection.collectionFile());
        ASSERT_TRUE(s_engine->setupData()) << s_engine->error().toStdString();
        // The content and index models fill in the background. The wait, of at most 10 s, lasts
        // until both have rows and neither is still being built.
        ASSERT_TRUE(helptest::waitUntil([] {
            return s_engine->contentModel()->rowCount() > 0 && !s_engine->contentModel()->isCreatingContents()
                && s_engine->indexModel()->rowCount() > 0 && !s_engine->indexModel()->isCreatingIndex();
        }));
    }
    // The engine is released first, while the folder it was set up from still exists.
    static void TearDownTestSuite()
    {
        s_engine.reset();
        s_folder.reset();
    }

    // Row 0 of the content model is the top of the contents tree, and the other topics are below
    // it.
    static QHelpContentItem *topOfContents()
    {
        QHelpContentModel *model = s_engine->contentModel();
        return model->contentItemAt(model->index(0, 0));
    }
    static QString helpNamespace() { return s_engine->registeredDocumentations().value(0); }

    static std::unique_ptr<TestProgramFolder> s_folder;
    static std::unique_ptr<QHelpEngine> s_engine;
};

// Out-of-class definitions of the static members shared by every test in the suite.
std::unique_ptr<TestProgramFolder> HelpFileTest::s_folder;
std::unique_ptr<QHelpEngine> HelpFileTest::s_engine;

TEST_F(HelpFileTest, IsBuiltIntoTheProgramFolderAndRegisters)
{
    EXPECT_TRUE(QFileInfo(TestProgramFolder::builtFile(QStringLiteral("qkdmupo.hlp"))).isFile());
    EXPECT_EQ(s_engine->registeredDocumentations().size(), 1);
    // The contents tree should begin at the index.html page.
    EXPECT_TRUE(topOfContents()->url().toString().endsWith(QLatin1String("/index.html")));
}

TEST_F(HelpFileTest, ContentsListEveryLessonAndGradeTopic)
{
    // The topics may sit anywhere in the tree, since all titles are gathered recursively.
    const QStringList titles = contentTitles(topOfContents());
    for (const char *title : {"原子の構造と電子配置", "化学式の練習", "元素の周期表", "分子の構造と共有結合",
                              "結晶の種類と性質", "プレイヤー登録", "成績の保存", "ベストランキング",
                              "成績の印刷とプリンタの設定", "初期設定（成績ファイルの場所）",
                              "成績データの消去", "成績データの最適化"})
        EXPECT_TRUE(titles.contains(QString::fromUtf8(title))) << title;
}

TEST_F(HelpFileTest, KeywordsLeadToTheirPages)
{
    const struct { const char *keyword; const char *page; } cases[] = {
        {"プレイヤー登録", "player.html"},   {"成績の保存", "save.html"},
        {"順位", "ranking.html"},            {"プリンタの設定", "print.html"},
        {"初期設定", "settings.html"},       {"成績データの消去", "clear.html"},
        {"成績データの最適化", "compact.html"}, {"周期表", "lesson-periodic.html"},
        {"電子配置", "lesson-atom.html"},    {"組成式", "lesson-formula.html"},
        {"共有結合", "lesson-molecule.html"}, {"結晶", "lesson-crystal.html"},
    };
    // The list of every keyword in the index.
    const QStringList index = s_engine->indexModel()->stringList();
    for (const auto &c : cases) {
        const QString keyword = QString::fromUtf8(c.keyword);
        EXPECT_TRUE(index.contains(keyword)) << c.keyword;
        const QList<QHelpLink> documents = s_engine->documentsForKeyword(keyword);
        // Each keyword should lead to exactly one page; ASSERT stops the case before .first() is
        // read.
        ASSERT_EQ(documents.size(), 1) << c.keyword;
        EXPECT_EQ(documents.first().url.fileName(), QLatin1String(c.page)) << c.keyword;
    }
}

// Pages, style sheets and the targets of the contents and of every keyword are in the file.
TEST_F(HelpFileTest, EveryLinkResolves)
{
    // Targets come from three sources: every contents link, every page reached through a keyword,
    // and below, every href or src in every HTML page.
    QList<QUrl> targets = contentLinks(topOfContents());
    for (const QString &keyword : s_engine->indexModel()->stringList())
        for (const QHelpLink &document : s_engine->documentsForKeyword(keyword))
            targets << document.url;

    // Lists all HTML files in the namespace, with an empty filter-attribute list.
    const QList<QUrl> pages = s_engine->files(helpNamespace(), QString(), QStringLiteral("html"));
    ASSERT_GE(pages.size(), 14);
    // Captures the quoted value of each href or src attribute. As a static, it is compiled once.
    static const QRegularExpression reference(QStringLiteral(R"re((?:href|src)="([^"]+)")re"));
    for (const QUrl &page : pages) {
        const QString html = QString::fromUtf8(s_engine->fileData(page));
        ASSERT_FALSE(html.isEmpty()) << page.toString().toStdString();
        for (auto match = reference.globalMatch(html); match.hasNext();)
            targets << page.resolved(QUrl(match.next().captured(1)));
    }
    for (QUrl target : targets) {
        // The fragment is dropped because fileData looks up a whole file, not an anchor in it.
        target.setFragment(QString());
        // Any target outside the help file, such as an http link, fails here.
        EXPECT_EQ(target.scheme(), QLatin1String("qthelp")) << target.toString().toStdString();
        EXPECT_FALSE(s_engine->fileData(target).isEmpty()) << target.toString().toStdString();
    }
}

} // namespace
