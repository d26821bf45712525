/*
 * Turns one stock's signals document into the words, tones and figures of the technicals tab. The
 * phrase functions give a sentence, or nothing when their part of the document is absent or
 * unknown, and edgeReads() pairs them with tones and keeps the ones that exist. edgeShareSummary()
 * builds the share text on top of those reads, while edgeSections() decides which blocks the tab
 * has. The functions hold no changing state, so each result depends on the arguments alone. A
 * phrase and its tone are worked out separately and have to test the same cases in the same order.
 */
#include "features/technical_edge/edgewords.h"

#include "core/base/fixeddecimals.h"
#include "core/time/figureformat.h"
#include "features/dow_theory/dowsignals.h"
#include "features/dow_theory/dowwords.h"
#include "market/models/stocksignals.h"
#include "market/repositories/stocksignalsexception.h"

#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <cstdlib>

namespace tessaron {

namespace {

// Fills the place of a Dow figure whose date or zone is missing.
const QString edgeDash = QStringLiteral("—");

QString oneDecimal(double value)
{
    return fixedDecimals(value, 1);
}

// A member of a raw section object as it came: the code untrimmed, the
// number only when it is one.
QJsonObject rawSection(const StockSignals &doc, const QString &key)
{
    // A missing key or a value of another type gives an empty object, so later lookups fall back
    // to their defaults instead of failing.
    return doc.raw().value(key).toObject();
}

std::optional<double> rawNumber(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    // Keeps a missing number apart from a real zero. A number sent as text, such as "12.5", also
    // counts as missing.
    if (!value.isDouble())
        return std::nullopt;
    return value.toDouble();
}

// The first break event over the kinds in their fixed order.
std::optional<std::pair<DowKind, DowSignal>> firstBreak(const StockSignals &doc)
{
    // The order of allDowKinds decides, not the date or the size of the move: a break in an
    // earlier kind hides those in later kinds. Rows that are merely near a level are passed over.
    for (DowKind kind : allDowKinds) {
        for (const DowRow &row : doc.dow(kind)) {
            const DowSignal signal(row);
            if (dowIsBreakEvent(signal.kind()))
                return std::pair {kind, signal};
        }
    }
    return std::nullopt;
}

// The direction changes the wording for a swing only; for the other kinds the caller's "Bullish: "
// or "Bearish: " prefix carries it.
QString breakVerb(DowKind kind, bool bullish)
{
    switch (kind) {
    case DowKind::level: return QStringLiteral("broke a key level");
    case DowKind::swing:
        // A swing breaks upward through its high and downward through its low.
        return bullish ? QStringLiteral("broke its recent swing high") : QStringLiteral("broke its recent swing low");
    case DowKind::trendline: return QStringLiteral("broke its trendline");
    case DowKind::range: return QStringLiteral("broke out of its range");
    }
    return {};
}

// Smallest absolute distance among the levels that `wanted` picks; the
// earlier level keeps a tie.
std::optional<SrLevel> nearestLevel(const QList<SrLevel> &levels, bool support)
{
    std::optional<SrLevel> best;
    for (const SrLevel &level : levels) {
        // The kind splits the levels into two groups, and whatever is not "support" falls on the
        // resistance side. The sign of the distance plays no part.
        if ((level.kind() == QLatin1String("support")) != support)
            continue;
        // Distances of -2.0 and 1.2 pick the second level. The strict comparison is what lets the
        // earlier of two equal distances, such as -1.5 and 1.5, stay.
        if (!best || std::abs(level.distancePct()) < std::abs(best->distancePct()))
            best = level;
    }
    return best;
}

} // namespace

QString edgeRs(double price)
{
    return FigureFormat::amount(price);
}

QString edgeSignedPct(double value)
{
    // Only the plus is added here, zero included; a negative number brings its own minus sign.
    return (value >= 0 ? QStringLiteral("+") : QString()) + fixedDecimals(value, 2) + QLatin1Char('%');
}

QString edgeDateLabel(const QString &day)
{
    return day.isEmpty() ? day : dowDateLabel(day);
}

std::optional<QString> edgeTrendPhrase(const StockSignals &doc)
{
    // Tested on the raw value because rawSection() would turn a missing section into an empty
    // object.
    if (!doc.raw().value(QStringLiteral("trend")).isObject())
        return std::nullopt;
    const QJsonObject trend = rawSection(doc, QStringLiteral("trend"));
    const QString code = trend.value(QStringLiteral("trend")).toString();
    if (code == QLatin1String("uptrend")) {
        QString sentence = QStringLiteral("Uptrend — higher highs & higher lows");
        const std::optional<double> move = rawNumber(trend, QStringLiteral("highMovePct"));
        // The move is an optional extra: a missing, zero or negative one leaves the plain
        // sentence. A highMovePct of 12.34 adds " (+12.3% off the low base)".
        if (move && *move > 0)
            sentence += QStringLiteral(" (+") + oneDecimal(*move) + QStringLiteral("% off the low base)");
        return sentence;
    }
    if (code == QLatin1String("downtrend"))
        return QStringLiteral("Downtrend — lower highs & lower lows");
    if (code == QLatin1String("sideways"))
        return QStringLiteral("Sideways — no clear trend yet");
    return std::nullopt;
}

// Must know the same codes as edgeTrendPhrase(), since edgeReads() joins the two. A missing
// section needs no check of its own: its code comes out empty and ends as neutral, like
// "sideways".
EdgeTone edgeTrendTone(const StockSignals &doc)
{
    const QString code = rawSection(doc, QStringLiteral("trend")).value(QStringLiteral("trend")).toString();
    if (code == QLatin1String("uptrend"))
        return EdgeTone::bullish;
    if (code == QLatin1String("downtrend"))
        return EdgeTone::bearish;
    return EdgeTone::neutral;
}

// Looks for a Dow break first and falls back to the pivot only without one. Within the pivot a
// breakout is tested before a breakdown, so it wins if both are set.
std::optional<QString> edgeBreakoutPhrase(const StockSignals &doc)
{
    if (const auto hit = firstBreak(doc)) {
        const bool bullish = dowIsBullish(hit->second.kind());
        QString sentence
            = (bullish ? QStringLiteral("Bullish: ") : QStringLiteral("Bearish: ")) + breakVerb(hit->first, bullish);
        const double move = hit->second.breakoutMovePct();
        // A zero or negative move is left out. A bullish swing with a move of 2.34 reads "Bullish:
        // broke its recent swing high (+2.3%)".
        if (move > 0)
            sentence += QStringLiteral(" (+") + oneDecimal(move) + QStringLiteral("%)");
        return sentence;
    }
    if (doc.pivot() && !doc.pivot()->breakout().isEmpty())
        return QStringLiteral("Bullish: cleared pivot resistance");
    if (doc.pivot() && !doc.pivot()->breakdown().isEmpty())
        return QStringLiteral("Bearish: lost pivot support");
    return std::nullopt;
}

// Repeats the order of edgeBreakoutPhrase(): Dow break, pivot breakout, pivot breakdown. Changing
// the order in one of them alone could put a bullish colour on a bearish sentence.
EdgeTone edgeBreakoutTone(const StockSignals &doc)
{
    if (const auto hit = firstBreak(doc))
        return dowIsBullish(hit->second.kind()) ? EdgeTone::bullish : EdgeTone::bearish;
    if (doc.pivot() && !doc.pivot()->breakout().isEmpty())
        return EdgeTone::bullish;
    if (doc.pivot() && !doc.pivot()->breakdown().isEmpty())
        return EdgeTone::bearish;
    return EdgeTone::neutral;
}

std::optional<QString> edgePvaPhrase(const StockSignals &doc)
{
    if (!doc.pva())
        return std::nullopt;
    const QString bucket = doc.pva()->bucket();
    // Built before the bucket is known because all five sentences use it; an unknown bucket drops
    // it and gives no sentence.
    const QString ratio = pvaTrimNum(doc.pva()->volumeRatio()) + QStringLiteral("× avg vol");
    if (bucket == QLatin1String("bullishConfirmed"))
        return QStringLiteral("Up on strong volume (") + ratio + QStringLiteral(") — looks real");
    if (bucket == QLatin1String("bullishWeak"))
        return QStringLiteral("Up but on light volume (") + ratio + QStringLiteral(") — unconfirmed");
    if (bucket == QLatin1String("bearishConfirmed"))
        return QStringLiteral("Down on strong volume (") + ratio + QStringLiteral(") — real selling");
    if (bucket == QLatin1String("bearishWeak"))
        return QStringLiteral("Down on light volume (") + ratio + QStringLiteral(") — low conviction");
    if (bucket == QLatin1String("neutral"))
        return QStringLiteral("Quiet — little volume conviction (") + ratio + QLatin1Char(')');
    return std::nullopt;
}

EdgeTone edgePvaTone(const StockSignals &doc)
{
    const QString bucket = doc.pva() ? doc.pva()->bucket() : QString();
    // The prefix covers both the confirmed and the weak bucket, so weak volume softens the
    // sentence but not the tone. Without a price-volume row the bucket is empty and the tone
    // neutral.
    if (bucket.startsWith(QLatin1String("bullish")))
        return EdgeTone::bullish;
    if (bucket.startsWith(QLatin1String("bearish")))
        return EdgeTone::bearish;
    return EdgeTone::neutral;
}

std::optional<QString> edgeChannelPhrase(const StockSignals &doc)
{
    if (!doc.raw().value(QStringLiteral("channel")).isObject())
        return std::nullopt;
    const QJsonObject channel = rawSection(doc, QStringLiteral("channel"));
    const std::optional<double> position = rawNumber(channel, QStringLiteral("positionPct"));
    // The position only adds detail: 87.4 gives " (87% up the channel)", and without a number the
    // band's sentence stands alone.
    const QString suffix = position
        ? QStringLiteral(" (") + fixedDecimals(*position, 0) + QStringLiteral("% up the channel)")
        : QString();
    const QString band = channel.value(QStringLiteral("band")).toString();
    if (band == QLatin1String("upperChannel"))
        return QStringLiteral("Near the top of its channel") + suffix;
    if (band == QLatin1String("middleChannel"))
        return QStringLiteral("Mid-channel") + suffix;
    if (band == QLatin1String("lowerChannel"))
        return QStringLiteral("Near the bottom of its channel") + suffix;
    // A position without a known band is not enough for a sentence.
    return std::nullopt;
}

std::optional<QString> edgeSrPhrase(const StockSignals &doc)
{
    if (!doc.sr())
        return std::nullopt;
    const QList<SrLevel> levels = doc.sr()->levels();
    QStringList parts;
    // Either side may be missing; the other is then shown without the separator. The distance
    // loses its sign here, as the text says "away".
    if (const auto resistance = nearestLevel(levels, false))
        parts << QStringLiteral("Resistance ") + edgeRs(resistance->price()) + QStringLiteral(" (")
                + oneDecimal(std::abs(resistance->distancePct())) + QStringLiteral("% away)");
    if (const auto support = nearestLevel(levels, true)) {
        // Only an anchor level has its anchor type looked at. A former year high that now acts as
        // support gets its own wording in place of "Support".
        const bool yearHigh = support->isAnchor() && support->anchorType() == QLatin1String("week52High");
        parts << (yearHigh ? QStringLiteral("Holding above its 52-wk high") : QStringLiteral("Support"))
                + QLatin1Char(' ') + edgeRs(support->price());
    }
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QStringLiteral(" · "));
}

