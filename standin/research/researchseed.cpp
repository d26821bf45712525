/*
 * Picks stocks from the simulated market whose bars fit the claim of each research list and writes
 * the resulting cards to the document store. A Seeder settles on the last whole trading day and
 * the stocks it may use, then fills one item list kind by kind; most level lists walk back through
 * the days with a cursor, so that their items have different dates. Both public functions build a
 * new Seeder: researchItems returns its plain items, while seedResearchContent converts their time
 * texts to timestamps and commits them. Items vary by their position k, which decides drafts,
 * empty fields and wording, so the same market gives the same content.
 */
#include "standin/research/researchseed.h"

#include "standin/firestore/documentstore.h"
#include "standin/firestore/valuecodec.h"
#include "standin/market/consolidationbox.h"
#include "standin/market/dividendhistory.h"
#include "standin/market/levelscans.h"
#include "standin/market/marketdata.h"
#include "standin/market/marketservice.h"
#include "standin/market/signalseries.h"
#include "standin/market/stockfundamentals.h"

#include <QJsonArray>
#include <QLocale>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <optional>

namespace tessaron::standin {

namespace {

// Items of a list kind (20 shown) and of a weekly kind (10 shown).
constexpr int ListItems = 26;
// weekEnds looks for one week end more than this, because a week is measured from the end of the
// week before it.
constexpr int WeeklyItems = 12;
// A stock near support closes at most this far above its immediate support,
// one with a breakable resistance at most this far below it (percent of the close).
constexpr double NearSupportPct = 3;
constexpr double BreakableResistancePct = 5;
// A breakout closes above the highest high of this many bars before it.
constexpr int BreakoutBars = 20;

// Rounds a figure to two decimals for a card: 12.346 becomes 12.35.
double cents(double value)
{
    return std::round(value * 100) / 100;
}

// The item's time: the day's close, 15:00 Nepal time.
QString closeOf(QDate day)
{
    // 15:00 in Nepal is 09:15 UTC, so the UTC text keeps the same date as the trading day.
    return QDateTime(day, QTime(15, 0), QTimeZone(20700)).toUTC().toString(Qt::ISODate);
}

// Every fifth item is a draft that users do not see.
bool publishedAt(int k)
{
    // k counts from 0, so items 3, 8, 13, 18 and 23 are the drafts in a list of 26.
    return k % 5 != 3;
}

// The path is relative to the database root. Times stay as texts in `plain`, and `times` names the
// keys that seedResearchContent turns into timestamps.
struct Item {
    QString path;
    QJsonObject plain;
    QStringList times; // keys whose texts are document timestamps
};

// One security's series up to a day, and the levels around its close.
struct Levels {
    double close = 0;
    std::vector<double> supports; // below the close, nearest first
    std::vector<double> resistances; // above the close, nearest first
    SignalSeries series;

    // Where too few levels were found, a stand-by is counted from the close in steps of four
    // percent: with a close of 500 it is 480, 460 and 440 for i of 0, 1 and 2. A list that claims
    // a real support must therefore check that `supports` is not empty and not rely on this
    // result.
    double support(std::size_t i) const
    {
        return i < supports.size() ? supports[i] : cents(close * (0.96 - 0.04 * double(i)));
    }
    // The mirror of support(): a close of 500 gives 520, 540 and 560 where no resistance was
    // found.
    double resistance(std::size_t i) const
    {
        return i < resistances.size() ? resistances[i] : cents(close * (1.04 + 0.04 * double(i)));
    }
};

// Works on a copy of the bars that ends with `day`, so no later price can reach the levels, the
// averages or the trend of a card dated that day.
Levels levelsAt(MarketData &data, int security, int day)
{
    const std::vector<DailyBar> &all = data.bars(security);
    // At least one bar is kept even for a negative day, since the close is read from the back of
    // the series; the security must have a bar. The cut is also held to the bars there are, and
    // the days are cut to the same length.
    const std::size_t count = std::size_t(std::max(1, day + 1));
    const std::vector<DailyBar> bars(all.begin(), all.begin() + std::ptrdiff_t(std::min(count, all.size())));
    const std::vector<QDate> days(data.days().begin(), data.days().begin() + std::ptrdiff_t(bars.size()));
    Levels levels {0, {}, {}, SignalSeries(bars, days)};
    levels.close = levels.series.close.back();
    // The side is decided on the exact level and the rounded one is stored. A level equal to the
    // close is neither a support nor a resistance.
    for (const SrLevel &level : srLevels(levels.series, SrSettings {})) {
        if (level.level < levels.close)
            levels.supports.push_back(cents(level.level));
        else if (level.level > levels.close)
            levels.resistances.push_back(cents(level.level));
    }
    // Supports are sorted downwards and resistances upwards, so index 0 is the nearest level on
    // both sides, as support(), resistance() and the pick conditions expect.
    std::sort(levels.supports.begin(), levels.supports.end(), std::greater<>());
    std::sort(levels.resistances.begin(), levels.resistances.end());
    return levels;
}

// The highest high of the BreakoutBars bars before `day`.
std::int32_t breakoutLevel(const std::vector<DailyBar> &bars, int day)
{
    // For day 50 the bars 30 to 49 are read; the day itself is left out, since a close cannot be
    // above its own bar's high. Fewer bars are read near the start, and day 0 gives 0. The result
    // is in the bars' integer price unit, so callers convert it with rupees() before showing it.
    std::int32_t level = 0;
    for (int i = std::max(0, day - BreakoutBars); i < day; ++i)
        level = std::max(level, bars[std::size_t(i)].high);
    return level;
}

// A close above the level the day before held below it: the breakout happened on `day`.
bool brokeOutOn(const std::vector<DailyBar> &bars, int day)
{
    // Comparing the day before with its own level keeps just the first day of a move. With earlier
    // highs up to 500, closes of 498 and then 505 make the second day a breakout; the day after it
    // is none, because its previous close was already above the level. Days up to 20 are refused,
    // so both windows have their full 20 bars.
    return day > BreakoutBars && bars[std::size_t(day)].close > breakoutLevel(bars, day)
        && bars[std::size_t(day - 1)].close <= breakoutLevel(bars, day - 1);
}

// The percent from the close to a level, on the figures the item shows.
double percentFrom(double close, double level)
{
    // A close of 400 and a level of 390 are 2.5 percent apart. The sign is dropped, so the same
    // limit check serves supports and resistances.
    return std::abs(level - close) / close * 100;
}

// Compares the 20-day average with the 50-day one as a part of the slower: 510 against 500 is
// 0.02, an uptrend, while 503 against 500 is 0.006 and counts as sideways. Exactly one percent
// either way is still sideways.
QString trendOf(const SignalSeries &series)
{
    const std::vector<double> fast = emaSeries(series.close, 20), slow = emaSeries(series.close, 50);
    const double gap = (fast.back() - slow.back()) / slow.back();
    return gap > 0.01 ? QStringLiteral("Uptrend")
        : gap < -0.01 ? QStringLiteral("Downtrend")
                      : QStringLiteral("Sideways");
}

// Holds the state that the list methods share: the day they read up to, the stocks they may pick
// and the items made so far. It is meant for one call of items(), because the lists append to the
// same result and a second call would add them again.
class Seeder {
public:
    explicit Seeder(MarketService &market) : m_market(market), m_data(market.data())
    {
        // A negative index means that the market day is not among the days of the data; the last
        // day is used instead.
        const int day = m_data.dayIndex(market.marketDay());
        m_day = day >= 0 ? day : m_data.lastDayIndex();
        // Kept before m_day may step back, because consolidations() still has to look at the
        // running session's bar.
        m_marketDay = m_day;
        // The items read whole days: while a session runs, the day before it is the last.
        if (market.isOpen() && m_day > 0)
            --m_day;
        const auto &securities = m_data.universe().securities();
        for (int i = 0; i < m_data.universe().firstLateListing() && i < int(securities.size()); ++i) {
            // Equities with earnings and a history long enough for a year of levels.
            if (securities[std::size_t(i)].eps != 0)
                m_equities.append(i);
        }
    }

