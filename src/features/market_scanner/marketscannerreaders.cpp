/*
 * Turns scanner rows and stock details into display-ready values for cards, sheets, ladders and
 * desktop text, keeping no state between calls. Most functions switch on the scanner kind, read
 * fields through a few small tolerant readers, and hand raw codes to the wording helpers for
 * labels and tones. Pivot functions build on one another: the level map feeds the zone key, the
 * key is then worded, and a single level price feeds the desktop distance. Ladder builders depend
 * on order, either of a fixed key table or of an explicit sort. The query-based functions at the
 * end word titles and details, pick the way out of an empty result and count changed settings.
 */
#include "features/market_scanner/marketscannerreaders.h"

#include "features/market_scanner/marketscannerwording.h"
#include "kits/desk/deskformat.h"
#include "market/utils/jsonreaders.h"

#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <climits>
#include <cmath>

namespace tessaron::scanrows {

using namespace scanwords;

namespace {

// Also accepts a plain QJsonObject, which converts to ScanFields, so ladder rungs and whole rows
// go through the same reader.
QString textOf(const ScanFields &json, const char *key)
{
    return asString(json.value(QLatin1String(key)));
}

// A missing or unreadable number becomes 0, so the caller cannot tell it from a real zero. Code
// that must know the difference calls asDouble itself.
double numberOf(const ScanFields &json, const char *key)
{
    return asDouble(json.value(QLatin1String(key))).value_or(0);
}

// Only a JSON boolean true counts; the text "true" or the number 1 gives false.
bool isTrue(const ScanFields &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    return value.isBool() && value.toBool();
}

// Clamps in 64 bits before narrowing, so 3000000000 becomes INT_MAX instead of wrapping to a
// negative count.
int wholeOf(const QJsonValue &value)
{
    return int(std::clamp<qint64>(asInt(value).value_or(0), INT_MIN, INT_MAX));
}

// The zone a support/resistance row is about: its resistance zone for a
// resistance row, else its support zone.
std::optional<SrZone> primaryZone(const MarketScannerRow &row)
{
    return textOf(row.json, "kind") == QLatin1String("resistance") ? row.resistanceZone() : row.supportZone();
}

// Only a count of exactly 1 takes the singular, so zero reads "0 stocks".
QString countWords(int count, const char *one, const char *many)
{
    return count == 1 ? QStringLiteral("1 ") + QLatin1String(one)
                      : QString::number(count) + QLatin1Char(' ') + QLatin1String(many);
}

} // namespace

// The order in which entries are added is the order they are returned in; a kind matching no case
// yields an empty list.
QList<Metric> metricsFor(MarketScannerKind kind, const MarketScannerRow &row)
{
    const ScanFields &json = row.json;
    QList<Metric> metrics;
    switch (kind) {
    case MarketScannerKind::pivot:
        metrics = {{QStringLiteral("Price"), rupees(row.ltp())},
            {QStringLiteral("Nearest"), pivotLevelLabel(textOf(json, "nearestLevel"))},
            // The pivot reply gives the distance as a fraction.
            {QStringLiteral("Away"), fixedPct(row.distancePct() * 100, 2)}};
        break;
    case MarketScannerKind::capitalization:
        metrics = {{QStringLiteral("LTP"), rupees(row.ltp())},
            {QStringLiteral("Market cap"), compactMoney(numberOf(json, "marketCap"))},
            {QStringLiteral("Free float"), compactMoney(numberOf(json, "floatMarketCap"))},
            {QStringLiteral("Listed shares"), compactQty(numberOf(json, "listedShares"))},
            {QStringLiteral("Floated shares"), compactQty(numberOf(json, "floatedShares"))}};
        break;
    case MarketScannerKind::fibonacci: {
        metrics = {{QStringLiteral("LTP"), rupees(row.ltp())},
            {QStringLiteral("Near level"), textOf(json, "nearestLevelLabel")},
            {QStringLiteral("Away"), fixedPct(row.distancePct(), 2)}};
        // Read without the zero default, so a row lacking either end of the swing drops this
        // figure instead of showing a price of 0.
        const auto low = asDouble(json.value(QLatin1String("swingLow")));
        const auto high = asDouble(json.value(QLatin1String("swingHigh")));
        if (low && high)
            metrics.append({QStringLiteral("Fib 0 → 1"), rupees(*low) + QStringLiteral("  →  ") + rupees(*high)});
        break;
    }
    case MarketScannerKind::supportResistance: {
        metrics = {{QStringLiteral("LTP"), rupees(row.ltp())}};
        // An anchor row ends here: the break leaves the switch, so it gets no zone ranges,
        // distance or touch count.
        if (textOf(json, "origin") == QLatin1String("anchor")) {
            metrics.append({QStringLiteral("Level"), rupees(numberOf(json, "level"))});
            metrics.append({QStringLiteral("Type"), anchorLabel(textOf(json, "anchorType"))});
            break;
        }
        const auto support = row.supportZone();
        const auto resistance = row.resistanceZone();
        if (support)
            metrics.append({QStringLiteral("Support"), zoneRange(support->low, support->high)});
        if (resistance)
            metrics.append({QStringLiteral("Resistance"), zoneRange(resistance->low, resistance->high)});
        // With no zone on either side, the row's own level stands in for the ranges.
        if (!support && !resistance)
            metrics.append({QStringLiteral("Level"), rupees(numberOf(json, "level"))});
        // The zone follows the row's kind, not whichever zone exists. A resistance row holding
        // only a support zone lists that support range, yet takes its distance and touches from
        // the row itself.
        const auto zone = primaryZone(row);
        metrics.append({QStringLiteral("Away"), fixedPct(zone ? zone->distancePct : row.distancePct(), 2)});
        metrics.append({QStringLiteral("Touches"),
            QString::number(zone ? zone->touches : wholeOf(json.value(QLatin1String("touches"))))});
        break;
    }
    }
    return metrics;
}

// The first matching flag wins, so a pivot row with both breakout and breakdown set shows
// "Breakout". No flag, or a trend other than up or down, means no badge.
std::optional<Badge> primaryBadge(MarketScannerKind kind, const MarketScannerRow &row)
{
    const ScanFields &json = row.json;
    switch (kind) {
    case MarketScannerKind::pivot:
        if (isTrue(json, "breakout"))
            return Badge {QStringLiteral("Breakout"), QStringLiteral("gain")};
        if (isTrue(json, "breakdown"))
            return Badge {QStringLiteral("Breakdown"), QStringLiteral("loss")};
        if (isTrue(json, "near"))
            return Badge {QStringLiteral("Near"), QStringLiteral("brand")};
        return std::nullopt;
    case MarketScannerKind::capitalization: {
        const QString tier = textOf(json, "tier");
        return Badge {tierLabel(tier), tierTone(tier)};
    }
    case MarketScannerKind::fibonacci: {
        const QString trend = textOf(json, "trend");
        if (trend == QLatin1String("up"))
            return Badge {QStringLiteral("Uptrend"), QStringLiteral("gain")};
        if (trend == QLatin1String("down"))
            return Badge {QStringLiteral("Downtrend"), QStringLiteral("loss")};
        return std::nullopt;
    }
    case MarketScannerKind::supportResistance:
        if (textOf(json, "kind") == QLatin1String("support"))
            return Badge {QStringLiteral("Support"), QStringLiteral("gain")};
        // Any kind other than "support", including an absent one, ends up here.
        return Badge {QStringLiteral("Resistance"), QStringLiteral("loss")};
    }
    return std::nullopt;
}

// Unlike the badge, an accent is given for pivot and fibonacci rows in every case: "brand" fills
// in where no flag or trend decides.
QString rowAccent(MarketScannerKind kind, const MarketScannerRow &row)
{
    const ScanFields &json = row.json;
    switch (kind) {
    case MarketScannerKind::pivot:
        // Breakdown first, unlike the badge: a row with both flags has a loss dot.
        if (isTrue(json, "breakdown"))
            return QStringLiteral("loss");
        if (isTrue(json, "breakout"))
            return QStringLiteral("gain");
        return QStringLiteral("brand");
    case MarketScannerKind::capitalization: return tierTone(textOf(json, "tier"));
    case MarketScannerKind::fibonacci: {
        const QString trend = textOf(json, "trend");
        if (trend == QLatin1String("up"))
            return QStringLiteral("gain");
        return trend == QLatin1String("down") ? QStringLiteral("loss") : QStringLiteral("brand");
    }
    case MarketScannerKind::supportResistance:
        return textOf(json, "kind") == QLatin1String("support") ? QStringLiteral("gain") : QStringLiteral("loss");
    }
    return QStringLiteral("brand");
}

// Tests the flags in the same order as primaryBadge. Being strict about booleans, it ignores a
// flag sent as text, which deskPivotSignal accepts.
QString rowSignal(const ScanFields &json)
{
    if (isTrue(json, "breakout"))
        return QStringLiteral("breakout");
    if (isTrue(json, "breakdown"))
        return QStringLiteral("breakdown");
    if (isTrue(json, "near"))
        return QStringLiteral("near");
    return {};
}

BigStat headerThirdStat(MarketScannerKind kind, const MarketScannerRow &row)
{
    const ScanFields &json = row.json;
    switch (kind) {
    case MarketScannerKind::pivot:
        return {QStringLiteral("NEAREST"), pivotLevelLabel(textOf(json, "nearestLevel")), QStringLiteral("brand")};
    case MarketScannerKind::capitalization: {
        const QString tier = textOf(json, "tier");
        return {QStringLiteral("SIZE"), tierLabel(tier), tierTone(tier)};
    }
    case MarketScannerKind::fibonacci:
        return {QStringLiteral("LEVEL"), textOf(json, "nearestLevelLabel"), QStringLiteral("brand")};
    case MarketScannerKind::supportResistance: {
        const bool support = textOf(json, "kind") == QLatin1String("support");
        // The touch count is shortened to a figure such as "3T", read from the row itself and not
        // from its zones.
        return {support ? QStringLiteral("SUPPORT") : QStringLiteral("RESIST"),
            QString::number(wholeOf(json.value(QLatin1String("touches")))) + QLatin1Char('T'),
            support ? QStringLiteral("gain") : QStringLiteral("loss")};
    }
    }
    return {};
}

QList<std::pair<QString, double>> pivotLevelMap(const OrderedMembers &map)
{
    QList<std::pair<QString, double>> levels;
    for (const auto &[name, value] : map) {
        const auto price = asDouble(value);
        // Written as a negated comparison so that NaN is dropped along with zero and negative
        // prices.
        if (!price || !(*price > 0))
            continue;
        const QString key = name.toLower();
        const auto same
            = std::find_if(levels.begin(), levels.end(), [&](const auto &level) { return level.first == key; });
        // A repeated key takes the new price but keeps its first position: "R1" at 100 followed by
        // "r1" at 105 leaves one entry, r1 at 105.
        if (same != levels.end())
            same->second = *price;
        else
            levels.append({key, *price});
    }
    return levels;
}

// The key must already be lower-case. Only the member names are lowered here, so asking for "R1"
// finds nothing.
std::optional<double> pivotLevelPrice(const OrderedMembers &levels, const QString &key)
{
    // As the level map answers (the last positive price of the key wins),
    // without building the map: a table reads this for every row.
    std::optional<double> found;
    for (const auto &[name, value] : levels) {
        const auto price = asDouble(value);
        // There is no early exit on a match, because a later spelling of the same level has to
        // override an earlier one.
        if (price && *price > 0 && name.toLower() == key)
            found = *price;
    }
    return found;
}

// A zone sent with the row is used unless it is empty or "unknown"; only then is it worked out
// from the levels. With r1 at 110, pp at 100 and s1 at 90, a price of 104 gives "between_pp_r1",
// 120 gives "above_r1" and 80 gives "below_s1".
QString pivotZoneKey(const MarketScannerRow &row)
{
    const QString zone = textOf(row.json, "zone");
    if (!zone.isEmpty() && zone != QLatin1String("unknown"))
        return zone;
    QList<std::pair<QString, double>> levels = pivotLevelMap(row.json.members(QLatin1String("levels")));
    const double p = row.ltp();
    // This check also protects the first() and last() calls below, which need a non-empty list.
    if (levels.isEmpty() || !(p > 0))
        return {};
    // The map keeps the order of the reply, while the tests below need the highest price first and
    // the lowest last.
    std::stable_sort(levels.begin(), levels.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    if (p > levels.first().second)
        return QStringLiteral("above_") + levels.first().first;
    if (p < levels.last().second)
        return QStringLiteral("below_") + levels.last().first;
    for (qsizetype i = 0; i + 1 < levels.size(); ++i) {
        const auto &upper = levels.at(i);
        const auto &lower = levels.at(i + 1);
        // Both ends are inclusive and the search runs from the top, so a price exactly on a middle
        // level belongs to the band above it: 100 in the example gives "between_pp_r1". The key
        // names the lower level first.
        if (upper.second >= p && p >= lower.second)
            return QStringLiteral("between_") + lower.first + QLatin1Char('_') + upper.first;
    }
    // Reached, for instance, when there is a single level and the price sits exactly on it.
    return {};
}

// The number of parts must fit the first word, so an empty key, "unknown" or a level name with its
// own underscore gives no wording. That lets pivotZone pass on whatever key it gets.
std::optional<QString> wordPivotZone(const QString &zone)
{
    const QStringList parts = zone.split(QLatin1Char('_'));
    if (parts.size() == 2 && parts.at(0) == QLatin1String("above"))
        return QStringLiteral("Above ") + parts.at(1).toUpper();
    if (parts.size() == 2 && parts.at(0) == QLatin1String("below"))
        return QStringLiteral("Below ") + parts.at(1).toUpper();
    if (parts.size() == 3 && parts.at(0) == QLatin1String("between"))
        return QStringLiteral("Between ") + parts.at(1).toUpper() + QStringLiteral(" and ") + parts.at(2).toUpper();
    return std::nullopt;
}

std::optional<QString> pivotZone(const MarketScannerRow &row)
{
    return wordPivotZone(pivotZoneKey(row));
}

// An empty list also gives -1, so check the index before using it. The strict comparison keeps the
// earlier level on a tie: for 110 and 100 with a price of 105 the answer is index 0.
int nearestLevelIndex(const QList<PivotLevel> &levels, double price)
{
    if (!(price > 0))
        return -1;
    int nearest = -1;
    double best = 0;
    for (int i = 0; i < levels.size(); ++i) {
        const double distance = std::abs(levels.at(i).price - price);
        if (nearest < 0 || distance < best) {
            nearest = i;
            best = distance;
        }
    }
    return nearest;
}

PivotLadder pivotLadder(const ScanFields &data, double price)
{
    // The table's order becomes the ladder's order, and the next-level search and the marker below
    // both rely on it. The keys are matched exactly, in lower case.
    static const char *const keys[] = {"r5", "r4", "r3", "r2", "r1", "pp", "s1", "s2", "s3", "s4", "s5"};
    PivotLadder ladder;
    const QJsonObject levels = asMap(data.value(QLatin1String("levels")));
    for (const char *key : keys) {
        const auto value = asDouble(levels.value(QLatin1String(key)));
        if (!value)
            continue;
        // The key's first letter sets the tone: resistances are "loss", supports "gain", and the
        // pivot itself "brand".
        const QString tone = key[0] == 'r' ? QStringLiteral("loss")
            : key[0] == 's'                ? QStringLiteral("gain")
                                           : QStringLiteral("brand");
        ladder.levels.append({QString::fromLatin1(key).toUpper(), *value, tone});
    }
    ladder.nearest = nearestLevelIndex(ladder.levels, price);
    // Going from top to bottom, each higher level overwrites nextResistance, so the closest one
    // above remains, while nextSupport keeps the first one below. With 120, 110, 100 and 90 and a
    // price of 104, the results are 110 and 100. A level equal to the price is neither.
    for (const PivotLevel &level : std::as_const(ladder.levels)) {
        if (level.price > price)
            ladder.nextResistance = level;
        if (level.price < price && !ladder.nextSupport)
            ladder.nextSupport = level;
    }
    // The marker needs two levels with different end prices, since their difference is the divisor
    // below.
    if (price > 0 && ladder.levels.size() > 1 && ladder.levels.first().price != ladder.levels.last().price) {
        const double top = ladder.levels.first().price;
        const double bottom = ladder.levels.last().price;
        // The ends come from the key order, not from a price sort, so min and max make sure
        // std::clamp gets its bounds the right way round. From 120 to 90, a price of 111 gives a
        // marker of 0.3, and 130 is held at 0.
        const double clamped = std::clamp(price, std::min(top, bottom), std::max(top, bottom));
        ladder.marker = (top - clamped) / (top - bottom);
    }
    return ladder;
}

QList<SrLadderRow> supportResistanceLadder(const ScanFields &data)
{
    QList<QJsonObject> items;
    const QJsonValue ladder = data.value(QLatin1String("ladder"));
    if (ladder.isArray()) {
        for (const QJsonValue &item : ladder.toArray()) {
            if (item.isObject())
                items.append(item.toObject());
        }
    }
    // Must be taken before the append, which makes the list non-empty. It is also true for a
    // ladder that is empty or holds no objects.
    const bool fromRow = items.isEmpty();
    if (fromRow)
        items.append(data.toObject());
    QList<SrLadderRow> rows;
    for (const QJsonObject &item : std::as_const(items)) {
        SrLadderRow row;
        row.kind = textOf(item, "kind");
        row.origin = textOf(item, "origin");
        row.anchorType = textOf(item, "anchorType");
        // A ladder rung carries its price under "price", the row itself under "level".
        row.price = numberOf(item, fromRow ? "level" : "price");
        row.touches = wholeOf(item.value(QLatin1String("touches")));
        row.distancePct = numberOf(item, "distancePct");
        const bool support = row.kind == QLatin1String("support");
        row.tone = support ? QStringLiteral("gain") : QStringLiteral("loss");
        row.badge = support ? QStringLiteral("S") : QStringLiteral("R");
        // An anchor rung is captioned by its type, other rungs by their touch count.
        row.caption = row.origin == QLatin1String("anchor")
            ? anchorLabel(row.anchorType)
            : QString::number(row.touches) + (row.touches == 1 ? QStringLiteral(" touch") : QStringLiteral(" touches"));
        // The stored distance is a fraction, so 0.0125 is shown as 1.25%.
        row.distance = fixedPct(row.distancePct * 100, 2);
        rows.append(row);
    }
    return rows;
}

// Keeps the reply's order, skips entries that are not objects, and returns an empty list when
// "levels" is no array.
QList<FibLevelLine> fibLevelLines(const ScanFields &data)
{
    QList<FibLevelLine> lines;
    const QJsonValue levels = data.value(QLatin1String("levels"));
    if (!levels.isArray())
        return lines;
    const QString nearest = textOf(data, "nearestLevelLabel");
    for (const QJsonValue &item : levels.toArray()) {
        if (!item.isObject())
            continue;
        const QJsonObject level = item.toObject();
        const QString label = textOf(level, "label");
        // The nearest line is found by label text, not by price, so every line with that label is
        // marked.
        lines.append({label, numberOf(level, "price"), label == nearest});
    }
    return lines;
}

CapDetail capDetail(const ScanFields &data)
{
    CapDetail detail;
    detail.marketCap = numberOf(data, "marketCap");
    detail.listed = numberOf(data, "listedShares");
    detail.floated = numberOf(data, "floatedShares");
    // Guards the division. Without a listed count, ratio and held stay 0, and the weights below
    // come out as 1 and 1000.
    if (detail.listed > 0) {
        // The clamps cover a reply with more floated than listed shares. With 200 listed and 50
        // floated, ratio is 0.25, held is 150 and the weights are 250 and 750.
        detail.ratio = std::clamp(detail.floated / detail.listed, 0.0, 1.0);
        detail.held = std::clamp(detail.listed - detail.floated, 0.0, detail.listed);
    }
    const double share = detail.ratio * 100;
    // Shares below 10 percent keep one decimal, larger ones none.
    detail.floatShare = fixedPct(share, share < 10 ? 1 : 0);
    // Neither part ever vanishes from the bar.
    detail.floatWeight = std::clamp(int(std::lround(detail.ratio * 1000)), 1, 1000);
    // The weights are only proportions and need not add up to 1000: a fully floated stock has 1000
    // and 1.
    detail.heldWeight = std::clamp(int(std::lround((1 - detail.ratio) * 1000)), 1, 1000);
    return detail;
}

// The cap is clamped before the logarithm, so zero or a negative value lands at 0 and never
// reaches std::log. Each tenfold step covers a third of the scale: 1e9 gives about 0.33 and 1e10
// about 0.67.
double sizeScalePlace(double marketCap)
{
    const double v = std::clamp(marketCap, 1e8, 1e11);
    return std::clamp((std::log(v) - std::log(1e8)) / (std::log(1e11) - std::log(1e8)), 0.0, 1.0);
}

// Breakout is tried before breakdown, and both before near. Near must be a real boolean and takes
// its level from "nearestLevel", while the other two may name their level in the flag itself.
std::optional<PivotSignal> deskPivotSignal(const MarketScannerRow &row)
{
    const ScanFields &json = row.json;
    // A flag counts when it is present, not false and not the empty text; a text names its level.
    const auto flagged = [&](const char *key) -> std::optional<QString> {
        const QJsonValue value = json.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull() || (value.isBool() && !value.toBool()))
            return std::nullopt;
        // Emptiness is tested before trimming: "R1 " gives level "r1", and a text of blanks still
        // counts as a flag, with an empty level.
        if (value.isString())
            return value.toString().isEmpty() ? std::nullopt : std::optional(value.toString().trimmed().toLower());
        // Whatever else is present, such as true or a number, raises the signal without naming a
        // level.
        return QString();
    };
    if (const auto level = flagged("breakout"))
        return PivotSignal {QStringLiteral("breakout"), *level};
    if (const auto level = flagged("breakdown"))
        return PivotSignal {QStringLiteral("breakdown"), *level};
    if (isTrue(json, "near"))
        return PivotSignal {QStringLiteral("near"), textOf(json, "nearestLevel").toLower()};
    return std::nullopt;
}

// Lowers the nearest level's name first, because pivotLevelPrice compares against lower-case keys.
std::optional<double> deskPivotAway(const MarketScannerRow &row)
{
    return deskPivotAway(
        row, pivotLevelPrice(row.json.members(QLatin1String("levels")), textOf(row.json, "nearestLevel").toLower()));
}

std::optional<double> deskPivotAway(const MarketScannerRow &row, std::optional<double> levelPrice)
{
    const double ltp = row.ltp();
    // An unknown distance is returned as none, not 0, which would read as sitting on the level.
    if (!levelPrice || !(ltp > 0))
        return std::nullopt;
    // The side is lost on purpose of the absolute value: with a last price of 100, levels at 105
    // and 95 both give 5.
    return std::abs(*levelPrice - ltp) / ltp * 100;
}

// Picks one zone for the row, preferring the side its kind names and falling back to the other.
// The support member tells which side the zone came from, which may differ from the row's kind.
// The zone can still be empty, so test it before use.
SrNear deskSrNear(const MarketScannerRow &row)
{
    const auto support = row.supportZone();
    const auto resistance = row.resistanceZone();
    const QString kind = textOf(row.json, "kind");
    if (kind == QLatin1String("support"))
        return support ? SrNear {true, support} : SrNear {false, resistance};
    if (kind == QLatin1String("resistance")) {
        if (resistance)
            return {false, resistance};
        return support ? SrNear {true, support} : SrNear {false, std::nullopt};
    }
    // Without a usable kind the smaller distance wins, and a tie goes to support.
    if (support && resistance)
        return support->distancePct <= resistance->distancePct ? SrNear {true, support} : SrNear {false, resistance};
    if (support)
        return {true, support};
    return {false, resistance};
}

// The list is taken by value, so sorting it leaves the caller's copy alone. For levels 110, 100
// and 90 and a last price of 100, the rows are 110, LTP, 100, 90.
QList<DeskLadderRow> deskLadderRows(QList<DeskLevel> levels, double ltp, const QString &highlight)
{
    std::stable_sort(
        levels.begin(), levels.end(), [](const DeskLevel &a, const DeskLevel &b) { return a.price > b.price; });
    QList<DeskLadderRow> rows;
    // Starting as true when there is no last price keeps both insertion points below from adding
    // an LTP row.
    bool priced = !(ltp > 0);
    const auto priceRow = [&] {
        DeskLadderRow row;
        row.isPrice = true;
        row.label = QStringLiteral("LTP");
        row.price = ltp;
        rows.append(row);
        priced = true;
    };
    for (const DeskLevel &level : std::as_const(levels)) {
        // Inserted before the first level at or below the price; priceRow then sets priced, so it
        // happens once.
        if (!priced && level.price <= ltp)
            priceRow();
        DeskLadderRow row;
        row.label = level.label;
        row.price = level.price;
        row.tone = level.tone;
        // Without the empty check, an empty highlight would mark levels that have no label.
        row.marked = !highlight.isEmpty() && level.label == highlight;
        row.note = row.marked ? QStringLiteral("Nearest") : level.note;
        // The distance is signed and relative to the last price: with 100, a level at 110 gives 10
        // and one at 95 gives -5.
        row.distance = ltp > 0 ? DeskFormat::percent((level.price - ltp) / ltp * 100) : QString();
        rows.append(row);
    }
    // Still pending when every level lies above the price or there are no levels, so the LTP row
    // goes last.
    if (!priced)
        priceRow();
    return rows;
}

// Unlike supportResistanceLadder, this has no fallback to the row itself: without ladder objects
// the result is empty.
QList<DeskLevel> deskSrLevels(const ScanFields &detail)
{
    QList<QJsonObject> items;
    const QJsonValue ladder = detail.value(QLatin1String("ladder"));
    if (ladder.isArray()) {
        for (const QJsonValue &item : ladder.toArray()) {
            if (item.isObject())
                items.append(item.toObject());
        }
    }
    // Sorting comes before numbering so that S1 and R1 are the closest of their side. A rung
    // without a distance reads as 0 and sorts as if it were on the price.
    std::stable_sort(items.begin(), items.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return numberOf(a, "distancePct") < numberOf(b, "distancePct");
    });
    QList<DeskLevel> levels;
    int supports = 0;
    int resistances = 0;
    for (const QJsonObject &item : std::as_const(items)) {
        const bool support = textOf(item, "kind") == QLatin1String("support");
        DeskLevel level;
        // Only the chosen branch increments its counter, so the sides are numbered separately.
        // Support at 0.03, resistance at 0.01 and support at 0.02 come out as R1, S1 (0.02) and S2
        // (0.03).
        level.label = support ? QStringLiteral("S%1").arg(++supports) : QStringLiteral("R%1").arg(++resistances);
        level.price = numberOf(item, "price");
        level.tone = support ? QStringLiteral("gain") : QStringLiteral("loss");
        if (textOf(item, "origin") == QLatin1String("anchor")) {
            level.note = deskAnchorLabel(textOf(item, "anchorType"));
        } else {
            const int touches = wholeOf(item.value(QLatin1String("touches")));
            level.note
                = QString::number(touches) + (touches == 1 ? QStringLiteral(" touch") : QStringLiteral(" touches"));
        }
        levels.append(level);
    }
    return levels;
}

