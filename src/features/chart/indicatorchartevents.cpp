/*
 * Turns candles and indicator history into what a chart marks and says about them: event
 * positions, a plain-language reading and a glossary. The align functions come first and give
 * lists with one record per candle; the detect functions report events as indices into those
 * lists, so an index also names a candle. The copy functions then read the end of the same lists,
 * together with the crosses already found, and compose a tone, a summary and an explanation. A
 * missing value stays an empty optional and is skipped rather than read as zero.
 */
#include "features/chart/indicatorchartevents.h"

#include <QHash>
#include <QStringList>

#include <cmath>

namespace tessaron {

namespace {

// Divergence texts are compared with these two exactly; another text gives no marker and no extra
// paragraph.
const QString bullishDivergence = QStringLiteral("bullish_divergence");
const QString bearishDivergence = QStringLiteral("bearish_divergence");

// One record per candle: the history point of the candle's day (the later
// one when two share a day), else the empty record.
template <typename Record, typename History, typename Make>
QList<Record> align(const QList<OhlcPoint> &candles, const History *history, Make make)
{
    // Sized up front, so record i belongs to candle i even where nothing matches. Without a
    // history the result is a full list of empty records, not an empty list.
    QList<Record> records(candles.size());
    if (!history)
        return records;
    // Holds pointers into the history's own list, which saves copying the points. They are used
    // just within this call, while the history stays unchanged.
    QHash<QString, const typename decltype(history->points)::value_type *> byDay;
    byDay.reserve(history->points.size());
    for (const auto &point : history->points) {
        if (point.date.isValid())
            byDay.insert(point.date.toString(QStringLiteral("yyyy-MM-dd")), &point);
    }
    for (qsizetype i = 0; i < candles.size(); ++i) {
        // A match needs this text to have the same yyyy-MM-dd form as the keys above.
        const QString key = candles.at(i).dateKey();
        if (key.isEmpty())
            continue;
        // An unknown day gives a null pointer, and the record then stays empty.
        if (const auto *point = byDay.value(key))
            records[i] = make(*point);
    }
    return records;
}

// Compares the two values of each record and reports where their order flips. For the pairs (1,2),
// none, (3,2), (2,2), (1,2) the events are index 2 upwards and index 4 downwards: the gap is
// bridged and the tie at index 3 changes nothing.
template <typename Record, typename Pair> QList<IndicatorEvent> crosses(const QList<Record> &points, Pair pair)
{
    QList<IndicatorEvent> events;
    // Empty until the first complete pair. That pair has nothing to be compared with, so it can't
    // be an event itself.
    std::optional<bool> above;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const auto [first, second] = pair(points.at(i));
        // Leaves `above` as it was, so a cross that happens across a gap is reported at the first
        // complete record after it.
        if (!first || !second)
            continue;
        // A tie counts as above: rising to meet the second value is already an upward cross, while
        // falling to meet it is not yet a downward one.
        const bool now = *first >= *second;
        if (above && *above != now)
            events.append({int(i), now});
        above = now;
    }
    return events;
}

QString joined(const QStringList &sentences)
{
    return sentences.join(QLatin1Char(' '));
}

// The mean of the values present, none with fewer than two.
std::optional<double> meanOfTwoOrMore(const QList<RsiSeriesPoint> &points, qsizetype from, qsizetype to)
{
    // Covers `from` up to but not including `to`; the caller must keep both within the list.
    double sum = 0;
    int count = 0;
    for (qsizetype i = from; i < to; ++i) {
        if (const auto &rsi = points.at(i).rsi) {
            sum += *rsi;
            ++count;
        }
    }
    return count >= 2 ? std::optional<double>(sum / count) : std::nullopt;
}

} // namespace

// The result has the length of `candles` whatever the history holds, which is what lets the marker
// indices and day counts further down work.
QList<RsiSeriesPoint> alignRsiToCandles(const QList<OhlcPoint> &candles, const RsiSeriesResponse *history)
{
    return align<RsiSeriesPoint>(candles, history, [](const RsiSeriesResponse::Point &point) {
        return RsiSeriesPoint {point.rsi, point.divergence};
    });
}