    // The kinds are built one after another and each starts its own cursor, so their order here
    // decides the order of the writes and not which stocks are picked.
    QList<Item> items()
    {
        supportSetups();
        nextBreakouts();
        consolidations();
        breakouts();
        tradeSetups();
        sipPicks();
        investmentPicks();
        weeklySummaries();
        weeklyWatchlists();
        news();
        alerts();
        return m_items;
    }

private:
    // The k-th stock of a kind, as an index into the universe's securities.
    int security(int k, int offset) const { return m_equities[(k * 7 + offset) % m_equities.size()]; }
    // `day` is the index into the market's days and `date` the calendar day at that index;
    // `levels` are built from the bars up to it.
    struct Pick {
        int security = 0;
        int day = 0;
        Levels levels;
        QDate date;
    };
    // The first stock from the k-th of a kind on whose market of `day` its
    // list's condition holds (`barsFit` first, on the bars alone, then
    // `levelsFit` on the levels up to that day) and that its list does not
    // name already (m_taken), so that a pick sits where its list says; none
    // when no stock fits.
    template <typename BarsFit, typename LevelsFit>
    std::optional<Pick> pickOn(int k, int offset, int day, BarsFit barsFit, LevelsFit levelsFit)
    {
        // Starts seven stocks further for each k and then goes one by one, wrapping round, until
        // each stock has been tried once. With 100 stocks, k 2 and offset 3, the search begins at
        // position 17. The offset gives each list its own start, so that the lists do not open
        // with the same names.
        for (int tried = 0; tried < m_equities.size(); ++tried) {
            const int at = m_equities[(k * 7 + offset + tried) % m_equities.size()];
            // The checks that need no levels come first, because levelsAt copies the bars and
            // computes the levels anew for each stock that gets past them.
            if (m_taken.contains(at) || !barsFit(m_data.bars(at), day))
                continue;
            Levels levels = levelsAt(m_data, at, day);
            if (levelsFit(levels))
                return Pick {at, day, std::move(levels), m_data.days()[std::size_t(day)]};
        }
        return std::nullopt;
    }
    // For lists whose condition rests on the levels alone: the bars of any stock are accepted.
    template <typename LevelsFit> std::optional<Pick> pickOn(int k, int offset, int day, LevelsFit levelsFit)
    {
        return pickOn(
            k, offset, day, [](const std::vector<DailyBar> &, int) { return true; }, levelsFit);
    }
    // The pick of the latest day from `cursor` back that has one (the days of
    // a list's items run back from the market day, one a day unless a day has
    // no stock that fits); the cursor moves to the day before it.
    template <typename BarsFit, typename LevelsFit>
    std::optional<Pick> pick(int k, int offset, int &cursor, BarsFit barsFit, LevelsFit levelsFit)
    {
        // Tries up to 250 days back from the cursor and stops above day 20, so a picked day has at
        // least 21 bars before it. The loop's limit reads the cursor, which may change just before
        // the return and not earlier. When nothing fits, the cursor stays where it was.
        for (int day = cursor; day > BreakoutBars && day > cursor - 250; --day) {
            if (auto found = pickOn(k, offset, day, barsFit, levelsFit)) {
                cursor = day - 1;
                return found;
            }
        }
        return std::nullopt;
    }
    // The same search without a condition on the bars.
    template <typename LevelsFit> std::optional<Pick> pick(int k, int offset, int &cursor, LevelsFit levelsFit)
    {
        return pick(
            k, offset, cursor, [](const std::vector<DailyBar> &, int) { return true; }, levelsFit);
    }
    const Security &securityAt(int index) const { return m_data.universe().securities()[std::size_t(index)]; }
    // The day k trading days before m_day, held at the first day of the data when k reaches past
    // it.
    QDate dayOf(int k) const { return m_data.days()[std::size_t(std::max(0, m_day - k))]; }
    void add(const char *kind, const QString &id, QJsonObject plain, QStringList times)
    {
        m_items.append({QStringLiteral("premium_content/%1/items/%2").arg(QLatin1String(kind), id), plain, times});
    }
    // A draft gets a null publishedAt, which is why seedResearchContent checks for a string before
    // it makes a timestamp. The creation time is the close of the item's day for drafts too.
    static void publishing(QJsonObject &item, int k, QDate day)
    {
        item.insert(QStringLiteral("isPublished"), publishedAt(k));
        item.insert(QStringLiteral("createdAt"), closeOf(day));
        item.insert(QStringLiteral("publishedAt"), publishedAt(k) ? QJsonValue(closeOf(day)) : QJsonValue());
        item.insert(QStringLiteral("updatedAt"), QJsonValue());
        item.insert(QStringLiteral("createdBy"), QStringLiteral("research@tessaron.app"));
    }
    // The time keys shared by the lists that are built on levels. "updatedAt" is not among them
    // because publishing() sets it to null.
    static const QStringList &levelTimes()
    {
        static const QStringList times {
            QStringLiteral("date"), QStringLiteral("createdAt"), QStringLiteral("publishedAt")};
        return times;
    }

