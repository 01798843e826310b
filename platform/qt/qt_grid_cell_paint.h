#pragma once
// Painting a grid cell that shows plain text: its background and its text on one line, drawn
// straight with QPainter where the text's width is known already. (The style's painting of an
// item lays its text out again on every paint, more than once.)
#include <QModelIndex>
#include <QPainter>
#include <QStyleOptionViewItem>

namespace qtp {

// Paints the cell of a grid table when it is plain: not selected, without the focus, not
// under the mouse, its text whole on one line of the cell. False, with nothing painted, for
// any other cell, which the style then paints.
bool PaintPlainCell(QPainter* painter, const QStyleOptionViewItem& option,
                    const QModelIndex& index);

}  // namespace qtp
