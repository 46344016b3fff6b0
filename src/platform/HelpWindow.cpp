#include "platform/HelpWindow.h"

#include "platform/HelpBrowser.h"
#include "platform/Form.h"
#include "platform/HelpCollection.h"
#include "platform/ProgramInfo.h"
#include "platform/Screen.h"

#include <QHBoxLayout>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLineEdit>
#include <QPointer>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace platform {

namespace {

QPointer<HelpWindow> s_window;

enum Tab { ContentsTab = 0, IndexTab = 1 };

// The inner size the window opens at on a screen large enough for it.
constexpr QSize kUsualSize(820, 580);

} // namespace

void HelpWindow::showContents(const QString &helpFilePath)
{
    if (HelpWindow *window = windowFor(helpFilePath)) {
        window->switchToContents();
        window->bringForward();
    }
}

void HelpWindow::showIndex(const QString &helpFilePath, const QString &searchText)
{
    if (HelpWindow *window = windowFor(helpFilePath)) {
        window->switchToIndex(searchText);
        window->bringForward();
    }
}

// The window of the run, made anew when none is open or when the open one shows another help
// file, or an older state of this one.
HelpWindow *HelpWindow::windowFor(const QString &helpFilePath)
{
    const HelpCollection collection(helpFilePath);
    if (!collection.isUsable())
        return nullptr;
    if (s_window && s_window->m_helpFileStamp != collection.helpFileStamp())
        delete s_window.data();
    if (!s_window)
        s_window = new HelpWindow(collection.collectionFile(), collection.helpFileStamp());
    return s_window;
}

HelpWindow::HelpWindow(const QString &collectionFile, const QString &helpFileStamp)
    : m_helpFileStamp(helpFileStamp),
      m_engine(new QHelpEngine(collectionFile, this)),
      m_tabs(new QTabWidget),
      m_search(new QLineEdit),
      m_browser(new HelpBrowser(m_engine))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(programTitle());
    setAttribute(Qt::WA_DeleteOnClose);
    // The program ends when its own last window closes, whether the help is open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    placeOnScreen();

    QHelpContentWidget *contents = m_engine->contentWidget();
    contents->setObjectName(QStringLiteral("HelpContents"));
    contents->setHeaderHidden(true);
    QHelpIndexWidget *index = m_engine->indexWidget();
    index->setObjectName(QStringLiteral("HelpIndex"));
    m_search->setObjectName(QStringLiteral("HelpSearch"));
    m_search->setClearButtonEnabled(true);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_tabs->setObjectName(QStringLiteral("HelpTabs"));

    auto *indexPage = new QWidget;
    auto *indexLayout = new QVBoxLayout(indexPage);
    indexLayout->setContentsMargins(4, 4, 4, 4);
    indexLayout->addWidget(m_search);
    indexLayout->addWidget(index);
    m_tabs->insertTab(ContentsTab, contents, QStringLiteral("目次"));
    m_tabs->insertTab(IndexTab, indexPage, QStringLiteral("キーワード"));

    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 560});
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    connect(contents, &QHelpContentWidget::linkActivated, this, [this](const QUrl &url) { m_browser->setSource(url); });
    // One click on a topic or a keyword opens its page, as a double click and Enter do.
    connect(contents, &QAbstractItemView::clicked, this, &HelpWindow::openTopic);
    connect(index, &QAbstractItemView::clicked, index, &QHelpIndexWidget::activateCurrentItem);
    // The contents tree is short: shown unfolded, with the page in view selected.
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, this, [this, contents] {
        contents->expandAll();
        if (m_contentsPageWanted)
            showContentsPage();
        else
            selectInContents(m_browser->source());
    });
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink &document) { showDocuments({document}); });
    connect(index, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink> &documents) { showDocuments(documents); });
    connect(m_engine->indexModel(), &QHelpIndexModel::indexCreated, this, &HelpWindow::applySearch);
    connect(m_search, &QLineEdit::textChanged, this, &HelpWindow::applySearch);
    connect(m_search, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(m_browser, &HelpBrowser::sourceChanged, this, &HelpWindow::selectInContents);

    // Reads the contents tree and the index; both arrive a moment later, in the background.
    m_engine->setupData();
}

// Centred on the screen's free area, and smaller than its usual size where that would run off a
// small screen: the title bar and every edge stay in view.
void HelpWindow::placeOnScreen()
{
    const QRect area = availableScreenArea();
    const QSize frame(Form::kFrameWidthPx, Form::kFrameHeightPx);
    const QSize size = kUsualSize.boundedTo(area.size() - frame);
    resize(size);
    move(area.left() + (area.width() - size.width() - frame.width()) / 2,
         area.top() + (area.height() - size.height() - frame.height()) / 2);
}

void HelpWindow::switchToContents()
{
    m_tabs->setCurrentIndex(ContentsTab);
    showContentsPage();
    m_engine->contentWidget()->setFocus();
}

void HelpWindow::switchToIndex(const QString &searchText)
{
    m_tabs->setCurrentIndex(IndexTab);
    if (m_browser->source().isEmpty())
        showContentsPage();
    m_search->setText(searchText);
    applySearch();
    m_search->setFocus();
}

void HelpWindow::bringForward()
{
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

// The page at the top of the contents tree.
void HelpWindow::showContentsPage()
{
    QHelpContentModel *model = m_engine->contentModel();
    const QHelpContentItem *top = model->rowCount() > 0 ? model->contentItemAt(model->index(0, 0)) : nullptr;
    m_contentsPageWanted = top == nullptr;
    if (top)
        m_browser->setSource(top->url());
}

void HelpWindow::showDocuments(const QList<QHelpLink> &documents)
{
    if (!documents.isEmpty())
        m_browser->setSource(documents.first().url);
}

void HelpWindow::selectInContents(const QUrl &url)
{
    QHelpContentWidget *contents = m_engine->contentWidget();
    const QModelIndex item = contents->indexOf(url);
    if (item.isValid())
        contents->setCurrentIndex(item);
}

void HelpWindow::openTopic(const QModelIndex &item)
{
    if (const QHelpContentItem *topic = m_engine->contentModel()->contentItemAt(item))
        m_browser->setSource(topic->url());
}

void HelpWindow::applySearch()
{
    m_engine->indexWidget()->filterIndices(m_search->text());
    sortIndex();
}

// The engine lists the keywords by their code points; the index shows them in あいうえお order,
// the keyword that the search found still the current one.
void HelpWindow::sortIndex()
{
    QHelpIndexModel *model = m_engine->indexModel();
    const QStringList keywords = model->stringList();
    if (keywords.isEmpty())
        return;
    if (!m_keywordOrder.hasReadings()) {
        const QList<QHelpLink> pages = m_engine->documentsForKeyword(keywords.first());
        if (!pages.isEmpty())
            m_keywordOrder.readReadings(m_engine->fileData(pages.first().url.resolved(QUrl(QStringLiteral("keyword-readings.txt")))));
    }
    QHelpIndexWidget *index = m_engine->indexWidget();
    const QString found = index->currentIndex().data().toString();
    model->setStringList(m_keywordOrder.sorted(keywords));
    const int row = model->stringList().indexOf(found);
    if (row >= 0)
        index->setCurrentIndex(model->index(row, 0));
}

} // namespace platform