std::optional<QString> edgeFibPhrase(const StockSignals &doc)
{
    if (!doc.fibonacci() || doc.fibonacci()->nearestLevelLabel().isEmpty())
        return std::nullopt;
    return QStringLiteral("Fib ")
        + (doc.fibonacci()->trend() == QLatin1String("up") ? QStringLiteral("up") : QStringLiteral("down"))
        + QStringLiteral("-swing — testing the ") + doc.fibonacci()->nearestLevelLabel() + QStringLiteral(" level");
}

std::optional<QString> edgeSwingTargetPhrase(const StockSignals &doc)
{
    // Takes the first target with a positive upside, in row order and then target order, which
    // need not be the nearest or the largest. Upsides of -1.0 and 4.2 in the first row give the
    // second one, with "(+4.2%)".
    for (const DowRow &row : doc.dow(DowKind::swing)) {
        for (const DowTarget &target : DowSignal(row).targets()) {
            if (target.upsidePct > 0)
                return QStringLiteral("Next target ") + edgeRs(target.price) + QStringLiteral(" (+")
                    + oneDecimal(target.upsidePct) + QStringLiteral("%)");
        }
    }
    return std::nullopt;
}

QList<EdgeRead> edgeReads(const StockSignals &doc)
{
    QList<EdgeRead> reads;
    // Drops absent and empty sentences, so a reader of the list can show each entry without
    // checking it.
    const auto add = [&reads](const std::optional<QString> &sentence, EdgeTone tone) {
        if (sentence && !sentence->isEmpty())
            reads.append({*sentence, tone});
    };
    // The order matters beyond the look of the tab: edgeShareSummary() takes reads from the front,
    // so with all seven present the Fibonacci and swing target sentences do not reach the share
    // text.
    add(edgeTrendPhrase(doc), edgeTrendTone(doc));
    add(edgeBreakoutPhrase(doc), edgeBreakoutTone(doc));
    add(edgePvaPhrase(doc), edgePvaTone(doc));
    add(edgeChannelPhrase(doc), EdgeTone::neutral);
    add(edgeSrPhrase(doc), EdgeTone::neutral);
    add(edgeFibPhrase(doc), EdgeTone::neutral);
    // Can be bullish without a test, because the phrase exists only for a target with a positive
    // upside.
    add(edgeSwingTargetPhrase(doc), EdgeTone::bullish);
    return reads;
}

