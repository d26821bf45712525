/*
 * Turns a stock list into a treemap by turnover, with the colours and texts that go with it.
 * MarketHeatmap::build() filters and ranks the stocks and groups them by sector, and
 * HeatmapLayout::of() then runs squarify() twice: over the area for the sector blocks, and inside
 * each block for its tiles. build() hands over groups and tiles in descending turnover, the order
 * in which squarify() gives its best shapes. Rectangles are matched to groups and tiles by index,
 * so squarify() returns one for every weight, even an unusable one.
 */
#include "features/market_heatmap/heatmap.h"
#include "market/models/movecounts.h"

#include "market/models/stockmodel.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessaron {

namespace {

// Taken to 2 decimals, halves away from zero.
double round2(double value)
{
    return std::round(value * 100) / 100;
}

// Insets all four sides, so the size drops by twice the amount. A rectangle smaller than that gets
// a negative width or height, which callers have to expect.
QRectF shrunk(const QRectF &rect, double by)
{
    return QRectF(rect.x() + by, rect.y() + by, rect.width() - 2 * by, rect.height() - 2 * by);
}

// Gives the worst side ratio in a row laid along the given side, where 1 is a square. For side 4,
// areas {6} give 16*6/36 = 2.67, {6, 6} give 144/(16*6) = 1.5, and {6, 6, 4} give 256/(16*4) = 4.
// The areas and their sum must be above zero, since both are divided by.
double worstRatio(double sum, const QList<double> &areas, double side)
{
    double worst = 0;
    const double sideSquared = side * side;
    const double sumSquared = sum * sum;
    for (const double area : areas) {
        const double ratio = std::max(sideSquared * area / sumSquared, sumSquared / (sideSquared * area));
        worst = std::max(worst, ratio);
    }
    return worst;
}

} // namespace

double HeatmapGroup::turnover() const
{
    double sum = 0;
    for (const HeatmapTile &tile : tiles)
        sum += tile.turnover;
    return sum;
}

// The mean change weighted by turnover: +2 on 300 and -1 on 100 give (600 - 100) / 400 = 1.25.
double HeatmapGroup::percent() const
{
    const double total = turnover();
    // Written as a negation so that NaN is caught along with zero; either would spoil the
    // division.
    if (!(total > 0))
        return 0;
    double weighted = 0;
    for (const HeatmapTile &tile : tiles)
        weighted += tile.percent * tile.turnover;
    return weighted / total;
}

HeatmapBreadth HeatmapBreadth::of(const QList<HeatmapGroup> &groups)
{
    HeatmapBreadth breadth;
    for (const HeatmapGroup &group : groups) {
        for (const HeatmapTile &tile : group.tiles) {
            // The direction comes from shownMove(), and whatever is neither up nor down counts as
            // flat, so the three counts add up to the number of tiles.
            const ShownMove move = shownMove(tile.percent);
            if (move == ShownMove::up)
                ++breadth.up;
            else if (move == ShownMove::down)
                ++breadth.down;
            else
                ++breadth.flat;
            breadth.turnover += tile.turnover;
        }
    }
    return breadth;
}

