#pragma once

#include <QJSValue>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tessaron {

class DeskColumn;
class DeskTableRows;

// One cell box of a table row: the column's cell component made with the row
// (its root declares `required property var row`), or the column's role as
// one line of text. Centre-left, centre-right for numeric columns; a cell
// wider than its box (less the insets) is narrowed to it; the cell of a
// column with cellFills always takes the box's inner width and is made at it.
// Text keeps clear of a neighbouring column (the header cell takes the same
// insets): none on the table's outer edges.
class DeskCellBox : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A table row makes its cell boxes.")
    Q_PROPERTY(tessaron::DeskColumn *column READ column NOTIFY columnChanged)
    // The column's place in the row; -1: a spare box, hidden.
    Q_PROPERTY(int position READ position NOTIFY positionChanged)
    Q_PROPERTY(qreal leadInset READ leadInset NOTIFY placed)
    Q_PROPERTY(qreal trailInset READ trailInset NOTIFY placed)
    Q_PROPERTY(qreal innerWidth READ innerWidth NOTIFY placed)
    // The column's own cell, or null.
    Q_PROPERTY(QQuickItem *custom READ custom NOTIFY customChanged)
    // What the plain text of a column without its own cell shows (not
    // `text`: the box itself is no text).
    Q_PROPERTY(QString roleText READ roleText NOTIFY roleTextChanged)
    Q_PROPERTY(bool numeric READ numeric NOTIFY columnChanged)

public:
    DeskCellBox(DeskColumn *column, int position, QQuickItem *parent);
    ~DeskCellBox() override;

    DeskColumn *column() const { return m_column; }
    void setColumn(DeskColumn *column);
    int position() const { return m_position; }
    void setPosition(int position);
    qreal leadInset() const { return m_leadInset; }
    qreal trailInset() const { return m_trailInset; }
    qreal innerWidth() const { return m_innerWidth; }
    QQuickItem *custom() const { return m_custom; }
    QString roleText() const;
    bool numeric() const;

    // The row the cell shows; a spare box takes it only when shown again, a
    // cell whose column names its row fields only when one of them differs.
    // A made cell that moves between rows, told a new row while its table
    // tells a change, waits for the change's end, when another row's cell
    // may already show it.
    void setRow(const QVariant &row);
    // Its x and width from the row's boxes, its insets from the row's width.
    void place();
    // Placed and made once, when the row makes it.
    void start();

Q_SIGNALS:
    void columnChanged();
    void positionChanged();
    void placed();
    void customChanged();
    void roleTextChanged();
    // The box's cell shows another row, or the box lost its cell.
    void cellShown();

private:
    friend class DeskCellExchange;

    bool parked() const { return m_position < 0; }
    // On show, a made cell that moves between rows, of a column that names
    // its row fields.
    bool exchangeable() const;
    // Two rows alike in the fields the column names (it has a column).
    bool alikeInFields(const QVariant &a, const QVariant &b) const;
    QVariantList fieldsOf(const QVariant &row) const;
    // The cell shows the held row, is behind in alike fields, or is told it.
    void followRow();
    void dropCell();
    void holdCell(QQuickItem *cell, const QVariant &cellRow);
    void watchCell();
    // A new column whose cell is of the same type re-points the cell.
    void refit();
    void build();
    void fit();
    void centre();
    void showRow();

    QPointer<DeskColumn> m_column;
    int m_position = -1;
    QVariant m_row;
    // The row the custom cell was last handed.
    QVariant m_cellRow;
    QQuickItem *m_custom = nullptr;
    QQuickItem *m_plain = nullptr;
    // The cellType the custom cell was made for ("": only for its column).
    QString m_customType;
    bool m_built = false;
    bool m_fills = false;
    // A spare box does not follow new rows until it is shown again: a new
    // result redraws only the cells shown.
    bool m_stale = false;
    // The cell holds an earlier row, alike in its column's row fields.
    bool m_cellBehind = false;
    // Its new row is settled when the table's change has been told.
    bool m_waiting = false;
    qreal m_leadInset = 0;
    qreal m_trailInset = 0;
    qreal m_innerWidth = 0;
};

// The cells of one table row: one DeskCellBox per column of `rows`, at the
// x and width of `boxes` ({x, width} per column). Made in C++, without script:
// a table makes every cell of a screenful of rows at once.
//
// A page writes a new column list one element at a time, so a change goes
// through every step between the two sets: boxes are kept, not destroyed. A
// box stays with its column; a column that has none takes a spare box of the
// same kind (a column's cellType, or the plain text), else one is made.
class DeskRowCells : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DeskTableRows *rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(QJSValue boxes READ boxes WRITE setBoxes NOTIFY boxesChanged)
    Q_PROPERTY(QVariant row READ row WRITE setRow NOTIFY rowChanged)
    Q_PROPERTY(QString spokenText READ spokenText NOTIFY shownChanged)

public:
    explicit DeskRowCells(QQuickItem *parent = nullptr);
    ~DeskRowCells() override;

    DeskTableRows *rows() const { return m_rows; }
    void setRows(DeskTableRows *rows);
    const QJSValue &boxes() const { return m_boxes; }
    void setBoxes(const QJSValue &boxes);
    const QVariant &row() const { return m_row; }
    void setRow(const QVariant &row);

    // The x and width of the box at `position` (none: 0 and 0).
    QRectF boxAt(int position) const;
    // What a reader hears for the row: the text each cell shows, in column
    // order, after its column's title where it has one ("LTP: 512.00"), and
    // a C++ cell's `caption` after its text.
    // Controls in a cell and items marked Accessible.ignored are left out.
    // Read when asked: told after each new row or column set.
    QString spokenText() const;

Q_SIGNALS:
    void rowsChanged();
    void boxesChanged();
    void rowChanged();
    // The cells show a new row or new columns.
    void shownChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    struct Held {
        DeskCellBox *box;
        DeskColumn *column;
    };
    bool live() const;
    void sync();
    // A box shows something else: what a reader hears follows, also when a
    // cell comes late or moves in from another row (DeskCellExchange).
    void boxShown();
    // A text read for spokenText changed or was shown or hidden: told once,
    // after the changes of the moment.
    Q_SLOT void retell();
    void watchTexts(const std::vector<const QQuickItem *> &read) const;
    DeskCellBox *take(DeskColumn *column, int position, std::vector<Held> &free);

    QPointer<DeskTableRows> m_rows;
    QMetaObject::Connection m_columnsWatch;
    QJSValue m_boxes;
    QVariant m_row;
    // Boxes and, beside them, their columns (kept here, not read from the
    // boxes: a list being written calls sync once per element).
    std::vector<Held> m_placed;
    std::vector<Held> m_spare;
    // setRow and sync tell what is shown once, after every box took its part.
    bool m_settingRow = false;
    // The items spokenText last read, and their watches.
    mutable std::vector<QPointer<const QQuickItem>> m_read;
    mutable std::vector<QMetaObject::Connection> m_watches;
    mutable bool m_retellPending = false;
};

} // namespace tessaron
