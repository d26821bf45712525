/*
 * Turns one StockSignals document into string-keyed QVariant maps and lists, the form in which a
 * stock's technical panels receive their text, numbers and colours. Colours travel as role names
 * such as "gain" or "amber", never as colour values. The techHas functions test which parts of the
 * document are present, and techDashboardCells uses them to pick the panels and their widths. The
 * panel builders then read the document again, several through the same desk helpers, and shape
 * the result with the small row, tile and cell helpers at the top. Nothing is kept between calls,
 * so a builder can run in any order, and the caller supplies the current time where dates need it.
 */
#include "features/stock_detail/techpanels.h"

#include "core/time/markettime.h"
#include "features/seasonality/seasonalitymodels.h"
#include "features/stock_detail/techreading.h"
#include "kits/desk/deskformat.h"
#include "market/models/stocksignals.h"
#include "market/utils/jsonreaders.h"

#include <algorithm>
#include <cmath>

namespace tessaron {
namespace technicals {

namespace {

// Maps a tone to the role name used in the panel maps. The switch has no default, so compilers
// that warn about unhandled enumerators can point here when DeskTone gains one.
QString techToneRole(DeskTone tone)
{
    switch (tone) {
    case DeskTone::up: return QStringLiteral("up");
    case DeskTone::down: return QStringLiteral("down");
    case DeskTone::neutral: return QStringLiteral("neutral");
    case DeskTone::caution: return QStringLiteral("caution");
    case DeskTone::info: return QStringLiteral("info");
    }
    // Reached only by a value outside the listed tones, which then yields an empty role.
    return {};
}

// Grey for none or 0, gain above, loss below.
QString techSignRole(std::optional<double> value)
{
    // The zero test comes before the sign test, so an exact 0 goes grey instead of falling through
    // to loss.
    if (!value || *value == 0)
        return QStringLiteral("grey");
    return *value > 0 ? QStringLiteral("gain") : QStringLiteral("loss");
}

// Builds the label and value row shared by several panels. Every key is present in the result, and
// an argument left out becomes an empty string, so a reader of the row tests for empty text and
// not for a missing key.
QVariantMap techRow(const QString &label, const QString &value, const QString &valueColour = {},
    const QString &note = {}, const QString &noteColour = {}, const QString &hint = {})
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value},
        {QStringLiteral("valueColour"), valueColour}, {QStringLiteral("note"), note},
        {QStringLiteral("noteColour"), noteColour}, {QStringLiteral("hint"), hint}};
}

// Rounds before formatting so that halves go away from zero: 62.5 gives "63" whatever the
// formatter would do with a tie.
QString techWholeText(double value)
{
    return QString::number(std::round(value), 'f', 0);
}

// The desk short date of a calendar day: the day read at Nepal noon.
QString techShortDate(const std::optional<QDate> &date, const QDateTime &now)
{
    // techSignals relies on this placeholder for undated events, while techCandle and techMomentum
    // test the date themselves and pass an empty string instead.
    if (!date)
        return DeskFormat::placeholder;
    // Noon at Nepal's offset of 5:45 is 06:15 UTC, so the moment falls on the same calendar day in
    // both. Midnight would land on the previous day in UTC.
    return DeskFormat::date(QDateTime(*date, QTime(12, 0), Qt::OffsetFromUTC, MarketTime::NepalOffsetSeconds), now);
}

// Copies the tail of a series into a variant list, oldest first as stored. With 100 values and
// last = 60 it starts at index 40; with 35 values the start would be -25, so it is held at 0 and
// the whole series is copied.
QVariantList techNumbers(const QList<double> &values, qsizetype last)
{
    QVariantList result;
    for (qsizetype i = std::max<qsizetype>(0, values.size() - last); i < values.size(); ++i)
        result.append(values.at(i));
    return result;
}

QVariantMap techTile(
    const QString &label, const QString &value, const QString &colour, const QString &detail, const QString &hint)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}, {QStringLiteral("colour"), colour},
        {QStringLiteral("detail"), detail}, {QStringLiteral("hint"), hint}};
}

// Builds the tiles in a fixed order from the summary's component words. A component that is absent
// or empty gets no tile, so the list can be shorter than five or even empty.
QVariantList techVerdictTiles(const TechnicalSummary &summary)
{
    // Folds a missing component into an empty string, so the callers below need one test for both
    // cases.
    const auto lean = [&](const char *key) { return summary.component(QString::fromLatin1(key)).value_or(QString()); };
    QVariantList tiles;
    // Handles the three components whose word carries a direction: the word itself becomes the
    // text, and its tone the colour. Volatility and bands are written out separately because their
    // colours don't come from a tone.
    const auto leaning = [&](const char *key, const char *label, const char *hint) {
        const QString text = lean(key);
        if (!text.isEmpty())
            tiles.append(techTile(
                QLatin1String(label), deskSentence(text), techToneRole(deskToneOf(text)), {}, QLatin1String(hint)));
    };
    leaning("momentum", "Momentum", "RSI and MACD together");
    leaning("trend", "Trend", "EMA stack and swing structure");
    leaning("volume", "Volume", "Heavy volume on up or down days");
    if (const QString text = lean("volatility"); !text.isEmpty()) {
        // These two words are compared exactly. Any other non-empty word still makes a tile, but
        // in the plain text colour.
        const bool heated = text == u"high" || text == u"elevated";
        // The ATR detail needs both the ATR block and its percentage. Without either, the tile
        // keeps its word and has an empty detail.
        const std::optional<double> atr = summary.atr() ? summary.atr()->atrPct() : std::nullopt;
        tiles.append(techTile(QStringLiteral("Volatility"), deskSentence(text),
            heated ? QStringLiteral("amber") : QStringLiteral("text"),
            atr ? QStringLiteral("ATR ") + QString::number(*atr, 'f', 1) + QLatin1Char('%') : QString(),
            QStringLiteral("Average daily range as a share of price")));
    }
    // Unlike the other tiles, this one replaces the word with fixed wording: anything except
    // "squeeze" and "expansion" reads as Normal.
    if (const QString text = lean("bands"); !text.isEmpty()) {
        const bool squeeze = text == u"squeeze";
        const bool expanding = text == u"expansion";
        tiles.append(techTile(QStringLiteral("Bands"),
            squeeze         ? QStringLiteral("Squeeze")
                : expanding ? QStringLiteral("Expanding")
                            : QStringLiteral("Normal"),
            squeeze         ? QStringLiteral("blue")
                : expanding ? QStringLiteral("amber")
                            : QStringLiteral("text"),
            {}, QStringLiteral("Bollinger band width")));
    }
    return tiles;
}