namespace MarketHeatmap {

// Works by exclusion: a stock passes unless its sector or name gives it away. The security name is
// consulted only when the company name is empty.
bool isOrdinaryShare(const StockModel &stock)
{
    if (stock.sectorName.toLower() == QLatin1String("mutual fund"))
        return false;
    const QString name = (stock.companyName.isEmpty() ? stock.securityName : stock.companyName).toLower();
    if (name.contains(QLatin1Char('%')))
        return false; // debentures carry their coupon
    // The words match anywhere in the lower-cased name, even inside a longer word. Both "promoter"
    // and "promotor" are listed because neither contains the other.
    for (const char *word : {"promoter", "promotor", "fund", "debenture", "bond", "scheme", "mutual", "yojana"}) {
        if (name.contains(QLatin1String(word)))
            return false;
    }
    return true;
}

QString sectorLabel(const QString &sectorName)
{
    static const QHash<QString, QString> labels {
        {QStringLiteral("hydro power"), QStringLiteral("Hydropower")},
        {QStringLiteral("commercial banks"), QStringLiteral("Banks")},
        {QStringLiteral("development banks"), QStringLiteral("Dev. banks")},
        {QStringLiteral("microfinance"), QStringLiteral("Microfinance")},
        {QStringLiteral("life insurance"), QStringLiteral("Life insurance")},
        {QStringLiteral("non life insurance"), QStringLiteral("Non-life insurance")},
        {QStringLiteral("manufacturing and processing"), QStringLiteral("Manufacturing")},
        {QStringLiteral("hotels and tourism"), QStringLiteral("Hotels")},
        {QStringLiteral("tradings"), QStringLiteral("Trading")},
        {QStringLiteral("investment"), QStringLiteral("Investment")},
        {QStringLiteral("finance"), QStringLiteral("Finance")},
        {QStringLiteral("others"), QStringLiteral("Others")},
    };
    // " Hydro Power " is trimmed and lower-cased for the lookup and gives "Hydropower". An
    // unlisted sector keeps its own spelling, and a blank one joins "Others". The label is also
    // what build() groups by, so two names with one label share a block.
    const QString trimmed = sectorName.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("Others");
    return labels.value(trimmed.toLower(), trimmed);
}

QList<HeatmapGroup> build(const QList<StockModel> &stocks, std::optional<int> limit)
{
    QList<HeatmapTile> tiles;
    for (const StockModel &stock : stocks) {
        // An infinite turnover would leave every block without an area.
        if (isOrdinaryShare(stock) && stock.totalTradeValue > 0 && std::isfinite(stock.totalTradeValue)
            && stock.ltp > 0)
            tiles.append({stock.symbol, stock.changePercent, stock.totalTradeValue, sectorLabel(stock.sectorName)});
    }
    // Ranks by turnover before the cut below, so the limit keeps the largest. Being stable, the
    // sort leaves ties in the incoming order.
    std::stable_sort(
        tiles.begin(), tiles.end(), [](const HeatmapTile &a, const HeatmapTile &b) { return a.turnover > b.turnover; });
    // The limit counts across all sectors, not within each. A negative limit leaves no tiles.
    if (limit && tiles.size() > *limit)
        tiles.resize(std::max(0, *limit));
    QList<HeatmapGroup> groups;
    // Maps a sector to its index in groups. The indexes hold only until the groups are sorted
    // below, so all tiles must be placed first.
    QHash<QString, qsizetype> position;
    for (const HeatmapTile &tile : tiles) {
        auto found = position.constFind(tile.sector);
        if (found == position.constEnd()) {
            // The size before the append is the index the new group is about to get.
            found = position.insert(tile.sector, groups.size());
            groups.append({tile.sector, {}});
        }
        groups[*found].tiles.append(tile);
    }
    // Needed because groups arise in the order of their largest tile. With Banks 50 and Hydropower
    // 40 and 30, Banks comes first, but Hydropower's sum of 70 puts it ahead. Tiles inside a group
    // are already in descending order.
    std::stable_sort(groups.begin(), groups.end(),
        [](const HeatmapGroup &a, const HeatmapGroup &b) { return a.turnover() > b.turnover(); });
    return groups;
}

} // namespace MarketHeatmap

