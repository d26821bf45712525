/*
 * Reads the optional sections of the signal document and turns them into display labels, tones,
 * price levels and dated rows. The text, date and number helpers come first and depend only on
 * their arguments. The list builders deskNearLevels, deskChartLevels and deskSignalRows then call
 * them for the sections that are present; a missing section just adds nothing. Near levels and
 * signal rows are sorted stably, so the order in which sections are collected settles ties. No
 * state is kept between calls except constant tables and compiled patterns.
 */
#include "features/stock_detail/techreading.h"

#include "features/dow_theory/dowsignals.h"
#include "market/models/stocksignals.h"
#include "market/utils/jsonreaders.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tessaron {
namespace technicals {

namespace {

QString techLowered(const QString &text)
{
    return text.trimmed().toLower();
}

// The price a Dow row refers to: the projected line for trendlines, the
// broken edge for ranges, the level for the others.
double techDowPrice(DowKind kind, const DowSignal &row)
{
    switch (kind) {
    case DowKind::trendline: return row.projected();
    case DowKind::range: return row.brokenEdge();
    default: return row.level();
    }
}

QString techDowSource(DowKind kind)
{
    switch (kind) {
    case DowKind::level: return QStringLiteral("Level");
    case DowKind::swing: return QStringLiteral("Swing");
    case DowKind::trendline: return QStringLiteral("Trendline");
    case DowKind::range: return QStringLiteral("Range");
    }
    // Reached only by a kind without a case above, which then gets an empty source.
    return {};
}

// An absent, zero, negative or NaN price becomes nullopt (NaN fails the > 0 test), so a row shows
// a real price or none.
std::optional<double> techPositive(std::optional<double> value)
{
    return value && *value > 0 ? value : std::nullopt;
}

} // namespace

// The camel split has to run before toLower(), because it finds word borders by their case.
// Underscores become spaces before runs of spaces are collapsed: "near__swingHigh" goes to
// "near__swing High", then "near swing High", then "Near swing high". Only a small letter followed
// by a capital is split, so "nearEMA" gives "Near ema".
QString deskSentence(const QString &text)
{
    static const QRegularExpression camel(QStringLiteral("([a-z])([A-Z])"));
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QString result = text;
    result.replace(camel, QStringLiteral("\\1 \\2"));
    result.replace(QLatin1Char('_'), QLatin1Char(' '));
    result = result.replace(spaces, QStringLiteral(" ")).trimmed().toLower();
    // Empty or blank input stays empty; at(0) needs at least one character.
    if (!result.isEmpty())
        result[0] = result.at(0).toUpper();
    return result;
}

// The stems match anywhere, so "strong_bullish" and "Accumulation" both count. "up" and "down"
// must be the whole text, since as a substring "up" would also hit "support". The up test runs
// first and wins when a text holds both directions.
DeskTone deskToneOf(const QString &text)
{
    const QString word = techLowered(text);
    if (word.contains(u"bull") || word.contains(u"accum") || word == u"up")
        return DeskTone::up;
    if (word.contains(u"bear") || word.contains(u"distrib") || word == u"down")
        return DeskTone::down;
    return DeskTone::neutral;
}

// The ready-made label wins over the raw bias key; both go through deskSentence, so either may
// arrive in camel or snake case.
QString deskVerdictLabel(const TechnicalSummary &summary)
{
    if (!summary.biasLabel().isEmpty())
        return deskSentence(summary.biasLabel());
    if (!summary.bias().isEmpty())
        return deskSentence(summary.bias());
    return QStringLiteral("Neutral");
}

// The score counts only when there is no bias text. It then reads 58 and more as up, 43 to 57 as
// caution, and 42 or less as down. A bias without a direction also becomes caution, so this
// function never returns neutral.
DeskTone deskVerdictTone(const TechnicalSummary &summary)
{
    if (!summary.bias().isEmpty()) {
        const DeskTone tone = deskToneOf(summary.bias());
        return tone == DeskTone::neutral ? DeskTone::caution : tone;
    }
    const qint64 score = summary.score();
    if (score > 57)
        return DeskTone::up;
    if (score > 42)
        return DeskTone::caution;
    return DeskTone::down;
}

// A live reading without a value is passed over for the daily one, which keeps the panel filled
// while live data is incomplete. isLiveNow() must be asked first, as doc.live() is dereferenced on
// the strength of it.
std::optional<RsiRead> deskRsi(const StockSignals &doc)
{
    if (doc.isLiveNow()) {
        const std::optional<RsiRead> live = doc.live()->rsi();
        if (live && live->value())
            return live;
    }
    return doc.rsi();
}

// percentB decides whether the live reading is usable. The result comes whole from one source, so
// live and daily band values are never mixed.
std::optional<BollingerRead> deskBollinger(const StockSignals &doc)
{
    if (doc.isLiveNow()) {
        const std::optional<BollingerRead> live = doc.live()->bollinger();
        if (live && live->percentB())
            return live;
    }
    return doc.bollinger();
}

// A label from the document wins over the thresholds. Both outer limits are inclusive: 70 is
// overbought and 30 is oversold. Between them 50 is already bullish, while 49.9 is bearish. With
// neither label nor value the zone is empty.
QString deskRsiZone(const RsiRead &rsi)
{
    if (!rsi.zoneLabel().isEmpty())
        return deskSentence(rsi.zoneLabel());
    const std::optional<double> value = rsi.value();
    if (!value)
        return {};
    if (*value >= 70)
        return QStringLiteral("Overbought");
    if (*value <= 30)
        return QStringLiteral("Oversold");
    return *value >= 50 ? QStringLiteral("Bullish zone") : QStringLiteral("Bearish zone");
}

// A missing period leaves its side of the slash blank: no indicator name, fast 9 and no slow
// period give "EMA 9/".
QString deskEmaName(const EmaRead &ema)
{
    const QString indicator = ema.indicator().toUpper();
    const auto period = [](std::optional<qint64> value) { return value ? QString::number(*value) : QString(); };
    return (indicator.isEmpty() ? QStringLiteral("EMA") : indicator) + QLatin1Char(' ') + period(ema.fast())
        + QLatin1Char('/') + period(ema.slow());
}

// A ratio of 0 or less counts as absent, so the volume section then gives way to the pva section,
// and nullopt means neither has a usable figure.
std::optional<double> deskVolumeRatio(const StockSignals &doc)
{
    if (doc.volume() && doc.volume()->ratio() > 0)
        return doc.volume()->ratio();
    if (doc.pva() && doc.pva()->volumeRatio() > 0)
        return doc.pva()->volumeRatio();
    return std::nullopt;
}

std::optional<QDate> deskIso(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // The cut drops a time part such as "T09:15:00Z" without any time-zone shift, so the day is
    // taken as written. An impossible day such as February 30 is invalid and gives nullopt.
    const QDate date = QDate::fromString(trimmed.left(10), QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

// Spaced dashes are replaced before bare ones; the other way round, a spaced em dash would leave a
// blank before its comma. An en dash with spaces reads as " to ", a bare one as a hyphen. The last
// step collapses the double blanks these replacements can leave, but a single tab or line break
// stays, since the pattern needs two characters.
QString deskClean(const QString &text)
{
    static const QRegularExpression spaces(QStringLiteral("\\s{2,}"));
    QString result = text;
    result.replace(QStringLiteral(" \u2014 "), QStringLiteral(", "))
        .replace(QStringLiteral("\u2014"), QStringLiteral(", "))
        .replace(QStringLiteral(" \u2013 "), QStringLiteral(" to "))
        .replace(QStringLiteral("\u2013"), QStringLiteral("-"))
        .replace(QStringLiteral("\u00d7"), QStringLiteral("x"));
    return result.replace(spaces, QStringLiteral(" ")).trimmed();
}

QString deskDowLabel(DowKind kind, const QString &signalKey)
{
    struct Entry {
        std::optional<DowKind> kind;
        const char *key;
        const char *label;
    };
    // The first match wins, and an entry with no kind matches every kind, so entries bound to a
    // kind must stay above the general ones. "breakout" on a level row gives "Broke resistance",
    // but on a range row it falls through to "Breakout".
    static const Entry table[] = {
        {DowKind::level, "breakout", "Broke resistance"},
        {DowKind::level, "breakdown", "Broke support"},
        {DowKind::trendline, "nearResistance", "Near trendline resistance"},
        {DowKind::trendline, "nearSupport", "Near trendline support"},
        {std::nullopt, "nearResistance", "Near resistance"},
        {std::nullopt, "nearSupport", "Near support"},
        {std::nullopt, "brokeSwingHigh", "Broke swing high"},
        {std::nullopt, "brokeSwingLow", "Broke swing low"},
        {std::nullopt, "nearSwingHigh", "Near swing high"},
        {std::nullopt, "nearSwingLow", "Near swing low"},
        {std::nullopt, "breaksResistance", "Trendline breakout"},
        {std::nullopt, "breaksSupport", "Trendline breakdown"},
        {std::nullopt, "breakoutZone", "Range breakout"},
        {std::nullopt, "breakdownZone", "Range breakdown"},
        {std::nullopt, "breakoutLongZone", "Long range breakout"},
        {std::nullopt, "breakdownLongZone", "Long range breakdown"},
        {std::nullopt, "breakout", "Breakout"},
        {std::nullopt, "breakdown", "Breakdown"},
    };
    for (const Entry &entry : table) {
        if ((!entry.kind || *entry.kind == kind) && signalKey == QLatin1String(entry.key))
            return QString::fromLatin1(entry.label);
    }
    // A key not in the table is still readable: "retestHigh" becomes "Retest high".
    return deskSentence(signalKey);
}

// Text that is already a percentage, such as "61.8%", fails the number parse and stays. A plain
// "61.8" is above the limit of 5 and stays too, so it isn't multiplied again.
QString deskFibLabel(const QString &text)
{
    bool ok = false;
    const double ratio = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(ratio) || std::abs(ratio) > 5)
        return text;
    const double percent = ratio * 100;
    // Within 0.05 of a whole percent the decimal is dropped, which also absorbs floating-point
    // residue: 0.5 gives "50%", 0.236 gives "23.6%" and 0.9998 gives "100%".
    const bool whole = std::abs(percent - std::round(percent)) < 0.05;
    return QString::number(whole ? std::round(percent) : percent, 'f', whole ? 0 : 1) + QLatin1Char('%');
}

// Collects candidates from three sections, drops the far ones, sorts by price and then thins the
// crowded ones. Both distances are shares of the last traded price, so without a positive price
// the list is empty; the negated test also rejects NaN.
QList<DeskLevel> deskNearLevels(const StockSignals &doc)
{
    const double ltp = doc.ltp();
    if (!(ltp > 0))
        return {};
    QList<DeskLevel> candidates;
    if (doc.sr()) {
        for (const SrLevel &level : doc.sr()->levels()) {
            if (!(level.price() > 0))
                continue;
            // Only the exact kind "support" is support; any other kind is listed as resistance.
            const bool support = level.kind() == u"support";
            // A missing count reads as 0, and fewer than two touches leave the note empty.
            const qint64 touches = asInt(level.map().value(QStringLiteral("touches"))).value_or(0);
            candidates.append({level.price(), support ? DeskLevelKind::support : DeskLevelKind::resistance,
                support ? QStringLiteral("Support") : QStringLiteral("Resistance"),
                touches >= 2 ? QString::number(touches) + QStringLiteral(" touches") : QString()});
        }
    }
    if (doc.pivot()) {
        for (const auto &[name, price] : doc.pivot()->orderedLevels()) {
            // Pivot prices are checked for type first, so a null or text entry is skipped rather
            // than read as 0.
            if (price.isDouble() && std::isfinite(price.toDouble()) && price.toDouble() > 0)
                candidates.append({price.toDouble(), DeskLevelKind::pivot, name.toUpper(), {}});
        }
    }
    if (doc.fibonacci()) {
        for (const FibLevel &level : doc.fibonacci()->levels()) {
            if (level.price() > 0)
                candidates.append({level.price(), DeskLevelKind::fib,
                    QStringLiteral("Fib ") + deskFibLabel(asString(level.map().value(QStringLiteral("label")))), {}});
        }
    }
    // Compared without dividing, so that a level exactly 12 % away stays.
    candidates.removeIf([ltp](const DeskLevel &level) { return std::abs(level.price - ltp) * 100 > 12 * ltp; });
    // At equal prices the collecting order holds: support and resistance, then pivots, then
    // Fibonacci. The thinning below keeps the first, so a support level outlasts a pivot at the
    // same price.
    std::stable_sort(
        candidates.begin(), candidates.end(), [](const DeskLevel &a, const DeskLevel &b) { return a.price > b.price; });
    QList<DeskLevel> kept;
    for (const DeskLevel &level : std::as_const(candidates)) {
        // Distance is measured to levels already kept, not to the dropped neighbours. With a last
        // price of 1000 the band is 3.5: of 1010, 1007 and 1005, the first stays, 1007 is only 3
        // away and goes, and 1005 stays because it is 5 from 1010.
        const bool crowded = std::any_of(kept.cbegin(), kept.cend(),
            [&](const DeskLevel &other) { return std::abs(level.price - other.price) * 100 < 0.35 * ltp; });
        if (!crowded)
            kept.append(level);
    }
    return kept;
}

QList<DeskChartLevel> deskChartLevels(const StockSignals &doc)
{
    QList<DeskChartLevel> result;
    if (doc.sr()) {
        std::optional<SrLevel> resistance;
        std::optional<SrLevel> support;
        for (const SrLevel &level : doc.sr()->levels()) {
            if (!(level.price() > 0))
                continue;
            // The reference picks the side to update, so one comparison serves both. Distances are
            // compared without sign, and the strict test keeps the earlier level on a tie.
            std::optional<SrLevel> &nearest = level.kind() == u"support" ? support : resistance;
            if (!nearest || std::abs(level.distancePct()) < std::abs(nearest->distancePct()))
                nearest = level;
        }
        if (resistance)
            result.append({resistance->price(), QStringLiteral("R"), DeskTone::down});
        if (support)
            result.append({support->price(), QStringLiteral("S"), DeskTone::up});
    }
    if (doc.fibonacci()) {
        const QString nearest = doc.fibonacci()->nearestLevelLabel();
        for (const FibLevel &level : doc.fibonacci()->levels()) {
            const QString label = asString(level.map().value(QStringLiteral("label")));
            // The raw labels are compared, before deskFibLabel rewrites them. The empty check
            // stops an unnamed nearest level from matching a level that has no label.
            if (!nearest.isEmpty() && label == nearest && level.price() > 0) {
                result.append({level.price(), QStringLiteral("Fib ") + deskFibLabel(label), DeskTone::info});
                break;
            }
        }
    }
    for (const DowKind kind : allDowKinds) {
        for (const DowRow &row : doc.dow(kind)) {
            const DowSignal signal(row);
            const double price = techDowPrice(kind, signal);
            if (dowIsBreakEvent(signal.kind()) && price > 0) {
                result.append({price, QStringLiteral("Broke"), DeskTone::caution});
                // Leaves both loops at the first break with a positive price, in the order of
                // allDowKinds; it need not be the nearest or the latest. Break rows without such a
                // price are passed over.
                return result;
            }
        }
    }
    return result;
}

QList<DeskSignalRow> deskSignalRows(const StockSignals &doc)
{
    const std::optional<QDate> asOf = deskIso(doc.asOfDate());
    // Falls back to the document's as-of date when the section's own date is missing or
    // unreadable. That date may be absent too, and the row is then undated.
    const auto dateOr = [&asOf](const QJsonObject &map, const QString &key) {
        const std::optional<QDate> date = deskIso(asString(map.value(key)));
        return date ? date : asOf;
    };
    QList<DeskSignalRow> rows;
    for (const DowKind kind : allDowKinds) {
        for (const DowRow &row : doc.dow(kind)) {
            const DowSignal signal(row);
            rows.append({dateOr(signal.map(), QStringLiteral("brokeOn")), deskDowLabel(kind, signal.kind()),
                techDowSource(kind), dowIsBullish(signal.kind()) ? DeskTone::up : DeskTone::down,
                techPositive(techDowPrice(kind, signal))});
        }
    }
    // Candles get no fallback date: an unreadable one leaves the row undated, and it sorts to the
    // end.
    for (const CandlestickHit &hit : doc.candlestick()) {
        rows.append({deskIso(hit.date()), deskClean(hit.patternLabel()), QStringLiteral("Candle"),
            deskToneOf(asString(hit.map().value(QStringLiteral("bias")))),
            techPositive(asDouble(hit.map().value(QStringLiteral("close"))))});
    }
    if (const auto &ema = doc.ema(); ema && !ema->cross().isEmpty() && !ema->crossDate().isEmpty()) {
        const bool golden = ema->cross().toLower().contains(u"golden");
        rows.append({deskIso(ema->crossDate()), golden ? QStringLiteral("Golden cross") : QStringLiteral("Death cross"),
            deskEmaName(*ema), golden ? DeskTone::up : DeskTone::down, std::nullopt});
    }
    if (const auto &macd = doc.macd(); macd && !macd->crossover().isEmpty()) {
        const bool bullish = deskToneOf(macd->crossover()) == DeskTone::up;
        rows.append({dateOr(macd->map(), QStringLiteral("date")),
            bullish ? QStringLiteral("Bullish crossover") : QStringLiteral("Bearish crossover"), QStringLiteral("MACD"),
            bullish ? DeskTone::up : DeskTone::down, std::nullopt});
    }
    // This takes the daily reading, not deskRsi(), which may return the live one. The wording
    // prefers the divergence label, but the tone is read from the raw divergence key.
    if (const auto &rsi = doc.rsi(); rsi && rsi->hasDivergence()) {
        rows.append({dateOr(rsi->map(), QStringLiteral("date")),
            deskSentence(rsi->divergenceLabel().isEmpty() ? rsi->divergence() : rsi->divergenceLabel()),
            QStringLiteral("RSI"), deskToneOf(rsi->divergence()), std::nullopt});
    }
    // The price shown is the band that was crossed, not the closing price. If both flags are set,
    // the upper band wins.
    if (const auto &bands = doc.bollinger(); bands && (bands->breakoutUp() || bands->breakoutDown())) {
        const bool up = bands->breakoutUp();
        rows.append({dateOr(bands->map(), QStringLiteral("date")),
            up ? QStringLiteral("Above upper band") : QStringLiteral("Below lower band"), QStringLiteral("Bollinger"),
            up ? DeskTone::up : DeskTone::down, up ? bands->upper() : bands->lower()});
    }
    // The spike is dated by the document as a whole. A ratio of 2.36 reads "Volume spike 2.4x".
    if (const auto &volume = doc.volume(); volume && volume->isSpike() && volume->ratio() > 0) {
        rows.append(
            {asOf, QStringLiteral("Volume spike ") + QString::number(volume->ratio(), 'f', 1) + QLatin1Char('x'),
                QStringLiteral("Volume"), deskToneOf(volume->direction()), std::nullopt});
    }
    // Two undated rows compare as equal, as the sort's strict ordering requires. Rows of the same
    // day keep the order in which they were added, with Dow rows ahead of candles and indicators.
    std::stable_sort(rows.begin(), rows.end(), [](const DeskSignalRow &a, const DeskSignalRow &b) {
        if (a.date && b.date)
            return *a.date > *b.date;
        return a.date.has_value() && !b.date.has_value();
    });
    return rows;
}

} // namespace technicals
} // namespace tessaron
