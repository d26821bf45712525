/*
 * Turns a scan row's JSON into table cells, panel sections and chart labels, and describes the
 * table columns of each concept. The SmcDeskKit methods at the end are thin entry points: they
 * decode a concept name or a QVariant row, then hand over to the free functions, which hold the
 * logic. A cell takes two steps, first smcDeskFocus to pick the object that speaks for the row,
 * then a lookup by column id inside that object. The panel skips the focus and walks the row's own
 * lists. Nothing is kept between calls, so each result depends on its arguments alone.
 */
#include "features/smc/smcdeskkit.h"

#include "features/scanner_kit/deskscanformat.h"
#include "features/scanner_kit/mobilescannerkit.h"
#include "features/smc/smckit.h"
#include "features/smc/smcmodels.h"
#include "kits/desk/deskformat.h"
#include "market/utils/jsonreaders.h"

#include <QJsonArray>
#include <QJsonValue>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

std::optional<double> smcDeskNumber(const QJsonObject &object, const QString &key)
{
    return asDouble(object.value(key));
}

QString smcDeskText(const QJsonObject &object, const QString &key)
{
    return asString(object.value(key));
}

// Changes the first character only and leaves the rest as it came, so "bullish" becomes "Bullish"
// and capitals further on survive.
QString smcDeskCapitalised(const QString &text)
{
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

// Adds the sign without scaling, so the value must already be a percentage: 0.456 with two
// decimals gives "0.46%". Fractions have to be multiplied by 100 first, as the wick figures are.
QString smcDeskDecimals(double value, int decimals)
{
    return QString::number(value, 'f', decimals) + QLatin1Char('%');
}

// The nearer of two objects by the size of their distance, the first on a
// tie; without distances, the first unless it is empty.
QJsonObject smcDeskNearer(const QJsonObject &first, const QJsonObject &second)
{
    const std::optional<double> a = smcDeskNumber(first, QStringLiteral("distancePct"));
    const std::optional<double> b = smcDeskNumber(second, QStringLiteral("distancePct"));
    // The sign only tells the side of the price, so sizes are compared: -1.2 against 0.8 picks the
    // second, although -1.2 is the smaller number. A first object with a distance also beats a
    // second one without.
    if (a && (!b || std::fabs(*a) <= std::fabs(*b)))
        return first;
    if (b)
        return second;
    return first.isEmpty() ? second : first;
}

QJsonObject smcDeskSided(
    const QJsonObject &row, const QString &bucket, const char *bullish, const char *bearish, const char *list)
{
    // Only a bearish class selects the bearish field; every other side reads the bullish one.
    const bool bearishSide = smcBucketSide(bucket) == SmcBucketSide::bearish;
    const QJsonObject chosen = asMap(row.value(QLatin1String(bearishSide ? bearish : bullish)));
    // When the chosen side has no nearest object, the first entry of the full list stands in,
    // whichever side that entry is on. The opposite side's nearest field is not tried.
    return chosen.isEmpty() ? smcDeskFirstOf(row, QLatin1String(list)) : chosen;
}

// The objects of the list under `key`; anything else in it is skipped.
QList<QJsonObject> smcDeskObjects(const QJsonObject &row, const QString &key)
{
    QList<QJsonObject> objects;
    // A missing key or a value that is not an array gives no iterations, because toArray() then
    // returns an empty array.
    for (const QJsonValue item : row.value(key).toArray()) {
        if (item.isObject())
            objects.append(item.toObject());
    }
    return objects;
}

// All three keys are present in the map even when there is no tone, which is then an empty string,
// so readers need not test for a missing key.
QVariantMap smcDeskFact(const QString &label, const QString &value, const QString &tone = {})
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}, {QStringLiteral("tone"), tone}};
}

// Builds a column of set width. A flexible column has no width and is written out by hand, as the
// stock column is.
SmcDeskColumn smcDeskFixed(const char *id, const char *label, double width, int priority, const char *tooltip = "")
{
    return {QLatin1String(id), QLatin1String(label), width, priority, QLatin1String(tooltip)};
}

