#pragma once

#include "core/theme/apptextstyle.h"
#include "kits/desk/deskcellmaker.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class DeskBrokerCellMaker;

// One broker cell a DeskBrokerCellMaker made: the member number's pill (or a
// "-" without one) and the short name beside it, following the row a reused
// table row hands it. As tall as nothing, like the QML cell: the table
// centres it on the row.
class DeskBrokerCell : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QVariant row READ row WRITE setRow NOTIFY rowChanged)
    // The member number the pill shows ("": the dash).
    Q_PROPERTY(QString brokerId READ brokerId NOTIFY rowChanged)

public:
    DeskBrokerCell(const DeskBrokerCellMaker *maker, QQuickItem *body, QQuickItem *parent);

    const QVariant &row() const { return m_row; }
    void setRow(const QVariant &row);
    const QString &brokerId() const { return m_brokerId; }
    // The maker's look on the pill, its number, the name and the dash.
    void restyle();
    // Complete: the pill fitted to its number, then the name beside it.
    void finish();

Q_SIGNALS:
    void rowChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private Q_SLOTS:
    void showTooltip();

private:
    void showRow();
    void fitPill();
    void showName();

    QPointer<const DeskBrokerCellMaker> m_maker;
    QQuickItem *m_body = nullptr;
    QQuickItem *m_pill = nullptr;
    QQuickItem *m_number = nullptr;
    QQuickItem *m_area = nullptr;
    QQuickItem *m_name = nullptr;
    QQuickItem *m_dash = nullptr;
    QVariant m_row;
    QString m_brokerId;
    QString m_tooltip;
    bool m_tooltipMade = false;
    bool m_finished = false;
};

// Makes the broker column's cells in C++, as a DeskBrokerTag without a click
// action and the short name beside it draw them: the row's brokerId in a pill
// on `fill` in `idStyle`, its name (trimmed) as the pill's tooltip, a "-" in
// `dashStyle` without an id, and the row's shortName in `nameStyle`, cut with
// an ellipsis. The pill is a Button named "Broker N" for assistive technology;
// it takes no Tab stop and no keys, as a tag that does nothing on a click.
// The column still names a `cell`, which only a table without the maker makes.
//   DeskColumn { cell: brokerCell
//                cellMaker: DeskBrokerCellMaker { fill: faint; idStyle: DeskText.numberSmall.weight(600)
//                    nameStyle: DeskText.body; dashStyle: DeskText.numberSmall.color(DeskPalette.textMuted) } }
class DeskBrokerCellMaker : public DeskCellMaker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor fill READ fill WRITE setFill NOTIFY lookChanged)
    Q_PROPERTY(tessaron::AppTextStyle idStyle READ idStyle WRITE setIdStyle NOTIFY lookChanged)
    Q_PROPERTY(tessaron::AppTextStyle nameStyle READ nameStyle WRITE setNameStyle NOTIFY lookChanged)
    Q_PROPERTY(tessaron::AppTextStyle dashStyle READ dashStyle WRITE setDashStyle NOTIFY lookChanged)

public:
    using DeskCellMaker::DeskCellMaker;

    const QColor &fill() const { return m_fill; }
    void setFill(const QColor &fill);
    const AppTextStyle &idStyle() const { return m_idStyle; }
    void setIdStyle(const AppTextStyle &style);
    const AppTextStyle &nameStyle() const { return m_nameStyle; }
    void setNameStyle(const AppTextStyle &style);
    const AppTextStyle &dashStyle() const { return m_dashStyle; }
    void setDashStyle(const AppTextStyle &style);

    QQuickItem *make(DeskColumn *column, QQuickItem *parent, const QVariant &row, qreal x, qreal width) const override;

Q_SIGNALS:
    // The cells made take the new look.
    void lookChanged();

private:
    QColor m_fill;
    AppTextStyle m_idStyle;
    AppTextStyle m_nameStyle;
    AppTextStyle m_dashStyle;
};

} // namespace tessaron
