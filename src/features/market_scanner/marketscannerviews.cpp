/*
 * Turns scan rows and symbol details into the QVariantMaps that a view displays, with prices,
 * percentages, tones and icon names already chosen. There are three entry points: stockSheet() for
 * a stock's sheet, preview() for a short readout of one row, and deskWhy() for the explanation of
 * a row. Each switches on the scan kind; the first and last hand over to a builder per kind, while
 * preview() fills its map in place. The deskWhy() builders also return a "sections" list naming
 * the parts to show in order, so a part's key and its section name have to change together.
 * Nothing is kept between calls, so a result depends only on the arguments, apart from what the
 * helpers read.
 */
#include "features/market_scanner/marketscannerviews.h"

#include "features/market_scanner/marketscannerreaders.h"
#include "features/market_scanner/marketscannerwording.h"
#include "kits/desk/deskformat.h"
#include "market/utils/jsonreaders.h"

#include <QJsonArray>
#include <QVariantList>

#include <algorithm>

namespace tessaron::scanviews {

using namespace scanwords;
using namespace scanrows;

namespace {

// Also takes a plain QJsonObject, which converts to ScanFields; fibWhy() relies on this for the
// entries of its level list.
QString jsonText(const ScanFields &json, const char *key)
{
    return asString(json.value(QLatin1String(key)));
}

// The "tone" key is present even when no tone is given, holding an empty string, so a reader of
// the map can count on all three keys.
QVariantMap statMap(const QString &label, const QString &value, const QString &tone = {})
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}, {QStringLiteral("tone"), tone}};
}

// As with statMap(), an omitted body still leaves its key in the map as an empty string. Of the
// callouts built here, only the one srWhy() makes without a zone fills it.
QVariantMap calloutMap(const QString &title, const QString &tone, const QString &icon, const QString &body = {})
{
    return {{QStringLiteral("title"), title}, {QStringLiteral("tone"), tone}, {QStringLiteral("icon"), icon},
        {QStringLiteral("body"), body}};
}

// Capitalization has no chart name and leaves the switch for the empty string at the end. There is
// no default case, so a compiler can warn when a new kind is added without a choice here.
QString chartKindName(MarketScannerKind kind)
{
    switch (kind) {
    case MarketScannerKind::pivot: return QStringLiteral("pivot");
    case MarketScannerKind::fibonacci: return QStringLiteral("fibonacci");
    case MarketScannerKind::supportResistance: return QStringLiteral("supportResistance");
    case MarketScannerKind::capitalization: break;
    }
    return {};
}

// Returns one of two shapes: a lone "note" when there are no levels, or "levels" with the tiles
// and marker added when they apply. A reader has to test which keys exist.
QVariantMap pivotSheetBody(const ScanFields &data, double price)
{
    const PivotLadder ladder = pivotLadder(data, price);
    QVariantMap body;
    if (ladder.levels.isEmpty()) {
        body.insert(QStringLiteral("note"), QStringLiteral("No pivot levels available for this stock yet."));
        return body;
    }
    // A missing level gives an invalid QVariant instead of a map, which lets one side be blank
    // while the other is filled.
    const auto tile = [&](const std::optional<PivotLevel> &level) -> QVariant {
        if (!level)
            return {};
        return QVariantMap {{QStringLiteral("label"), level->label},
            {QStringLiteral("away"), pctAway(price, level->price) + QStringLiteral(" away")}};
    };
    // Distances need a positive price, and at least one neighbour must exist. With a resistance
    // but no support, both keys are still inserted and "support" holds the invalid value.
    if (price > 0 && (ladder.nextResistance || ladder.nextSupport)) {
        body.insert(QStringLiteral("resistance"), tile(ladder.nextResistance));
        body.insert(QStringLiteral("support"), tile(ladder.nextSupport));
    }
    QVariantList levels;
    // Counted by index because the ladder names its nearest level by position. The "away" text
    // stays empty without a positive price, so the levels themselves can still be listed.
    for (int i = 0; i < ladder.levels.size(); ++i) {
        const PivotLevel &level = ladder.levels.at(i);
        levels.append(QVariantMap {{QStringLiteral("label"), level.label}, {QStringLiteral("price"), level.price},
            {QStringLiteral("priceText"), rupees(level.price)}, {QStringLiteral("tone"), level.tone},
            {QStringLiteral("nearest"), i == ladder.nearest},
            {QStringLiteral("away"), price > 0 ? pctAway(price, level.price) : QString()}});
    }
    body.insert(QStringLiteral("levels"), levels);
    // The key is left out altogether when the ladder has no marker, so its absence is what tells
    // the view not to draw one.
    if (ladder.marker)
        body.insert(QStringLiteral("marker"), *ladder.marker);
    return body;
}