// An unknown name falls back to structure, so a misspelt concept shows the structure columns and
// title instead of failing.
SmcConcept smcDeskConcept(const QString &name)
{
    return smcConceptFromName(name).value_or(SmcConcept::structure);
}

} // namespace

QString smcDeskSignTone(std::optional<double> value)
{
    // NaN needs its own test: it compares false with everything, so without it the line below
    // would report a loss.
    if (!value || std::isnan(*value) || *value == 0)
        return QStringLiteral("neutral");
    return *value > 0 ? QStringLiteral("gain") : QStringLiteral("loss");
}

QJsonObject smcDeskFirstOf(const QJsonObject &row, const QString &key)
{
    const QList<QJsonObject> objects = smcDeskObjects(row, key);
    return objects.isEmpty() ? QJsonObject() : objects.first();
}

QJsonObject smcDeskFocus(SmcConcept kind, const QJsonObject &row, const QString &bucket)
{
    // No default case, so a compiler with switch warnings on can point out a concept added to the
    // enum but not handled here. The return after the switch serves only values outside the enum.
    switch (kind) {
    case SmcConcept::structure: return row;
    // The class key plays no part here: the closer pool wins, whichever side it is on.
    case SmcConcept::liquidity:
        return smcDeskNearer(
            asMap(row.value(QStringLiteral("nearestBuy"))), asMap(row.value(QStringLiteral("nearestSell"))));
    // The field names go in the order bullish, bearish, list. All are plain C strings, so a
    // swapped pair would compile and quietly show the wrong side. For gaps the bullish one lies
    // below the price, for zones it is demand.
    case SmcConcept::orderBlocks: return smcDeskSided(row, bucket, "nearestBullish", "nearestBearish", "orderBlocks");
    case SmcConcept::fvg: return smcDeskSided(row, bucket, "nearestUnfilledBelow", "nearestUnfilledAbove", "fvgs");
    case SmcConcept::zones: return smcDeskSided(row, bucket, "nearestDemand", "nearestSupply", "zones");
    case SmcConcept::falseBreakout:
    case SmcConcept::sweep: return asMap(row.value(QStringLiteral("latest")));
    }
    return {};
}

QString smcDeskBand(const QJsonObject &record)
{
    const std::optional<double> low = smcDeskNumber(record, QStringLiteral("low"));
    const std::optional<double> high = smcDeskNumber(record, QStringLiteral("high"));
    // With both ends missing, one placeholder is shown for the whole band. With a single end
    // missing, only that end is replaced, as in "- to 1,020".
    if (!low && !high)
        return DeskFormat::placeholder;
    const auto end = [](std::optional<double> value) {
        if (!value)
            return DeskFormat::placeholder;
        // The threshold is tested for each end separately, so a band that straddles 1,000 mixes
        // both formats.
        return *value >= 1000 ? DeskFormat::whole(value) : DeskFormat::price(value);
    };
    return end(low) + QStringLiteral(" to ") + end(high);
}

QString smcDeskPct0(std::optional<double> value)
{
    return value && std::isfinite(*value) ? smcDeskDecimals(*value, 0) : DeskFormat::placeholder;
}

QString smcDeskInt(std::optional<double> value)
{
    // Truncation goes towards zero, so 4.9 gives "4". The finite test must come before the cast,
    // since converting infinity or NaN to an integer is undefined.
    return value && std::isfinite(*value) ? QString::number(qint64(std::trunc(*value))) : DeskFormat::placeholder;
}