// Reads the word from the trend's raw map. A missing trend gives an empty string, which matches
// none of the words tested in techTrendDirection.
QString techTrendWord(const StockSignals &doc)
{
    return doc.trend() ? asString(doc.trend()->map().value(QStringLiteral("trend"))) : QString();
}

// The headline direction with the tone that colours it. The default tone is neutral, so a value
// built from a label alone claims no direction.
struct techDirection {
    QString label;
    DeskTone tone = DeskTone::neutral;
};

// Picks one headline from up to four sources, first match wins: the trend word, a strong run, the
// channel, then an active sideways box. The order matters when they disagree: the word "sideways"
// gives Sideways even if a rising channel is also present.
techDirection techTrendDirection(const StockSignals &doc)
{
    const QString word = techTrendWord(doc);
    if (word == u"uptrend")
        return {QStringLiteral("Uptrend"), DeskTone::up};
    if (word == u"downtrend")
        return {QStringLiteral("Downtrend"), DeskTone::down};
    if (word == u"sideways")
        return {QStringLiteral("Sideways"), DeskTone::neutral};
    // Reached when the trend word is empty or not one of the three above. A run that is present
    // but not strong is passed over, so the channel still gets its say.
    if (doc.strongTrend() && doc.strongTrend()->isStrong())
        return doc.strongTrend()->isUp() ? techDirection {QStringLiteral("Uptrend"), DeskTone::up}
                                         : techDirection {QStringLiteral("Downtrend"), DeskTone::down};
    if (doc.channel())
        return doc.channel()->isRising() ? techDirection {QStringLiteral("Uptrend"), DeskTone::up}
                                         : techDirection {QStringLiteral("Downtrend"), DeskTone::down};
    // The box must be currently consolidating; one that merely exists falls through to "No clear
    // trend".
    if (doc.consolidation() && doc.consolidation()->consolidating())
        return {QStringLiteral("Sideways"), DeskTone::neutral};
    return {QStringLiteral("No clear trend"), DeskTone::neutral};
}

// Tones an RSI as a contrarian reading at the extremes and as a trend reading in between. So 72 is
// down, 60 up, 50 neutral, 40 down and 28 up.
DeskTone techRsiTone(std::optional<double> value)
{
    if (!value)
        return DeskTone::neutral;
    // The two extreme tests must stay ahead of the 55 and 45 tests. Otherwise 72 would already
    // match "at least 55" and come out as up.
    if (*value >= 70)
        return DeskTone::down;
    if (*value <= 30)
        return DeskTone::up;
    if (*value >= 55)
        return DeskTone::up;
    if (*value <= 45)
        return DeskTone::down;
    return DeskTone::neutral;
}

// Levels are coloured by kind, not by the side of the price they lie on: a support keeps the gain
// role even when it is listed above the last price.
QString techLevelRole(DeskLevelKind kind)
{
    switch (kind) {
    case DeskLevelKind::support: return QStringLiteral("gain");
    case DeskLevelKind::resistance: return QStringLiteral("loss");
    case DeskLevelKind::pivot: return QStringLiteral("muted");
    case DeskLevelKind::fib: return QStringLiteral("blue");
    }
    // Reached only by a value outside the listed kinds.
    return {};
}

// Describes the distance from the last price to one level, as a signed percentage of the last
// price: with ltp 500, a level at 525 is 5 and one at 480 is -4. A null level means there is none
// on that side. The pointer is read only during the call.
QVariantMap techRoom(const QString &title, const DeskLevel *level, double ltp)
{
    return {{QStringLiteral("title"), title},
        {QStringLiteral("value"),
            level ? DeskFormat::percent((level->price - ltp) / ltp * 100, 2) : DeskFormat::placeholder},
        {QStringLiteral("caption"),
            level ? level->label + QLatin1Char(' ') + DeskFormat::price(level->price) : QStringLiteral("None near")}};
}

// The "ltp" flag is false here to tell a level apart from the current price row that techLevels
// puts into the same list, which carries no label, note or distance.
QVariantMap techLevelRow(const DeskLevel &level, double ltp)
{
    return {{QStringLiteral("ltp"), false}, {QStringLiteral("colour"), techLevelRole(level.kind)},
        {QStringLiteral("label"), level.label}, {QStringLiteral("note"), level.note},
        {QStringLiteral("price"), DeskFormat::price(level.price)},
        {QStringLiteral("distance"), DeskFormat::percent((level.price - ltp) / ltp * 100, 1)}};
}

QString techReliabilityLabel(SeasonalReliability grade)
{
    switch (grade) {
    case SeasonalReliability::strong: return QStringLiteral("Strong");
    case SeasonalReliability::moderate: return QStringLiteral("Moderate");
    case SeasonalReliability::weak: return QStringLiteral("Weak");
    case SeasonalReliability::insufficient: return QStringLiteral("Not enough data");
    }
    return {};
}

// One entry of the dashboard layout: a panel name, the number of columns it spans, a height and a
// stretch flag.
QVariantMap techCell(const QString &panel, int span, int height, bool stretch)
{
    return {{QStringLiteral("panel"), panel}, {QStringLiteral("span"), span}, {QStringLiteral("height"), height},
        {QStringLiteral("stretch"), stretch}};
}

} // namespace

