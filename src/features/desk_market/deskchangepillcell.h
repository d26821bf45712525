#pragma once

#include "kits/desk/deskcellmaker.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

// A stock column's percent change made in C++: the compact DeskChangePill
// without its glyph (the figure on the soft tint of its sign, right-aligned,
// shrunk as a whole in a narrower box), set from the row without a binding,
// so a tick that moves a row's change redraws it without a script call.
class DeskChangePillCell : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A table row makes its change cells.")
    Q_PROPERTY(QVariant row READ row WRITE setRow NOTIFY rowChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    DeskChangePillCell(const QString &role, QQuickItem *parent);

    const QVariant &row() const { return m_row; }
    void setRow(const QVariant &row);
    const QString &text() const { return m_text; }

    // Makes the pill, once the cell has its first row.
    void start();

Q_SIGNALS:
    void rowChanged();
    void textChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void show();
    void restyle();
    void fit();

    QString m_role;
    QVariant m_row;
    QString m_text;
    std::optional<double> m_value;
    QQuickItem *m_pill = nullptr;
    QQuickItem *m_box = nullptr;
    QQuickItem *m_label = nullptr;
    QQmlProperty m_accessibleName;
};

// Makes a column's change pills (DeskChangePillCell) for a table row:
//   DeskColumn { sortRole: "changePercent"; cellMaker: DeskChangePillCellMaker { role: "changePercent" } }
class DeskChangePillCellMaker : public DeskCellMaker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString role MEMBER m_role)

public:
    using DeskCellMaker::DeskCellMaker;

    QQuickItem *make(DeskColumn *column, QQuickItem *parent, const QVariant &row, qreal x, qreal width) const override;

private:
    QString m_role;
};

} // namespace tessaron