std::optional<QString> edgeCircuitPhrase(double changePct)
{
    // Without this an infinite change would pass one of the limits below and be printed as a
    // circuit hit.
    if (!std::isfinite(changePct))
        return std::nullopt;
    // Both limits are inclusive and use the unrounded change: 9.5 is a hit, while 9.496 is not,
    // although it would print as +9.50%.
    if (changePct >= 9.5)
        return QStringLiteral("Hit upper circuit (") + edgeSignedPct(changePct) + QLatin1Char(')');
    if (changePct <= -9.5)
        return QStringLiteral("Hit lower circuit (") + edgeSignedPct(changePct) + QLatin1Char(')');
    return std::nullopt;
}

bool edgeHasLevels(const StockSignals &doc)
{
    // Written as a negated comparison so that a NaN price is turned away along with zero and
    // negative ones.
    if (!(doc.ltp() > 0))
        return false;
    return (doc.sr() && !doc.sr()->levels().isEmpty()) || (doc.fibonacci() && !doc.fibonacci()->levels().isEmpty())
        || (doc.pivot() && !doc.pivot()->levels().isEmpty());
}

// The same test that edgeVolumeRatio() makes on its two sources. The two have to agree, or the tab
// would list a volume block whose card reports shown as false.
bool edgeHasVolume(const StockSignals &doc)
{
    return (doc.volume() && doc.volume()->ratio() > 0) || (doc.pva() && doc.pva()->volumeRatio() > 0);
}

