#pragma once

#include "kits/desk/deskcellmaker.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class DeskColumn;

// A stock column's number cell made in C++: one plain, bindingless Text set
// from the row, so a tick that changes a row reformats its numbers without a
// script call. Draws as DeskNum does (right-aligned, elided, the number
// style when strong, else the small one).
class DeskStockNumCell : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A table row makes its number cells.")
    Q_PROPERTY(QVariant row READ row WRITE setRow NOTIFY rowChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    enum class Format { price, change, compact, whole };

    DeskStockNumCell(DeskColumn *column, const QString &role, Format format, bool strong, QQuickItem *parent);

    const QVariant &row() const { return m_row; }
    void setRow(const QVariant &row);
    const QString &text() const { return m_text; }

    // Makes the text, once the cell has its first row.
    void start();

Q_SIGNALS:
    void rowChanged();
    void textChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void show();
    void restyle();

    QPointer<DeskColumn> m_column;
    QString m_role;
    Format m_format;
    bool m_strong;
    QVariant m_row;
    QString m_text;
    QColor m_tone;
    QQuickItem *m_label = nullptr;
    // The engine's text part; gone with its engine, which a cell may outlive.
    QPointer<QObject> m_parts;
};

// Makes a stock column's number cells (DeskStockNumCell) for a table row:
//   DeskColumn { sortRole: "ltp"; cellMaker: DeskStockNumCellMaker { role: "ltp"; strong: true } }
// `format`: "price" (default), "change" (signed, tinted by its sign),
// "compact" (in the column's one unit) or "whole".
class DeskStockNumCellMaker : public DeskCellMaker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString role MEMBER m_role)
    Q_PROPERTY(QString format MEMBER m_format)
    Q_PROPERTY(bool strong MEMBER m_strong)

public:
    using DeskCellMaker::DeskCellMaker;

    QQuickItem *make(DeskColumn *column, QQuickItem *parent, const QVariant &row, qreal x, qreal width) const override;

private:
    QString m_role;
    QString m_format;
    bool m_strong = false;
};

} // namespace tessaron