namespace HeatmapColors {

QColor forPercent(double percent)
{
    // Rounds as heatmapPercentText() does, so a change that reads "0.00%" is also grey: 0.004
    // becomes 0.
    const double x = round2(percent);
    if (x == 0 || std::isnan(x))
        return QColor::fromRgba(grey);
    // Strength grows up to a change of 3 and stays full beyond it. The blend starts at 0.3, so the
    // smallest visible move stands out from grey; a change of 1.5 gives t = 0.5 and f = 0.65.
    const double t = std::min(std::abs(x) / 3, 1.0);
    const double f = 0.3 + 0.7 * t;
    const QRgb from = grey;
    const QRgb to = x > 0 ? green : red;
    const auto mix = [f](int a, int b) { return int(std::lround(a + (b - a) * f)); };
    return QColor::fromRgba(qRgba(mix(qRed(from), qRed(to)), mix(qGreen(from), qGreen(to)), mix(qBlue(from), qBlue(to)),
        mix(qAlpha(from), qAlpha(to))));
}

} // namespace HeatmapColors

// Fills the area with rectangles in proportion to the weights, row by row, each row along the
// shorter side of what is left. Weights 6, 6, 4, 3, 2, 2, 1 in a 6 by 4 area start with a column
// of two, 3 wide and 2 high each, since adding the 4 would worsen the ratio from 1.5 to 4. The
// next row then runs across the remaining 3 by 4.
QList<QRectF> squarify(const QList<double> &weights, const QRectF &area)
{
    // Starts with an empty rectangle for each weight, which zero, negative and NaN weights keep.
    QList<QRectF> rects(weights.size(), QRectF(0, 0, 0, 0));
    double total = 0;
    for (const double weight : weights)
        total += weight > 0 ? weight : 0;
    if (!(total > 0) || !(area.width() > 0) || !(area.height() > 0))
        return rects;
    const double scale = area.width() * area.height() / total;
    // Holds the input positions of the usable weights, so results land at the index of their
    // weight even when some are skipped.
    QList<qsizetype> placed;
    for (qsizetype i = 0; i < weights.size(); ++i) {
        if (weights[i] > 0)
            placed.append(i);
    }
    double x = area.x(), y = area.y(), width = area.width(), height = area.height();
    qsizetype next = 0;
    while (next < placed.size()) {
        const double side = std::min(width, height);
        // A row starts with one item unconditionally, so every round places something and the loop
        // ends.
        QList<double> row {weights[placed[next]] * scale};
        double sum = row.front();
        qsizetype end = next + 1;
        while (end < placed.size()) {
            const double candidate = weights[placed[end]] * scale;
            QList<double> grown = row;
            grown.append(candidate);
            // Only a strictly worse ratio closes the row; an equal one lets it grow.
            if (worstRatio(sum + candidate, grown, side) > worstRatio(sum, row, side))
                break;
            row = std::move(grown);
            sum += candidate;
            ++end;
        }
        if (width >= height) {
            // Rounding can use up the remaining side before the last row. The checks for zero then
            // give flat rectangles instead of dividing by zero.
            const double thickness = height > 0 ? sum / height : 0;
            double top = y;
            for (qsizetype k = 0; k < row.size(); ++k) {
                const double length = thickness > 0 ? row[k] / thickness : 0;
                rects[placed[next + k]] = QRectF(x, top, thickness, length);
                top += length;
            }
            x += thickness;
            width -= thickness;
        } else {
            const double thickness = width > 0 ? sum / width : 0;
            double left = x;
            for (qsizetype k = 0; k < row.size(); ++k) {
                const double length = thickness > 0 ? row[k] / thickness : 0;
                rects[placed[next + k]] = QRectF(left, y, length, thickness);
                left += length;
            }
            y += thickness;
            height -= thickness;
        }
        // Moves on only after the row is placed, because placed[next + k] above counts from the
        // row's first item.
        next = end;
    }
    return rects;
}