// Appends the blocks in display order, so the order of these statements is the order on the tab.
// "summary" and "proof" are there for any document; the others depend on their data.
QStringList edgeSections(const StockSignals &doc)
{
    QStringList sections {QStringLiteral("summary")};
    if (doc.technicalSummary())
        sections << QStringLiteral("verdict");
    if (doc.capitalization())
        sections << QStringLiteral("capitalization");
    if (doc.isLiveNow())
        sections << QStringLiteral("live");
    sections << QStringLiteral("proof");
    // One of the four indicators is enough for the block.
    if (doc.rsi() || doc.macd() || doc.bollinger() || doc.ema())
        sections << QStringLiteral("indicators");
    if (doc.lastCandle() || !doc.candlestick().isEmpty())
        sections << QStringLiteral("candles");
    if (edgeHasLevels(doc))
        sections << QStringLiteral("levels");
    if (edgeHasVolume(doc))
        sections << QStringLiteral("volume");
    // Each kind that has rows gets a block of its own, near signals included, not just breaks.
    for (DowKind kind : allDowKinds) {
        if (!doc.dow(kind).isEmpty())
            sections << QStringLiteral("dow-") + dowKindKey(kind);
    }
    if (doc.seasonality())
        sections << QStringLiteral("seasonality");
    if (doc.candlePredict())
        sections << QStringLiteral("predict");
    return sections;
}

QString edgeSignalsStat(const StockSignals &doc)
{
    const int count = doc.dowSignalCount();
    return count > 0 ? QString::number(count) + QStringLiteral(" active") : QStringLiteral("None");
}

// Joins the lines with newlines: name, price, an optional circuit line, the reads as bullets, then
// the link. An empty string in the list becomes a blank line.
QString edgeShareSummary(const StockSignals &doc, const QString &link)
{
    QStringList lines;
    lines << (doc.companyName().isEmpty() ? doc.symbol() : doc.symbol() + QStringLiteral(" — ") + doc.companyName());
    const double change = doc.changePct();
    // An unchanged price gets a neutral dot, followed by "+0.00%" from edgeSignedPct().
    const QString mark = change > 0 ? QStringLiteral("▲") : change < 0 ? QStringLiteral("▼") : QStringLiteral("•");
    QString price = edgeRs(doc.ltp()) + QStringLiteral("  ") + mark + QLatin1Char(' ') + edgeSignedPct(change);
    if (!doc.asOfDate().isEmpty())
        price += QStringLiteral("  ·  as of ") + edgeDateLabel(doc.asOfDate());
    lines << price;
    if (const auto circuit = edgeCircuitPhrase(change))
        lines << *circuit;
    const QList<EdgeRead> reads = edgeReads(doc);
    // The blank line belongs to the bullets, so without reads the text does not end up with two in
    // a row.
    if (!reads.isEmpty()) {
        lines << QString();
        // Caps the bullets at five; the bound is the smaller of that and the list's size, so a
        // shorter list is not read past its end.
        for (qsizetype i = 0; i < std::min<qsizetype>(reads.size(), 5); ++i)
            lines << QStringLiteral("• ") + reads.at(i).sentence;
    }
    lines << QString() << QStringLiteral("Full technicals on Tessaron 👉 ") + link;
    return lines.join(QLatin1Char('\n'));
}