// Uses the same list that techLevels splits, so the cell is offered exactly when that builder has
// a level to show.
bool techHasLevels(const StockSignals &doc)
{
    return !deskNearLevels(doc).isEmpty();
}

// True for the presence of a trend, run or channel, whatever it says. The panel can therefore
// appear with the headline "No clear trend", for instance when the document has a run that isn't
// strong and nothing else.
bool techHasTrend(const StockSignals &doc)
{
    return doc.trend() || doc.strongTrend() || doc.channel()
        || (doc.consolidation() && doc.consolidation()->consolidating());
}

// One of the four blocks is enough. techMomentum leaves out the keys and rows of the others.
bool techHasMomentum(const StockSignals &doc)
{
    return doc.rsi() || doc.macd() || doc.bollinger() || doc.ema();
}

// techVolume substitutes 0 when there is no ratio, so this test is what tells a missing ratio from
// a real one.
bool techHasVolume(const StockSignals &doc)
{
    return deskVolumeRatio(doc).has_value();
}

bool techHasVotes(const StockSignals &doc)
{
    return doc.technicalSummary() && !doc.technicalSummary()->signalList().isEmpty();
}

// Requires all four prices and a high above the low. A session that traded at a single price has
// no range, so it counts as having no candle. techCandle depends on this check before it
// dereferences the prices.
bool techHasCandle(const StockSignals &doc)
{
    const auto &candle = doc.lastCandle();
    return candle && candle->open() && candle->high() && candle->low() && candle->close()
        && *candle->high() > *candle->low();
}

// Tests presence only. An odds block that is marked insufficient still gets its cell, and techOdds
// then returns its short form.
bool techHasOdds(const StockSignals &doc)
{
    return doc.candlePredict().has_value();
}

// techSeason dereferences both parts after this check, so the two must stay in step.
bool techHasSeason(const StockSignals &doc)
{
    return doc.seasonality() && doc.seasonality()->currentMonth();
}

// Builds the headline score panel. The live and freshness keys are always set, while the score,
// gauge, count and balance keys exist only when there is a summary, so a reader should look at
// hasSummary first.
QVariantMap techVerdict(const StockSignals &doc, const QDateTime &now)
{
    const bool live = doc.isLiveNow();
    QString freshness;
    if (live) {
        // live() is dereferenced without a test of its own, so this branch depends on isLiveNow()
        // being true only when the live block exists. A live block without a fetch time leaves the
        // freshness text empty.
        const auto fetched = doc.live()->fetchedAtLocal();
        freshness = fetched ? DeskFormat::time(*fetched) : QString();
    } else {
        freshness = DeskFormat::dataDate(doc.asOfDate(), now);
    }
    QVariantMap result {{QStringLiteral("live"), live}, {QStringLiteral("freshness"), freshness},
        {QStringLiteral("hasSummary"), doc.technicalSummary().has_value()}};
    const auto &summary = doc.technicalSummary();
    // Returns early with neutral wording and an empty tile list, so the keys shared with the full
    // result still hold a usable value.
    if (!summary) {
        result.insert(QStringLiteral("colour"), techToneRole(DeskTone::neutral));
        result.insert(QStringLiteral("label"), QStringLiteral("No score"));
        result.insert(QStringLiteral("labelColour"), QStringLiteral("secondary"));
        result.insert(QStringLiteral("tiles"), QVariantList());
        return result;
    }
    const QString colour = techToneRole(deskVerdictTone(*summary));
    const qint64 count = summary->contributingCount();
    const int bulls = summary->bullCount();
    const int bears = summary->bearCount();
    result.insert(QStringLiteral("colour"), colour);
    result.insert(QStringLiteral("label"), deskVerdictLabel(*summary));
    result.insert(QStringLiteral("labelColour"), colour);
    result.insert(QStringLiteral("score"), summary->score());
    // Converting before the division keeps the fraction even for an integer score: 72 gives 0.72.
    // The clamp holds a score outside 0 to 100 at the end of the gauge.
    result.insert(QStringLiteral("gauge"), std::clamp(double(summary->score()) / 100, 0.0, 1.0));
    result.insert(QStringLiteral("count"),
        count == 1 ? QStringLiteral("1 signal") : QString::number(count) + QStringLiteral(" signals"));
    // True once at least one bullish or bearish signal is counted. It rests on the counts, while
    // the two weights below are passed on as they are.
    result.insert(QStringLiteral("balance"), bulls + bears > 0);
    result.insert(QStringLiteral("bullWeight"), summary->bullWeight());
    result.insert(QStringLiteral("bearWeight"), summary->bearWeight());
    result.insert(QStringLiteral("bulls"), QString::number(bulls) + QStringLiteral(" bullish"));
    result.insert(QStringLiteral("bears"), QString::number(bears) + QStringLiteral(" bearish"));
    result.insert(QStringLiteral("tiles"), techVerdictTiles(*summary));
    return result;
}

// Lists the eight heaviest votes, or an empty list without a summary.
QVariantList techVotes(const StockSignals &doc)
{
    QVariantList rows;
    if (!doc.technicalSummary())
        return rows;
    // Works on its own list because the sort reorders it. Sorting has to come before the cut, or
    // the first eight as stored would be kept instead of the heaviest eight. The stable sort
    // leaves votes of equal weight in their stored order.
    QList<SummarySignal> votes = doc.technicalSummary()->signalList();
    std::stable_sort(votes.begin(), votes.end(),
        [](const SummarySignal &a, const SummarySignal &b) { return a.weight() > b.weight(); });
    // QList::first(n) requires n to be no larger than the list, hence the minimum: 3 votes ask for
    // 3, not 8.
    for (const SummarySignal &vote : votes.first(std::min<qsizetype>(8, votes.size()))) {
        rows.append(QVariantMap {{QStringLiteral("label"), deskClean(vote.label())},
            {QStringLiteral("tone"), techToneRole(deskToneOf(vote.lean()))}, {QStringLiteral("weight"), vote.weight()},
            {QStringLiteral("tip"), QStringLiteral("Weight ") + QString::number(vote.weight(), 'f', 1)}});
    }
    return rows;
}