// Keeps the order that supportResistanceLadder() returns. The origin text is reduced to a yes or
// no: "anchor" gives true and any other origin gives false.
QVariantList srSheetBody(const ScanFields &data)
{
    QVariantList rows;
    for (const SrLadderRow &row : supportResistanceLadder(data)) {
        rows.append(QVariantMap {{QStringLiteral("badge"), row.badge}, {QStringLiteral("tone"), row.tone},
            {QStringLiteral("price"), rupees(row.price)}, {QStringLiteral("caption"), row.caption},
            {QStringLiteral("anchor"), row.origin == QLatin1String("anchor")},
            {QStringLiteral("distance"), row.distance}});
    }
    return rows;
}

// Market cap goes out twice, as a number under "marketCap" and as text under "marketCapText", so
// that the view can do sums with one and print the other. A missing free float value is formatted
// as 0.
QVariantMap capSheetBody(const ScanFields &data)
{
    const CapDetail cap = capDetail(data);
    return {{QStringLiteral("marketCap"), cap.marketCap},
        {QStringLiteral("marketCapText"), compactMoney(cap.marketCap)}, {QStringLiteral("floatShare"), cap.floatShare},
        {QStringLiteral("floatWeight"), cap.floatWeight}, {QStringLiteral("heldWeight"), cap.heldWeight},
        {QStringLiteral("tradable"), QStringLiteral("Tradable ") + compactQty(cap.floated)},
        {QStringLiteral("held"), QStringLiteral("Held ") + compactQty(cap.held)},
        {QStringLiteral("stats"),
            QVariantList {statMap(QStringLiteral("Market cap"), compactMoney(cap.marketCap)),
                statMap(QStringLiteral("Free float"),
                    compactMoney(asDouble(data.value(QLatin1String("floatMarketCap"))).value_or(0))),
                statMap(QStringLiteral("Total shares"), compactQty(cap.listed)),
                statMap(QStringLiteral("Tradable shares"), compactQty(cap.floated))}}};
}

// A missing trend shows a dash, while a missing move size or distance is formatted as 0. Move size
// is given one decimal and the distance two.
QVariantMap fibSheetBody(const ScanFields &data)
{
    const QString trend = jsonText(data, "trend");
    QVariantList lines;
    for (const FibLevelLine &line : fibLevelLines(data)) {
        lines.append(QVariantMap {{QStringLiteral("label"), line.label}, {QStringLiteral("price"), rupees(line.price)},
            {QStringLiteral("nearest"), line.isNearest}});
    }
    return {
        {QStringLiteral("stats"),
            QVariantList {statMap(QStringLiteral("Trend"), trend.isEmpty() ? QStringLiteral("—") : titleCase(trend)),
                statMap(QStringLiteral("Move size"),
                    fixedPct(asDouble(data.value(QLatin1String("swingSizePct"))).value_or(0), 1)),
                statMap(QStringLiteral("Away"),
                    fixedPct(asDouble(data.value(QLatin1String("distancePct"))).value_or(0), 2))}},
        {QStringLiteral("lines"), lines}};
}

// The row for the current price travels in the same list as the levels, told apart by "isPrice",
// so the order of the input is also the order on screen.
QVariantList ladderRowMaps(const QList<DeskLadderRow> &rows)
{
    QVariantList maps;
    for (const DeskLadderRow &row : rows) {
        maps.append(QVariantMap {{QStringLiteral("isPrice"), row.isPrice}, {QStringLiteral("label"), row.label},
            {QStringLiteral("price"), DeskFormat::price(row.price)}, {QStringLiteral("tone"), row.tone},
            {QStringLiteral("note"), row.note}, {QStringLiteral("marked"), row.marked},
            {QStringLiteral("distance"), row.distance}});
    }
    return maps;
}

QVariantMap ladderMap(const QString &title, const QString &subtitle, const QList<DeskLadderRow> &rows)
{
    return {{QStringLiteral("title"), title}, {QStringLiteral("subtitle"), subtitle},
        {QStringLiteral("rows"), ladderRowMaps(rows)}};
}

