/*
 * Draws a price line with its trendline, projection and break marker, revealed as progress runs
 * from 0 to 1. trendlinePlan works out the geometry for one moment and touches no item state;
 * paint asks it for a plan each frame and draws from back to front. The costly area and price line
 * are drawn once at full length into two images, which paint clips at the last revealed bar. New
 * points, size or look must drop those images, while a change of progress only asks for a repaint.
 */
#include "features/trendline_breakout/trendlinechart.h"

#include "core/state/statenotifier.h"
#include "core/ui/chartaxis.h"
#include "features/chart/chartcolour.h"
#include "features/chart/chartdashes.h"
#include "features/dow_theory/dowkit.h"
#include "features/dow_theory/dowwords.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// `top` at `alpha` over an opaque `under`, itself opaque.
QColor trendlineOver(const QColor &under, const QColor &top, double alpha)
{
    // The colour's own alpha and the given one multiply. With a = 0.9, a channel of 1 over 0 gives
    // 0.9. No alpha is passed on, so the result is opaque.
    const double a = alpha * top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + under.redF() * (1 - a)),
        float(top.greenF() * a + under.greenF() * (1 - a)), float(top.blueF() * a + under.blueF() * (1 - a)));
}

QString trendlineAxisDay(const QDate &day)
{
    // The locale is fixed so month names do not follow the system. An invalid day gives an empty
    // string, which paint skips.
    return day.isValid() ? QLocale(QLocale::English, QLocale::UnitedStates).toString(day, QStringLiteral("MMM d"))
                         : QString();
}

const QColor trendlineAmber = QColor::fromRgba(0xFFC98F0A);

} // namespace

TrendlinePlan trendlinePlan(
    const QList<OhlcPoint> &points, const DowSignal &row, const QSizeF &size, double gutter, double progress)
{
    TrendlinePlan plan;
    const qsizetype n = points.size();
    plan.plotWidth = size.width() - gutter;
    // The plot leaves 10 above and 18 below, the latter for the dates: a height of 128 gives ph =
    // 100 and bottom = 110.
    const double ph = size.height() - TrendlinePlan::top - 18;
    plan.bottom = ph + TrendlinePlan::top;
    // One point would divide by zero in x() below, and the clamp of m needs n to be at least 2.
    if (n < 2 || plan.plotWidth <= 0 || ph <= 0)
        return plan;
    const double t = std::clamp(progress, 0.0, 1.0);
    QList<double> prices;
    prices.reserve(n);
    for (const OhlcPoint &point : points)
        prices.append(dowPointPrice(point).value_or(0));
    // The scale uses every price, not just the revealed ones, so the line does not shift
    // vertically as it grows.
    plan.scale = dowChartScale(prices, DowKind::trendline, row);
    const double pw = plan.plotWidth;
    // Bars are spaced evenly by index, not by date, so days without trading leave no gap.
    const auto x = [&](qsizetype i) { return double(i) / double(n - 1) * pw; };
    const auto y = [&](double v) { return plan.scale.y(v, TrendlinePlan::top, ph); };
    for (int k = 0; k < 4; ++k)
        plan.grid.append(TrendlinePlan::top + k / 3.0 * ph);

    // Rounded up and held to at least two points, so there is a line to draw even at progress 0.
    // With 101 points at 0.5, ceil(50.5) reveals 51 bars and ends exactly mid-plot.
    const qsizetype m = std::clamp(qsizetype(std::ceil(double(n) * t)), qsizetype(2), n);
    plan.line.reserve(m);
    for (qsizetype i = 0; i < m; ++i)
        plan.line.append(QPointF(x(i), y(prices[i])));

    const auto a = row.anchorA(), b = row.anchorB();
    // Maps the second half of the reveal to 0 to 1: progress 0.75 gives 0.5, so half of A to B is
    // drawn.
    const double s = std::clamp((t - 0.5) / 0.5, 0.0, 1.0);
    if (a && b && s > 0) {
        // The nearest bars give only the horizontal places; the heights are the anchors' own
        // prices, so a dot may sit off the price line. Without a matching bar, A falls back to the
        // left edge and B to the middle.
        const auto ia = dowNearestPoint(points, a->date), ib = dowNearestPoint(points, b->date);
        const QPointF pa(ia ? x(*ia) : 0, y(a->price));
        const QPointF pb(ib ? x(*ib) : pw / 2, y(b->price));
        plan.trend = QLineF(pa, pa + (pb - pa) * s);
        plan.dotA = pa;
        // Reached only at full progress, so dot B and the projection appear together once the line
        // has arrived.
        if (s >= 1) {
            plan.dotB = pb;
            plan.projection = QLineF(pb, QPointF(pw, y(row.projected())));
            plan.projectedLabel = chartShortPrice(row.projected());
        }
    }
    if (t >= 0.85 && !row.brokeOn().isEmpty()) {
        if (const auto at = dowNearestPoint(points, row.brokeOn())) {
            // At progress 0.925, u is 0.5, the halo radius 7 and its opacity 0.125. At the end the
            // radius is 10 and the halo has faded out.
            const double u = std::clamp((t - 0.85) / 0.15, 0.0, 1.0);
            plan.breakMarker
                = TrendlinePlan::Marker {QPointF(x(*at), y(prices[*at])), 4 + 6 * u, std::max(0.0, 0.25 * (1 - u))};
        }
    }
    // The final bar whatever the progress, so the closing dot is in place from the first frame.
    plan.last = QPointF(pw, y(prices.last()));
    plan.firstDate = trendlineAxisDay(points.first().date);
    plan.lastDate = trendlineAxisDay(points.last().date);
    return plan;
}