QString edgeDowTitle(DowKind kind)
{
    switch (kind) {
    case DowKind::level: return QStringLiteral("Level breakout");
    case DowKind::swing: return QStringLiteral("Swing breakout");
    case DowKind::trendline: return QStringLiteral("Trendline breakout");
    case DowKind::range: return QStringLiteral("Range breakout");
    }
    // Reached only by a value outside the four kinds. With no default label above, a compiler can
    // warn when a new kind lacks a case.
    return {};
}

QString edgeDowLabel(const QString &code)
{
    // Codes that share a badge are grouped in lists, which are static and so built on the first
    // call only.
    static const QStringList up {QStringLiteral("breakout"), QStringLiteral("breaksResistance"),
        QStringLiteral("breakoutZone"), QStringLiteral("breakoutLongZone")};
    static const QStringList down {QStringLiteral("breakdown"), QStringLiteral("breaksSupport"),
        QStringLiteral("breakdownZone"), QStringLiteral("breakdownLongZone")};
    if (up.contains(code))
        return QStringLiteral("Broke up");
    if (down.contains(code))
        return QStringLiteral("Broke down");
    if (code == QLatin1String("brokeSwingHigh"))
        return QStringLiteral("Broke high");
    if (code == QLatin1String("brokeSwingLow"))
        return QStringLiteral("Broke low");
    if (code == QLatin1String("nearResistance"))
        return QStringLiteral("Near ceiling");
    if (code == QLatin1String("nearSupport"))
        return QStringLiteral("Near floor");
    if (code == QLatin1String("nearSwingHigh"))
        return QStringLiteral("Near high");
    if (code == QLatin1String("nearSwingLow"))
        return QStringLiteral("Near low");
    // An unknown code is shown as it came, so a new one still gets a badge.
    return code;
}

QList<DowMetric> edgeDowMetrics(DowKind kind, const DowSignal &row)
{
    // Shared by the swing and trendline tiles; the range tile forms its own text below.
    const QString move = QStringLiteral("+") + oneDecimal(row.breakoutMovePct()) + QLatin1Char('%');
    switch (kind) {
    case DowKind::level:
        return {{QStringLiteral("Level"), edgeRs(row.level()), QString()},
            {QStringLiteral("Bounces"), QString::number(row.touches()), QString()},
            {QStringLiteral("Crossed"), row.brokeOn().isEmpty() ? edgeDash : edgeDateLabel(row.brokeOn()), QString()}};
    case DowKind::swing:
        return {{QStringLiteral("Broke"), edgeRs(row.level()), QString()}, {QStringLiteral("Move"), move, QString()},
            {QStringLiteral("Peak age"), QString::number(row.swingAgeDays()) + QLatin1Char('d'), QString()}};
    case DowKind::trendline:
        return {{QStringLiteral("Line now"), edgeRs(row.projected()), QString()},
            {QStringLiteral("Move"), move, QString()},
            {QStringLiteral("Age"), QString::number(row.trendlineAgeDays()) + QLatin1Char('d'), QString()}};
    case DowKind::range: {
        // Without a zone the box and width show a dash, while the move is still given since it
        // does not come from the zone.
        const std::optional<DowZone> zone = row.zone();
        const double rangeMove = row.breakoutMovePct();
        return {{QStringLiteral("Box"), zone ? edgeRs(zone->low) + QStringLiteral("–") + edgeRs(zone->high) : edgeDash,
                    QString()},
            {QStringLiteral("Width"), zone ? oneDecimal(zone->widthPct) + QLatin1Char('%') : edgeDash, QString()},
            {QStringLiteral("Move"),
                (rangeMove >= 0 ? QStringLiteral("+") : QString()) + oneDecimal(rangeMove) + QLatin1Char('%'),
                QString()}};
    }
    }
    return {};
}

QString edgeErrorMessage(const std::exception_ptr &failure)
{
    // An exception_ptr gives access to its exception only by throwing it again, hence the local
    // try. The null check is needed because rethrowing a null pointer is undefined.
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const StockSignalsException &e) {
        // An empty message falls through to the general sentence, as do other exception types and
        // a null failure, so the error state has text to show in each case.
        if (!e.message().isEmpty())
            return e.message();
    } catch (...) {
    }
    return QStringLiteral("Technicals could not load right now.");
}

} // namespace tessaron