    void supportSetups()
    {
        static const QStringList types {QStringLiteral("Previous Consolidation Zone"),
            QStringLiteral("Swing Low Support"), QStringLiteral("Trendline Support"),
            QStringLiteral("Fibonacci Level Support"), QStringLiteral("Volume Demand Zone")};
        int cursor = m_day;
        for (int k = 0; k < ListItems; ++k) {
            // A support must really have been found, which makes support(0) below that level and
            // not a stand-by. The distance is measured from the rounded close, the figure the card
            // can show: at 400 the support may be no lower than 388.
            const auto picked = pick(k, 0, cursor, [](const Levels &l) {
                return !l.supports.empty() && percentFrom(cents(l.close), l.supports.front()) <= NearSupportPct;
            });
            if (!picked)
                continue;
            const auto &[at, itemDay, l, day] = *picked;
            const Security &s = securityAt(at);
            // k decides which optional figures are left at zero: nextSupport for k 2, 5, 8 and so
            // on, nextResistance for 1, 5, 9 and entryPrice for 5, 11, 17. Odd items have null
            // remarks. A reader of this list has to take such a zero as no figure, not as a price.
            QJsonObject item {{"date", closeOf(day)}, {"stockSymbol", s.symbol}, {"stockName", s.companyName},
                {"immediateSupport", l.support(0)}, {"majorSupport", l.support(1)},
                {"nextSupport", k % 3 == 2 ? 0.0 : l.support(2)}, {"immediateResistance", l.resistance(0)},
                {"majorResistance", l.resistance(1)}, {"nextResistance", k % 4 == 1 ? 0.0 : l.resistance(2)},
                {"supportType", types[k % types.size()]}, {"trendDirection", trendOf(l.series)},
                {"entryPrice", k % 6 == 5 ? 0.0 : cents(l.close)},
                {"remarks",
                    k % 2 ? QJsonValue() : QJsonValue(QStringLiteral("Buyers defended this zone on rising volume."))}};
            publishing(item, k, day);
            add("stocks_near_support", QStringLiteral("support-%1").arg(k + 1), item, levelTimes());
        }
    }

    void nextBreakouts()
    {
        int cursor = m_day;
        for (int k = 0; k < ListItems; ++k) {
            // The nearest resistance must be a found level and at most five percent above the
            // rounded close: at 400 it may be no higher than 420.
            const auto picked = pick(k, 1, cursor, [](const Levels &l) {
                return !l.resistances.empty()
                    && percentFrom(cents(l.close), l.resistances.front()) <= BreakableResistancePct;
            });
            if (!picked)
                continue;
            const auto &[at, itemDay, l, day] = *picked;
            const Security &s = securityAt(at);
            // The condition above guarantees a found level here. The two targets lie 5 and 10
            // percent over it, so a level of 200 gives 210 and 220.
            const double breakable = l.resistance(0);
            QJsonObject item {{"date", closeOf(day)}, {"stockSymbol", s.symbol}, {"stockName", s.companyName},
                {"breakableResistanceLevel", breakable},
                {"targetLevels", QJsonArray {cents(breakable * 1.05), cents(breakable * 1.1)}},
                {"keySupportLevels", QJsonArray {l.support(0), l.support(1)}},
                {"keyResistanceLevels", QJsonArray {l.resistance(0), l.resistance(1)}},
                {"closingResistance", breakable}, {"nextResistance", l.resistance(1)}, {"closingSupport", l.support(0)},
                {"nextSupport", l.support(1)}, {"entryPrice", k % 6 == 5 ? 0.0 : cents(l.close)},
                {"remarks",
                    k % 2 ? QJsonValue(QStringLiteral("Price is pressing the level for the third week."))
                          : QJsonValue()}};
            publishing(item, k, day);
            add("breakable_resistance", QStringLiteral("resistance-%1").arg(k + 1), item, levelTimes());
        }
    }

