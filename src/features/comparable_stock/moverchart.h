#pragma once

#include "features/chart/ohlcseries.h"
#include "features/scanner_kit/statesourcelink.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// A point of the mover chart: the close, else the high.
struct MoverChartPoint {
    double price = 0;
    QDate date;
};

// The points of a series that have a price, in its order.
QList<MoverChartPoint> moverChartPoints(const OhlcSeries &series);
// A gutter price label: 1,060; 950; 12.5; 125k.
QString moverChartShortLabel(double value);

// Where the chart's parts sit on a canvas of w x h with a right gutter.
struct MoverChartGeometry {
    bool drawable = false;
    double plotWidth = 0;
    double plotHeight = 0;
    double top = 0; // the price at the top of the plot
    double bottom = 0; // at its baseline
    double baseline = 0;
    QList<QPointF> visible; // the points drawn at this progress
    QList<double> gridYs;
    QString topLabel;
    QString bottomLabel;
    QString firstDate; // "MMM d", empty without a date
    QString lastDate;
};
MoverChartGeometry moverChartGeometry(
    const QList<MoverChartPoint> &points, double width, double height, double gutter, double progress);

// QML's view of a mover's price series (the value of a
// FeatureChartSeriesWatch): what the card shows and the chart's geometry.
class MoverChartModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)
    // "loading", "error", "few" (under four points) or "chart".
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(int pointCount READ pointCount NOTIFY changed)
public:
    explicit MoverChartModel(QObject *parent = nullptr);

    QObject *source() const;
    void setSource(QObject *source);
    QString status() const { return m_status; }
    int pointCount() const { return int(m_points.size()); }

    // { drawable, plotWidth, plotHeight, baseline, points: [{x, y}], gridYs,
    //   topLabel, bottomLabel, firstDate, lastDate }.
    Q_INVOKABLE QVariantMap geometry(double width, double height, double gutter, double progress) const;

Q_SIGNALS:
    void sourceChanged();
    void changed();

private:
    void resolve();

    StateSourceLink m_link;
    QString m_status = QStringLiteral("loading");
    QList<MoverChartPoint> m_points;
};

} // namespace tessaron