// The record is filled by position, so the order here must follow the fields of MacdSeriesPoint.
// Swapping macd and signal would still compile and would turn each cross around.
QList<MacdSeriesPoint> alignMacdToCandles(const QList<OhlcPoint> &candles, const MacdSeriesResponse *history)
{
    return align<MacdSeriesPoint>(candles, history, [](const MacdSeriesResponse::Point &point) {
        return MacdSeriesPoint {point.macd, point.signal, point.histogram, point.divergence};
    });
}

QList<EmaSeriesPoint> alignEmaToCandles(const QList<OhlcPoint> &candles, const EmaSeriesResponse *history)
{
    return align<EmaSeriesPoint>(candles, history, [](const EmaSeriesResponse::Point &point) {
        return EmaSeriesPoint {point.fast, point.slow};
    });
}

// Marks where a divergence begins, not each day it lasts. Bullish, bullish, none, bullish, bearish
// gives markers at 0, 3 and 4.
QList<RsiDivergenceMarker> detectRsiDivergences(const QList<RsiSeriesPoint> &points)
{
    QList<RsiDivergenceMarker> markers;
    std::optional<QString> previous;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const std::optional<QString> &divergence = points.at(i).divergence;
        if (divergence && previous != divergence) {
            if (*divergence == bullishDivergence)
                markers.append({int(i), true});
            else if (*divergence == bearishDivergence)
                markers.append({int(i), false});
        }
        // Also runs when the divergence is empty. An empty day therefore ends the run, and the
        // same divergence after it is marked anew.
        previous = divergence;
    }
    return markers;
}

// The flag is true when MACD rises to or over its signal. The histogram plays no part, so a record
// without one can still hold a cross.
QList<MacdCrossEvent> detectMacdCrosses(const QList<MacdSeriesPoint> &points)
{
    return crosses(points, [](const MacdSeriesPoint &p) { return std::pair(p.macd, p.signal); });
}

// The flag is true when the fast average rises to or over the slow one.
QList<EmaCrossEvent> detectEmaCrosses(const QList<EmaSeriesPoint> &points)
{
    return crosses(points, [](const EmaSeriesPoint &p) { return std::pair(p.fast, p.slow); });
}

// Looks at the last candle alone: its close, or its high if there is no close. If it has neither,
// the result is empty even when earlier candles have prices.
std::optional<double> lastPrice(const QList<OhlcPoint> &candles)
{
    if (candles.isEmpty())
        return std::nullopt;
    const OhlcPoint &last = candles.last();
    return last.close ? last.close : last.high;
}