    void consolidations()
    {
        // One card per stock: a stock that stays in its box for weeks is picked once.
        m_taken.clear();
        int cursor = m_day;
        // A pick's card reads the price now against its box: a pick still
        // trades inside it (a running session's whole range so far and to come).
        const bool open = m_market.isOpen();
        // Rebuilds the range of the 20 bars that end with `day` and tests the market day's bar
        // against it. With a range of 400 to 420, a running session that has dipped to 398 fails
        // even at a price of 405, while after the session a close of 405 is enough. Days below 19
        // are refused because the window would start before the first bar. The length must match
        // the 20 given to consolidationBox below.
        const auto stillInside = [this, open](const std::vector<DailyBar> &bars, int day) {
            if (day < 19)
                return false;
            std::int32_t low = bars[std::size_t(day)].low, high = bars[std::size_t(day)].high;
            for (int d = day - 19; d < day; ++d) {
                low = std::min(low, bars[std::size_t(d)].low);
                high = std::max(high, bars[std::size_t(d)].high);
            }
            const DailyBar &today = bars[std::size_t(m_marketDay)];
            return open ? today.low >= low && today.high <= high : today.close >= low && today.close <= high;
        };
        for (int k = 0; k < ListItems; ++k) {
            // The cheap range test runs first; the box is computed just for stocks that pass it.
            const auto picked = pick(k, 2, cursor, stillInside,
                [](const Levels &l) { return consolidationBox(l.series, 20).consolidating(); });
            if (!picked)
                continue;
            const auto &[at, itemDay, l, day] = *picked;
            // Entered as soon as the stock is picked, so the searches for the following cards pass
            // over it on earlier days too.
            m_taken.insert(at);
            const Security &s = securityAt(at);
            const ConsolidationBox box = consolidationBox(l.series, 20);
            // A bar touches an edge when it comes within one percent of it. For a box of 400 to
            // 420, highs from 415.8 and lows up to 404 count, and one bar may count for both. The
            // comparisons add 0 or 1, and `box.to` is included.
            int upper = 0, lower = 0;
            for (std::size_t i = box.from; i <= box.to; ++i) {
                upper += l.series.high[i] >= box.high * 0.99;
                lower += l.series.low[i] <= box.low * 1.01;
            }
            // The next levels lie at least three percent outside the box: for 400 to 420 the
            // support is 388 or lower and the resistance 432.6 or higher. The day count includes
            // both ends, so bars 80 to 99 make 20; it is 0 for k 4, 9, 14 and so on.
            QJsonObject item {{"date", closeOf(day)}, {"stockSymbol", s.symbol}, {"stockName", s.companyName},
                {"consolidationRangeUpper", cents(box.high)}, {"consolidationRangeLower", cents(box.low)},
                {"nextSupport", cents(std::min(l.support(1), box.low * 0.97))},
                {"nextResistance", cents(std::max(l.resistance(1), box.high * 1.03))},
                {"consolidationDays", k % 5 == 4 ? 0 : int(box.to - box.from + 1)}, {"upperRangeTouches", upper},
                {"lowerRangeTouches", lower}, {"entryPrice", k % 6 == 5 ? 0.0 : cents(l.close)},
                {"remarks", k % 3 ? QJsonValue() : QJsonValue(QStringLiteral("Tight range; volume dries up."))}};
            publishing(item, k, day);
            add("strong_consolidation", QStringLiteral("consolidation-%1").arg(k + 1), item, levelTimes());
        }
        // Emptied again because pickOn reads the set for every list; names left in it would be
        // missing from the lists that follow.
        m_taken.clear();
    }

    void breakouts()
    {
        int cursor = m_day;
        for (int k = 0; k < ListItems; ++k) {
            // The condition needs nothing but the bars, so levels are computed just for a stock
            // that broke out that day, and the second test accepts them as they are.
            const auto picked = pick(
                k, 3, cursor, [](const std::vector<DailyBar> &bars, int day) { return brokeOutOn(bars, day); },
                [](const Levels &) { return true; });
            if (!picked)
                continue;
            const auto &[at, itemDay, l, day] = *picked;
            const Security &s = securityAt(at);
            const std::size_t last = l.series.size() - 1;
            // The level the close broke on the day: the highest high of the bars before.
            const double level = rupees(breakoutLevel(m_data.bars(at), itemDay));
            // The average is computed over the series that ends with the breakout day, so its last
            // value is the one the close is compared with.
            const std::vector<double> ema = emaSeries(l.series.close, 20);
            // For a broken level of 500, closingSupport is 485 and nextResistance at least 530.
            // Volume confirms when it is more than one and a half times the 20-bar average: with
            // an average of 10,000 shares, 15,000 is not enough. The other confirmations compare
            // the day's close with the level and the average, or ask for an uptrend.
            QJsonObject item {{"date", closeOf(day)}, {"stockSymbol", s.symbol}, {"stockName", s.companyName},
                {"keySupportLevels", QJsonArray {l.support(0)}}, {"keyResistanceLevels", QJsonArray {l.resistance(0)}},
                {"nextSupport", l.support(1)}, {"nextResistance", std::max(l.resistance(0), cents(level * 1.06))},
                {"breakoutLevel", k % 7 == 6 ? 0.0 : cents(level)}, {"dayLow", cents(l.series.low[last])},
                {"dayHigh", k % 4 == 3 ? 0.0 : cents(l.series.high[last])}, {"closingSupport", cents(level * 0.97)},
                {"entryPrice", k % 6 == 5 ? 0.0 : cents(l.close)}, {"majorResistance", l.resistance(1)},
                {"majorSupport", l.support(1)},
                {"breakoutType", k % 9 == 8 ? QString() : QStringLiteral("Fresh Breakout")},
                {"volumeConfirmation", l.series.volume[last] > 1.5 * l.series.averageVolume(last, 20)},
                {"candleClosingConfirmation", l.close > level}, {"emaConfirmation", l.close > ema.back()},
                {"pullbackConfirmation", false}, {"trendConfirmation", trendOf(l.series) == "Uptrend"},
                {"remarks",
                    k % 2 ? QJsonValue() : QJsonValue(QStringLiteral("Closed above the level; watch the retest."))}};
            publishing(item, k, day);
            add("breakout_stock", QStringLiteral("breakout-%1").arg(k + 1), item, levelTimes());
        }
    }