// Explains a pivot row. The levels and source dates are looked up in the row first and in the
// symbol detail second, so the explanation can be built before the detail arrives and gains from
// it later.
QVariantMap pivotWhy(const DeskWhyInput &input, const MarketScannerRow &row)
{
    // An empty object stands in for a missing detail. Lookups in it give undefined values, so the
    // date lookup below needs no separate test.
    const QJsonObject detail = input.detail ? input.detail->json : QJsonObject();
    // The detail's levels are used only when the row supplied none; the two sets are never mixed.
    QList<std::pair<QString, double>> map = pivotLevelMap(row.json.members(QLatin1String("levels")));
    if (map.isEmpty() && input.detail)
        map = pivotLevelMap(input.detail->levels);
    QList<DeskLevel> levels;
    // The tone is looked up by the key as received, and only the label is upper-cased: "r1" is
    // shown as "R1".
    for (const auto &[key, price] : map)
        levels.append({key.toUpper(), price, pivotLevelTone(key), {}});
    const QString nearest = pivotLevelLabel(jsonText(row.json, "nearestLevel"));
    // What the response says about being live outranks what the query asked for. If the query
    // wanted live data but the response is not live, the ladder gets its period subtitle and the
    // dates follow the non-live path.
    const bool live = input.response ? input.response->live : input.query.isLive;

    QVariantMap callout;
    const auto signal = deskPivotSignal(row);
    const QString level = signal ? signal->level.toUpper() : QString();
    // Four outcomes are tried in order: breakout, breakdown, any other signal, then no signal. A
    // breakout at "r1" reads "Broke above R1", and one without a level reads just "Breakout". The
    // last two use the nearest level's label, with their own wording when that is empty.
    if (signal && signal->kind == QLatin1String("breakout"))
        callout = calloutMap(level.isEmpty() ? QStringLiteral("Breakout") : QStringLiteral("Broke above ") + level,
            QStringLiteral("gain"), QStringLiteral("trending-up"));
    else if (signal && signal->kind == QLatin1String("breakdown"))
        callout = calloutMap(level.isEmpty() ? QStringLiteral("Breakdown") : QStringLiteral("Slipped below ") + level,
            QStringLiteral("loss"), QStringLiteral("trending-down"));
    else if (signal)
        callout = calloutMap(QStringLiteral("Near ") + (nearest.isEmpty() ? QStringLiteral("a level") : nearest),
            QStringLiteral("brand"), QStringLiteral("target"));
    else
        callout
            = calloutMap(nearest.isEmpty() ? QStringLiteral("No level close by") : QStringLiteral("Nearest ") + nearest,
                QStringLiteral("secondary"), kindIcon(MarketScannerKind::pivot));

    QVariantList facts;
    if (const auto zone = pivotZone(row))
        facts.append(statMap(QStringLiteral("Price sits"), *zone));
    facts.append(statMap(QStringLiteral("Method"), pivotMethodLabel(input.query.method)));
    // Each date falls back on its own, so the start may come from the row and the end from the
    // detail.
    const auto sourceDate = [&](const char *key) {
        auto date = asDate(row.json.value(QLatin1String(key)));
        return date ? date : asDate(detail.value(QLatin1String(key)));
    };
    // A live response with a basis date shows that single date. Otherwise a range is shown, and
    // only when both ends are known; this also covers a live response without a basis date. With
    // neither, the fact is left out.
    if (live && input.response && input.response->basedOn) {
        facts.append(statMap(QStringLiteral("Levels from"), deskShortDate(input.response->basedOn, input.now)));
    } else if (const auto from = sourceDate("sourceFrom"), to = sourceDate("sourceTo"); from && to) {
        facts.append(statMap(QStringLiteral("Levels from"),
            DeskFormat::date(*from, input.now) + QStringLiteral(" to ") + DeskFormat::date(*to, input.now)));
    }

    QVariantMap why {{QStringLiteral("callout"), callout}, {QStringLiteral("facts"), facts}};
    QStringList sections {QStringLiteral("callout")};
    // Map entry and section name are added under the same test, so "ladder" is never listed
    // without its data. It lands between the callout and the facts. Live levels carry no period
    // subtitle.
    if (!levels.isEmpty()) {
        why.insert(QStringLiteral("ladder"),
            ladderMap(QStringLiteral("Pivot levels"),
                live ? QString() : capitalizeFirst(periodWord(input.query.timeframe)),
                deskLadderRows(levels, row.ltp(), nearest)));
        sections.append(QStringLiteral("ladder"));
    }
    sections.append(QStringLiteral("facts"));
    why.insert(QStringLiteral("sections"), sections);
    return why;
}