// Picks the wording from the latest reading, then adds a trend sentence from the last six records
// and a paragraph for a divergence.
BeginnerCopy rsiCopyFor(const IndicatorChartConfig &config, const QList<RsiSeriesPoint> &points)
{
    const int period = config.period();
    // Walks back over trailing days without a reading. The index is signed, so an empty list
    // starts at -1 and ends in the message below along with a list that has no readings.
    qsizetype last = points.size() - 1;
    while (last >= 0 && !points.at(last).rsi)
        --last;
    if (last < 0) {
        return {QStringLiteral("neutral"),
            QStringLiteral("Not enough history yet for RSI %1 on this stock.").arg(period),
            QStringLiteral("Why this matched"),
            QStringLiteral("RSI needs at least %1 trading days of price history before it can produce a reading. Pick "
                           "a longer range above the chart.")
                .arg(period)};
    }
    const double value = *points.at(last).rsi;
    // Taken from the same record as the reading, so a divergence on an earlier or later day is not
    // mentioned.
    const std::optional<QString> divergence = points.at(last).divergence;

    BeginnerCopy copy;
    QString zone;
    // The limits belong to the outer zones: 70 is overbought and 30 is oversold. Of the rest, 50
    // goes to the upper half and 49.9 to the lower. The order of the tests matters, as the third
    // relies on 70 and above being gone.
    if (value >= 70) {
        zone = QStringLiteral("overbought");
        copy.tone = QStringLiteral("bearish");
        copy.whyTitle = QStringLiteral("Overbought — caution above 70");
        copy.whyBody = QStringLiteral(
            "When RSI climbs above 70, the stock has rallied quickly relative to its recent history. That does not "
            "automatically mean it will fall — strong trends can stay overbought for weeks — but fresh entries here "
            "carry a worse risk/reward. The classic reversal signal is RSI curling back below 70 from above.");
    } else if (value <= 30) {
        zone = QStringLiteral("oversold");
        copy.tone = QStringLiteral("bullish");
        copy.whyTitle = QStringLiteral("Oversold — bounce potential below 30");
        copy.whyBody = QStringLiteral(
            "When RSI drops below 30, the stock has sold off quickly relative to its recent history. Strong "
            "downtrends can stay oversold for weeks, but this zone is where bounces often start. The classic entry "
            "signal is RSI curling back above 30 from below.");
    } else if (value >= 50) {
        zone = QStringLiteral("upper neutral");
        copy.tone = QStringLiteral("bullish");
        copy.whyTitle = QStringLiteral("Bullish drift — RSI above midline");
        copy.whyBody = QStringLiteral(
            "RSI between 50 and 70 means buyers are in control but the stock is not yet stretched. This is the "
            "\"comfortable\" trend zone — continuation is more likely than reversal.");
    } else {
        zone = QStringLiteral("lower neutral");
        copy.tone = QStringLiteral("bearish");
        copy.whyTitle = QStringLiteral("Bearish drift — RSI below midline");
        copy.whyBody = QStringLiteral(
            "RSI between 30 and 50 means sellers are in control but the stock is not yet washed out. This is the "
            "\"comfortable\" downtrend zone — continuation is more likely than reversal.");
    }

    // The number is shown with one decimal, but the zone was chosen from the unrounded value.
    QStringList summary {QStringLiteral("RSI is at %1 — %2 territory.").arg(QString::number(value, 'f', 1), zone)};
    if (zone == QLatin1String("overbought"))
        summary << QStringLiteral("Pullback risk is elevated; many traders trim positions here.");
    else if (zone == QLatin1String("oversold"))
        summary << QStringLiteral("Bounce potential is elevated; many traders look for entries here.");
    const qsizetype n = points.size();
    // Six records are needed for two windows of three that don't overlap. They are counted from
    // the end of the list, not from the latest reading.
    if (n >= 6) {
        const std::optional<double> recent = meanOfTwoOrMore(points, n - 3, n);
        const std::optional<double> earlier = meanOfTwoOrMore(points, n - 6, n - 3);
        // A window with fewer than two readings has no mean, and then no trend is stated.
        if (recent && earlier) {
            // The margin of 2 points keeps small wobbles out. Readings 55, 57, 59 and then 60, 62,
            // 64 have means 57 and 62, and 62 is over 59, so RSI is rising. A difference of
            // exactly 2 adds no sentence.
            if (*recent > *earlier + 2)
                summary << QStringLiteral("RSI is rising — momentum is picking up.");
            else if (*recent < *earlier - 2)
                summary << QStringLiteral("RSI is falling — momentum is cooling off.");
        }
    }
    copy.summary = joined(summary);
    // An empty optional is unequal to both texts, so it needs no check of its own. The note is
    // appended to the body chosen above, so this must come after the zone branches.
    if (divergence == bullishDivergence) {
        copy.whyBody += QStringLiteral(
            "\n\nBullish divergence: price made a new low but RSI did not. Often an early warning of a reversal up.");
    } else if (divergence == bearishDivergence) {
        copy.whyBody += QStringLiteral("\n\nBearish divergence: price made a new high but RSI did not. Often an early "
                                       "warning of a reversal down.");
    }
    return copy;
}

