/*
 * Writes the plain English sentences that explain why a stock is on a swing list. whyLine is the
 * main entry: it picks a builder by the setup's section, giving trends, zones and lines a sentence
 * of their own and wording breakouts and shifts through eventLine. When the row lacks the zone,
 * line or move that a sentence needs, fallbackLine supplies a general one for the setup. All
 * functions work from their arguments alone and keep no state.
 */
#include "features/swing/swinglanguage.h"

#include <cmath>

namespace tessaron::SwingLanguage {

namespace {

// Lowers only the first letter, so a phrase can follow other words while the rest keeps its case.
// The empty check is needed because first(1) requires at least one character.
QString sentenceFromFirst(const QString &phrase)
{
    if (phrase.isEmpty())
        return phrase;
    return phrase.first(1).toLower() + phrase.sliced(1);
}

// Builds a sentence on the direction and, if the row has a last turn, adds a second one about it.
// The first sentence ends with its own full stop and the second starts with a space, so either
// form reads correctly.
QString trendLine(const SwingRow &row)
{
    QString base;
    switch (row.setup) {
    case SwingSetup::uptrend:
        // A count of 1 or less reads "just confirmed", so times() is called only from 2 up: 2
        // gives "confirmed twice", 3 gives "confirmed 3 times".
        base = row.confirmations > 1 ? QStringLiteral("Rising, confirmed ") + times(row.confirmations) + u'.'
                                     : QStringLiteral("Rising, just confirmed.");
        break;
    case SwingSetup::downtrend:
        base = row.confirmations > 1 ? QStringLiteral("Falling, confirmed ") + times(row.confirmations) + u'.'
                                     : QStringLiteral("Falling, just confirmed.");
        break;
    case SwingSetup::sideways:
        // The two prices are named only when the row carries a range; otherwise the sentence stays
        // general.
        base = row.range ? QStringLiteral("Moving sideways between ") + swingPrice(row.range->bottom)
                + QStringLiteral(" and ") + swingPrice(row.range->top) + u'.'
                         : QStringLiteral("Moving sideways.");
        break;
    default: base = QStringLiteral("The recent turns disagree."); break;
    }
    const auto last = row.lastSwing();
    if (!last)
        return base;
    // The day of confirmation is preferred, with the day of the turn itself standing in when there
    // is none.
    return base + QStringLiteral(" The last turn was a ") + last->plainName().toLower() + QStringLiteral(" at ")
        + swingPrice(last->price) + QStringLiteral(", confirmed ")
        + swingShortDate(last->confirmedOn ? last->confirmedOn : last->date) + u'.';
}

// Two kinds of sentence share the price span: broken zones tell when price closed through and on
// which side it stayed, and the others tell where price is now.
QString zoneLine(const SwingRow &row, const SwingZone &zone)
{
    const QString span = swingPrice(zone.bottom) + QStringLiteral(" to ") + swingPrice(zone.top);
    if (row.setup == SwingSetup::brokeSupply || row.setup == SwingSetup::brokeDemand) {
        const bool supply = row.setup == SwingSetup::brokeSupply;
        QString when;
        // The leading space belongs to the optional part, so leaving it out does not put a stray
        // gap before the comma.
        if (zone.barsSinceBroken)
            when = u' ' + swingWhenLabel(zone.barsSinceBroken).toLower();
        return (supply ? QStringLiteral("Closed through a selling zone at ")
                       : QStringLiteral("Closed through a buying zone at "))
            + span + when
            + (supply ? QStringLiteral(", and has stayed above it.") : QStringLiteral(", and has stayed below it."));
    }
    // A distance of exactly 0 means price is inside the zone, so it has to be tested before the
    // small distances. Below 0.05 either way the text says "right at", since a figure would round
    // to 0.0 at one decimal; from there on the sign picks above or below.
    const double d = zone.distanceOf(row.ltp);
    QString position;
    if (d == 0)
        position = QStringLiteral("Price is inside");
    else if (std::abs(d) >= 0.05)
        position
            = QStringLiteral("Price is ") + swingPct(d) + (d > 0 ? QStringLiteral(" above") : QStringLiteral(" below"));
    else
        position = QStringLiteral("Price is right at");
    // Every status other than fresh is worded as used.
    return position
        + (zone.status == SwingZoneStatus::fresh ? QStringLiteral(" an untouched ") : QStringLiteral(" a used "))
        + (zone.isDemand ? QStringLiteral("buying zone") : QStringLiteral("selling zone")) + QStringLiteral(" at ")
        + span + u'.';
}

QString lineLine(const SwingTrendline &line)
{
    // A missing distance counts as 0 and so takes the "sitting right on" wording.
    const double v = line.distancePct.value_or(0);
    const QString position = v != 0 && std::abs(v) >= 0.05
        ? QStringLiteral("Price is ") + swingPct(v) + (v >= 0 ? QStringLiteral(" above") : QStringLiteral(" below"))
        : QStringLiteral("Price is sitting right on");
    return position
        + (line.isAscending ? QStringLiteral(" a rising support line") : QStringLiteral(" a falling ceiling line"))
        + QStringLiteral(" at ") + swingPrice(line.projected) + QStringLiteral(" today.");
}

} // namespace

// Only 1 and 2 have words of their own; other counts are written as figures, so 0 gives "0 times"
// and 3 gives "3 times".
QString times(int count)
{
    if (count == 1)
        return QStringLiteral("once");
    if (count == 2)
        return QStringLiteral("twice");
    return QString::number(count) + QStringLiteral(" times");
}

// Needs nothing but the setup, so it can serve when a row has no details. The switch has no
// default, which lets a compiler warn when a new setup has no sentence; until it gets one, that
// setup would receive the falling line text at the end.
QString fallbackLine(SwingSetup setup)
{
    switch (setup) {
    case SwingSetup::breakoutBullish:
        return QStringLiteral("Price closed above a level that had been holding it back.");
    case SwingSetup::breakoutBearish: return QStringLiteral("Price closed below a level that had been holding it up.");
    case SwingSetup::falseBreakout:
        return QStringLiteral("Price poked past a level and closed straight back inside. The move did not hold.");
    case SwingSetup::atDemand:
        return QStringLiteral(
            "Price is back at an area where buyers stepped in before. Watch for a bounce, and for it to fail.");
    case SwingSetup::atSupply:
        return QStringLiteral(
            "Price is back at an area where sellers stepped in before. Watch for a stall, and for it to push through.");
    case SwingSetup::brokeSupply:
        return QStringLiteral("Price closed through an area where sellers used to win, and it is still above it.");
    case SwingSetup::brokeDemand:
        return QStringLiteral("Price closed through an area where buyers used to win, and it is still below it.");
    case SwingSetup::uptrend: return QStringLiteral("Each dip is being bought higher than the last.");
    case SwingSetup::downtrend: return QStringLiteral("Each bounce is being sold lower than the last.");
    case SwingSetup::sideways: return QStringLiteral("Price keeps turning between the same floor and ceiling.");
    case SwingSetup::transition: return QStringLiteral("The last few turns disagree, so the direction is not settled.");
    case SwingSetup::bos:
        return QStringLiteral(
            "Price pushed past its last turn in the direction the trend was already going. The move is carrying on.");
    case SwingSetup::choch:
        return QStringLiteral("Price pushed past a turn against the trend for the first time. An early warning, not a "
                              "confirmed turn yet.");
    case SwingSetup::mss:
        return QStringLiteral("Price turned against the trend with a big candle and real volume behind it. The "
                              "strongest sign of a change so far.");
    case SwingSetup::ascendingLine: return QStringLiteral("Price is close to a rising line that has held its dips.");
    case SwingSetup::descendingLine: break;
    }
    return QStringLiteral("Price is close to a falling line that has capped its bounces.");
}

// Side and type matter only for breakouts and shifts, where they choose the headline move. Trend,
// zone and line sentences ignore them, so those stay the same when the filters change.
QString whyLine(const SwingRow &row, SwingSide side, SwingBreakType type)
{
    switch (swingSectionOf(row.setup)) {
    case SwingSection::trend: return trendLine(row);
    case SwingSection::zones: {
        const auto zone = row.zone();
        return zone ? zoneLine(row, *zone) : fallbackLine(row.setup);
    }
    case SwingSection::lines: {
        const auto line = row.line();
        return line ? lineLine(*line) : fallbackLine(row.setup);
    }
    case SwingSection::breakouts:
    case SwingSection::shifts: break;
    }
    // A row may have no move that fits the side and type, and the general sentence is used then.
    const auto move = row.headline(side, type);
    if (!move)
        return fallbackLine(row.setup);
    const QString phrase = eventLine(*move);
    const QString when = move->whenLabel();
    if (when.isEmpty())
        return phrase + u'.';
    // The label opens the sentence, so the phrase loses its capital: "Today" and "Closed above
    // 120" become "Today it closed above 120." Without a label the phrase stands alone and keeps
    // it.
    return when + QStringLiteral(" it ") + sentenceFromFirst(phrase) + u'.';
}

// Returns a phrase that starts with a capital and has no full stop, because whyLine may put words
// before it and adds the stop itself. Any other caller has to close the sentence too.
QString eventLine(const SwingEvent &move)
{
    const QString p = swingPrice(move.level);
    switch (move.setup) {
    case SwingSetup::breakoutBullish:
        // The kind selects the wording for trendlines and ranges; any other kind is described as a
        // plain close beyond the level.
        if (move.kind == u"trendline")
            return QStringLiteral("Broke above a falling line at ") + p;
        if (move.kind == u"range")
            return QStringLiteral("Left its range through the top, ") + p;
        return QStringLiteral("Closed above ") + p;
    case SwingSetup::breakoutBearish:
        if (move.kind == u"trendline")
            return QStringLiteral("Broke below a rising line at ") + p;
        if (move.kind == u"range")
            return QStringLiteral("Left its range through the bottom, ") + p;
        return QStringLiteral("Closed below ") + p;
    case SwingSetup::falseBreakout:
        // The flag tells which way price poked, not where it ended: a bullish one went above the
        // level and closed back below it.
        return move.isBullish ? QStringLiteral("Poked above ") + p + QStringLiteral(" and closed back below")
                              : QStringLiteral("Poked below ") + p + QStringLiteral(" and closed back above");
    case SwingSetup::bos:
        return (move.isBullish ? QStringLiteral("Carried on up through ") : QStringLiteral("Carried on down through "))
            + p;
    case SwingSetup::choch:
        return (move.isBullish ? QStringLiteral("Pushed back above ") : QStringLiteral("Pushed back below ")) + p
            + QStringLiteral(" for the first time");
    case SwingSetup::mss:
        return (move.isBullish ? QStringLiteral("Turned up hard through ")
                               : QStringLiteral("Turned down hard through "))
            + p;
    default: break;
    }
    // Setups that are not moves end up here and get neutral wording that names only the level.
    return QStringLiteral("Moved through ") + p;
}

} // namespace tessaron::SwingLanguage