// Explains a Fibonacci row from the row alone; the symbol detail is not consulted. The trend sets
// the callout's wording, tone and icon together, so these three have to stay in step.
QVariantMap fibWhy(const DeskWhyInput &input, const MarketScannerRow &row)
{
    const ScanFields &json = row.json;
    const bool up = jsonText(json, "trend") == QLatin1String("up");
    const QString nearest = jsonText(json, "nearestLevelLabel");
    QList<DeskLevel> levels;
    const QJsonValue list = json.value(QLatin1String("levels"));
    // Anything but an array leaves the level list empty, and the ladder is then left out of the
    // sections as well.
    if (list.isArray()) {
        for (const QJsonValue &item : list.toArray()) {
            if (!item.isObject())
                continue;
            const QJsonObject level = item.toObject();
            const auto price = asDouble(level.value(QLatin1String("price")));
            // Written as a negated comparison so that NaN is dropped too, along with missing, zero
            // and negative prices.
            if (!price || !(*price > 0))
                continue;
            const QString label = jsonText(level, "label");
            // The test for an empty nearest label matters: without it, every level lacking a label
            // would equal it and be highlighted.
            levels.append({label, *price,
                !nearest.isEmpty() && label == nearest ? QStringLiteral("brand") : QStringLiteral("secondary"), {}});
        }
    }
    const QString trendWord = up ? QStringLiteral("uptrend") : QStringLiteral("downtrend");
    // With nearest "0.5" and a rising trend the title is "At 0.5, uptrend"; with no nearest label
    // it is just "Uptrend".
    const QVariantMap callout
        = calloutMap(nearest.isEmpty() ? capitalizeFirst(trendWord)
                                       : QStringLiteral("At ") + nearest + QStringLiteral(", ") + trendWord,
            up ? QStringLiteral("gain") : QStringLiteral("loss"),
            up ? QStringLiteral("trending-up") : QStringLiteral("trending-down"));

    QVariantList facts;
    // Gives an empty optional for a value that is absent, which lets the facts below leave out a
    // line instead of showing a zero.
    const auto number = [&](const char *key) { return asDouble(json.value(QLatin1String(key))); };
    if (const auto price = number("nearestLevelPrice"))
        facts.append(statMap(nearest.isEmpty() ? QStringLiteral("Level") : QStringLiteral("Level ") + nearest,
            DeskFormat::price(*price)));
    // Taken from the row's own accessor and added without a test, so this fact is present for
    // every row.
    facts.append(statMap(QStringLiteral("Away"), fixedPct(row.distancePct(), 2)));
    if (const auto size = number("swingSizePct"))
        facts.append(statMap(QStringLiteral("Move size"), fixedPct(*size, 1)));
    // The price decides whether the line appears. The date is passed on unchecked, as an optional.
    // Both calls append to the same list, so the low is shown before the high.
    const auto swing = [&](const char *label, const char *priceKey, const char *dateKey) {
        if (const auto price = number(priceKey)) {
            facts.append(statMap(QLatin1String(label),
                DeskFormat::price(*price) + QStringLiteral(", ")
                    + deskShortDate(asDate(json.value(QLatin1String(dateKey))), input.now)));
        }
    };
    swing("Swing low", "swingLow", "swingLowDate");
    swing("Swing high", "swingHigh", "swingHighDate");
    if (const auto bars = asInt(json.value(QLatin1String("swingBars"))))
        facts.append(statMap(QStringLiteral("Bars in move"), QString::number(*bars)));

    QVariantMap why {{QStringLiteral("callout"), callout}, {QStringLiteral("facts"), facts}};
    QStringList sections {QStringLiteral("callout")};
    if (!levels.isEmpty()) {
        why.insert(QStringLiteral("ladder"),
            ladderMap(QStringLiteral("Fibonacci levels"), deskFibModeLabel(input.query.mode),
                deskLadderRows(levels, row.ltp(), nearest)));
        sections.append(QStringLiteral("ladder"));
    }
    sections.append(QStringLiteral("facts"));
    why.insert(QStringLiteral("sections"), sections);
    return why;
}