QList<SmcDeskColumn> smcDeskColumns(SmcConcept kind)
{
    static const char *const aboveTip = "Plus means it sits above price";
    // The stock column is the only flexible one in every concept's table; the other columns have
    // set widths. The ids are what smcDeskCell matches on, so an id changed here must change there
    // too.
    QList<SmcDeskColumn> columns {
        {QStringLiteral("stock"), QStringLiteral("Stock"), std::nullopt, 0, {}},
        smcDeskFixed("ltp", "LTP", 92, 0),
        smcDeskFixed("change", "Change", 92, 2),
        smcDeskFixed("signal", "Signal", 108, 0),
    };
    switch (kind) {
    case SmcConcept::structure:
        // A column whose id ends in Gap is an empty 16-wide spacer. It carries the same priority
        // as the column after it, here 3 for both trendGap and trend, so that fitting ranks the
        // spacer with its column.
        columns << smcDeskFixed("brokenLevel", "Broken level", 104, 1) << smcDeskFixed("distance", "Distance", 90, 1)
                << smcDeskFixed("days", "Days", 90, 2) << smcDeskFixed("trendGap", "", 16, 3)
                << smcDeskFixed("trend", "Trend", 90, 3);
        break;
    case SmcConcept::liquidity:
        columns << smcDeskFixed("pool", "Nearest pool", 108, 1) << smcDeskFixed("distance", "Distance", 90, 1, aboveTip)
                << smcDeskFixed("touches", "Touches", 80, 2);
        break;
    case SmcConcept::orderBlocks:
        columns << smcDeskFixed("band", "Block", 130, 1) << smcDeskFixed("distance", "Distance", 90, 1, aboveTip)
                << smcDeskFixed("impulse", "Impulse", 84, 2);
        break;
    case SmcConcept::fvg:
        columns << smcDeskFixed("band", "Gap", 130, 1) << smcDeskFixed("distance", "Distance", 90, 1, aboveTip)
                << smcDeskFixed("filled", "Filled", 80, 2);
        break;
    case SmcConcept::zones:
        columns << smcDeskFixed("band", "Zone", 130, 1) << smcDeskFixed("distance", "Distance", 90, 1, aboveTip)
                << smcDeskFixed("patternGap", "", 16, 2) << smcDeskFixed("pattern", "Pattern", 140, 2);
        break;
    case SmcConcept::falseBreakout:
        columns << smcDeskFixed("level", "Level", 96, 1) << smcDeskFixed("pierce", "Pierce", 80, 1)
                << smcDeskFixed("days", "Days", 84, 2);
        break;
    case SmcConcept::sweep:
        columns << smcDeskFixed("level", "Level", 96, 1) << smcDeskFixed("wick", "Wick", 72, 1)
                << smcDeskFixed("pierce", "Pierce", 80, 3) << smcDeskFixed("days", "Days", 84, 2);
        break;
    }
    columns << smcDeskFixed("sectorGap", "", 16, 4) << smcDeskFixed("sector", "Sector", 130, 4);
    return columns;
}

QStringList smcDeskFittedColumns(SmcConcept kind, double width)
{
    const QList<SmcDeskColumn> columns = smcDeskColumns(kind);
    QList<DeskFitColumn> fit;
    // The fit list is built in step with the columns, because deskFitColumns answers with
    // positions and these are used below to index the columns. Skipping or reordering an entry
    // here would return the wrong ids.
    for (const SmcDeskColumn &column : columns)
        fit.append({column.width, column.priority});
    QStringList ids;
    for (int i : deskFitColumns(width, fit, smcDeskMinFlexWidth))
        ids.append(columns[i].id);
    return ids;
}