TrendlineChart::TrendlineChart(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setClip(true);
    // The row, gutter and colours all announce themselves through changed, and the images depend
    // on them, so they are dropped before the repaint.
    connect(this, &TrendlineChart::changed, this, [this] {
        dropLayers();
        update();
    });
}

QObject *TrendlineChart::source() const
{
    return m_source.notifier();
}

void TrendlineChart::setSource(QObject *source)
{
    if (!m_source.rebind(source, this, [this] { readSource(); }))
        return;
    // Read before the signal goes out, so listeners to sourceChanged already find the body of the
    // new source.
    readSource();
    Q_EMIT sourceChanged();
}

void TrendlineChart::setRow(const QVariant &row)
{
    setLook(m_row, dowRowOf(row));
}

void TrendlineChart::setProgress(double progress)
{
    if (progress == m_progress)
        return;
    m_progress = progress;
    // The images are kept: they hold the whole chart, and only the clip in paint moves.
    update();
    Q_EMIT progressChanged();
}

void TrendlineChart::setPoints(const QList<OhlcPoint> &pricedPoints)
{
    m_points = pricedPoints;
    dropLayers();
    // Under four points the chart is withheld, although trendlinePlan itself would draw from two.
    m_body = m_points.size() < 4 ? QStringLiteral("short") : QStringLiteral("chart");
    Q_EMIT bodyChanged();
    update();
}

void TrendlineChart::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    // A mere move leaves the images valid.
    if (newGeometry.size() != oldGeometry.size())
        dropLayers();
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
}

// A null image is the sign by which paint knows it must draw the layers again.
void TrendlineChart::dropLayers()
{
    m_areaLayer = QImage();
    m_lineLayer = QImage();
}

