#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace tessaron {

class DeskColumn;

// Makes a column's cells as C++ items, without its cell component: a table
// row asks a column's `cellMaker` for each cell (a screenful at once) and
// makes the `cell` component only for columns without one. The column still
// names its `cell`, `cellType` and `cellFills`.
class DeskCellMaker : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;

    // The cell of `column` showing `row`, under `parent`, complete; a filling
    // cell is made at `x` and `width`.
    virtual QQuickItem *make(
        DeskColumn *column, QQuickItem *parent, const QVariant &row, qreal x, qreal width) const = 0;
    // Its cells cost more to show another row than to move to another row
    // of the table (several texts laid out anew): a row that only moved
    // takes the cell that showed it.
    virtual bool cellsMove() const { return false; }
};

} // namespace tessaron