SmcDeskCell smcDeskCell(SmcConcept kind, const QString &columnId, const QJsonObject &row, const QString &bucket)
{
    // Every branch below reads the focus object and not the row, so all cells of a row describe
    // the same item. For structure the two are the same object.
    const QJsonObject focus = smcDeskFocus(kind, row, bucket);
    // The number is the sort key and the text is only for show; sorted as text, "1,020" would come
    // before "950.50". A missing number leaves the key invalid.
    const auto numberCell = [](std::optional<double> value, const QString &text, const QString &tone = {}) {
        return SmcDeskCell {value ? QVariant(*value) : QVariant(), text, tone};
    };
    const auto textCell = [](const QString &text) {
        return SmcDeskCell {
            text.isEmpty() ? QVariant() : QVariant(text), text.isEmpty() ? DeskFormat::placeholder : text, {}};
    };
    // Day and touch counts sort by the number on display: 4.2 and 4.9 both show "4" and so count
    // as equal.
    const auto whole
        = [](std::optional<double> value) { return value ? std::optional<double>(std::trunc(*value)) : std::nullopt; };
    if (columnId == QLatin1String("brokenLevel") || columnId == QLatin1String("pool")
        || columnId == QLatin1String("level")) {
        // Structure rows name their price field "brokenLevel"; the pool and level columns both
        // read "level".
        const std::optional<double> level
            = smcDeskNumber(focus, QLatin1String(columnId == QLatin1String("brokenLevel") ? "brokenLevel" : "level"));
        return numberCell(level, deskPriceC(level));
    }
    if (columnId == QLatin1String("distance")) {
        const std::optional<double> distance = smcDeskNumber(focus, QStringLiteral("distancePct"));
        return numberCell(distance, deskPct1(distance), smcDeskSignTone(distance));
    }
    if (columnId == QLatin1String("days")) {
        // The age of a break sits under a different field from the age of an event, so the concept
        // decides which one is read.
        const std::optional<double> days
            = smcDeskNumber(focus, QLatin1String(kind == SmcConcept::structure ? "barsSinceBreak" : "barsAgo"));
        return numberCell(whole(days), smcDeskInt(days));
    }
    if (columnId == QLatin1String("touches")) {
        const std::optional<double> touches = smcDeskNumber(focus, QStringLiteral("touches"));
        return numberCell(whole(touches), smcDeskInt(touches));
    }
    if (columnId == QLatin1String("trend"))
        return textCell(smcDeskCapitalised(smcDeskText(focus, QStringLiteral("trend"))));
    if (columnId == QLatin1String("pattern"))
        return textCell(smcDeskText(focus, QStringLiteral("pattern")));
    if (columnId == QLatin1String("band"))
        return numberCell(smcDeskNumber(focus, QStringLiteral("low")), smcDeskBand(focus));
    if (columnId == QLatin1String("impulse") || columnId == QLatin1String("filled")) {
        const std::optional<double> value
            = smcDeskNumber(focus, QLatin1String(columnId == QLatin1String("impulse") ? "impulsePct" : "fillPct"));
        return numberCell(value, smcDeskPct0(value));
    }
    if (columnId == QLatin1String("pierce")) {
        const std::optional<double> pierce = smcDeskNumber(focus, QStringLiteral("piercePct"));
        return numberCell(pierce, pierce ? smcDeskDecimals(*pierce, 2) : DeskFormat::placeholder);
    }
    if (columnId == QLatin1String("wick")) {
        const std::optional<double> wick = smcDeskNumber(focus, QStringLiteral("wickFrac"));
        // The field is a fraction of the bar, so 0.62 becomes 62, and both the sort key and the
        // text "62%" use the percentage.
        const std::optional<double> percent = wick ? std::optional<double>(*wick * 100) : std::nullopt;
        return numberCell(percent, smcDeskPct0(percent));
    }
    // Ids not handled above end here with an invalid key and empty text, not the placeholder. That
    // covers the stock, LTP, change, signal and sector columns and the spacers.
    return {};
}

QString smcDeskCountPhrase(SmcConcept kind)
{
    switch (kind) {
    case SmcConcept::structure: return QStringLiteral("broke their structure");
    case SmcConcept::liquidity: return QStringLiteral("near a liquidity pool");
    case SmcConcept::orderBlocks: return QStringLiteral("near an order block");
    case SmcConcept::fvg: return QStringLiteral("near a fair value gap");
    case SmcConcept::zones: return QStringLiteral("near a supply or demand zone");
    case SmcConcept::falseBreakout: return QStringLiteral("with a false breakout");
    case SmcConcept::sweep: return QStringLiteral("with a liquidity sweep");
    }
    return {};
}

QString smcDeskResultTitle(SmcConcept kind, int count)
{
    // Only a count of exactly 1 takes the singular, so an empty result reads "0 stocks near an
    // order block". The space before the phrase comes from these literals, so the phrases must not
    // start with one.
    return QString::number(count) + (count == 1 ? QStringLiteral(" stock ") : QStringLiteral(" stocks "))
        + smcDeskCountPhrase(kind);
}

