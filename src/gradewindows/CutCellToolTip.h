#pragma once

#include <QStyledItemDelegate>

namespace gradewindows {

// Draws a grid's cells as the grid would, and shows a cell's whole text as a tooltip when the
// pointer rests on a cell too narrow for it (one whose text ends in "…"). Cells shown whole
// have no tooltip.
class CutCellToolTip : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Whether the cell at `index`, drawn in `view`, is too narrow for its text.
    bool isCut(const QAbstractItemView *view, const QModelIndex &index) const;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
};

} // namespace gradewindows