// Combines one headline direction with rows for each source that is present, so the rows may show
// evidence that lost out in techTrendDirection.
QVariantMap techTrend(const StockSignals &doc)
{
    const techDirection direction = techTrendDirection(doc);
    const QString tone = techToneRole(direction.tone);
    // Read from the run alone, apart from the headline: the result can be strong while the label
    // comes from the trend word.
    const bool strong = doc.strongTrend() && doc.strongTrend()->isStrong();
    // Holds the four swing prices in the order old low, old high, new low, new high. It is all or
    // nothing: if one of them is 0 or less the list stays empty, so a partial shape is never
    // passed on.
    QVariantList structure;
    if (const auto &trend = doc.trend();
        trend && trend->lowOld() > 0 && trend->highOld() > 0 && trend->lowNew() > 0 && trend->highNew() > 0)
        structure = {trend->lowOld(), trend->highOld(), trend->lowNew(), trend->highNew()};
    QVariantList rows;
    if (const auto &run = doc.strongTrend()) {
        // Counts are given only for a strong run, and they follow the run's direction: an up run
        // reports its rising highs and lows, a down run its falling ones.
        QString note;
        if (strong) {
            note = run->isUp() ? QStringLiteral("%1 highs, %2 lows").arg(run->risingHighs()).arg(run->risingLows())
                               : QStringLiteral("%1 highs, %2 lows").arg(run->fallingHighs()).arg(run->fallingLows());
        }
        rows.append(techRow(QStringLiteral("Strength"), strong ? QStringLiteral("Strong") : QStringLiteral("Normal"),
            strong ? tone : QStringLiteral("text"), note, {},
            QStringLiteral("Run of rising or falling swing highs and lows")));
    }
    if (const auto &trend = doc.trend()) {
        if (!trend->highSeq().isEmpty()) {
            // "HH" is the only value read as higher; every other non-empty sequence is shown as
            // Lower. An empty one was skipped above, so unknown doesn't turn into Lower.
            const bool higher = trend->highSeq() == u"HH";
            rows.append(techRow(QStringLiteral("Highs"), higher ? QStringLiteral("Higher") : QStringLiteral("Lower"),
                higher ? QStringLiteral("gain") : QStringLiteral("loss"), DeskFormat::percent(trend->highMovePct(), 1),
                {}, QStringLiteral("Latest swing high against the one before")));
        }
        if (!trend->lowSeq().isEmpty()) {
            // The matching code for lows is "HL", a higher low, not "HH" as for highs.
            const bool higher = trend->lowSeq() == u"HL";
            rows.append(techRow(QStringLiteral("Lows"), higher ? QStringLiteral("Higher") : QStringLiteral("Lower"),
                higher ? QStringLiteral("gain") : QStringLiteral("loss"), DeskFormat::percent(trend->lowMovePct(), 1),
                {}, QStringLiteral("Latest swing low against the one before")));
        }
    }
    // The position is clamped before it is rounded, so a price that has left the channel shows an
    // end of it: 112.4 becomes "100% up" and -8 becomes "0% up".
    if (const auto &channel = doc.channel()) {
        const bool rising = channel->isRising();
        rows.append(techRow(QStringLiteral("Channel"), rising ? QStringLiteral("Rising") : QStringLiteral("Falling"),
            rising ? QStringLiteral("gain") : QStringLiteral("loss"),
            techWholeText(std::clamp(channel->positionPct(), 0.0, 100.0)) + QStringLiteral("% up"), {},
            QStringLiteral("Where price sits in its channel, 0% at the floor")));
    }
    if (const auto &box = doc.consolidation(); box && box->consolidating()) {
        rows.append(techRow(QStringLiteral("Range"),
            DeskFormat::price(box->lowerRange()) + QStringLiteral(" to ") + DeskFormat::price(box->upperRange()), {},
            {}, {}, QStringLiteral("Sideways box price has held")));
    }
    return {{QStringLiteral("label"), direction.label}, {QStringLiteral("tone"), tone},
        {QStringLiteral("strong"), strong}, {QStringLiteral("structure"), structure}, {QStringLiteral("rows"), rows}};
}

