/*
 * Turns a price series into chart points, and those into positions, grid lines and labels for a
 * canvas of a given size. MoverChartModel links to a price notifier; resolve() reads the
 * notifier's state into a status and a list of points, then signals the change. geometry()
 * computes the layout anew from the stored points at each call, so resizing or animating the chart
 * does not touch the source.
 */
#include "features/comparable_stock/moverchart.h"

#include "core/state/statenotifier.h"
#include "features/chart/pricechartproviders.h"

#include <QLocale>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace tessaron {

QList<MoverChartPoint> moverChartPoints(const OhlcSeries &series)
{
    QList<MoverChartPoint> points;
    for (const OhlcPoint &point : series.points) {
        // The high stands in only when the close is missing. A point with neither is left out
        // rather than drawn at zero, so the result can be shorter than the series.
        const std::optional<double> price = point.close ? point.close : point.high;
        if (price)
            points.append({*price, point.date});
    }
    return points;
}

QString moverChartShortLabel(double value)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    if (value >= 100000)
        return QString::number(value / 1000, 'f', 0) + QLatin1Char('k');
    if (value >= 1000)
        return english.toString(value, 'f', 0);
    if (value >= 100)
        return QString::number(value, 'f', 0);
    return QString::number(value, 'f', 1);
}

MoverChartGeometry moverChartGeometry(
    const QList<MoverChartPoint> &points, double width, double height, double gutter, double progress)
{
    MoverChartGeometry g;
    g.plotWidth = width - gutter;
    // 10 units stay free above the plot and 18 below it. The same 10 is the offset in the
    // baseline, the point and the grid sums, so all of them must change together.
    g.plotHeight = height - 10 - 18;
    // Two points are the least that work: x divides by n - 1, and the clamp below needs n to be no
    // less than its lower bound of 2. The early result keeps drawable false though its plot sizes
    // are already filled in.
    if (g.plotWidth <= 0 || g.plotHeight <= 0 || points.size() < 2)
        return g;
    g.drawable = true;
    double lo = points.first().price, hi = lo;
    for (const MoverChartPoint &point : points) {
        lo = std::min(lo, point.price);
        hi = std::max(hi, point.price);
    }
    // A flat series would make the price range zero and the division for y impossible. With every
    // price at 50 the range becomes 49 to 51, and the padding of 0.2 widens it to 48.8 to 51.2,
    // which puts the line at mid-height.
    if (hi - lo < 1e-9) {
        lo -= 1;
        hi += 1;
    }
    const double pad = (hi - lo) * 0.1;
    g.bottom = lo - pad;
    g.top = hi + pad;
    g.baseline = 10 + g.plotHeight;
    const auto n = points.size();
    // Progress 0.5 of 9 points gives ceil(4.5) = 5 drawn; 0 still draws 2, and values above 1 stop
    // at n. The price range and the x spacing use all the points, so those already drawn stay put
    // as the line grows.
    const qsizetype shown = std::clamp<qsizetype>(qsizetype(std::ceil(progress * double(n))), 2, n);
    for (qsizetype i = 0; i < shown; ++i) {
        const double x = double(i) / double(n - 1) * g.plotWidth;
        // y grows downwards, hence the 1 - ...: a price equal to top lands at 10, one equal to
        // bottom on the baseline.
        const double y = 10 + (1 - (points[i].price - g.bottom) / (g.top - g.bottom)) * g.plotHeight;
        g.visible.append({x, y});
    }
    for (int k = 0; k <= 3; ++k)
        g.gridYs.append(10 + k / 3.0 * g.plotHeight);
    g.topLabel = moverChartShortLabel(g.top);
    g.bottomLabel = moverChartShortLabel(g.bottom);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    if (points.first().date.isValid())
        g.firstDate = english.toString(points.first().date, QStringLiteral("MMM d"));
    if (points.last().date.isValid())
        g.lastDate = english.toString(points.last().date, QStringLiteral("MMM d"));
    return g;
}

MoverChartModel::MoverChartModel(QObject *parent) : QObject(parent) { }

QObject *MoverChartModel::source() const
{
    return m_link.notifier();
}

void MoverChartModel::setSource(QObject *source)
{
    // When rebind returns false, nothing is signalled or read again. Otherwise the model resolves
    // at once instead of waiting for the new source's next change.
    if (!m_link.rebind(source, this, [this] { resolve(); }))
        return;
    Q_EMIT sourceChanged();
    resolve();
}

void MoverChartModel::resolve()
{
    QString status = QStringLiteral("loading");
    QList<MoverChartPoint> points;
    auto *prices = qobject_cast<PriceChartNotifier *>(m_link.notifier());
    // A null source, or one of another type, leaves the cast null and the status at "loading".
    // While the notifier is loading, a value it may hold is not read.
    if (prices && !prices->loading()) {
        if (prices->value()) {
            points = moverChartPoints(*prices->value());
            // "few" still keeps its points, so pointCount is right and geometry() can draw two or
            // three of them.
            status = points.size() < 4 ? QStringLiteral("few") : QStringLiteral("chart");
        } else {
            status = QStringLiteral("error");
        }
    }
    // Both members are set before the signal, so bindings that read status and pointCount in
    // response see the same state.
    m_status = status;
    m_points = points;
    Q_EMIT changed();
}

QVariantMap MoverChartModel::geometry(double width, double height, double gutter, double progress) const
{
    const MoverChartGeometry g = moverChartGeometry(m_points, width, height, gutter, progress);
    QVariantList points;
    for (const QPointF &point : g.visible)
        points.append(QVariantMap {{QStringLiteral("x"), point.x()}, {QStringLiteral("y"), point.y()}});
    QVariantList grid;
    for (const double y : g.gridYs)
        grid.append(y);
    return {{QStringLiteral("drawable"), g.drawable}, {QStringLiteral("plotWidth"), g.plotWidth},
        {QStringLiteral("plotHeight"), g.plotHeight}, {QStringLiteral("baseline"), g.baseline},
        {QStringLiteral("points"), points}, {QStringLiteral("gridYs"), grid}, {QStringLiteral("topLabel"), g.topLabel},
        {QStringLiteral("bottomLabel"), g.bottomLabel}, {QStringLiteral("firstDate"), g.firstDate},
        {QStringLiteral("lastDate"), g.lastDate}};
}

} // namespace tessaron

#include "moc_moverchart.cpp"