// `crosses` must come from detectMacdCrosses() on these same points, because its last index is
// measured against their length.
BeginnerCopy macdCopyFor(const QList<MacdCrossEvent> &crosses, const QList<MacdSeriesPoint> &points)
{
    qsizetype last = points.size() - 1;
    // Settles on the latest record with all three values; the lines below read macd and signal
    // without checking them again.
    while (last >= 0 && !(points.at(last).macd && points.at(last).signal && points.at(last).histogram))
        --last;
    if (last < 0) {
        return {QStringLiteral("neutral"), QStringLiteral("Not enough history yet for MACD on this stock."),
            QStringLiteral("Why this matched"),
            QStringLiteral("MACD needs at least 26 + 9 = 35 trading days of price history before it can produce a "
                           "reading. Pick a longer range above the chart.")};
    }
    const MacdSeriesPoint &record = points.at(last);
    // The same comparison as in crosses(), so a tie is bullish in both places.
    const bool leading = *record.macd >= *record.signal;

    QStringList summary;
    summary << (leading ? QStringLiteral("MACD sits above its signal line — buyers in control.")
                        : QStringLiteral("MACD sits below its signal line — sellers in control."));
    summary << (*record.macd >= 0 ? QStringLiteral("Both lines are above the zero line, confirming an uptrend.")
                                  : QStringLiteral("Both lines are below the zero line, confirming a downtrend."));
    if (!crosses.isEmpty()) {
        // The distance is counted in records from the end of the list: with 100 points and the
        // last cross at index 97 it is 99 - 97 = 2, shown as "2 days ago". "Today" means the last
        // record.
        const qsizetype days = (points.size() - 1) - crosses.last().index;
        const QString word = crosses.last().bullish ? QStringLiteral("bullish") : QStringLiteral("bearish");
        if (days == 0)
            summary << QStringLiteral("Last %1 crossover was today.").arg(word);
        else if (days == 1)
            summary << QStringLiteral("Last %1 crossover was 1 day ago.").arg(word);
        else if (days >= 2 && days <= 21)
            summary << QStringLiteral("Last %1 crossover was %2 days ago.").arg(word).arg(days);
    }
    const qsizetype n = points.size();
    // The size test must stand first, since it keeps the indices below in range. The last three
    // bars must all be present, because the first loop reads them unchecked.
    if (n >= 6 && points.at(n - 1).histogram && points.at(n - 2).histogram && points.at(n - 3).histogram) {
        // These are sums of absolute values, so bars below zero count by their height just like
        // bars above it.
        double recent = 0;
        double earlier = 0;
        for (qsizetype i = n - 3; i < n; ++i)
            recent += std::abs(*points.at(i).histogram);
        for (qsizetype i = n - 6; i < n - 3; ++i) {
            if (const auto &h = points.at(i).histogram)
                earlier += std::abs(*h);
        }
        // The sums must differ by more than 5 percent. Bars of 0.3, 0.4, 0.5 and then 0.5, 0.6,
        // 0.7 give 1.2 and 1.8, and 1.8 is over 1.26, so the histogram is expanding.
        if (recent > 1.05 * earlier)
            summary << QStringLiteral("Histogram is expanding — momentum is building.");
        else if (recent < 0.95 * earlier)
            summary << QStringLiteral("Histogram is shrinking — momentum is fading.");
    }

    BeginnerCopy copy;
    // Tone, title and body all follow `leading`, so they can't contradict each other; the age of
    // the last cross has no say in them.
    copy.tone = leading ? QStringLiteral("bullish") : QStringLiteral("bearish");
    copy.summary = joined(summary);
    copy.whyTitle = leading ? QStringLiteral("Bullish momentum — MACD leading signal")
                            : QStringLiteral("Bearish momentum — MACD trailing signal");
    copy.whyBody = leading
        ? QStringLiteral("When MACD sits above its signal line, the most recent price moves are stronger than the "
                         "longer trend. Many traders read this as a continuation cue — especially when both lines are "
                         "above zero. A failure here would be the MACD curling back down toward signal without "
                         "crossing.")
        : QStringLiteral("When MACD sits below its signal line, the most recent price moves are weaker than the longer "
                         "trend. Many traders read this as a sell or \"stay out\" cue — especially when both lines are "
                         "below zero. The first sign of a turn is MACD flattening and curling back up toward signal.");
    // Uses the record the reading came from, and adds to the body after it is set.
    if (record.divergence == bullishDivergence) {
        copy.whyBody += QStringLiteral("\n\nBullish divergence detected — price made a new low but MACD did not. This "
                                       "often precedes a bounce.");
    } else if (record.divergence == bearishDivergence) {
        copy.whyBody += QStringLiteral("\n\nBearish divergence detected — price made a new high but MACD did not. "
                                       "This often precedes a pullback.");
    }
    return copy;
}