// Explains a capitalization row. All four parts are filled every time, so the section list is
// fixed, unlike in the other three builders.
QVariantMap capWhy(const DeskWhyInput &input, const MarketScannerRow &row)
{
    // The detail is used only if it carries "marketCap", and it then replaces the row's fields as
    // a whole, so that the sizes and share counts come from one source and are not blended.
    const ScanFields source = input.detail && input.detail->json.contains(QLatin1String("marketCap"))
        ? ScanFields(input.detail->json)
        : row.json;
    // The tier is the one field that falls back to the row by itself, as a detail may have sizes
    // but no tier.
    QString tier = jsonText(source, "tier");
    if (tier.isEmpty())
        tier = jsonText(row.json, "tier");
    const CapDetail cap = capDetail(source);
    const double floatCap = asDouble(source.value(QLatin1String("floatMarketCap"))).value_or(0);
    const QString tone = tierTone(tier);
    // The float ratio is a fraction and is scaled to a percentage here. Below 0.1 it keeps one
    // decimal, so that small floats stay distinguishable: 0.052 becomes 5.2, while 0.45 becomes 45
    // with no decimals.
    QVariantMap why {{QStringLiteral("callout"),
                         calloutMap(tierLabel(tier) + QStringLiteral(" company"), tone,
                             kindIcon(MarketScannerKind::capitalization))},
        {QStringLiteral("size"),
            QVariantMap {{QStringLiteral("trailing"), DeskFormat::rupees(cap.marketCap)},
                {QStringLiteral("value"), cap.marketCap}}},
        {QStringLiteral("float"),
            QVariantMap {{QStringLiteral("trailing"), fixedPct(cap.ratio * 100, cap.ratio < 0.1 ? 1 : 0)},
                {QStringLiteral("floatWeight"), cap.floatWeight}, {QStringLiteral("heldWeight"), cap.heldWeight},
                {QStringLiteral("floatText"), QStringLiteral("Float ") + DeskFormat::compact(cap.floated)},
                {QStringLiteral("heldText"), QStringLiteral("Held ") + DeskFormat::compact(cap.held)}}},
        {QStringLiteral("facts"),
            QVariantList {statMap(QStringLiteral("Market cap"), DeskFormat::rupees(cap.marketCap), tone),
                statMap(QStringLiteral("Float cap"), DeskFormat::rupees(floatCap)),
                statMap(QStringLiteral("Shares"), DeskFormat::compact(cap.listed)),
                statMap(QStringLiteral("Float shares"), DeskFormat::compact(cap.floated))}},
        {QStringLiteral("sections"),
            QStringList {
                QStringLiteral("callout"), QStringLiteral("size"), QStringLiteral("float"), QStringLiteral("facts")}}};
    return why;
}

