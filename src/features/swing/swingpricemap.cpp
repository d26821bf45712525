/*
 * Works out where things go on the price map and the ladder, without painting and without keeping
 * state. swingRoomLadder turns an analysis into levels and bands, and a scale is then fitted
 * around them and the price. That scale maps prices to heights and decides which ladder levels are
 * too close to keep. Labels are spread apart in a separate step that knows only their heights and
 * the canvas.
 */
#include "features/swing/swingpricemap.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tessaron {

namespace {

// Filled by position in the two scale functions below, so the order of the fields must match their
// lists.
struct ScaleShape {
    double marginShare; // of the span
    double singleShare; // of the price, when everything sits at one price
    double gutter; // the label column's least width
    double minPlot;
    double edge; // top and bottom padding
};

std::optional<SwingPriceScale> scaleOver(const std::vector<double> &values, double price, ScaleShape shape, QSizeF size)
{
    std::optional<double> lo;
    std::optional<double> hi;
    for (const double value : values) {
        // Zero, negative and non-finite values count as absent, so a missing price does not pull
        // the range down to 0. If nothing is left there is no scale.
        if (!(value > 0) || !std::isfinite(value))
            continue;
        lo = lo ? std::min(*lo, value) : value;
        hi = hi ? std::max(*hi, value) : value;
    }
    if (!lo)
        return std::nullopt;
    // With a share of 0.18, values 100 and 200 get a margin of 18 and a scale from 82 to 218. A
    // lone 500 with 0.02 gets 490 to 510; a lone 20 gets the least margin of 1. The margin keeps
    // high above low, which y() needs for its division.
    const double margin = *hi > *lo ? (*hi - *lo) * shape.marginShare : std::max(shape.singleShare * price, 1.0);
    SwingPriceScale scale;
    scale.low = *lo - margin;
    scale.high = *hi + margin;
    // With a gutter of 78 and a minimum of 40, a canvas 300 wide leaves 222; below 118 the plot
    // stays at 40.
    scale.plotWidth = std::max(size.width() - shape.gutter, shape.minPlot);
    scale.top = shape.edge;
    scale.bottom = size.height() - shape.edge;
    return scale;
}

double zoneLadderStrength(SwingZoneStatus status)
{
    switch (status) {
    case SwingZoneStatus::fresh: return 1.0;
    case SwingZoneStatus::mitigated: return 0.62;
    case SwingZoneStatus::broken: return 0.35;
    // Unknown takes the 0.8 below, between fresh and mitigated.
    case SwingZoneStatus::unknown: break;
    }
    return 0.8;
}

} // namespace

double SwingPriceScale::y(double price) const
{
    // Canvas y grows downwards, so the share is taken off the bottom. On a scale of 82 to 218
    // drawn from 10 to 190, a price of 150 gives 0.5 and y 100. Prices off the scale sit on its
    // edge.
    const double f = std::clamp((price - low) / (high - low), 0.0, 1.0);
    return bottom - f * (bottom - top);
}

std::optional<SwingPriceScale> swingPriceMapScale(
    double price, const QList<SwingMapLevel> &levels, const QList<SwingMapBand> &bands, QSizeF size)
{
    std::vector<double> values {price};
    for (const SwingMapLevel &level : levels)
        values.push_back(level.price);
    for (const SwingMapBand &band : bands) {
        values.push_back(band.low);
        values.push_back(band.high);
    }
    return scaleOver(values, price, {0.18, 0.02, 78, 40, 10}, size);
}

std::optional<SwingPriceScale> swingLadderScale(
    double price, const QList<LadderLevel> &levels, const QList<LadderBand> &bands, QSizeF size)
{
    std::vector<double> values {price};
    for (const LadderLevel &level : levels)
        values.push_back(level.price);
    for (const LadderBand &band : bands) {
        values.push_back(band.low);
        values.push_back(band.high);
    }
    return scaleOver(values, price, {0.14, 0.03, 84, 60, 16}, size);
}

