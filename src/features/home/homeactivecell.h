#pragma once

#include "kits/desk/deskcellmaker.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlComponent;

namespace tessaron {

// The most-active table's measure cell, made in C++: the row's measure
// (already formatted) right-aligned over a bar of its share of the leader's,
// set from the row without a binding, so a tick redraws only what moved.
class HomeActiveMeasureCell : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The most-active table makes its measure cells.")
    Q_PROPERTY(QVariant row READ row WRITE setRow NOTIFY rowChanged)
    Q_PROPERTY(QString text READ text NOTIFY shownChanged)
    Q_PROPERTY(double share READ share NOTIFY shownChanged)

public:
    explicit HomeActiveMeasureCell(QQuickItem *parent);

    const QVariant &row() const { return m_row; }
    void setRow(const QVariant &row);
    const QString &text() const { return m_text; }
    double share() const { return m_share; }

    // Makes the drawing, once the cell has its first row.
    void start();

Q_SIGNALS:
    void rowChanged();
    void shownChanged();

private:
    void show(bool again);
    void restyle();

    // The engine's part; gone with its engine, which a cell may outlive.
    QPointer<QQmlComponent> m_part;
    QVariant m_row;
    QString m_text;
    double m_share = 0;
    QQuickItem *m_drawing = nullptr;
    QQuickItem *m_label = nullptr;
    QQuickItem *m_bar = nullptr;
    QQuickItem *m_fill = nullptr;
};

// Makes the measure cells (HomeActiveMeasureCell) of the rows' "measure"
// and "share": DeskColumn { cellMaker: HomeActiveMeasureCellMaker { } }
class HomeActiveMeasureCellMaker : public DeskCellMaker {
    Q_OBJECT
    QML_ELEMENT

public:
    using DeskCellMaker::DeskCellMaker;

    QQuickItem *make(DeskColumn *column, QQuickItem *parent, const QVariant &row, qreal x, qreal width) const override;
};

} // namespace tessaron