// Explains a support and resistance row. Callout and facts come from the row and are available at
// once; the ladder needs the symbol detail, so its place may be taken by a loading or an error
// section.
QVariantMap srWhy(const DeskWhyInput &input, const MarketScannerRow &row)
{
    const ScanFields &json = row.json;
    const auto support = row.supportZone();
    const auto resistance = row.resistanceZone();
    const SrNear near = deskSrNear(row);
    const QString kind = jsonText(json, "kind");

    QVariantMap callout;
    // The order of these branches matters. "both" counts only when the two zones are really there;
    // otherwise the row is described by its nearest zone, or by its plain level if it has none.
    if (kind == QLatin1String("both") && support && resistance) {
        callout = calloutMap(QStringLiteral("Between support and resistance"), QStringLiteral("blue"),
            kindIcon(MarketScannerKind::supportResistance));
    } else if (!near.zone) {
        // Without a zone, the text is built from the row's own level and distance. An anchor
        // origin takes over title and icon, but the tone still follows the side: an anchored
        // resistance is named after its anchor and keeps the "loss" tone.
        const bool isResistance = kind == QLatin1String("resistance");
        const bool anchored = jsonText(json, "origin") == QLatin1String("anchor");
        const QString title = anchored ? QStringLiteral("Near ") + deskAnchorInline(jsonText(json, "anchorType"))
            : isResistance             ? QStringLiteral("Near resistance")
                                       : QStringLiteral("Near support");
        callout = calloutMap(title, isResistance ? QStringLiteral("loss") : QStringLiteral("gain"),
            anchored ? QStringLiteral("anchor") : QStringLiteral("minus"),
            DeskFormat::price(asDouble(json.value(QLatin1String("level"))).value_or(0)) + QStringLiteral(", ")
                + fixedPct(row.distancePct(), 2) + QStringLiteral(" away"));
    } else if (near.support) {
        // The zone can be dereferenced here and in the last branch because the branch before has
        // already taken the case without one.
        callout = calloutMap(QStringLiteral("Near support ") + zoneRange(near.zone->low, near.zone->high),
            QStringLiteral("gain"), QStringLiteral("arrow-down-to-line"));
    } else {
        callout = calloutMap(QStringLiteral("Near resistance ") + zoneRange(near.zone->low, near.zone->high),
            QStringLiteral("loss"), QStringLiteral("arrow-up-to-line"));
    }

    QVariantList facts;
    // "Touches" can appear twice in the list, once for each zone, and only its place after the
    // matching zone tells which one it belongs to. The facts therefore have to stay grouped.
    if (support) {
        facts.append(
            statMap(QStringLiteral("Support"), zoneRange(support->low, support->high), QStringLiteral("gain")));
        facts.append(statMap(QStringLiteral("Price above it"), fixedPct(support->distancePct, 2)));
        facts.append(statMap(QStringLiteral("Touches"), QString::number(support->touches)));
    }
    if (resistance) {
        facts.append(statMap(
            QStringLiteral("Resistance"), zoneRange(resistance->low, resistance->high), QStringLiteral("loss")));
        facts.append(statMap(QStringLiteral("Price below it"), fixedPct(resistance->distancePct, 2)));
        facts.append(statMap(QStringLiteral("Touches"), QString::number(resistance->touches)));
    }
    // The zone is tested again because this line is also reached from the "both" and no-zone
    // callouts.
    if (near.zone && near.zone->lastTouch)
        facts.append(statMap(QStringLiteral("Last touch"), deskShortDate(near.zone->lastTouch, input.now)));

    QVariantMap why {{QStringLiteral("callout"), callout}, {QStringLiteral("facts"), facts}};
    // Here the facts come before the ladder, the reverse of the pivot and Fibonacci explanations,
    // so a late ladder is added below what is already shown.
    QStringList sections {QStringLiteral("callout"), QStringLiteral("facts")};
    const QList<DeskLevel> levels = input.detail ? deskSrLevels(input.detail->json) : QList<DeskLevel>();
    // Levels win over the loading and error states, so a reload does not hide a ladder that is
    // already there. A detail that arrived without levels, with nothing loading, adds no section
    // at all.
    if (!levels.isEmpty()) {
        why.insert(QStringLiteral("ladder"),
            ladderMap(QStringLiteral("Nearest levels"), {}, deskLadderRows(levels, row.ltp(), {})));
        sections.append(QStringLiteral("ladder"));
    } else if (input.loading) {
        sections.append(QStringLiteral("ladderLoading"));
    } else if (!input.detail && input.detailFailed) {
        sections.append(QStringLiteral("ladderError"));
    }
    why.insert(QStringLiteral("sections"), sections);
    return why;
}

} // namespace

// Also supplies the callout icon in several explanations above, so a change here shows there as
// well. The final return covers a value outside the enum.
QString kindIcon(MarketScannerKind kind)
{
    switch (kind) {
    case MarketScannerKind::pivot: return QStringLiteral("crosshair");
    case MarketScannerKind::capitalization: return QStringLiteral("layers-3");
    case MarketScannerKind::fibonacci: return QStringLiteral("git-merge");
    case MarketScannerKind::supportResistance: return QStringLiteral("arrow-up-down");
    }
    return {};
}