// Unlike the RSI and MACD texts, this one looks at the last record alone and doesn't walk back to
// an earlier complete one. `crosses` must have been detected in these same points.
BeginnerCopy emaCopyFor(const IndicatorChartConfig &config, const QList<EmaCrossEvent> &crosses,
    std::optional<double> lastPrice, const QList<EmaSeriesPoint> &points)
{
    const QString f = config.fastLabel();
    const QString s = config.slowLabel();
    // Plain values: GCC 12 misreads optionals copied out of the list here.
    const bool hasPair = !points.isEmpty() && points.last().fast && points.last().slow;
    // Weaker than hasPair: the fast average can exist while the slow one does not, and the
    // sentence on the price needs just the fast one.
    const bool hasFast = !points.isEmpty() && points.last().fast;
    // The zeros merely fill the variables. Each use below is guarded by hasPair or hasFast, and
    // hasPair implies hasFast.
    const double lastFast = hasFast ? *points.last().fast : 0;
    const double lastSlow = hasPair ? *points.last().slow : 0;
    // Stays neutral unless the last record has both averages, even if crosses were found earlier.
    QString state = QStringLiteral("neutral");
    if (hasPair)
        state = lastFast >= lastSlow ? QStringLiteral("bullish") : QStringLiteral("bearish");

    QStringList summary;
    if (hasPair) {
        // The parentheses make arg() apply to whichever text is chosen; without them it would bind
        // to the second one alone.
        summary << (state == QLatin1String("bullish") ? QStringLiteral("%1 sits above %2 — bullish territory.")
                                                      : QStringLiteral("%1 sits below %2 — bearish territory."))
                       .arg(f, s);
    }
    if (!crosses.isEmpty()) {
        // Counted in records back from the end, as in macdCopyFor(), but with no upper limit: an
        // old cross is still mentioned.
        const qsizetype days = (points.size() - 1) - crosses.last().index;
        const QString phrase
            = crosses.last().bullish ? QStringLiteral("bullish cross") : QStringLiteral("bearish cross");
        if (days == 0)
            summary << QStringLiteral("Last %1 was today.").arg(phrase);
        else if (days == 1)
            summary << QStringLiteral("Last %1 was 1 day ago.").arg(phrase);
        else
            summary << QStringLiteral("Last %1 was %2 days ago.").arg(phrase).arg(days);
    }
    if (lastPrice && hasFast) {
        // A price equal to the fast average adds no sentence.
        if (*lastPrice > lastFast)
            summary << QStringLiteral("Price is currently above %1.").arg(f);
        else if (*lastPrice < lastFast)
            summary << QStringLiteral("Price is currently below %1.").arg(f);
    }

    BeginnerCopy copy;
    copy.tone = state;
    // The fallback is used when none of the three parts above added a sentence, for example with
    // an empty list.
    copy.summary
        = summary.isEmpty() ? QStringLiteral("No clear %1 / %2 signal yet for this stock.").arg(f, s) : joined(summary);
    // Each text takes the labels in fast, slow order, so %1 is the fast line in all three.
    if (state == QLatin1String("bullish")) {
        copy.whyTitle = QStringLiteral("Bullish setup — fast trend leading");
        copy.whyBody = QStringLiteral(
            "When the fast moving average (%1) sits above the slow one (%2), short-term price action is stronger "
            "than the longer trend. Traders often read this as a confirmation to stay long or enter on dips. Watch "
            "for the fast line to flatten or roll over — that's the first sign momentum is cooling.")
                           .arg(f, s);
    } else if (state == QLatin1String("bearish")) {
        copy.whyTitle = QStringLiteral("Bearish setup — fast trend weakening");
        copy.whyBody = QStringLiteral(
            "When the fast moving average (%1) slips below the slow one (%2), short-term price action is weaker than "
            "the longer trend. This is a common sell or \"stay out\" signal. A reversal shows up first as the fast "
            "line flattening and curling back above slow.")
                           .arg(f, s);
    } else {
        copy.whyTitle = QStringLiteral("Trend forming");
        copy.whyBody = QStringLiteral("Not enough crosses recorded for %1 and %2 yet. Zoom out or pick a longer range "
                                      "to see prior crossover history.")
                           .arg(f, s);
    }
    return copy;
}