    void tradeSetups()
    {
        int cursor = m_day;
        for (int k = 0; k < ListItems; ++k) {
            // A setup trades between the support and the resistance of the day.
            const auto picked
                = pick(k, 4, cursor, [](const Levels &l) { return !l.supports.empty() && !l.resistances.empty(); });
            if (!picked)
                continue;
            const auto &[at, itemDay, l, day] = *picked;
            const Security &s = securityAt(at);
            // The rounded support can come out equal to the close, so the risk is held at 0.01 or
            // more and the division below stays defined. With a close of 500, a support of 480 and
            // a resistance of 550, risk is 20, reward 50 and the ratio reads 1:2.5.
            const double risk = std::max(0.01, l.close - l.support(0));
            const double reward = l.resistance(0) - l.close;
            QJsonObject item {{"date", closeOf(day)}, {"stockSymbol", s.symbol}, {"stockName", s.companyName},
                {"minorSupport", l.support(0)}, {"minorResistance", l.resistance(0)}, {"majorSupport", l.support(1)},
                {"majorResistance", l.resistance(1)},
                {"riskRewardRatio", QStringLiteral("1:%1").arg(reward / risk, 0, 'f', 1)},
                {"tradeType", k % 3 == 1 ? "positional" : "swing"},
                {"keyObservations",
                    k % 4 == 3 ? QString()
                               : QStringLiteral("Enter near %1, stop below %2, first target %3.")
                                     .arg(l.close, 0, 'f', 2)
                                     .arg(l.support(0), 0, 'f', 2)
                                     .arg(l.resistance(0), 0, 'f', 2)},
                {"remarks", QJsonValue()}};
            publishing(item, k, day);
            add("weekly_trade_setup", QStringLiteral("setup-%1").arg(k + 1), item, levelTimes());
        }
    }

    // `index` and `security` name the same stock; the pointer leads into the universe held by the
    // market data and is valid as long as that is.
    struct Filer {
        int index;
        const Security *security;
        StockFundamentals figures;
    };
    QList<Filer> filers(int offset)
    {
        QList<Filer> out;
        // Tries at most 104 stocks for 26 places, so the list can come out shorter but the search
        // ends. The price is the close of m_day, the last whole day.
        for (int k = 0; out.size() < ListItems && k < 4 * ListItems; ++k) {
            const int at = security(k, offset);
            const double price = rupees(m_data.bars(at)[std::size_t(m_day)].close);
            StockFundamentals figures = stockFundamentals(m_data, at, price, dayOf(0));
            // Lets through just stocks with filed figures, positive earnings and a P/E;
            // investmentPicks reads the P/E without a check and relies on this.
            if (figures.filed && figures.eps > 0 && figures.pe)
                out.append({at, &securityAt(at), figures});
        }
        return out;
    }

    void sipPicks()
    {
        const auto picks = filers(5);
        for (int k = 0; k < picks.size(); ++k) {
            const auto &[at, s, f] = picks[k];
            // The target is 35 percent above the price: 400 gives 540. Items 4, 9, 14 and so on
            // have an empty list of reasons.
            QJsonObject item {{"stockSymbol", s->symbol}, {"stockName", s->companyName},
                {"suggestedSipAmount", k % 2 ? 10000 : 5000}, {"targetPrice", cents(f.price * 1.35)},
                {"targetDuration", k % 3 ? QStringLiteral("3 years") : QStringLiteral("5 years")},
                {"reasons",
                    k % 5 == 4 ? QJsonArray()
                               : QJsonArray {QStringLiteral("Earnings of Rs %1 a share").arg(f.eps, 0, 'f', 2),
                                   QStringLiteral("Book value of Rs %1 a share").arg(f.bookValue, 0, 'f', 2),
                                   QStringLiteral("Steady dividends")}},
                {"remarks",
                    k % 3 ? QJsonValue() : QJsonValue(QStringLiteral("Best bought on dips below the average."))}};
            // The dates step back one trading day an item, while the figures are those of m_day
            // for the whole list.
            publishing(item, k, dayOf(k));
            add("sip_stocks", QStringLiteral("sip-%1").arg(k + 1), item,
                {QStringLiteral("createdAt"), QStringLiteral("publishedAt")});
        }
    }