QString deskTitle(MarketScannerKind kind, const MarketScannerQuery &query, int count)
{
    const QString stocks = countWords(count, "stock", "stocks");
    switch (kind) {
    case MarketScannerKind::supportResistance:
        if (query.type == QLatin1String("support"))
            return stocks + QStringLiteral(" near support");
        if (query.type == QLatin1String("resistance"))
            return stocks + QStringLiteral(" near resistance");
        return stocks + QStringLiteral(" near support or resistance");
    case MarketScannerKind::fibonacci:
        // Only a single chosen level is named; none or several share the general wording.
        if (query.levels.size() == 1)
            return stocks + QStringLiteral(" at ") + formatNumber(query.levels.first());
        return stocks + QStringLiteral(" at a Fibonacci level");
    case MarketScannerKind::capitalization: {
        // No tier, or three or more, is treated as no tier filter, so the title just counts
        // companies.
        if (query.tiers.isEmpty() || query.tiers.size() >= 3)
            return countWords(count, "company", "companies");
        QStringList labels;
        // Walks a fixed list so the title reads the same whatever order the tiers were chosen in.
        // Tiers outside it follow in the query's order.
        for (const char *tier : {"high", "mid", "low"}) {
            if (query.tiers.contains(QLatin1String(tier)))
                labels.append(tierLabel(QLatin1String(tier)).toLower());
        }
        for (const QString &tier : query.tiers) {
            if (tier != QLatin1String("high") && tier != QLatin1String("mid") && tier != QLatin1String("low"))
                labels.append(titleCase(tier).toLower());
        }
        return QString::number(count) + QLatin1Char(' ') + labels.join(QStringLiteral(" and ")) + QLatin1Char(' ')
            + (count == 1 ? QStringLiteral("company") : QStringLiteral("companies"));
    }
    case MarketScannerKind::pivot: {
        // An unset signal becomes empty text, which matches none of the tests and falls through to
        // the plain or "nearest" title.
        const QString signal = query.signal.value_or(QString());
        if (signal == QLatin1String("near"))
            return stocks + QStringLiteral(" near ")
                + (query.pivotLevel ? query.pivotLevel->toUpper() : QStringLiteral("a level"));
        if (signal == QLatin1String("breakout"))
            return countWords(count, "breakout", "breakouts");
        if (signal == QLatin1String("breakdown"))
            return countWords(count, "breakdown", "breakdowns");
        return query.pivotLevel ? stocks + QStringLiteral(" nearest ") + query.pivotLevel->toUpper() : stocks;
    }
    }
    return stocks;
}