HeatmapLayout HeatmapLayout::of(const QList<HeatmapGroup> &groups, const QRectF &area)
{
    HeatmapLayout layout;
    QList<double> turnovers;
    turnovers.reserve(groups.size());
    for (const HeatmapGroup &group : groups)
        turnovers.append(group.turnover());
    const QList<QRectF> blocks = squarify(turnovers, area);
    for (qsizetype g = 0; g < groups.size(); ++g) {
        // An inset of 1.5 on each side leaves a gap of 3 between neighbouring blocks.
        const QRectF block = shrunk(blocks[g], 1.5);
        // A block 3 or less in width or height has nothing left after the inset. It is skipped
        // with all its tiles, so the layout can hold fewer tiles than the groups do.
        if (!(block.width() > 0) || !(block.height() > 0))
            continue;
        QRectF label(0, 0, 0, 0);
        QRectF tileArea = block;
        // Only a large enough block gives up 15 of its height to a label. In others the label
        // stays an empty rectangle and the tiles take the whole block.
        if (block.height() > 45 && block.width() > 56) {
            label = QRectF(block.x(), block.y(), block.width(), 15);
            tileArea = QRectF(block.x(), block.y() + 15, block.width(), block.height() - 15);
        }
        const HeatmapGroup &group = groups[g];
        layout.groups.append({label, group.sector, group.percent(), block});
        QList<double> tileTurnovers;
        tileTurnovers.reserve(group.tiles.size());
        for (const HeatmapTile &tile : group.tiles)
            tileTurnovers.append(tile.turnover);
        const QList<QRectF> boxes = squarify(tileTurnovers, tileArea);
        // Each box loses 0.5 per side, which leaves a gap of 1. A very small box can end up with a
        // negative size, and symbolAt() then never hits it.
        for (qsizetype t = 0; t < group.tiles.size(); ++t)
            layout.tiles.append({shrunk(boxes[t], 0.5), group.tiles[t]});
    }
    return layout;
}

std::optional<QString> HeatmapLayout::symbolAt(const QPointF &point) const
{
    for (const Tile &entry : tiles) {
        const QRectF &r = entry.rect;
        // The left and top edges belong to a tile, the right and bottom ones do not, so a point on
        // a shared edge could match only one. Points in gaps or on labels match none.
        if (point.x() >= r.left() && point.x() < r.left() + r.width() && point.y() >= r.top()
            && point.y() < r.top() + r.height())
            return entry.tile.symbol;
    }
    return std::nullopt;
}

const QList<HeatmapScope> &heatmapScopes()
{
    // This order is what the page's scope index and labels follow, so a new scope needs its place
    // both here and in the enum.
    static const QList<HeatmapScope> all {
        HeatmapScope::all, HeatmapScope::top10, HeatmapScope::top20, HeatmapScope::top50, HeatmapScope::top100};
    return all;
}

std::optional<int> heatmapScopeLimit(HeatmapScope scope)
{
    switch (scope) {
    case HeatmapScope::all: return std::nullopt;
    case HeatmapScope::top10: return 10;
    case HeatmapScope::top20: return 20;
    case HeatmapScope::top50: return 50;
    case HeatmapScope::top100: return 100;
    }
    // Serves a value outside the enum, which is treated as no limit. With no default case above, a
    // compiler can warn about a scope that has no limit yet.
    return std::nullopt;
}

QString heatmapScopeLabel(HeatmapScope scope)
{
    const std::optional<int> limit = heatmapScopeLimit(scope);
    // Built from the limit itself, so the number in the label cannot differ from the number of
    // stocks kept.
    return limit ? QStringLiteral("Top %1").arg(*limit) : QStringLiteral("All");
}

QString heatmapPercentText(double percent)
{
    const double rounded = round2(percent);
    // -0.004 rounds to minus zero, which equals 0, so it reads "0.00%" without a sign. NaN reads
    // the same.
    if (rounded == 0 || std::isnan(rounded))
        return QStringLiteral("0.00%");
    // The plus is added by hand, while a minus comes with the number: 1.236 gives "+1.24%" and
    // -1.236 gives "-1.24%".
    return (rounded > 0 ? QStringLiteral("+") : QString()) + QString::number(rounded, 'f', 2) + QLatin1Char('%');
}

} // namespace tessaron