QStringList smcDeskBiasValues(const QStringList &biases)
{
    QStringList values {QString()};
    // The loop runs over the fixed pair and not the input, which settles the order and drops
    // duplicates and unknown values: bearish, neutral, bullish, bearish gives "", "bullish",
    // "bearish".
    for (const char *bias : {"bullish", "bearish"}) {
        if (biases.contains(QLatin1String(bias)))
            values.append(QLatin1String(bias));
    }
    return values;
}

QString smcDeskSortLabel(const QString &key, const QString &label)
{
    return key == QLatin1String("ltp") ? QStringLiteral("LTP") : label;
}

QVariantList smcDeskStructureFacts(const QJsonObject &row)
{
    const QString trend = smcDeskCapitalised(smcDeskText(row, QStringLiteral("trend")));
    const std::optional<double> distance = smcDeskNumber(row, QStringLiteral("distancePct"));
    return {
        smcDeskFact(QStringLiteral("Trend"), trend.isEmpty() ? DeskFormat::placeholder : trend),
        smcDeskFact(QStringLiteral("Broken level"), deskPriceC(smcDeskNumber(row, QStringLiteral("brokenLevel")))),
        smcDeskFact(QStringLiteral("Distance"), deskPct1(distance), smcDeskSignTone(distance)),
        smcDeskFact(QStringLiteral("Days since"), smcDeskInt(smcDeskNumber(row, QStringLiteral("barsSinceBreak")))),
        smcDeskFact(QStringLiteral("Last swing high"), deskPriceC(smcDeskNumber(row, QStringLiteral("lastSwingHigh"))),
            QStringLiteral("gain")),
        smcDeskFact(QStringLiteral("Last swing low"), deskPriceC(smcDeskNumber(row, QStringLiteral("lastSwingLow"))),
            QStringLiteral("loss")),
    };
}

QVariantList smcDeskLevels(const QJsonObject &row, const QString &key, bool pool)
{
    QList<QJsonObject> levels = smcDeskObjects(row, key);
    // A level without a distance is given 1e9, which puts it behind the measured ones: 2.0, -0.5,
    // none, 1.1 sorts to -0.5, 1.1, 2.0, none.
    const auto nearness = [](const QJsonObject &level) {
        const std::optional<double> distance = smcDeskNumber(level, QStringLiteral("distancePct"));
        return distance ? std::fabs(*distance) : 1e9;
    };
    // The stable sort keeps equally near levels in the order of the reply, so the list does not
    // shuffle between calls.
    std::stable_sort(levels.begin(), levels.end(),
        [&](const QJsonObject &a, const QJsonObject &b) { return nearness(a) < nearness(b); });
    QVariantList shown;
    // The cut to six has to follow the sort; taken earlier, it would keep the first six of the
    // reply and not the nearest.
    for (const QJsonObject &level : levels.mid(0, 6)) {
        const double distance = smcDeskNumber(level, QStringLiteral("distancePct")).value_or(0);
        const QString side = smcDeskText(level, QStringLiteral("side"));
        // A buy-side pool counts as above whatever the sign of its distance, so one at -0.2 is
        // still above. Other levels, sell-side pools included, go by the sign alone.
        const bool above = distance >= 0 || (pool && side == QLatin1String("buy"));
        QString caption;
        bool used = false;
        if (pool) {
            QStringList parts;
            if (!side.isEmpty())
                parts << (side == QLatin1String("buy") ? QStringLiteral("Buy-side") : QStringLiteral("Sell-side"));
            const QJsonValue touches = level.value(QStringLiteral("touches"));
            if (touches.isDouble())
                parts << formatNumber(touches.toDouble()) + QStringLiteral(" touches");
            caption = parts.join(QStringLiteral(", "));
            const QJsonValue unswept = level.value(QStringLiteral("unswept"));
            // Only an explicit false, as a boolean or as text, marks a pool used. A missing field
            // leaves it unused.
            used = unswept == QJsonValue(false) || unswept == QJsonValue(QStringLiteral("false"));
        } else {
            // The first non-empty field wins, so a pattern name takes precedence over kind, and
            // kind over type.
            for (const char *field : {"pattern", "kind", "type"}) {
                caption = smcDeskText(level, QLatin1String(field));
                if (!caption.isEmpty())
                    break;
            }
            // Only the value true: a text "true" does not mark a level used.
            used = level.value(QStringLiteral("mitigated")) == QJsonValue(true)
                || level.value(QStringLiteral("filled")) == QJsonValue(true)
                || level.value(QStringLiteral("tested")) == QJsonValue(true);
        }
        shown.append(QVariantMap {
            {QStringLiteral("value"),
                pool ? DeskFormat::price(smcDeskNumber(level, QStringLiteral("level"))) : smcDeskBand(level)},
            {QStringLiteral("caption"), deskSentence(smcDeskCapitalised(caption))},
            {QStringLiteral("used"), used},
            {QStringLiteral("above"), above},
            {QStringLiteral("pct"), deskPct1(distance)},
            {QStringLiteral("tone"), above ? QStringLiteral("loss") : QStringLiteral("gain")},
        });
    }
    return shown;
}