// Works from the row alone until the detail arrives. The badge, accent, third stat, symbol and
// subtitle stay with the row even then, so the header keeps them steady while the body is filled
// from the detail.
QVariantMap stockSheet(
    MarketScannerKind kind, const MarketScannerRow &row, const std::optional<MarketSymbolDetail> &detail, bool loading)
{
    const ScanFields data = detail ? ScanFields(detail->json) : row.json;
    // A detail without a positive price does not blank a known one: with 0 in the detail and 250
    // in the row, 250 is used. If neither is positive, the price stat shows a dash.
    const double price = detail && detail->ltp() > 0 ? detail->ltp() : row.ltp();
    const auto badge = primaryBadge(kind, row);
    const auto change = changePct(data);
    const BigStat third = headerThirdStat(kind, row);
    // The company name gives way to the sector when empty. A change of 0 counts as a gain and gets
    // the plus sign, and an unknown change shows a dash in its own tone. "loadingBody" is true
    // only while loading with no detail yet, so a refresh keeps the body in view.
    QVariantMap sheet {{QStringLiteral("symbol"), row.symbol()},
        {QStringLiteral("subtitle"), row.companyName().isEmpty() ? row.sector() : row.companyName()},
        {QStringLiteral("badgeLabel"), badge ? badge->label : marketScannerTitle(kind)},
        {QStringLiteral("badgeTone"), rowAccent(kind, row)},
        {QStringLiteral("stats"),
            QVariantList {statMap(QStringLiteral("PRICE"), price > 0 ? rupees(price) : QStringLiteral("—"),
                              QStringLiteral("primary")),
                change ? statMap(QStringLiteral("CHANGE"),
                    (*change >= 0 ? QStringLiteral("+") : QString()) + fixedPct(*change, 2),
                    *change >= 0 ? QStringLiteral("gain") : QStringLiteral("loss"))
                       : statMap(QStringLiteral("CHANGE"), QStringLiteral("—"), QStringLiteral("tertiary")),
                statMap(third.label, third.value, third.tone)}},
        {QStringLiteral("chartKind"), chartKindName(kind)}, {QStringLiteral("loadingBody"), loading && !detail},
        {QStringLiteral("openLabel"), QStringLiteral("Open ") + row.symbol() + QStringLiteral(" details")}};
    // One body key is added per sheet, and its name depends on the kind. "ladder" holds a list,
    // while "pivot", "cap" and "fib" hold maps.
    switch (kind) {
    case MarketScannerKind::pivot: sheet.insert(QStringLiteral("pivot"), pivotSheetBody(data, price)); break;
    case MarketScannerKind::supportResistance: sheet.insert(QStringLiteral("ladder"), srSheetBody(data)); break;
    case MarketScannerKind::capitalization: sheet.insert(QStringLiteral("cap"), capSheetBody(data)); break;
    case MarketScannerKind::fibonacci: sheet.insert(QStringLiteral("fib"), fibSheetBody(data)); break;
    }
    return sheet;
}