    void investmentPicks()
    {
        const auto picks = filers(6);
        // One fiscal year is settled for the whole list, so the yields can be compared with each
        // other.
        const FiscalYear year = declaredYear(m_market, 0);
        for (int k = 0; k < picks.size(); ++k) {
            const auto &[at, s, f] = picks[k];
            // With a face value of 100, the percentage is also the rupees paid a share: a cash
            // dividend of 12 at a price of 480 yields 2.5 percent. A stock without a dividend in
            // that year shows 0.
            const auto dividend = dividendOf(m_market, at, year);
            // Cash dividends are percentages of the Rs. 100 face value.
            const double yield = dividend && f.price > 0 ? dividend->cash / f.price * 100 : 0;
            QJsonObject item {{"stockSymbol", s->symbol}, {"stockName", s->companyName}, {"eps", cents(f.eps)},
                {"pe", cents(*f.pe)}, {"divYield", cents(yield)},
                {"reason",
                    QStringLiteral("A P/E of %1 on earnings of Rs %2 a share, with a book value of Rs %3.")
                        .arg(*f.pe, 0, 'f', 1)
                        .arg(f.eps, 0, 'f', 2)
                        .arg(f.bookValue, 0, 'f', 2)},
                {"remarks", k % 2 ? QJsonValue(QStringLiteral("Hold for at least three years.")) : QJsonValue()}};
            publishing(item, k, dayOf(k));
            add("investment_stocks", QStringLiteral("investment-%1").arg(k + 1), item,
                {QStringLiteral("createdAt"), QStringLiteral("publishedAt")});
        }
    }

    // The last trading day of each past week (weeks run Sunday to Saturday),
    // newest first; the market day's week counts once its Thursday is done.
    std::vector<int> weekEnds(int count) const
    {
        // Qt numbers Monday 1 to Sunday 7, so the remainder is 0 for a Sunday, which maps to
        // itself, and 4 for a Thursday, which goes back four days to its Sunday. Two days are in
        // the same week when the results are equal.
        const auto weekOf = [](QDate day) { return day.addDays(-(day.dayOfWeek() % 7)); };
        std::vector<int> ends;
        // Collects up to 13 ends for 12 weeks. Past weeks are closed by the change of week to the
        // next trading day, so a week cut short by a holiday still has its end. For m_day no later
        // day is consulted, and the Thursday test takes its place.
        for (int i = m_day; i > 0 && int(ends.size()) < count + 1; --i) {
            const QDate day = m_data.days()[std::size_t(i)];
            const bool last
                = i == m_day ? day.dayOfWeek() == 4 : weekOf(m_data.days()[std::size_t(i + 1)]) != weekOf(day);
            if (last)
                ends.push_back(i);
        }
        return ends;
    }