std::optional<QString> deskDetail(MarketScannerKind kind, const MarketScannerQuery &query)
{
    switch (kind) {
    case MarketScannerKind::pivot:
        return pivotMethodLabel(query.method) + QStringLiteral(" · ±") + fractionPct(query.proximity);
    case MarketScannerKind::capitalization: return std::nullopt;
    case MarketScannerKind::fibonacci: {
        QStringList parts {periodLabel(query.lookback)};
        // The size code is cut down to its figure, so "min20" reads "20%+ move". The copy is
        // needed because remove() changes the string it is called on.
        if (query.swingSize != QLatin1String("all"))
            parts.append(QString(query.swingSize).remove(QStringLiteral("min")) + QStringLiteral("%+ move"));
        parts.append(QStringLiteral("±") + fractionPct(query.tolerance));
        return parts.join(QStringLiteral(" · "));
    }
    case MarketScannerKind::supportResistance:
        return QStringLiteral("%1+ touches · strength %2+").arg(query.minTouches).arg(query.strength);
    }
    return std::nullopt;
}

// Offers one filter to loosen, checked in a fixed order: for pivots the level comes before the
// signal. Reset is offered only when none of the kind's listed filters is set.
EmptyAction deskEmptyAction(MarketScannerKind kind, const MarketScannerQuery &query)
{
    switch (kind) {
    case MarketScannerKind::pivot:
        if (query.pivotLevel)
            return {QStringLiteral("All levels"), QStringLiteral("clearLevel")};
        if (query.signal)
            return {QStringLiteral("All stocks"), QStringLiteral("clearSignal")};
        break;
    case MarketScannerKind::capitalization:
        if (query.sector)
            return {QStringLiteral("All sectors"), QStringLiteral("clearSector")};
        break;
    case MarketScannerKind::fibonacci:
        if (!query.levels.isEmpty())
            return {QStringLiteral("Any level"), QStringLiteral("anyLevel")};
        if (query.swingSize != QLatin1String("all"))
            return {QStringLiteral("Any move"), QStringLiteral("anyMove")};
        break;
    case MarketScannerKind::supportResistance:
        // The offer appears only when the band differs from 0 to 8, since otherwise it would
        // change nothing.
        if (query.nearMinPct != 0 || query.nearMaxPct != 8)
            return {QStringLiteral("Up to 8%"), QStringLiteral("wideBand")};
        break;
    }
    return {QStringLiteral("Reset"), QStringLiteral("reset")};
}

// Each setting that differs adds one: a fibonacci query with another lookback and swing size
// counts 2. Filters such as the pivot level, signal, sector or tiers are not part of the count.
int fineTuneCount(MarketScannerKind kind, const MarketScannerQuery &query, const MarketScannerQuery &defaults)
{
    // The small margin keeps rounding noise in a fraction, such as 0.1 + 0.2 against 0.3, from
    // counting as a change.
    const auto moved = [](double a, double b) { return std::abs(a - b) > 0.000001; };
    switch (kind) {
    case MarketScannerKind::pivot:
        return int(query.method != defaults.method) + int(moved(query.proximity, defaults.proximity));
    case MarketScannerKind::fibonacci:
        return int(query.lookback != defaults.lookback) + int(moved(query.tolerance, defaults.tolerance))
            + int(query.swingSize != defaults.swingSize);
    case MarketScannerKind::supportResistance:
        return int(query.minTouches != defaults.minTouches) + int(query.strength != defaults.strength)
            + int(moved(query.proximity, defaults.proximity));
    case MarketScannerKind::capitalization: return 0;
    }
    return 0;
}

} // namespace tessaron::scanrows