// Settles on one word for the volume first, then derives tone and colours from it, so text and
// colour agree.
QVariantMap techVolume(const StockSignals &doc)
{
    const double ratio = deskVolumeRatio(doc).value_or(0);
    const auto &eval = doc.volume();
    const auto &pva = doc.pva();
    const bool spike = eval && eval->isSpike();
    QString read = QStringLiteral("neutral");
    const auto &summary = doc.technicalSummary();
    // A volume component from the summary wins over anything worked out here. The fallback runs
    // only when there is none.
    if (const auto volume = summary ? summary->component(QStringLiteral("volume")) : std::nullopt) {
        // Without a summary word, direction counts only on volume of at least 1.5 times the
        // average. A ratio of 1.8 with an up direction reads as accumulation, whereas 1.2 stays
        // neutral in either direction.
        read = *volume;
    } else if (ratio >= 1.5 && eval) {
        const DeskTone lean = deskToneOf(eval->direction());
        read = lean == DeskTone::up  ? QStringLiteral("accumulation")
            : lean == DeskTone::down ? QStringLiteral("distribution")
                                     : QStringLiteral("neutral");
    }
    const DeskTone tone = deskToneOf(read);
    const QString amber = QStringLiteral("amber");
    // A spike outranks direction, and a directional colour needs a ratio of 1.5 or more. The bar
    // below has no such threshold: at 1.2 with an up tone the number stays in the text colour
    // while the bar takes the up role.
    const QString ratioColour = spike               ? amber
        : ratio >= 1.5 && tone != DeskTone::neutral ? techToneRole(tone)
                                                    : QStringLiteral("text");
    const QString barColour = spike ? amber : tone == DeskTone::neutral ? QStringLiteral("brand") : techToneRole(tone);
    // Volume and average fall back separately, so one can come from the evaluation and the other
    // from the price and volume block. A value of 0 stands for unknown and drops its row below.
    const double volume = eval && eval->volume() > 0 ? eval->volume() : pva ? pva->volume() : 0;
    const double average = eval && eval->avgVolume() > 0 ? eval->avgVolume() : pva ? pva->avgVolume() : 0;
    QVariantList rows;
    if (volume > 0)
        rows.append(techRow(QStringLiteral("Vol"), DeskFormat::compact(volume)));
    if (average > 0)
        rows.append(techRow(QStringLiteral("Avg vol"), DeskFormat::compact(average), {}, {}, {},
            QStringLiteral("Average daily volume")));
    rows.append(
        techRow(QStringLiteral("Read"), deskSentence(read), tone == DeskTone::neutral ? QString() : techToneRole(tone),
            {}, {}, QStringLiteral("Heavy volume on an up day is accumulation")));
    if (pva && !pva->bucket().isEmpty()) {
        // A direction of 1 or more is a gain and a negative one a loss; 0 leaves the colour empty.
        const int lean = pvaDirection(pva->bucket());
        rows.append(techRow(QStringLiteral("Price and volume"), pvaBucketLabel(pva->bucket()),
            lean >= 1      ? QStringLiteral("gain")
                : lean < 0 ? QStringLiteral("loss")
                           : QString()));
    }
    if (pva && pva->turnover() > 0)
        rows.append(techRow(QStringLiteral("Turnover"), DeskFormat::rupees(pva->turnover())));
    return {{QStringLiteral("spike"), spike}, {QStringLiteral("ratio"), ratio},
        {QStringLiteral("ratioText"), QString::number(ratio, 'f', 2) + QLatin1Char('x')},
        {QStringLiteral("ratioColour"), ratioColour}, {QStringLiteral("barColour"), barColour},
        {QStringLiteral("rows"), rows}};
}