QVariantList smcDeskEvents(const QJsonObject &row, const QString &key, bool sweeps)
{
    QVariantList events;
    for (const QJsonObject &event : smcDeskObjects(row, key).mid(0, 4)) {
        // Any kind other than "bullish", a missing one included, is treated as bearish.
        const bool bullish = smcDeskText(event, QStringLiteral("kind")) == QLatin1String("bullish");
        // A failed breakdown catches the sellers, so the bullish event is the bear trap and the
        // bearish one the bull trap. For sweeps, the bullish event is the one that ran a low.
        const char *label = sweeps ? (bullish ? "Low swept" : "High swept") : (bullish ? "Bear trap" : "Bull trap");
        QVariantList facts {
            smcDeskFact(QLatin1String(label), deskPriceC(smcDeskNumber(event, QStringLiteral("level"))),
                bullish ? QStringLiteral("gain") : QStringLiteral("loss")),
            smcDeskFact(QStringLiteral("Pierce"),
                smcDeskDecimals(smcDeskNumber(event, QStringLiteral("piercePct")).value_or(0), 2)),
        };
        if (sweeps) {
            facts << smcDeskFact(QStringLiteral("Wick"),
                smcDeskDecimals(smcDeskNumber(event, QStringLiteral("wickFrac")).value_or(0) * 100, 0));
        } else {
            facts << smcDeskFact(QStringLiteral("Reclaimed"),
                smcDeskInt(smcDeskNumber(event, QStringLiteral("reclaimBars"))) + QLatin1Char('d'));
        }
        facts << smcDeskFact(QStringLiteral("Days ago"), smcDeskInt(smcDeskNumber(event, QStringLiteral("barsAgo"))));
        // The QVariant wrapper keeps the facts together as one nested entry. Without it, the
        // append overload for lists would add each fact separately and the borders between events
        // would be lost.
        events.append(QVariant(facts));
    }
    return events;
}

QVariantMap smcDeskBody(SmcConcept kind, const QJsonObject &row)
{
    // The section kind tells the panel how to read the items: "facts" is a flat list of facts,
    // "levels" a list of level maps, and "events" a list of fact lists. Kind and builder must
    // therefore change together.
    const auto section = [](const char *sectionKind, const char *title, QVariantList items) {
        return QVariantMap {{QStringLiteral("kind"), QLatin1String(sectionKind)},
            {QStringLiteral("title"), QLatin1String(title)}, {QStringLiteral("items"), items}};
    };
    switch (kind) {
    case SmcConcept::structure: return section("facts", "", smcDeskStructureFacts(row));
    case SmcConcept::liquidity:
        return section("levels", "Liquidity pools", smcDeskLevels(row, QStringLiteral("pools"), true));
    case SmcConcept::orderBlocks:
        return section("levels", "Order blocks", smcDeskLevels(row, QStringLiteral("orderBlocks"), false));
    case SmcConcept::fvg:
        return section("levels", "Fair value gaps", smcDeskLevels(row, QStringLiteral("fvgs"), false));
    case SmcConcept::zones: return section("levels", "Zones", smcDeskLevels(row, QStringLiteral("zones"), false));
    case SmcConcept::falseBreakout:
        return section("events", "Traps", smcDeskEvents(row, QStringLiteral("traps"), false));
    case SmcConcept::sweep: return section("events", "Sweeps", smcDeskEvents(row, QStringLiteral("sweeps"), true));
    }
    return {};
}

