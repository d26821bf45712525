/*
 * Turns one scanner row into a flat item with ready texts, tones and numbers for display. fromRow
 * fills the fields shared by all kinds first, then a switch on the kind adds its own, leaving the
 * fields of other kinds at their defaults. The item also keeps the row's json and kind, from which
 * metrics later builds its list of labels and values.
 */
#include "features/market_scanner/marketscanitem.h"

#include "features/market_scanner/marketscannerreaders.h"
#include "features/market_scanner/marketscannerwording.h"
#include "kits/desk/deskformat.h"
#include "market/utils/jsonreaders.h"

namespace tessaron {

namespace {

// An invalid QVariant marks a number that is missing or unreadable, so it can't be mistaken for a
// real 0.
QVariant numberOrNull(const ScanFields &json, const char *key)
{
    const auto value = asDouble(json.value(QLatin1String(key)));
    return value ? QVariant(*value) : QVariant();
}

} // namespace

// The time passed in is used only for wording the last touch of a support or resistance zone, so
// one value can serve a whole list of rows.
MarketScanItem MarketScanItem::fromRow(MarketScannerKind kind, const MarketScannerRow &row, const QDateTime &now)
{
    using namespace scanrows;
    MarketScanItem item;
    const ScanFields &json = row.json;
    item.json = json;
    item.symbol = row.symbol();
    item.name = row.companyName();
    item.sector = row.sector();
    // A row without a company name shows its sector instead, so the second line is blank only when
    // both are.
    item.subtitle = item.name.isEmpty() ? item.sector : item.name;
    item.ltp = row.ltp();
    item.distancePct = row.distancePct();
    item.accent = rowAccent(kind, row);
    // Without a badge the label and tone keep their defaults.
    if (const auto badge = primaryBadge(kind, row)) {
        item.badgeLabel = badge->label;
        item.badgeTone = badge->tone;
    }
    item.kind = kind;
    item.changePct = numberOrNull(json, "changePct");

    switch (kind) {
    case MarketScannerKind::pivot: {
        item.pivotZone = scanrows::pivotZone(row).value_or(QString());
        const auto signal = deskPivotSignal(row);
        item.signalKind = signal ? signal->kind : QString();
        // The tilde comes after all ASCII letters, so in plain ascending order rows without a
        // signal follow those with one.
        item.signalSort = signal ? signal->kind : QStringLiteral("~");
        if (signal) {
            // A level r1 reads "Above R1" for a breakout and "Below R1" for a breakdown. With no
            // level the bare word is used, so no text ends in a dangling preposition. Any other
            // signal kind counts as near.
            const QString level = signal->level.toUpper();
            if (signal->kind == QLatin1String("breakout"))
                item.signalText = level.isEmpty() ? QStringLiteral("Breakout") : QStringLiteral("Above ") + level;
            else if (signal->kind == QLatin1String("breakdown"))
                item.signalText = level.isEmpty() ? QStringLiteral("Breakdown") : QStringLiteral("Below ") + level;
            else
                item.signalText = level.isEmpty() ? QStringLiteral("Near") : QStringLiteral("Near ") + level;
        }
        const QString nearest = asString(json.value(QLatin1String("nearestLevel")));
        item.nearest = scanwords::pivotLevelLabel(nearest);
        item.nearestTone = scanwords::pivotLevelTone(nearest);
        // The level name is lowered for this lookup only; label and tone are taken from the name
        // as received. The price may be absent and is passed on as such, and levelPrice is then
        // left unset.
        const auto price = pivotLevelPrice(json.members(QLatin1String("levels")), nearest.toLower());
        if (const auto away = deskPivotAway(row, price))
            item.pivotAway = *away;
        if (price)
            item.levelPrice = *price;
        break;
    }
    case MarketScannerKind::capitalization: {
        item.tier = asString(json.value(QLatin1String("tier")));
        item.tierLabel = item.tier.isEmpty() ? QString() : scanwords::tierLabel(item.tier);
        item.marketCap = numberOrNull(json, "marketCap");
        item.floatMarketCap = numberOrNull(json, "floatMarketCap");
        item.listedShares = numberOrNull(json, "listedShares");
        item.floatedShares = numberOrNull(json, "floatedShares");
        // Read again as optional numbers because the calculation needs to tell a missing value
        // from 0, which the QVariant fields above hold only for display.
        const auto listed = asDouble(json.value(QLatin1String("listedShares")));
        const auto floated = asDouble(json.value(QLatin1String("floatedShares")));
        // The check prevents division by zero and leaves the share unset when the listed count is
        // missing. 40 floated of 160 listed gives 25; a missing floated count gives 0.
        if (listed && *listed > 0)
            item.floatPct = floated.value_or(0) / *listed * 100;
        break;
    }
    case MarketScannerKind::fibonacci: {
        const QString trend = asString(json.value(QLatin1String("trend")));
        // Any trend other than up or down yields an empty tag rather than the raw word.
        item.trendTag = trend == QLatin1String("up") ? QStringLiteral("Uptrend")
            : trend == QLatin1String("down")         ? QStringLiteral("Downtrend")
                                                     : QString();
        item.levelLabel = asString(json.value(QLatin1String("nearestLevelLabel")));
        item.nearestLevelPrice = numberOrNull(json, "nearestLevelPrice");
        item.swingSizePct = numberOrNull(json, "swingSizePct");
        const auto low = asDouble(json.value(QLatin1String("swingLow")));
        const auto high = asDouble(json.value(QLatin1String("swingHigh")));
        // A range needs both ends, so with one missing the text stays empty.
        if (low && high)
            item.swingText = DeskFormat::price(*low) + QStringLiteral(" to ") + DeskFormat::price(*high);
        break;
    }
    case MarketScannerKind::supportResistance: {
        const SrNear near = deskSrNear(row);
        item.zoneSupport = near.support;
        // A known zone supplies range, distance and touches together. Otherwise the row's own
        // level, distance and touch count stand in, zoneLow and lastTouch stay unset, and the date
        // text becomes the placeholder.
        if (near.zone) {
            item.zoneText = scanwords::zoneRange(near.zone->low, near.zone->high);
            item.zoneLow = near.zone->low;
            item.away = near.zone->distancePct;
            item.touches = near.zone->touches;
            if (near.zone->lastTouch)
                item.lastTouch = *near.zone->lastTouch;
            item.lastTouchText = scanwords::deskShortDate(near.zone->lastTouch, now);
        } else {
            if (const auto level = asDouble(json.value(QLatin1String("level"))))
                item.zoneText = DeskFormat::price(*level);
            item.away = row.distancePct();
            if (const auto touches = asInt(json.value(QLatin1String("touches"))))
                item.touches = *touches;
            item.lastTouchText = DeskFormat::placeholder;
        }
        // The tag follows the row's own kind, which can also be both, whereas zoneSupport above
        // comes from the near zone. An unknown kind leaves tag and tone at their defaults.
        const QString side = asString(json.value(QLatin1String("kind")));
        if (side == QLatin1String("support")) {
            item.nearTag = QStringLiteral("Support");
            item.nearTone = QStringLiteral("gain");
        } else if (side == QLatin1String("resistance")) {
            item.nearTag = QStringLiteral("Resistance");
            item.nearTone = QStringLiteral("loss");
        } else if (side == QLatin1String("both")) {
            item.nearTag = QStringLiteral("Both");
            item.nearTone = QStringLiteral("info");
        }
        break;
    }
    }
    return item;
}

// Builds the list anew on each call from the stored json and kind, so both must be set as fromRow
// does. Wrapping the json in a row again lets metricsFor read it as it would the original row.
QVariantList MarketScanItem::metrics() const
{
    QVariantList list;
    for (const scanrows::Metric &metric : scanrows::metricsFor(kind, MarketScannerRow(json)))
        list.append(QVariantMap {{QStringLiteral("label"), metric.label}, {QStringLiteral("value"), metric.value}});
    return list;
}

} // namespace tessaron

#include "moc_marketscanitem.cpp"