// Starts with the candle entry that all kinds share, then appends those of the configured kind in
// the order given here. Entries are filled by position: a heading, its explanation and two short
// keys.
QList<GlossaryEntry> glossaryEntriesFor(const IndicatorChartConfig &config)
{
    QList<GlossaryEntry> entries {{QStringLiteral("Candles"),
        QStringLiteral("Each bar shows one day of trading. Green means the close was higher than the open (price went "
                       "up that day). Red means it closed lower. The thin line on top and bottom is the highest and "
                       "lowest price reached during the day."),
        QStringLiteral("brand"), QStringLiteral("candlestick-chart")}};
    switch (config.kind()) {
    // The braces give `period` its own scope. Without them the later cases would jump over its
    // initialisation, which C++ does not allow.
    case IndicatorChartConfig::Kind::Rsi: {
        const QString period = QString::number(config.period());
        entries << GlossaryEntry {QStringLiteral("RSI %1 line").arg(period),
            QStringLiteral("Measures how fast and how much price has moved over the last %1 trading days, on a scale "
                           "of 0 to 100. High values mean the stock has rallied quickly; low values mean it has fallen "
                           "quickly.")
                .arg(period),
            QStringLiteral("info"), QStringLiteral("activity")}
                << GlossaryEntry {QStringLiteral("Overbought zone (above 70)"),
                       QStringLiteral("Red wash at the top of the panel. When RSI sits in this zone the stock has "
                                      "rallied \"too far too fast\" by recent history. Pullback risk is elevated. "
                                      "Strong uptrends can stay overbought for weeks though, so this is a caution, not "
                                      "an automatic sell."),
                       QStringLiteral("loss"), QStringLiteral("trending-up")}
                << GlossaryEntry {QStringLiteral("Oversold zone (below 30)"),
                       QStringLiteral("Green wash at the bottom of the panel. When RSI sits in this zone the stock has "
                                      "sold off \"too far too fast\" by recent history. Bounce potential is elevated. "
                                      "Strong downtrends can stay oversold for weeks though, so this is a caution, not "
                                      "an automatic buy."),
                       QStringLiteral("gain"), QStringLiteral("trending-down")}
                << GlossaryEntry {QStringLiteral("50 midline"),
                       QStringLiteral("The dashed line through the middle of the panel. Above 50 = buyers in control. "
                                      "Below 50 = sellers in control. The 50 cross is a common momentum signal in "
                                      "trending markets."),
                       QStringLiteral("secondary"), QStringLiteral("minus")}
                << GlossaryEntry {QStringLiteral("Divergence pins"),
                       QStringLiteral("Triangles mark where price moved one way but RSI moved the opposite way (e.g., "
                                      "price new low, RSI higher low). These are classic early-warning signs of a "
                                      "possible reversal."),
                       QStringLiteral("brand"), QStringLiteral("triangle")};
        break;
    }
    // The day counts are fixed in the text, since a MACD configuration carries no periods of its
    // own to insert.
    case IndicatorChartConfig::Kind::Macd:
        entries << GlossaryEntry {QStringLiteral("MACD line"),
            QStringLiteral("The difference between a fast (12-day) and slow (26-day) exponential moving average. When "
                           "it is positive, the short-term trend is stronger than the long-term trend."),
            QStringLiteral("info"), QStringLiteral("activity")}
                << GlossaryEntry {QStringLiteral("Signal line"),
                       QStringLiteral("A 9-day average of the MACD line itself — a smoothed version used to spot "
                                      "turning points. Crossings between MACD and signal are the most common MACD "
                                      "trade trigger."),
                       QStringLiteral("amber"), QStringLiteral("activity")}
                << GlossaryEntry {QStringLiteral("Histogram bars"),
                       QStringLiteral("The gap between MACD and signal, drawn as bars. Green bars growing taller = "
                                      "bullish momentum is accelerating. Red bars growing taller = bearish momentum is "
                                      "accelerating. Bars shrinking back toward zero = momentum is fading."),
                       QStringLiteral("gain"), QStringLiteral("bar-chart-2")}
                << GlossaryEntry {QStringLiteral("Zero line"),
                       QStringLiteral("The dashed line through the middle of the MACD panel. When MACD is above zero "
                                      "the overall trend is up; below zero, it is down. A MACD crossover above zero is "
                                      "considered a stronger bullish signal than one below."),
                       QStringLiteral("secondary"), QStringLiteral("minus")}
                << GlossaryEntry {QStringLiteral("Crossover dots"),
                       QStringLiteral("A ringed dot marks where MACD crossed its signal line. The dot that matches the "
                                      "scanner's direction is highlighted; older crosses are dimmed so you can still "
                                      "see history."),
                       QStringLiteral("brand"), QStringLiteral("circle-dot")}
                << GlossaryEntry {QStringLiteral("Divergence"),
                       QStringLiteral("When price makes a new high (or low) but MACD does NOT, that is called "
                                      "divergence — a common early warning that the trend is weakening. The status "
                                      "banner above the chart flags these when they appear."),
                       QStringLiteral("loss"), QStringLiteral("git-compare")};
        break;
    // The headings reuse the labels of the configuration, so a fast value of 9 with the indicator
    // "ema" is headed "EMA 9 — Fast line" and its text speaks of the last 9 closing prices.
    case IndicatorChartConfig::Kind::Ema:
        entries << GlossaryEntry {config.fastLabel() + QStringLiteral(" — Fast line"),
            QStringLiteral("A smoothed average of the last %1 closing prices. Reacts quickly to recent price moves.")
                .arg(config.fast()),
            QStringLiteral("info"), QStringLiteral("activity")}
                << GlossaryEntry {config.slowLabel() + QStringLiteral(" — Slow line"),
                       QStringLiteral("A smoothed average of the last %1 closing prices. Lags behind, showing the "
                                      "longer-term trend.")
                           .arg(config.slow()),
                       QStringLiteral("amber"), QStringLiteral("activity")}
                << GlossaryEntry {QStringLiteral("Crossover arrows"),
                       QStringLiteral(
                           "Triangles mark where fast crosses above slow (bullish) or below (bearish). These "
                           "are common buy/sell signals."),
                       QStringLiteral("gain"), QStringLiteral("triangle")}
                << GlossaryEntry {QStringLiteral("Background zones"),
                       QStringLiteral("A faint green wash means fast sits above slow (bullish territory). A red wash "
                                      "means fast is below slow (bearish)."),
                       QStringLiteral("secondary"), QStringLiteral("circle-minus")};
        break;
    }
    return entries;
}

} // namespace tessaron
