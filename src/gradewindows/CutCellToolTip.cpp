#include "gradewindows/CutCellToolTip.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

namespace gradewindows {

bool CutCellToolTip::isCut(const QAbstractItemView *view, const QModelIndex &index) const
{
    // The room a cell leaves its text as it is drawn: the cell (a table's already less its grid
    // line) less the margin on each side of the text.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const int room = view->visualRect(index).width() - 2 * margin;
    return QFontMetricsF(view->font()).horizontalAdvance(index.data(Qt::DisplayRole).toString()) > room;
}

bool CutCellToolTip::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                               const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    if (isCut(view, index))
        QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(), view->viewport(),
                           view->visualRect(index));
    else
        QToolTip::hideText();
    return true;
}

} // namespace gradewindows
