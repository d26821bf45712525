/*
 * Gathers support, resistance, pivot and Fibonacci prices from a document, thins them to the ones
 * near the last price and turns them into the levels card's map. edgeLevels() starts from
 * edgeCollectLevels() and relies on its highest-first order to find the neighbours above and below
 * the price. Distances are percentages of the last price, so nothing is collected unless that
 * price is positive.
 */
#include "features/technical_edge/edgelevels.h"

#include "core/base/fixeddecimals.h"
#include "core/time/formatnpr.h"
#include "market/models/fibladder.h"
#include "market/models/pivotlevels.h"
#include "market/models/srladder.h"
#include "market/models/stocksignals.h"

#include <QJsonObject>
#include <QVariantList>

#include <algorithm>
#include <cmath>
#include <set>

namespace tessaron {

namespace {

// The lower-case keys are for code and levelSourceWord() has the words for display. The switch has
// no default, so a compiler can warn when a new source lacks a case; the last return serves only
// values outside the enum.
QString levelSourceKey(LevelSource source)
{
    switch (source) {
    case LevelSource::support: return QStringLiteral("support");
    case LevelSource::resistance: return QStringLiteral("resistance");
    case LevelSource::pivot: return QStringLiteral("pivot");
    case LevelSource::fibonacci: return QStringLiteral("fibonacci");
    }
    return QStringLiteral("support");
}

// The gap is measured against the last price and not against either level: 503 and 500 at a last
// price of 1000 are 0.3 apart. It divides by ltp, so callers must have a positive one.
double awayPct(double a, double b, double ltp)
{
    return std::abs(a - b) / ltp * 100;
}

// Prices arrive as decimals: a gap of exactly 0.35 % (or 12 %) must not
// fall on the wrong side through binary rounding.
constexpr double slack = 1e-9;

} // namespace

QString levelSourceWord(LevelSource source)
{
    switch (source) {
    case LevelSource::support: return QStringLiteral("Support");
    case LevelSource::resistance: return QStringLiteral("Resistance");
    case LevelSource::pivot: return QStringLiteral("Pivot");
    case LevelSource::fibonacci: return QStringLiteral("Fib");
    }
    return QString();
}

QList<EdgePriceLevel> edgeCollectLevels(const StockSignals &doc)
{
    const double ltp = doc.ltp();
    // Written as a negation so that NaN is turned away together with zero and negative prices.
    if (!(ltp > 0))
        return {};
    QList<EdgePriceLevel> all;
    if (doc.sr()) {
        // Any kind other than "support" counts as resistance, and levels without a positive price
        // are skipped.
        for (const SrLevel &level : doc.sr()->levels()) {
            if (level.price() > 0)
                all.append({level.price(),
                    level.kind().trimmed() == QLatin1String("support") ? LevelSource::support
                                                                       : LevelSource::resistance});
        }
    }
    if (doc.pivot()) {
        for (const auto &[name, price] : doc.pivot()->orderedLevels()) {
            // Only a JSON number counts here: a numeric text is not a pivot.
            if (price.isDouble() && price.toDouble() > 0)
                all.append({price.toDouble(), LevelSource::pivot});
        }
    }
    if (doc.fibonacci()) {
        for (const FibLevel &level : doc.fibonacci()->levels()) {
            if (level.price() > 0)
                all.append({level.price(), LevelSource::fibonacci});
        }
    }
    // Runs before the thinning, or a level just outside the limit could crowd out one just inside
    // it. At a last price of 500 the levels from 440 to 560 stay, both ends included.
    all.erase(std::remove_if(all.begin(), all.end(),
                  [ltp](const EdgePriceLevel &level) { return awayPct(level.price, ltp, ltp) > 12 + slack; }),
        all.end());
    // The sort is stable, so at equal prices the order of collection holds: support and
    // resistance, then pivot, then Fibonacci. The first of them is the one that survives the
    // thinning.
    std::stable_sort(
        all.begin(), all.end(), [](const EdgePriceLevel &a, const EdgePriceLevel &b) { return a.price > b.price; });
    QList<EdgePriceLevel> kept;
    // Each level is compared with the kept ones only, so a chain of close levels does not collapse
    // into one. At a last price of 1000, with 1010, 1007 and 1004, the second is dropped at 0.3 %
    // from 1010, and the third stays at 0.6 % from 1010 although it is 0.3 % from the dropped one.
    for (const EdgePriceLevel &level : all) {
        const bool crowded = std::any_of(kept.cbegin(), kept.cend(),
            [&](const EdgePriceLevel &other) { return awayPct(level.price, other.price, ltp) < 0.35 - slack; });
        if (!crowded)
            kept.append(level);
    }
    return kept;
}

QVariantMap edgeLevels(const StockSignals &doc)
{
    const QList<EdgePriceLevel> levels = edgeCollectLevels(doc);
    const double ltp = doc.ltp();
    QVariantMap m;
    m[QStringLiteral("shown")] = !levels.isEmpty();
    m[QStringLiteral("ltp")] = ltp;
    m[QStringLiteral("countText")] = QString::number(levels.size()) + QStringLiteral(" near price");
    QVariantList rows;
    // An ordered set, so the legend names each source once and in enum order, however the levels
    // are mixed.
    std::set<LevelSource> sources;
    // These point into levels, so the loop must go by reference and the list must stay unchanged
    // until the texts below are built.
    const EdgePriceLevel *below = nullptr;
    const EdgePriceLevel *above = nullptr;
    for (const EdgePriceLevel &level : levels) {
        rows.append(QVariantMap {{QStringLiteral("price"), level.price},
            {QStringLiteral("source"), levelSourceKey(level.source)},
            {QStringLiteral("word"), levelSourceWord(level.source)},
            {QStringLiteral("priceText"), groupedDecimals(level.price, 1)},
            {QStringLiteral("near"), awayPct(level.price, ltp, ltp) < 1.5}});
        sources.insert(level.source);
        // Highest first: the last one above is the lowest above, the first at or below the highest below.
        if (level.price > ltp)
            above = &level;
        else if (!below)
            below = &level;
    }
    m[QStringLiteral("levels")] = rows;
    m[QStringLiteral("ltpText")] = groupedDecimals(ltp, 1);
    m[QStringLiteral("hasDown")] = below != nullptr;
    // A level exactly at the last price counts as below and gives 0.0%. Without a level on this
    // side the two keys are left out, so hasDown has to be read first; hasUp works the same way.
    if (below) {
        m[QStringLiteral("downPct")] = fixedDecimals(std::abs((ltp - below->price) / ltp * 100), 1) + QLatin1Char('%');
        m[QStringLiteral("downPrice")] = groupedDecimals(below->price, 1);
    }
    m[QStringLiteral("hasUp")] = above != nullptr;
    if (above) {
        m[QStringLiteral("upPct")] = fixedDecimals(std::abs((above->price - ltp) / ltp * 100), 1) + QLatin1Char('%');
        m[QStringLiteral("upPrice")] = groupedDecimals(above->price, 1);
    }
    // 26 units a row plus 30, capped at 260: three levels give 108, eight give 238, and nine would
    // give 264 and so get 260.
    m[QStringLiteral("ladderHeight")] = std::min(26.0 * levels.size() + 30, 260.0);
    QVariantList legend;
    for (LevelSource source : sources)
        legend.append(QVariantMap {
            {QStringLiteral("source"), levelSourceKey(source)}, {QStringLiteral("word"), levelSourceWord(source)}});
    m[QStringLiteral("legend")] = legend;
    return m;
}

} // namespace tessaron