// Fills the RSI keys from a single reading, then collects MACD, EMA and Bollinger rows. Without an
// RSI only hasRsi, live and the rows are set, so the gauge keys must not be read before checking
// hasRsi.
QVariantMap techMomentum(const StockSignals &doc, const QDateTime &now)
{
    QVariantMap result;
    const std::optional<RsiRead> shown = deskRsi(doc);
    // The session being live isn't enough: the live block must itself hold an RSI value for the
    // reading to be marked live.
    const bool live = shown && doc.isLiveNow() && doc.live()->rsi() && doc.live()->rsi()->value();
    result.insert(QStringLiteral("live"), live);
    result.insert(QStringLiteral("hasRsi"), shown.has_value());
    if (shown) {
        const std::optional<double> value = shown->value();
        const DeskTone tone = techRsiTone(value);
        // The caption prefers the period of the daily RSI, then that of the reading shown, and
        // finally 14.
        const std::optional<qint64> dailyPeriod = doc.rsi() ? doc.rsi()->period() : std::nullopt;
        // A reading without a value rests the gauge in the middle, 50 / 100 = 0.5, while the text
        // beside it shows the placeholder. A value of 63 gives 0.63.
        result.insert(QStringLiteral("gauge"), std::clamp(value.value_or(50) / 100, 0.0, 1.0));
        result.insert(QStringLiteral("value"), value ? QString::number(*value, 'f', 1) : DeskFormat::placeholder);
        result.insert(
            QStringLiteral("colour"), tone == DeskTone::neutral ? QStringLiteral("text") : techToneRole(tone));
        // The knob keeps the neutral role, whereas the number above swaps neutral for the plain
        // text colour.
        result.insert(QStringLiteral("knob"), techToneRole(tone));
        result.insert(QStringLiteral("caption"),
            QStringLiteral("RSI ") + QString::number(dailyPeriod.value_or(shown->period().value_or(14))));
        result.insert(QStringLiteral("zone"), deskRsiZone(*shown));
        QString line;
        QString lineColour;
        // There is room for one line, and a non-zero change takes it. A change of exactly 0 counts
        // as none and lets a divergence show instead.
        if (const auto change = shown->rsiChange(); change && *change != 0) {
            line = DeskFormat::signedNumber(*change, 1) + QStringLiteral(" today");
            lineColour = *change > 0 ? QStringLiteral("gain") : QStringLiteral("loss");
        } else if (shown->hasDivergence()) {
            line = deskSentence(shown->divergenceLabel().isEmpty() ? shown->divergence() : shown->divergenceLabel());
            lineColour = QStringLiteral("amber");
        }
        result.insert(QStringLiteral("line"), line);
        result.insert(QStringLiteral("lineColour"), lineColour);
        const QList<double> series = doc.series() ? doc.series()->rsi() : QList<double>();
        // A series below the minimum length is left out altogether, so its keys may be missing
        // even when the RSI itself is shown. The tip names the number really passed on: 45 points
        // give "last 45 sessions".
        if (series.size() >= IndicatorSeries::MinimumPoints) {
            result.insert(QStringLiteral("series"), techNumbers(series, 60));
            result.insert(QStringLiteral("seriesTip"),
                QStringLiteral("RSI, last %1 sessions").arg(std::min<qsizetype>(series.size(), 60)));
        }
    }
    QVariantList rows;
    if (const auto &macd = doc.macd()) {
        QString text;
        // A crossover takes precedence over the histogram. Any crossover whose tone isn't up is
        // worded as bearish.
        if (!macd->crossover().isEmpty())
            text = deskToneOf(macd->crossover()) == DeskTone::up ? QStringLiteral("Bullish crossover")
                                                                 : QStringLiteral("Bearish crossover");
        else
            text = macd->histogram().value_or(0) > 0 ? QStringLiteral("Above signal") : QStringLiteral("Below signal");
        // Compares against the exact wording set just above. Changing either label without
        // changing this test would turn a rising row into the loss colour.
        const bool rising = text == u"Bullish crossover" || text == u"Above signal";
        QVariantMap macdRow
            = techRow(QStringLiteral("MACD"), text, rising ? QStringLiteral("gain") : QStringLiteral("loss"), {}, {},
                QStringLiteral("MACD line against its signal line"));
        // Only this row can carry a histogram. It has to be inserted before the append, because
        // the list stores its own copy of the map.
        const QList<double> histogram = doc.series() ? doc.series()->macdHistogram() : QList<double>();
        if (histogram.size() >= IndicatorSeries::MinimumPoints)
            macdRow.insert(QStringLiteral("histogram"), techNumbers(histogram, 28));
        rows.append(macdRow);
        rows.append(
            techRow(QStringLiteral("Zero line"), macd->aboveZero() ? QStringLiteral("Above") : QStringLiteral("Below"),
                macd->aboveZero() ? QStringLiteral("gain") : QStringLiteral("loss"),
                macd->macd() ? DeskFormat::signedNumber(macd->macd(), 2) : QString(), {},
                QStringLiteral("MACD above or below zero")));
    }
    if (const auto &ema = doc.ema()) {
        const DeskTone lean = deskToneOf(ema->direction());
        // The sign of the gap is dropped when it is printed, since the stack wording already gives
        // the direction: -2.4 shows as "2.4% gap".
        const auto gap = ema->gapPct();
        rows.append(techRow(deskEmaName(*ema),
            lean == DeskTone::up         ? QStringLiteral("Bullish stack")
                : lean == DeskTone::down ? QStringLiteral("Bearish stack")
                                         : QStringLiteral("Flat"),
            techToneRole(lean), gap ? QString::number(std::abs(*gap), 'f', 1) + QStringLiteral("% gap") : QString(), {},
            QStringLiteral("Fast average against the slow one")));
        const bool fast = ema->priceAboveFast();
        const bool slow = ema->priceAboveSlow();
        // Names an average by its period, or by the given word when the period is unknown.
        const auto period = [](std::optional<qint64> value, const char *word) {
            return value ? QString::number(*value) : QString::fromLatin1(word);
        };
        // Splits into four cases. When the price lies between the averages, the row names the one
        // it is above: with a fast period of 20, "Above 20", or "Above fast" if the period is
        // missing.
        rows.append(fast && slow
                ? techRow(QStringLiteral("Price vs EMA"), QStringLiteral("Above both"), QStringLiteral("gain"))
                : !fast && !slow
                ? techRow(QStringLiteral("Price vs EMA"), QStringLiteral("Below both"), QStringLiteral("loss"))
                : fast ? techRow(QStringLiteral("Price vs EMA"), QStringLiteral("Above ") + period(ema->fast(), "fast"),
                      QStringLiteral("text"))
                       : techRow(QStringLiteral("Price vs EMA"), QStringLiteral("Above ") + period(ema->slow(), "slow"),
                           QStringLiteral("text")));
        if (!ema->cross().isEmpty()) {
            // The match ignores case and looks for "golden" anywhere in the text. Every other
            // non-empty cross is shown as a death cross.
            const bool golden = ema->cross().toLower().contains(u"golden");
            const std::optional<QDate> date = deskIso(ema->crossDate());
            rows.append(techRow(QStringLiteral("Last cross"),
                golden ? QStringLiteral("Golden cross") : QStringLiteral("Death cross"),
                golden ? QStringLiteral("gain") : QStringLiteral("loss"), date ? techShortDate(date, now) : QString()));
        }
    }
    if (const auto bands = deskBollinger(doc); bands && bands->percentB()) {
        // 0 is the lower band and 1 the upper. The percentage isn't clamped, so 1.12 shows as
        // 112%, which tells how far outside the bands the price is.
        const double b = *bands->percentB();
        // A squeeze hides a breakout, as only one note fits.
        const QString note = bands->squeeze() ? QStringLiteral("Squeeze")
            : bands->breakoutUp()             ? QStringLiteral("Above band")
            : bands->breakoutDown()           ? QStringLiteral("Below band")
                                              : QString();
        rows.append(techRow(QStringLiteral("Bollinger %B"), techWholeText(b * 100) + QLatin1Char('%'),
            b >= 1       ? QStringLiteral("loss")
                : b <= 0 ? QStringLiteral("gain")
                         : QStringLiteral("text"),
            note, bands->squeeze() ? QStringLiteral("blue") : QStringLiteral("muted"),
            QStringLiteral("0% at the lower band, 100% at the upper band")));
    }
    result.insert(QStringLiteral("rows"), rows);
    return result;
}