void TrendlineChart::paintLayers(qreal ratio)
{
    // Planned at progress 1 whatever the current one, so the same images serve every frame.
    const TrendlinePlan full = trendlinePlan(m_points, m_row, size(), m_gutter, 1);
    const QSize pixels = (size() * ratio).toSize();
    for (QImage *layer : {&m_areaLayer, &m_lineLayer}) {
        *layer = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        // The image has device pixels, 600 x 400 for a 300 x 200 item at ratio 2, but this lets
        // the painters below work in item coordinates.
        layer->setDevicePixelRatio(ratio);
        // A new QImage holds undefined pixels until it is filled.
        layer->fill(Qt::transparent);
    }
    if (full.isEmpty())
        return;
    QPainterPath area;
    area.moveTo(full.line.first().x(), full.bottom);
    for (const QPointF &point : full.line)
        area.lineTo(point);
    area.lineTo(full.line.last().x(), full.bottom);
    area.closeSubpath();
    QLinearGradient fill(QPointF(0, TrendlinePlan::top), QPointF(0, full.bottom));
    fill.setColorAt(0, withOpacity(m_price, 0.16));
    fill.setColorAt(1, withOpacity(m_price, 0));
    // The line covers the area's top edge, so the area needs no antialiasing.
    QPainter areaPainter(&m_areaLayer);
    areaPainter.fillPath(area, fill);

    // The price at 90 % over the card, made opaque: a translucent wide stroke
    // takes the raster engine's slow blending path.
    const QColor priceColour
        = m_card.isValid() && m_card.alpha() == 255 ? trendlineOver(m_card, m_price, 0.9) : withOpacity(m_price, 0.9);
    QPainter linePainter(&m_lineLayer);
    linePainter.setRenderHint(QPainter::Antialiasing);
    linePainter.setPen(QPen(priceColour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    linePainter.drawPolyline(QPolygonF(full.line));
}

void TrendlineChart::readSource()
{
    DowChartSeries series = dowChartSeries(m_source.notifier());
    m_points = std::move(series.points);
    dropLayers();
    // The points are in place before this can emit bodyChanged. The update after it is separate
    // because new bars may arrive with the body unchanged.
    setChartLook(this, &TrendlineChart::bodyChanged, m_body, series.body);
    update();
}

void TrendlineChart::paint(QPainter *painter)
{
    if (m_body != u"chart")
        return;
    const TrendlinePlan plan = trendlinePlan(m_points, m_row, size(), m_gutter, m_progress);
    if (plan.isEmpty())
        return;
    QPainter &p = *painter;
    p.setRenderHint(QPainter::Antialiasing);
    const double pw = plan.plotWidth;

    p.setPen(QPen(withOpacity(m_grid, m_gridOpacity), 1));
    for (const double gy : plan.grid)
        p.drawLine(QPointF(0, gy), QPointF(pw, gy));

    // The window's ratio: the painted item's target may carry it as a transform.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : p.device()->devicePixelRatioF();
    // The ratio can change without a resize, as when the window moves to another screen, and old
    // images would then look blurred.
    if (m_areaLayer.isNull() || m_areaLayer.devicePixelRatioF() != ratio)
        paintLayers(ratio);
    // The area ends at the last revealed bar; the line's round end may pass it.
    const double edge = plan.line.last().x();
    const QRectF box(QPointF(0, 0), size());
    p.save();
    p.setClipRect(QRectF(0, 0, edge, height()));
    p.drawImage(box, m_areaLayer);
    // The 1.8 wide pen reaches 0.9 past the last point, so 2 extra pixels keep its round end
    // whole.
    p.setClipRect(QRectF(0, 0, edge + 2, height()));
    p.drawImage(box, m_lineLayer);
    // Lifts the clip, which would otherwise cut off the projection and its label in the gutter.
    p.restore();

    QFont font = p.font();
    if (plan.trend) {
        p.setPen(QPen(m_accent, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(*plan.trend);
    }
    if (plan.projection) {
        // Flat ends, because round ones would stretch each dash into the gaps.
        p.setPen(QPen(withOpacity(m_accent, 0.85), 1.6, Qt::SolidLine, Qt::FlatCap));
        drawDashedLine(p, plan.projection->p1(), plan.projection->p2(), 5, 4);
        font.setPixelSize(9);
        font.setWeight(QFont::Medium);
        p.setFont(font);
        p.setPen(m_accent);
        const double height = QFontMetricsF(font).height();
        p.drawText(QRectF(pw + 3, plan.projection->p2().y() - height / 2, m_gutter, height),
            Qt::AlignLeft | Qt::AlignVCenter, plan.projectedLabel);
    }
    const auto anchorDot = [&](const QPointF &at, const QString &letter) {
        p.setPen(Qt::NoPen);
        p.setBrush(m_accent);
        p.drawEllipse(at, 3.5, 3.5);
        // The second circle is only a ring in the card's colour, setting the dot apart from the
        // lines behind it, so the fill must be off.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(m_card, 1.2));
        p.drawEllipse(at, 3.5, 3.5);
        QFont letterFont = font;
        letterFont.setPixelSize(8);
        letterFont.setWeight(QFont::Bold);
        p.setFont(letterFont);
        p.setPen(m_accent);
        p.drawText(QRectF(at.x() - 10, at.y() - 16, 20, 12), Qt::AlignHCenter | Qt::AlignTop, letter);
    };
    if (plan.dotA)
        anchorDot(*plan.dotA, QStringLiteral("A"));
    if (plan.dotB)
        anchorDot(*plan.dotB, QStringLiteral("B"));
    // The anchors leave a text pen set, which would outline the dots below.
    p.setPen(Qt::NoPen);
    if (plan.breakMarker) {
        p.setBrush(withOpacity(trendlineAmber, plan.breakMarker->haloOpacity));
        p.drawEllipse(plan.breakMarker->at, plan.breakMarker->haloRadius, plan.breakMarker->haloRadius);
        p.setBrush(trendlineAmber);
        p.drawEllipse(plan.breakMarker->at, 4, 4);
    }
    p.setBrush(m_price);
    p.drawEllipse(plan.last, 3.5, 3.5);
    p.setBrush(withOpacity(m_price, 0.22));
    p.drawEllipse(plan.last, 6, 6);

    QFont dateFont = font;
    dateFont.setPixelSize(8);
    dateFont.setWeight(QFont::Medium);
    p.setFont(dateFont);
    p.setPen(m_label);
    const double dateHeight = QFontMetricsF(dateFont).height();
    // Each date gets its own half of the plot, aligned to the outer edge.
    if (!plan.firstDate.isEmpty())
        p.drawText(QRectF(0, plan.bottom + 4, pw / 2, dateHeight), Qt::AlignLeft | Qt::AlignTop, plan.firstDate);
    if (!plan.lastDate.isEmpty())
        p.drawText(QRectF(pw / 2, plan.bottom + 4, pw / 2, dateHeight), Qt::AlignRight | Qt::AlignTop, plan.lastDate);
}

} // namespace tessaron

#include "moc_trendlinechart.cpp"