QString smcDeskOverlayLabel(const QString &label, const QString &bucket, const QString &bucketLabel)
{
    if (label.isEmpty())
        return label;
    // The empty test matters because every string starts with the empty string; without it, a row
    // with no class would get the class label put before each of its labels. The text after the
    // key is kept: key "ab" and label "ab 950" leave " 950" behind the class label.
    if (!bucket.isEmpty() && label.startsWith(bucket))
        return deskSentence(bucketLabel) + label.mid(bucket.size());
    return deskSentence(smcDeskCapitalised(label));
}

SmcChartOverlay smcDeskOverlay(const SmcRow &row)
{
    SmcChartOverlay overlay = buildSmcOverlay(row);
    const QString bucketLabel = smcBucketLabel(row.kind, row.bucket);
    // The lines and zones are edited by reference in the local overlay, and only their labels
    // change.
    for (SmcChartLine &line : overlay.lines)
        line.label = smcDeskOverlayLabel(line.label, row.bucket, bucketLabel);
    for (SmcChartZone &zone : overlay.zones)
        zone.label = smcDeskOverlayLabel(zone.label, row.bucket, bucketLabel);
    return overlay;
}

QString smcDeskCaptionTip(SmcConcept kind, const QString &bucket)
{
    for (const SmcBucket &entry : smcBuckets(kind)) {
        if (entry.key == bucket) {
            // The copy is needed because replace() edits in place and the concept's bucket table
            // is const.
            QString caption = entry.caption;
            return plainCopy(caption.replace(QStringLiteral(" \u00B7 "), QStringLiteral(": ")));
        }
    }
    return {};
}

QVariantList SmcDeskKit::columns(const QString &name)
{
    QVariantList list;
    for (const SmcDeskColumn &column : smcDeskColumns(smcDeskConcept(name))) {
        list.append(QVariantMap {{QStringLiteral("id"), column.id}, {QStringLiteral("label"), column.label},
            {QStringLiteral("width"), column.width.value_or(-1)}, {QStringLiteral("priority"), column.priority},
            {QStringLiteral("tooltip"), column.tooltip}});
    }
    return list;
}

QVariantMap SmcDeskKit::cell(const QString &columnId, const QVariant &row)
{
    // The concept comes from the decoded row itself, so QML passes no concept name for a cell.
    const SmcRow read = smcRowFromVariant(row);
    const SmcDeskCell cell = smcDeskCell(read.kind, columnId, read.raw, read.bucket);
    return {{QStringLiteral("sortKey"), cell.sortKey}, {QStringLiteral("text"), cell.text},
        {QStringLiteral("tone"), cell.tone}};
}

QString SmcDeskKit::resultTitle(const QString &name, int count)
{
    return smcDeskResultTitle(smcDeskConcept(name), count);
}

QVariantMap SmcDeskKit::body(const QVariant &row)
{
    const SmcRow read = smcRowFromVariant(row);
    return smcDeskBody(read.kind, read.raw);
}

QVariant SmcDeskKit::overlay(const QVariant &row)
{
    return QVariant::fromValue(smcDeskOverlay(smcRowFromVariant(row)));
}

QString SmcDeskKit::captionTip(const QVariant &row)
{
    const SmcRow read = smcRowFromVariant(row);
    return smcDeskCaptionTip(read.kind, read.bucket);
}

QString SmcDeskKit::sentence(const QString &text)
{
    // Capitalising runs first, so deskSentence receives text that already starts with a capital.
    return deskSentence(smcDeskCapitalised(text));
}

} // namespace tessaron

#include "moc_smcdeskkit.cpp"