// Shows up to three levels on each side of the last price with the price row between them. The
// slicing and the room figures depend on deskNearLevels returning levels from high to low.
QVariantMap techLevels(const StockSignals &doc)
{
    const double ltp = doc.ltp();
    const QList<DeskLevel> levels = deskNearLevels(doc);
    QList<DeskLevel> above;
    QList<DeskLevel> below;
    // A level exactly at the last price counts as below, so it becomes the nearest one down, with
    // a distance of 0.
    for (const DeskLevel &level : levels)
        (level.price > ltp ? above : below).append(level);
    QVariantList rows;
    // The nearest levels above are at the end of their list. With ltp 500 and 540, 530, 520, 510
    // above, the start is 4 - 3 = 1, so 530, 520 and 510 are shown; the levels below are taken
    // from the front.
    for (qsizetype i = std::max<qsizetype>(0, above.size() - 3); i < above.size(); ++i)
        rows.append(techLevelRow(above.at(i), ltp));
    rows.append(QVariantMap {{QStringLiteral("ltp"), true}, {QStringLiteral("price"), DeskFormat::price(ltp)}});
    for (qsizetype i = 0; i < std::min<qsizetype>(3, below.size()); ++i)
        rows.append(techLevelRow(below.at(i), ltp));
    // Room is measured to the neighbours of the price row: the last level above and the first
    // below. The empty checks matter, since last() and first() may not be called on an empty list.
    QVariantMap result {
        {QStringLiteral("roomUp"), techRoom(QStringLiteral("Room up"), above.isEmpty() ? nullptr : &above.last(), ltp)},
        {QStringLiteral("roomDown"),
            techRoom(QStringLiteral("Room down"), below.isEmpty() ? nullptr : &below.first(), ltp)},
        {QStringLiteral("rows"), rows}};
    const auto week = doc.technicalSummary() ? doc.technicalSummary()->weekPosition() : std::nullopt;
    // The week key is left out unless the position and both ends are known. The text is a whole
    // percentage while the position is a fraction: 64 gives "64% of range" and 0.64.
    if (week && week->percentOfRange() && week->low() && week->high()) {
        result.insert(QStringLiteral("week"),
            QVariantMap {
                {QStringLiteral("text"), techWholeText(*week->percentOfRange()) + QStringLiteral("% of range")},
                {QStringLiteral("position"), *week->percentOfRange() / 100},
                {QStringLiteral("low"), DeskFormat::price(week->low())},
                {QStringLiteral("high"), DeskFormat::price(week->high())}});
    }
    return result;
}

// Passes on the whole list without the cap of techLevels, and takes the colour from the level's
// tone, not from its kind.
QVariantList techChartLevels(const StockSignals &doc)
{
    QVariantList result;
    for (const DeskChartLevel &level : deskChartLevels(doc)) {
        result.append(QVariantMap {{QStringLiteral("price"), level.price}, {QStringLiteral("label"), level.label},
            {QStringLiteral("colour"), techToneRole(level.tone)}});
    }
    return result;
}

// Keeps the first eight events in the order deskSignalRows gives them.
QVariantMap techSignals(const StockSignals &doc, const QDateTime &now)
{
    const QList<DeskSignalRow> events = deskSignalRows(doc);
    const double ltp = doc.ltp();
    QVariantList rows;
    for (const DeskSignalRow &event : events.first(std::min<qsizetype>(8, events.size()))) {
        // Both prices must be positive: the event's price is the divisor, and a last price of 0
        // would read as a total loss. An event at 400 with ltp 430 gives 30 / 400 = 7.5.
        const bool compared = event.price && *event.price > 0 && ltp > 0;
        rows.append(QVariantMap {{QStringLiteral("date"), techShortDate(event.date, now)},
            {QStringLiteral("label"), event.label}, {QStringLiteral("tone"), techToneRole(event.tone)},
            {QStringLiteral("source"), event.source}, {QStringLiteral("price"), DeskFormat::price(event.price)},
            {QStringLiteral("vsLtp"),
                compared ? DeskFormat::percent((ltp - *event.price) / *event.price * 100, 1)
                         : DeskFormat::placeholder}});
    }
    // The count covers every event, not just the rows: 12 events give a count of 12 with 8 rows.
    return {{QStringLiteral("count"), events.size()}, {QStringLiteral("rows"), rows}};
}

// Gives each price twice, as a number under its own key and as formatted text in the rows.
QVariantMap techCandle(const StockSignals &doc, const QDateTime &now)
{
    // Stops here unless all four prices exist, which is what allows the plain dereferences below.
    if (!techHasCandle(doc))
        return {};
    const LastCandle &candle = *doc.lastCandle();
    const std::optional<QDate> date = deskIso(asString(candle.map().value(QStringLiteral("date"))));
    const auto change = candle.changePct();
    QVariantList patterns;
    for (const QString &pattern : candle.patterns()) {
        // Counts the patterns kept, not those looked at, so blank entries don't use up one of the
        // three places.
        if (patterns.size() == 3)
            break;
        if (!pattern.trimmed().isEmpty())
            patterns.append(deskSentence(pattern));
    }
    // The day's change is the note of the Close row. The sign colour belongs to that note, and the
    // close price itself is left uncoloured.
    return {{QStringLiteral("date"), date ? techShortDate(date, now) : QString()},
        {QStringLiteral("open"), *candle.open()}, {QStringLiteral("high"), *candle.high()},
        {QStringLiteral("low"), *candle.low()}, {QStringLiteral("close"), *candle.close()},
        {QStringLiteral("rows"),
            QVariantList {techRow(QStringLiteral("Open"), DeskFormat::price(candle.open())),
                techRow(QStringLiteral("High"), DeskFormat::price(candle.high())),
                techRow(QStringLiteral("Low"), DeskFormat::price(candle.low())),
                techRow(QStringLiteral("Close"), DeskFormat::price(candle.close()), {},
                    change ? DeskFormat::percent(change, 2) : QString(), techSignRole(change))}},
        {QStringLiteral("patterns"), patterns}};
}