    void weeklySummaries()
    {
        const std::vector<int> ends = weekEnds(WeeklyItems);
        const std::vector<IndexSeries> &indices = m_data.indices();
        const IndexSeries &nepse = indices.front();
        // The prose groups its figures as the app's own texts do (1,455.31).
        const QLocale prose(QLocale::English, QLocale::India);
        // The oldest end serves just as a base, which is why the loop stops one before the last.
        for (int k = 0; k + 1 < int(ends.size()); ++k) {
            const int end = ends[std::size_t(k)], before = ends[std::size_t(k + 1)];
            // Adds the days after the previous end up to and including this one; the previous end
            // belongs to the week before.
            double turnover = 0;
            for (int i = before + 1; i <= end; ++i)
                turnover += nepse.turnover[std::size_t(i)];
            QJsonArray sectors;
            // Headline indices are passed over, so the card lists the others. Changes run from
            // close to close of the two week ends.
            for (const IndexSeries &index : indices) {
                if (index.headline)
                    continue;
                const double change = index.close[std::size_t(end)] - index.close[std::size_t(before)];
                sectors.append(QJsonObject {{"sectorName", index.name}, {"change", cents(change)},
                    {"changePercent", cents(change / index.close[std::size_t(before)] * 100)}});
            }
            QList<std::pair<double, QJsonObject>> moves;
            // Each eligible stock is measured over the same two closes as the indices. Its JSON is
            // made here, beside the exact percentage that the sort needs.
            for (int at : m_equities) {
                const Security &s = securityAt(at);
                const std::vector<DailyBar> &bars = m_data.bars(at);
                const double then = rupees(bars[std::size_t(before)].close), now = rupees(bars[std::size_t(end)].close);
                const double percent = (now - then) / then * 100;
                moves.append({percent,
                    QJsonObject {{"symbol", s.symbol}, {"name", s.companyName}, {"change", cents(now - then)},
                        {"changePercent", cents(percent)}, {"ltp", k % 2 ? QJsonValue() : QJsonValue(now)}}});
            }
            // The comparison looks at the percentage alone. Losers are taken from the back, worst
            // first: of ten moves they are numbers 9, 8 and 7. With fewer than six stocks a name
            // can stand in both lists.
            std::sort(moves.begin(), moves.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
            QJsonArray gainers, losers;
            for (int i = 0; i < 3 && i < moves.size(); ++i) {
                gainers.append(moves[i].second);
                losers.append(moves[moves.size() - 1 - i].second);
            }
            const double change = nepse.close[std::size_t(end)] - nepse.close[std::size_t(before)];
            // The week starts on the first day that was traded in it, which need not be a Sunday.
            const QDate from = m_data.days()[std::size_t(before + 1)], to = m_data.days()[std::size_t(end)];
            // The turnover field is in whole rupees, while the text gives crore, tens of millions:
            // 5,250,000,000 reads 525.00. The publishing keys are set here by hand because this
            // kind has no publishedAt.
            QJsonObject item {{"weekStartDate", closeOf(from)}, {"weekEndDate", closeOf(to)},
                {"nepseIndexChange", cents(change)},
                {"nepseIndexChangePercent", cents(change / nepse.close[std::size_t(before)] * 100)},
                {"closingIndex", cents(nepse.close[std::size_t(end)])}, {"weeklyTurnover", std::round(turnover)},
                {"sectorPerformance", sectors}, {"topGainers", gainers},
                {"topLosers", k % 4 == 3 ? QJsonArray() : losers},
                {"majorNews",
                    QStringLiteral("The index closed the week at %1 on a turnover of Rs %2 crore.")
                        .arg(prose.toString(nepse.close[std::size_t(end)], 'f', 2))
                        .arg(turnover / 1e7, 0, 'f', 2)},
                {"fullAnalysis",
                    k % 3 == 2 ? QJsonValue()
                               : QJsonValue(QStringLiteral("Breadth followed the index; banks and hydropower "
                                                           "set the tone while turnover held near its average."))},
                {"isPublished", publishedAt(k)}, {"createdAt", closeOf(to)}, {"updatedAt", QJsonValue()},
                {"createdBy", QStringLiteral("research@tessaron.app")}};
            add("weekly_summary", QStringLiteral("week-%1").arg(k + 1), item,
                {QStringLiteral("weekStartDate"), QStringLiteral("weekEndDate"), QStringLiteral("createdAt")});
        }
    }

    void weeklyWatchlists()
    {
        static const char *const triggers[]
            = {"breakout", "sectorStrength", "newsTrigger", "technical", "accumulation"};
        // The same call as in weeklySummaries, so watchlist-3 and week-3 cover the same week.
        const std::vector<int> ends = weekEnds(WeeklyItems);
        for (int k = 0; k + 1 < int(ends.size()); ++k) {
            const int end = ends[std::size_t(k)];
            QJsonArray stocks;
            // k * 5 + j gives each place its own start in the search. The day is fixed to the
            // week's end, with no cursor to move back, so a place without a fitting stock is left
            // out and the list may have fewer than five. The trigger type follows the place, not
            // the chart.
            for (int j = 0; j < 5; ++j) {
                // "Holding above" a support of the bars up to the week's end.
                const auto picked = pickOn(k * 5 + j, 8, end, [](const Levels &l) { return !l.supports.empty(); });
                if (!picked)
                    continue;
                const auto &[at, itemDay, l, day] = *picked;
                const Security &s = securityAt(at);
                stocks.append(
                    QJsonObject {{"symbol", s.symbol}, {"name", s.companyName}, {"currentPrice", cents(l.close)},
                        {"reason", QStringLiteral("Holding above %1").arg(l.support(0), 0, 'f', 2)},
                        {"triggerType", triggers[j]}, {"supportLevel", l.support(0)},
                        {"resistanceLevel", l.resistance(0)}});
            }
            const QDate from = m_data.days()[std::size_t(ends[std::size_t(k + 1)] + 1)],
                        to = m_data.days()[std::size_t(end)];
            QJsonObject item {{"weekStartDate", closeOf(from)}, {"weekEndDate", closeOf(to)}, {"stocks", stocks},
                {"summary", k % 2 ? QJsonValue() : QJsonValue(QStringLiteral("Five names to watch into next week."))},
                {"isPublished", publishedAt(k)}, {"createdAt", closeOf(to)}, {"updatedAt", QJsonValue()},
                {"createdBy", QStringLiteral("research@tessaron.app")}};
            add("weekly_watchlist", QStringLiteral("watchlist-%1").arg(k + 1), item,
                {QStringLiteral("weekStartDate"), QStringLiteral("weekEndDate"), QStringLiteral("createdAt")});
        }
    }

    void news()
    {
        static const char *const impacts[] = {"positive", "negative", "neutral"};
        static const char *const headlines[] = {"Central bank eases lending limits for hydropower",
            "Insurance premiums fall for a second quarter", "Policy rate held at its level",
            "Record remittance inflow this month", "New listing rules for microfinance firms"};
        const auto &sectors = m_data.universe().sectors();
        // Needs no condition on prices: one item a trading day, going back from m_day. Headlines
        // repeat after five items and impacts after three, so a pair of them returns after
        // fifteen.
        for (int k = 0; k < ListItems; ++k) {
            const int at = security(k, 9);
            const Security &s = securityAt(at);
            const QDate day = dayOf(k);
            QJsonObject item {{"title", QLatin1String(headlines[k % 5])},
                {"content",
                    QStringLiteral("Market desk: %1. Analysts expect the effect to show over the coming sessions.")
                        .arg(QLatin1String(headlines[k % 5]))},
                {"marketImpact", QStringLiteral("Expected to move %1 and its peers.").arg(s.symbol)},
                {"impactType", impacts[k % 3]},
                {"affectedSectors",
                    k % 4 == 3 ? QJsonArray()
                               : QJsonArray {m_data.universe().sectorOf(s).name,
                                   sectors[std::size_t(k) % sectors.size()].name}},
                {"affectedStocks", k % 5 == 4 ? QJsonArray() : QJsonArray {s.symbol}},
                {"sourceUrl",
                    k % 2 ? QJsonValue() : QJsonValue(QStringLiteral("https://example.org/news/%1").arg(k + 1))},
                {"publishedDate", closeOf(day)}, {"isPublished", publishedAt(k)}, {"createdAt", closeOf(day)},
                {"updatedAt", QJsonValue()}, {"createdBy", QStringLiteral("research@tessaron.app")}};
            // The inbox's market desk notification opens the newest item.
            add("nepse_news", k == 0 ? QStringLiteral("market-desk-update") : QStringLiteral("news-%1").arg(k + 1),
                item, {QStringLiteral("publishedDate"), QStringLiteral("createdAt")});
        }
    }

    void alerts()
    {
        static const char *const risks[] = {"low", "medium", "high"};
        static const char *const patterns[] = {"Resistance Breakout", "Cup and Handle", "Ascending Triangle", "Flag"};
        // The first alert takes the cursor's day as it is; the later ones go through pick() and
        // the days before it.
        int cursor = m_day;
        for (int k = 0; k < ListItems; ++k) {
            // The first alert is on the listed symbol the inbox's breakout notification names.
            const auto picked = k == 0
                ? std::optional(Pick {3, cursor, levelsAt(m_data, 3, cursor), m_data.days()[std::size_t(cursor)]})
                : pick(k, 10, cursor, [](const Levels &l) { return !l.supports.empty() && !l.resistances.empty(); });
            if (!picked)
                continue;
            // pick() moves the cursor itself, but the first alert is made by hand, so the step is
            // taken here. Without it the second alert could fall on the same day.
            if (k == 0)
                --cursor;
            const auto &[at, itemDay, l, day] = *picked;
            const Security &s = securityAt(at);
            // The buy level is the nearest resistance. For 500 the targets are 540 and 575, and
            // the status is tested against 540 even for items 5, 11, 17 and 23, whose list of
            // targets is empty.
            const double buy = l.resistance(0);
            QJsonObject item {{"symbol", s.symbol}, {"stockName", s.companyName}, {"pattern", patterns[k % 4]},
                {"buyLevel", buy}, {"stopLoss", l.support(0)},
                {"targets", k % 6 == 5 ? QJsonArray() : QJsonArray {cents(buy * 1.08), cents(buy * 1.15)}},
                {"riskLevel", risks[k % 3]},
                {"reasoning",
                    QStringLiteral("A close above %1 on volume opens the way to the next resistance.")
                        .arg(buy, 0, 'f', 2)},
                {"technicalAnalysis", k % 2 ? QJsonValue() : QJsonValue(QStringLiteral("RSI above 55 and rising."))},
                {"status", alertStatus(at, itemDay, l.support(0), cents(buy * 1.08))}, {"isPublished", publishedAt(k)},
                {"publishedAt", closeOf(day)}, {"expiresAt", closeOf(day.addDays(30))}, {"createdAt", closeOf(day)},
                {"updatedAt", QJsonValue()}, {"createdBy", QStringLiteral("research@tessaron.app")}};
            add("breakout_alerts", QStringLiteral("breakout-alert-%1").arg(k + 1), item,
                {QStringLiteral("publishedAt"), QStringLiteral("expiresAt"), QStringLiteral("createdAt")});
        }
    }

    // What the days after an alert's made of it: stopped out at the stop, the
    // first target hit (a day that reaches both counts as stopped), expired
    // after 30 days, else active.
    QString alertStatus(int security, int day, double stop, double target)
    {
        // Starts on the day after the alert, so the alert day's own range cannot decide it; an
        // alert on m_day is active.
        const std::vector<DailyBar> &bars = m_data.bars(security);
        for (int i = day + 1; i <= m_day; ++i) {
            // Tested before the prices, so a late touch no longer counts. The limit is in calendar
            // days and the thirtieth is still inside: for an alert of 1 March, 31 March counts and
            // 1 April has expired.
            if (m_data.days()[std::size_t(i)] > m_data.days()[std::size_t(day)].addDays(30))
                return QStringLiteral("expired");
            if (rupees(bars[std::size_t(i)].low) <= stop)
                return QStringLiteral("stoppedOut");
            if (rupees(bars[std::size_t(i)].high) >= target)
                return QStringLiteral("targetHit");
        }
        return m_data.days()[std::size_t(m_day)] > m_data.days()[std::size_t(day)].addDays(30)
            ? QStringLiteral("expired")
            : QStringLiteral("active");
    }

    // Both are references, so a Seeder must not outlive the market service it was made from.
    MarketService &m_market;
    MarketData &m_data;
    // Index of the last whole trading day, the latest day the lists may read; one below
    // m_marketDay while a session runs.
    int m_day = 0;
    int m_marketDay = 0; // the market day (its session running or done)
    // Indices into the universe's securities, not positions in this list; the pick methods turn a
    // position into such an index.
    QList<int> m_equities;
    QList<Item> m_items;
    // The stocks the list being picked names already, for a list of one card
    // per stock; empty for the others.
    QSet<int> m_taken;
};

} // namespace

QList<QPair<QString, QJsonObject>> researchItems(MarketService &market)
{
    QList<QPair<QString, QJsonObject>> items;
    // items() returns its list by value, so the loop may go on after the temporary Seeder is gone.
    // Returning a reference there would leave both loops of this kind with a dead list.
    for (const Item &item : Seeder(market).items())
        items.append({item.path, item.plain});
    return items;
}

bool seedResearchContent(DocumentStore &store, const QString &databaseRoot, MarketService &market)
{
    QList<WriteOp> writes;
    // The writes are prepared in full before the first commit, so a path that cannot be parsed
    // ends the run with nothing written.
    for (const Item &item : Seeder(market).items()) {
        QString error;
        const auto resource = ResourcePath::fromRelative(item.path, &error);
        if (!resource)
            return false;
        WriteOp op;
        op.path = *resource;
        op.fields = ValueCodec::fieldsFromPlain(item.plain);
        for (const QString &key : item.times) {
            const QJsonValue time = item.plain.value(key);
            // The publishedAt of a draft is null and keeps the value of the plain conversion; a
            // text is replaced by a timestamp under the same key.
            if (time.isString())
                op.fields.insert(key, ValueCodec::timestamp(time.toString()));
        }
        writes.append(op);
    }
    // One document a commit keeps each write within the store's limits.
    for (const WriteOp &op : writes) {
        // A failure here leaves the earlier documents in the store. Ids come from the kind and k,
        // so another run writes to the same paths.
        if (store.commit({op}, databaseRoot).error)
            return false;
    }
    return true;
}

} // namespace tessaron::standin