// Describes one row as a caption, headline and tone plus the inputs for a small drawing. "painter"
// names the drawing, and the keys inserted beside it differ with the kind, so they have to be read
// by that name.
QVariantMap preview(MarketScannerKind kind, const MarketScannerQuery &query,
    const std::optional<MarketScannerDiscovery> &discovery, const MarketScannerRow &row)
{
    const ScanFields &json = row.json;
    QVariantMap view;
    // Writes the six keys that all four kinds share into the captured map. Each path through the
    // switch calls it once; a second call would overwrite the first.
    const auto readout = [&](const QString &caption, const QString &icon, const QString &headline,
                             const QString &detail, const QString &tone, const QString &key) {
        view.insert(QStringLiteral("caption"), caption);
        view.insert(QStringLiteral("icon"), icon);
        view.insert(QStringLiteral("headline"), headline);
        view.insert(QStringLiteral("detail"), detail);
        view.insert(QStringLiteral("tone"), tone);
        // The key names a state, not a stock: two rows that both break out give "pivot-breakout",
        // so moving between them leaves the key unchanged.
        view.insert(QStringLiteral("animationKey"), key);
    };
    switch (kind) {
    case MarketScannerKind::pivot: {
        const QString caption = QStringLiteral("nearest ") + jsonText(json, "nearestLevel").toUpper();
        const QString signal = rowSignal(json);
        // A signal that is none of the three known words, an empty one included, gets the general
        // readout. The raw signal is still passed on below for the drawing.
        if (signal == QLatin1String("breakout"))
            readout(caption, QStringLiteral("trending-up"), QStringLiteral("Breaking above resistance"),
                QStringLiteral("price > R1"), QStringLiteral("gain"), QStringLiteral("pivot-breakout"));
        else if (signal == QLatin1String("breakdown"))
            readout(caption, QStringLiteral("trending-down"), QStringLiteral("Breaking below support"),
                QStringLiteral("price < S1"), QStringLiteral("loss"), QStringLiteral("pivot-breakdown"));
        else if (signal == QLatin1String("near"))
            readout(caption, QStringLiteral("target"), QStringLiteral("Resting on a pivot level"),
                QStringLiteral("within ") + fractionPct(query.proximity), QStringLiteral("brand"),
                QStringLiteral("pivot-near"));
        else
            readout(caption, QStringLiteral("crosshair"), QStringLiteral("All pivot levels"),
                QStringLiteral("R4–S4 around price"), QStringLiteral("brand"), QStringLiteral("pivot-all"));
        view.insert(QStringLiteral("painter"), QStringLiteral("pivotPreview"));
        view.insert(QStringLiteral("signal"), signal);
        break;
    }
    case MarketScannerKind::capitalization: {
        const QString tier = jsonText(json, "tier");
        readout(compactMoney(asDouble(json.value(QLatin1String("marketCap"))).value_or(0)), QStringLiteral("layers-3"),
            tierLabel(tier) + QStringLiteral(" company"), QStringLiteral("1 Cr = Rs 1,00,00,000"), tierTone(tier),
            QStringLiteral("cap-row-") + tier);
        QVariantList counts;
        // Discovery may not be loaded yet. "counts" is then an empty list, but the key is still
        // inserted.
        if (discovery) {
            for (const auto &[name, count] : discovery->tierSummary())
                counts.append(QVariantMap {{QStringLiteral("tier"), name}, {QStringLiteral("count"), count}});
        }
        view.insert(QStringLiteral("painter"), QStringLiteral("tierBar"));
        view.insert(QStringLiteral("counts"), counts);
        view.insert(QStringLiteral("highlighted"), QVariantList {tier});
        break;
    }
    case MarketScannerKind::fibonacci: {
        const QString trend = jsonText(json, "trend");
        const bool up = trend == QLatin1String("up");
        readout(QStringLiteral("near ") + jsonText(json, "nearestLevelLabel"),
            up ? QStringLiteral("trending-up") : QStringLiteral("trending-down"),
            up ? QStringLiteral("Bouncing in an uptrend") : QStringLiteral("Pulling back in a downtrend"),
            fixedPct(row.distancePct(), 2) + QStringLiteral(" away"),
            up ? QStringLiteral("gain") : QStringLiteral("loss"), QStringLiteral("fib-row-") + trend);
        QVariantList levels;
        if (discovery) {
            // The levels depend on the query's mode, so retracement and extension previews can
            // draw different sets. Without discovery the list stays empty.
            for (const double level : discovery->fibonacciLevels(query.mode))
                levels.append(level);
        }
        view.insert(QStringLiteral("painter"), QStringLiteral("fibPreview"));
        view.insert(QStringLiteral("mode"), query.mode);
        view.insert(QStringLiteral("levels"), levels);
        // A missing nearest level is passed as -1, so the list holds exactly one number in either
        // case.
        view.insert(QStringLiteral("highlighted"),
            QVariantList {asDouble(json.value(QLatin1String("nearestLevel"))).value_or(-1)});
        break;
    }
    case MarketScannerKind::supportResistance: {
        // An anchored level is captioned by its anchor type, any other by its touch count, where a
        // missing count reads "0 touches".
        const QString caption = jsonText(json, "origin") == QLatin1String("anchor")
            ? anchorLabel(jsonText(json, "anchorType"))
            : QString::number(asInt(json.value(QLatin1String("touches"))).value_or(0)) + QStringLiteral(" touches");
        const QString side = jsonText(json, "kind");
        if (side == QLatin1String("support"))
            readout(caption, QStringLiteral("arrow-down-to-line"), QStringLiteral("Holding above support"),
                QStringLiteral("floor that held"), QStringLiteral("gain"), QStringLiteral("sr-support"));
        else if (side == QLatin1String("resistance"))
            readout(caption, QStringLiteral("arrow-up-to-line"), QStringLiteral("Capped under resistance"),
                QStringLiteral("ceiling that held"), QStringLiteral("loss"), QStringLiteral("sr-resistance"));
        else
            readout(caption, QStringLiteral("arrows-from-axis-dashed-horizontal"),
                QStringLiteral("Support & resistance band"), QStringLiteral("levels around price"),
                QStringLiteral("brand"), QStringLiteral("sr-both"));
        view.insert(QStringLiteral("painter"), QStringLiteral("srPreview"));
        // The side is passed on as received, even when the readout above fell back to the band
        // wording.
        view.insert(QStringLiteral("srKind"), side);
        view.insert(QStringLiteral("proximity"), query.proximity);
        break;
    }
    }
    return view;
}

// The kind comes from the input and the row is passed separately, so the caller must pair a row
// with the kind of scan it came from; the builders do not check this.
QVariantMap deskWhy(const DeskWhyInput &input, const MarketScannerRow &row)
{
    switch (input.kind) {
    case MarketScannerKind::pivot: return pivotWhy(input, row);
    case MarketScannerKind::fibonacci: return fibWhy(input, row);
    case MarketScannerKind::capitalization: return capWhy(input, row);
    case MarketScannerKind::supportResistance: return srWhy(input, row);
    }
    return {};
}

} // namespace tessaron::scanviews