QList<int> swingLadderKeptLevels(const SwingPriceScale &scale, const QList<LadderLevel> &levels)
{
    QList<int> kept;
    QList<double> keptY;
    for (int i = 0; i < levels.size(); ++i) {
        const double y = scale.y(levels[i].price);
        // Compares with kept levels only: at 100, 101.5 and 103 the second is dropped and the
        // third stays. A distance of exactly 2 is kept.
        if (std::any_of(keptY.begin(), keptY.end(), [y](double other) { return std::abs(other - y) < 2; }))
            continue;
        kept.append(i);
        keptY.append(y);
    }
    return kept;
}

QList<SwingColumnLabel> placeSwingColumnLabels(QList<SwingColumnLabel> labels, double canvasHeight)
{
    std::stable_sort(labels.begin(), labels.end(),
        [](const SwingColumnLabel &a, const SwingColumnLabel &b) { return a.wantY < b.wantY; });
    for (qsizetype i = 0; i < labels.size(); ++i) {
        SwingColumnLabel &label = labels[i];
        label.placedY = label.wantY;
        if (i > 0) {
            const SwingColumnLabel &previous = labels[i - 1];
            // wantY and placedY are centres, with 3 px between labels. Two labels 10 high that
            // want 50 and 55 end this pass at 50 and 63.
            label.placedY = std::max(label.wantY, previous.placedY + previous.height / 2 + 3 + label.height / 2);
        }
    }
    // The way back up pulls labels inside the bottom edge and pushes those above. On a canvas 60
    // high, the 50 and 63 become 42 and 55. The index must be signed for an empty list to end the
    // loop at once.
    for (qsizetype i = labels.size() - 1; i >= 0; --i) {
        SwingColumnLabel &label = labels[i];
        double d = std::min(label.placedY, canvasHeight - label.height / 2);
        if (i + 1 < labels.size()) {
            const SwingColumnLabel &next = labels[i + 1];
            d = std::min(d, next.placedY - next.height / 2 - 3 - label.height / 2);
        }
        // The top bound comes last, so it wins when the column is too short for all labels.
        label.placedY = std::max(d, label.height / 2);
    }
    return labels;
}

// The order of appending is a priority, as swingLadderKeptLevels keeps the earlier of two close
// levels: a ceiling at the range top gives way to "Range top".
SwingRoomLadder swingRoomLadder(const SwingAnalysis &analysis)
{
    SwingRoomLadder ladder;
    if (analysis.range) {
        ladder.levels.append({analysis.range->top, QStringLiteral("Range top"), SwingTone::loss, false});
        ladder.levels.append({analysis.range->bottom, QStringLiteral("Range floor"), SwingTone::gain, false});
    }
    if (const auto ceiling = analysis.ceiling())
        ladder.levels.append({*ceiling, QStringLiteral("Ceiling"), SwingTone::loss, false});
    if (const auto floor = analysis.floor())
        ladder.levels.append({*floor, QStringLiteral("Floor"), SwingTone::gain, false});
    const QList<SwingTrendline> live = analysis.liveTrendlines();
    // Only the first live trendline is considered; if it has no projected price, none is shown,
    // even when later lines have one.
    if (!live.isEmpty() && live.first().projected) {
        const SwingTrendline &line = live.first();
        ladder.levels.append({*line.projected,
            line.isAscending ? QStringLiteral("Rising line") : QStringLiteral("Falling line"), line.tone(), true});
    }
    for (const SwingZone &zone : analysis.activeZones) {
        ladder.bands.append({zone.bottom, zone.top, zone.tone(),
            zone.isDemand ? QStringLiteral("Buyers") : QStringLiteral("Sellers"), zoneLadderStrength(zone.status)});
    }
    return ladder;
}

} // namespace tessaron

#include "moc_swingpricemap.cpp"
