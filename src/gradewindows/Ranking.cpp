#include "gradewindows/Ranking.h"

#include "common/AppState.h"
#include "engine/EngineError.h"
#include "engine/FieldValue.h"
#include "gradewindows/CutCellToolTip.h"
#include "gradewindows/RankingGridModel.h"
#include "platform/ControlStyle.h"
#include "platform/FontMap.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QtMath>

#include <algorithm>
#include <numeric>
#include <vector>

namespace gradewindows {

namespace {

constexpr platform::FontLook kTitleFont{"ＭＳ 明朝", 15.75, true, true};
const char *const kInitialTitle = "成績ベスト２０";

// Title2 is made first so that Title1 lies in front of it.
const std::vector<platform::ControlRow> kControls = {
    {"Title2", platform::ControlKind::Label, 480, 165, 7695, 435, kInitialTitle, kTitleFont},
    {"Title1", platform::ControlKind::Label, 525, 180, 7695, 435, kInitialTitle, kTitleFont},
    {"Cmd1", platform::ControlKind::Button, 6600, 6000, 1575, 375, "戻る"},
};

struct GridPlace
{
    int left, top, width, height;
};
constexpr GridPlace kGridPlace{240, 675, 8670, 5190};

// Widths in twips of the columns the window fixes; the others keep the grid's own width.
struct ColumnWidth
{
    int column;
    int twips;
};
constexpr ColumnWidth kColumnWidths[] = {{0, 800}, {1, 600}, {2, 600}, {3, 600}, {6, 1200}};

// Where the grid is too narrow for every column's texts, the name and the lesson name share what
// the other columns leave: the name is whole first, as pupils are told apart by it, and the lesson
// name, which the title already gives, takes what remains, down to its "…" alone (below its
// heading where need be). A name too long even then is cut. The score and the date are
// short and always whole.
constexpr int kNameColumn = 4;
constexpr int kLessonNameColumn = 8;

void shareWidth(std::vector<int> &widths, int room, int lessonNameLeast)
{
    const int others = std::accumulate(widths.begin(), widths.end(), 0) - widths[kNameColumn] - widths[kLessonNameColumn];
    const int shared = room - others;
    if (widths[kNameColumn] + widths[kLessonNameColumn] <= shared)
        return;
    widths[kNameColumn] = std::max(0, std::min(widths[kNameColumn], shared - lessonNameLeast));
    widths[kLessonNameColumn] = std::max(0, shared - widths[kNameColumn]);
}

QFont headingFont()
{
    return platform::FontMap::font(QStringLiteral("ＭＳ Ｐゴシック"), 12, true, true);
}

QFont cellFont()
{
    return platform::FontMap::font(QStringLiteral("ＭＳ Ｐゴシック"), 12, true);
}

} // namespace

Ranking::Ranking()
    : Form(QStringLiteral("Ranking"), QStringLiteral("成績ベストランキング表示"), platform::BorderStyle::FixedSingle),
      m_data(new RankingGridModel(this)), m_grid(new QTableView(client()))
{
    m_controls.build(client(), kControls);
    auto *back = m_controls.get<QLabel>(QStringLiteral("Title2"));
    auto *front = m_controls.get<QLabel>(QStringLiteral("Title1"));
    platform::setTransparent(back);
    platform::setTransparent(front);
    platform::setForeColor(back, QColor(255, 255, 255));
    platform::setForeColor(front, QColor(192, 0, 0));
    connect(m_controls.get<QPushButton>(QStringLiteral("Cmd1")), &QPushButton::clicked, this, &QWidget::close);
    setUpGrid();

    // The design size and place, which the window keeps when loading stops early.
    setClientSizeTwips(9135, 6615);
    placeAtTwips(450, 1875);
    load();
}

Ranking::~Ranking() = default;

void Ranking::showRanking(QWidget *owner)
{
    (new Ranking)->showModal(owner);
}

void Ranking::setUpGrid()
{
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setGeometry(platform::rectFromTwips(kGridPlace.left, kGridPlace.top, kGridPlace.width, kGridPlace.height));
    m_grid->setModel(m_data);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab leaves the grid for "戻る" (the arrow keys move within it), as in the other windows.
    m_grid->setTabKeyNavigation(false);
    // A vertical scroll bar only, always there, so that the columns always share the same width
    // (set after the grid's place, which the width of its inner area follows).
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setTextElideMode(Qt::ElideRight);
    m_grid->setItemDelegate(new CutCellToolTip(m_grid));
    m_grid->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_grid->setFont(cellFont());
    platform::setBackColor(m_grid, QColor(255, 255, 255));
    platform::setForeColor(m_grid, QColor(0, 0, 0));
    m_grid->setShowGrid(true);
    m_grid->setGridStyle(Qt::SolidLine);

    // No record selectors; rows the user cannot resize.
    QHeaderView *rows = m_grid->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(QFontMetrics(cellFont()).height() + 6);

    // Headings one and a half lines high.
    QHeaderView *headings = m_grid->horizontalHeader();
    headings->setFont(headingFont());
    headings->setFixedHeight(int(QFontMetrics(headingFont()).lineSpacing() * 1.5));
    headings->setSectionsMovable(false);
    headings->setSectionsClickable(false);
    headings->setHighlightSections(false);
    headings->setDefaultAlignment(Qt::AlignCenter);
}

void Ranking::fixColumns()
{
    QHeaderView *headings = m_grid->horizontalHeader();
    headings->setSectionResizeMode(QHeaderView::Fixed);
    // The other columns are as wide as their widest text, or their heading, needs: the text with
    // the grid's cell margins on both sides and one grid line.
    const QFontMetricsF metrics(m_grid->font());
    const int margins = 2 * (m_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_grid) + 1)
                        + (m_grid->showGrid() ? 1 : 0);
    std::vector<int> widths;
    for (int column = 0; column < m_data->columnCount(); ++column) {
        const auto fixed = std::find_if(std::begin(kColumnWidths), std::end(kColumnWidths),
                                        [column](const ColumnWidth &width) { return width.column == column; });
        widths.push_back(fixed != std::end(kColumnWidths)
                             ? platform::px(fixed->twips)
                             : std::max(headings->sectionSizeHint(column), m_data->widestTextWidth(column, metrics) + margins));
    }
    // Every column whole inside the grid, which does not scroll sideways: a text too long for
    // its column ends in "…" and shows whole when the pointer rests on it.
    if (int(widths.size()) > kLessonNameColumn) {
        const int lessonNameLeast = qCeil(metrics.horizontalAdvance(QStringLiteral("…"))) + margins;
        shareWidth(widths, m_grid->viewport()->width(), lessonNameLeast);
    }
    for (int column = 0; column < int(widths.size()); ++column)
        m_grid->setColumnWidth(column, widths[column]);
}

void Ranking::load()
{
    const common::AppState &state = common::appState();
    try {
        m_data->refresh(state.GradeDbPath, state.RankingQueryName);
        fixColumns();
        const QString lessonName = engine::toText(m_data->firstRowField(QStringLiteral("ﾃｰﾌﾞﾙ名")));
        const QString title = QString::fromUtf8(kInitialTitle) + QStringLiteral("（") + lessonName + QStringLiteral("）");
        m_controls.get<QLabel>(QStringLiteral("Title1"))->setText(title);
        m_controls.get<QLabel>(QStringLiteral("Title2"))->setText(title);
        setOuterSizeTwips(9255, 7020);
        placeAt(4);
    } catch (const engine::EngineError &error) {
        platform::MessageBox::showError(error);
    }
}

void Ranking::onUnload()
{
    m_data->release();
    common::AppState &state = common::appState();
    try {
        engine::Database &db = state.gradeDb();
        if (db.hasQuery(state.RankingQueryName))
            db.deleteQuery(state.RankingQueryName);
    } catch (const engine::EngineError &) {
        // Closing always succeeds; with no grade file or no such query there is nothing to delete.
    }
}

} // namespace gradewindows