// Formats the predicted direction for the next close, with each supporting row added only if its
// figure exists.
QVariantMap techOdds(const StockSignals &doc)
{
    const auto &odds = doc.candlePredict();
    // A missing block, one marked insufficient and one without a headline probability all give the
    // same single-key result, so the other keys must not be read when insufficient is true.
    if (!odds || odds->insufficient() || !odds->headlineProbPct())
        return {{QStringLiteral("insufficient"), true}};
    const bool up = odds->isUp();
    const auto half = odds->ciHalfWidthPct();
    const auto setup = odds->setup();
    const QString phrase = setup ? deskClean(setup->phrase()) : QString();
    QVariantList rows;
    if (const auto base = odds->baseRatePct())
        rows.append(techRow(QStringLiteral("Base rate"), techWholeText(*base) + QLatin1Char('%'), {}, {}, {},
            QStringLiteral("How often this stock closes up on any day")));
    // The edge is shown in points, being a difference between percentages, not a relative change.
    if (const auto edge = odds->edgePct())
        rows.append(techRow(
            QStringLiteral("Edge"), DeskFormat::signedNumber(edge, 1) + QStringLiteral(" pts"), techSignRole(edge)));
    if (const auto target = odds->targetClose()) {
        // The target may come without a change; its note is then empty and its colour grey.
        const auto change = odds->targetChangePct();
        rows.append(techRow(QStringLiteral("Target close"), DeskFormat::price(target), {},
            change ? DeskFormat::percent(change, 2) : QString(), techSignRole(change)));
    }
    if (odds->sampleSize() > 0) {
        const QString trust = odds->trust();
        rows.append(techRow(QStringLiteral("Sample"), QString::number(odds->sampleSize()) + QStringLiteral(" setups"),
            {}, trust.isEmpty() ? QString() : deskSentence(trust) + QStringLiteral(" trust")));
    }
    // The headline is rounded to a whole number, so 58.4 on the up side reads "Up 58%". When the
    // interval crosses the coin flip it loses its gain or loss colour but keeps its direction
    // word.
    return {{QStringLiteral("insufficient"), false},
        {QStringLiteral("headline"),
            (up ? QStringLiteral("Up ") : QStringLiteral("Down ")) + techWholeText(*odds->headlineProbPct())
                + QLatin1Char('%')},
        {QStringLiteral("colour"),
            odds->ciCrossesCoinFlip() ? QStringLiteral("text")
                : up                  ? QStringLiteral("gain")
                                      : QStringLiteral("loss")},
        {QStringLiteral("halfWidth"), half ? QStringLiteral("\u00b1 ") + techWholeText(*half) : QString()},
        {QStringLiteral("phrase"), phrase}, {QStringLiteral("rows"), rows}};
}

// Summarises the current month's history, or returns an empty map when there is none.
QVariantMap techSeason(const StockSignals &doc)
{
    if (!techHasSeason(doc))
        return {};
    const SeasonalityBrief &brief = *doc.seasonality();
    const SeasonalMonth month = *brief.currentMonth();
    const SeasonalReliability grade = parseSeasonalReliability(month.reliabilityRaw());
    // A faint grade takes the sign colour off the headline, so a thin record doesn't look like a
    // firm gain or loss. The best and worst rows keep theirs.
    const bool weak = isFaint(grade);
    const auto headline = month.headlinePct();
    QVariantList rows;
    // The "of" note needs at least one year, which avoids text such as "of 0".
    if (const auto hits = month.hitRatePct()) {
        rows.append(techRow(QStringLiteral("Green years"), techWholeText(*hits) + QLatin1Char('%'), {},
            month.years() >= 1 ? QStringLiteral("of ") + QString::number(month.years()) : QString()));
    }
    if (const auto best = month.bestPct())
        rows.append(techRow(QStringLiteral("Best"), DeskFormat::percent(best, 1), techSignRole(best)));
    if (const auto worst = month.worstPct())
        rows.append(techRow(QStringLiteral("Worst"), DeskFormat::percent(worst, 1), techSignRole(worst)));
    rows.append(techRow(QStringLiteral("Reliability"), techReliabilityLabel(grade),
        weak ? QStringLiteral("secondary") : QStringLiteral("text")));
    // The basis tells whether the headline is a median or an average. The sector is named only if
    // its figures stand in for the stock's own and the name is known.
    return {{QStringLiteral("month"), month.monthName()},
        {QStringLiteral("headline"), DeskFormat::percent(headline, 1)},
        {QStringLiteral("colour"), weak ? QStringLiteral("text") : techSignRole(headline)},
        {QStringLiteral("basis"), month.headlineIsMedian() ? QStringLiteral("median") : QStringLiteral("avg")},
        {QStringLiteral("sector"),
            brief.substituted() && !brief.sector().isEmpty() ? deskSentence(brief.sector()) + QStringLiteral(" sector")
                                                             : QString()},
        {QStringLiteral("rows"), rows}};
}

// Lists the cells in display order. Verdict, chart and signals are always there, and the others
// depend on their techHas test.
QVariantList techDashboardCells(const StockSignals &doc, int columns)
{
    // Limits the layout to one to three columns: 0 becomes 1 and 5 becomes 3.
    const int c = std::clamp(columns, 1, 3);
    const bool levels = techHasLevels(doc);
    const bool votes = techHasVotes(doc);
    // In three columns the chart takes two and leaves the third for levels, which must therefore
    // come next. Without levels it takes the full width, so no gap is left. It is the only cell
    // with a height other than 0.
    QVariantList cells {techCell(QStringLiteral("verdict"), c, 0, false),
        techCell(QStringLiteral("chart"), c == 3 && levels ? 2 : c, c == 1 ? 340 : 420, true)};
    if (levels)
        cells.append(techCell(QStringLiteral("levels"), 1, 0, true));
    if (techHasTrend(doc))
        cells.append(techCell(QStringLiteral("trend"), 1, 0, true));
    if (techHasMomentum(doc))
        cells.append(techCell(QStringLiteral("momentum"), 1, 0, true));
    if (techHasVolume(doc))
        cells.append(techCell(QStringLiteral("volume"), 1, 0, true));
    // Follows the same pattern with votes: 2 + 1 fills three columns, and without votes the
    // signals span them all.
    cells.append(techCell(QStringLiteral("signals"), c == 3 && votes ? 2 : c, 0, true));
    if (votes)
        cells.append(techCell(QStringLiteral("votes"), 1, 0, true));
    if (techHasCandle(doc))
        cells.append(techCell(QStringLiteral("candle"), 1, 0, true));
    if (techHasOdds(doc))
        cells.append(techCell(QStringLiteral("odds"), 1, 0, true));
    if (techHasSeason(doc))
        cells.append(techCell(QStringLiteral("season"), 1, 0, true));
    return cells;
}

} // namespace technicals
} // namespace tessaron
