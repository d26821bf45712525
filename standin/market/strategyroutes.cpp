/*
 * Answers the strategy endpoints by scoring ordinary shares. ordinaryStocks reads their finished
 * days into rupee vectors, and the plans filter, rank and split those shares into picks and
 * runners-up. strategyBreadth condenses the same data to a risk-on or risk-off state, which
 * decides whether the setup plans run and whether the alpha portfolio holds core stocks.
 * Intermediate records point into the stock vector, so it must stay alive and unchanged until the
 * JSON is built. The routes share one optional forced state that overrides the computed one.
 */
#include "standin/market/strategyroutes.h"

#include "standin/core/request.h"
#include "standin/core/response.h"
#include "standin/core/server.h"
#include "standin/market/dividendhistory.h"
#include "standin/market/levelscans.h"
#include "standin/market/marketdata.h"
#include "standin/market/marketservice.h"
#include "standin/market/signalseries.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

namespace tessaron::standin {

namespace {

constexpr int kSmaLen = 50;
// Two thresholds with a gap between them, so breadth wavering around one value does not flip the
// state from day to day.
constexpr double kEnterPct = 55, kExitPct = 45;
constexpr int kSeriesDays = 120;
constexpr int kWarmupDays = 60; // the state settles before the series starts
constexpr double kMinTurnover = 5000000; // Rs 50 lakh a day
// The first ten of a ranked list are the picks, the next five the runners-up; 12 results split
// into 10 and 2.
constexpr int kPicks = 10, kCandidates = 5;
// Months (Gregorian) in which the low-volatility plan sits in cash.
const QList<int> kSkipMonths {6, 9};

// Ordinary shares only: no promoter lines, funds or debentures.
bool ordinary(MarketData &data, int security)
{
    const Security &info = data.universe().securities()[std::size_t(security)];
    return !info.promoter && data.universe().sectorOf(info).instrumentType == QLatin1String("Equity");
}

// One security's finished days in rupees, and its quote now.
struct Stock {
    int security = 0;
    // Each holds one entry per finished day, oldest first, and all five grow together, so one
    // index reads the same day in each.
    std::vector<double> open, high, low, close, turnover;
    Quote quote;
    std::size_t size() const { return close.size(); }
    double sma(std::size_t end, int len) const // over the len closes before end
    {
        // The day at end is left out: sma(n, 50) covers indexes n - 50 to n - 1. Nothing is
        // checked here, so end must be at least len and at most size().
        return std::accumulate(close.begin() + std::ptrdiff_t(end) - len, close.begin() + std::ptrdiff_t(end), 0.0)
            / len;
    }
};

Stock stockOf(MarketService &market, int security)
{
    Stock s;
    s.security = security;
    BarsAsOf asOf = market.barsAsOf(security);
    // Taken before the live bar is dropped, so the price is the current one although the vectors
    // end at the last finished day.
    s.quote = asOf.quote();
    if (asOf.live && !asOf.bars.empty())
        asOf.bars.pop_back(); // the session so far is no finished day
    // Every day of the history, untraded ones at their last close, so that
    // index i is the same day for every stock.
    for (const DailyBar &bar : asOf.bars) {
        s.open.push_back(rupees(bar.open));
        s.high.push_back(rupees(bar.high));
        s.low.push_back(rupees(bar.low));
        s.close.push_back(rupees(bar.close));
        s.turnover.push_back(bar.turnover());
    }
    return s;
}

// Keeps the universe's order, which the stable sorts on these shares fall back on for ties. The
// caller must hold the result for as long as Calm or Closure records point into it.
std::vector<Stock> ordinaryStocks(MarketService &market)
{
    std::vector<Stock> stocks;
    MarketData &data = market.data();
    const int count = int(data.universe().securities().size());
    for (int security = 0; security < count; ++security)
        if (ordinary(data, security))
            stocks.push_back(stockOf(market, security));
    return stocks;
}

// Fewer than 20 days give 0, which lies below the turnover floor, so callers drop the share.
double avgTurnover20(const Stock &s)
{
    if (s.size() < 20)
        return 0;
    return std::accumulate(s.turnover.end() - 20, s.turnover.end(), 0.0) / 20;
}

// Annualised volatility of the last 60 daily returns, in percent; the daily one beside it.
std::pair<double, double> volatility60(const Stock &s)
{
    // 60 returns need 61 closes, since each compares a day with the one before. calmest checks the
    // length itself, as the zeros returned here would otherwise rank a new share as the calmest.
    if (s.size() < 61)
        return {0, 0};
    std::vector<double> returns;
    for (std::size_t i = s.size() - 60; i < s.size(); ++i)
        returns.push_back(std::log(s.close[i] / s.close[i - 1]));
    const double mean = std::accumulate(returns.begin(), returns.end(), 0.0) / double(returns.size());
    double sq = 0;
    for (double r : returns)
        sq += (r - mean) * (r - mean);
    // A sample deviation: the sum is divided by 59, one less than the number of returns. Scaling
    // by the root of 240 days then turns a daily 1 % into about 15.49 % a year.
    const double daily = std::sqrt(sq / double(returns.size() - 1));
    return {daily * std::sqrt(240.0) * 100, daily * 100};
}

QJsonObject rowBase(MarketData &data, const Stock &s)
{
    const Security &info = data.universe().securities()[std::size_t(s.security)];
    return {{QStringLiteral("symbol"), info.symbol}, {QStringLiteral("companyName"), info.companyName},
        {QStringLiteral("sector"), data.universe().sectorOf(info).name}, {QStringLiteral("ltp"), s.quote.ltp},
        {QStringLiteral("changePct"), round2dp(s.quote.percentChange())}};
}

QString asOfText(MarketService &market)
{
    return market.quotedAt();
}

// ---- Low volatility

struct Calm {
    const Stock *stock;
    double annVol, dailyVol, turnover;
};

// Drops thinly traded shares and short histories, then puts the least volatile first. The records
// point into the argument, so a temporary vector must not be passed.
std::vector<Calm> calmest(const std::vector<Stock> &stocks)
{
    std::vector<Calm> calm;
    for (const Stock &s : stocks) {
        const double turnover = avgTurnover20(s);
        if (turnover < kMinTurnover || s.size() < 61)
            continue;
        const auto [annual, daily] = volatility60(s);
        calm.push_back({&s, annual, daily, turnover});
    }
    std::sort(calm.begin(), calm.end(), [](const Calm &a, const Calm &b) { return a.annVol < b.annVol; });
    return calm;
}

// The rank is the caller's: a position in the calm list for the low-volatility plan and the alpha
// core, a rank among the surviving picks for the conservative plan.
QJsonObject calmRow(MarketData &data, const Calm &c, int rank)
{
    QJsonObject row = rowBase(data, *c.stock);
    row.insert(QStringLiteral("annVolPct"), round2dp(c.annVol));
    row.insert(QStringLiteral("dailyVolPct"), round2dp(c.dailyVol));
    row.insert(QStringLiteral("avgTurnover20"), round2dp(c.turnover));
    row.insert(QStringLiteral("volRank"), rank);
    return row;
}

QJsonObject lowVolAnswer(MarketService &market, const std::vector<Stock> &stocks)
{
    MarketData &data = market.data();
    const std::vector<Calm> calm = calmest(stocks);
    // In a skip month the holdings are left out, not replaced: the candidates still start at rank
    // 11.
    const bool skip = kSkipMonths.contains(market.marketDay().month());
    QJsonArray holdings, candidates;
    for (std::size_t i = 0; i < calm.size() && i < std::size_t(kPicks + kCandidates); ++i) {
        const QJsonObject row = calmRow(data, calm[i], int(i) + 1);
        if (i < std::size_t(kPicks)) {
            if (!skip)
                holdings.append(row);
        } else {
            candidates.append(row);
        }
    }
    QJsonArray months;
    for (int m : kSkipMonths)
        months.append(m);
    return {{QStringLiteral("asOf"), asOfText(market)}, {QStringLiteral("signal"), skip ? "cash" : "hold"},
        {QStringLiteral("holdings"), holdings}, {QStringLiteral("candidates"), candidates},
        {QStringLiteral("seasonal"),
            QJsonObject {{QStringLiteral("inSeason"), !skip}, {QStringLiteral("skipMonths"), months}}}};
}

// ---- Conservative

QJsonObject conservativeAnswer(MarketService &market, const std::vector<Stock> &stocks)
{
    MarketData &data = market.data();
    const std::vector<Calm> calm = calmest(stocks);
    const FiscalYear year = declaredYear(market, 0);
    struct Pick {
        Calm calm;
        double momPct, yieldPct;
        int volRank = 0, momRank = 0, yieldRank = 0;
    };
    // The half is rounded up, so 7 calm shares leave 4 to test.
    std::vector<Pick> picks;
    // The calmer half, above the 200-day average, yielding at least 3 %.
    for (std::size_t i = 0; i < (calm.size() + 1) / 2; ++i) {
        const Stock &s = *calm[i].stock;
        // The momentum below reads the close 241 entries from the end; that length also covers the
        // 200-day average.
        if (s.size() < 241 || s.close.back() <= s.sma(s.size(), 200))
            continue;
        const std::optional<Dividend> dividend = dividendOf(market, s.security, year);
        const double face = data.universe().securities()[std::size_t(s.security)].faceValue;
        // Cash is a percentage of the face value, so it becomes rupees first and is then set
        // against the price: 10 % of a face of 100 at a price of 250 yields 4 %. A bonus does not
        // count, and no dividend or no price gives 0, which drops the share.
        const double yield = dividend && s.quote.ltp > 0 ? dividend->cash * face / 100 / s.quote.ltp * 100 : 0;
        if (yield < 3)
            continue;
        // The last finished close against the one 240 days earlier: 120 after 100 gives 20.
        const double momentum = (s.close.back() / s.close[s.size() - 241] - 1) * 100;
        picks.push_back({calm[i], momentum, yield});
    }
    // Sorts pointers, so picks stays in place while the ranks are written through the member
    // pointer. Ranks run from 1, and equal keys get different ranks, the calmer share first
    // because picks is still in calm order.
    const auto rank = [&](auto key, int Pick::*field) {
        std::vector<Pick *> order;
        for (Pick &p : picks)
            order.push_back(&p);
        std::stable_sort(order.begin(), order.end(), [&](Pick *a, Pick *b) { return key(*a) < key(*b); });
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i]->*field = int(i) + 1;
    };
    // The sort is ascending, so momentum and yield are negated to give the highest value rank 1.
    rank([](const Pick &p) { return p.calm.annVol; }, &Pick::volRank);
    rank([](const Pick &p) { return -p.momPct; }, &Pick::momRank);
    rank([](const Pick &p) { return -p.yieldPct; }, &Pick::yieldRank);
    // Has to wait for all three ranks, as it moves the picks they are written to. The lowest sum
    // leads: 1 + 4 + 2 = 7 goes ahead of 3 + 3 + 3 = 9, and equal sums keep the calmer share
    // first.
    std::stable_sort(picks.begin(), picks.end(), [](const Pick &a, const Pick &b) {
        return a.volRank + a.momRank + a.yieldRank < b.volRank + b.momRank + b.yieldRank;
    });
    QJsonArray holdings, candidates;
    for (std::size_t i = 0; i < picks.size() && i < std::size_t(kPicks + kCandidates); ++i) {
        const Pick &p = picks[i];
        QJsonObject row = calmRow(data, p.calm, p.volRank);
        row.insert(QStringLiteral("momPct"), round2dp(p.momPct));
        row.insert(QStringLiteral("divYieldPct"), round2dp(p.yieldPct));
        row.insert(QStringLiteral("momRank"), p.momRank);
        row.insert(QStringLiteral("yieldRank"), p.yieldRank);
        (i < std::size_t(kPicks) ? holdings : candidates).append(row);
    }
    return {{QStringLiteral("asOf"), asOfText(market)}, {QStringLiteral("signal"), "hold"},
        {QStringLiteral("holdings"), holdings}, {QStringLiteral("candidates"), candidates}};
}

// ---- Book closure

struct Closure {
    const Stock *stock;
    Dividend dividend;
    int days;
};

std::vector<Closure> closuresAhead(MarketService &market, const std::vector<Stock> &stocks)
{
    std::vector<Closure> closures;
    for (const Stock &s : stocks) {
        const std::optional<Dividend> next = nextBookClosure(market, s.security);
        if (!next)
            continue;
        // None means the closure has already passed, and the share is skipped.
        const std::optional<int> days = tradingDaysUntil(market.marketDay(), next->bookClosure);
        if (days)
            closures.push_back({&s, *next, *days});
    }
    // Nearest closure first, and on the same day the larger total of bonus and cash. bookLists
    // relies on this order when it caps its last list.
    std::stable_sort(closures.begin(), closures.end(), [](const Closure &a, const Closure &b) {
        return a.days != b.days ? a.days < b.days
                                : a.dividend.bonus + a.dividend.cash > b.dividend.bonus + b.dividend.cash;
    });
    return closures;
}

QJsonObject closureRow(MarketData &data, const Closure &c, const char *phase, const char *action)
{
    QJsonObject row = rowBase(data, *c.stock);
    // Bonus and cash are both percentages, so they add up directly: 8 and 4.5 give 12.5.
    row.insert(QStringLiteral("totalDividendPct"), round2dp(c.dividend.bonus + c.dividend.cash));
    row.insert(QStringLiteral("bonusPct"), c.dividend.bonus);
    row.insert(QStringLiteral("cashPct"), c.dividend.cash);
    row.insert(QStringLiteral("bookClosureDate"), c.dividend.bookClosure.toString(Qt::ISODate));
    row.insert(QStringLiteral("daysToBookClose"), c.days);
    row.insert(QStringLiteral("phase"), QLatin1String(phase));
    row.insert(QStringLiteral("action"), QLatin1String(action));
    return row;
}

struct BookLists {
    QJsonArray exitNow, entryWindow, upcoming, candidates;
};

BookLists bookLists(MarketService &market, const std::vector<Stock> &stocks)
{
    MarketData &data = market.data();
    BookLists lists;
    // The bands join without a gap: 0 or 1 day to sell, 2 to 10 to buy, 11 to 30 to watch. Later
    // closures stop at five, and because the list is sorted by days those are the nearest ones.
    for (const Closure &c : closuresAhead(market, stocks)) {
        if (c.days <= 1)
            lists.exitNow.append(closureRow(data, c, "exit-now", "Sell"));
        else if (c.days <= 10)
            lists.entryWindow.append(closureRow(data, c, "entry-window", "Buy"));
        else if (c.days <= 30)
            lists.upcoming.append(closureRow(data, c, "upcoming", "Watch"));
        else if (lists.candidates.size() < kCandidates)
            lists.candidates.append(closureRow(data, c, "later", "Watch"));
    }
    return lists;
}

QJsonObject bookClosureAnswer(MarketService &market, const std::vector<Stock> &stocks)
{
    const BookLists lists = bookLists(market, stocks);
    QJsonObject answer {{QStringLiteral("asOf"), asOfText(market)}, {QStringLiteral("signal"), "hold"},
        {QStringLiteral("exitNow"), lists.exitNow}, {QStringLiteral("entryWindow"), lists.entryWindow},
        {QStringLiteral("upcoming"), lists.upcoming}, {QStringLiteral("candidates"), lists.candidates}};
    if (!lists.exitNow.isEmpty())
        answer.insert(QStringLiteral("warning"), QStringLiteral("Sell before the book closure."));
    return answer;
}

// ---- Setups (risk-on only)

QJsonObject resting(MarketService &market)
{
    // Has the same lists as a setup answer, both empty, so a reader needs no separate case for
    // them.
    return {{QStringLiteral("asOf"), asOfText(market)}, {QStringLiteral("signal"), "rest"},
        {QStringLiteral("setups"), QJsonArray()}, {QStringLiteral("candidates"), QJsonArray()},
        {QStringLiteral("note"), QStringLiteral("The market is weak, so this plan rests until breadth recovers.")}};
}

// Lower scores come first, so a caller passes a distance as it is and negates a ratio where more
// is better.
void takeSetups(std::vector<std::pair<double, QJsonObject>> found, QJsonArray &setups, QJsonArray &candidates)
{
    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 0; i < found.size() && i < std::size_t(kPicks + kCandidates); ++i)
        (i < std::size_t(kPicks) ? setups : candidates).append(found[i].second);
}

QJsonObject trendPullbackAnswer(MarketService &market, const std::vector<Stock> &stocks)
{
    MarketData &data = market.data();
    std::vector<std::pair<double, QJsonObject>> found;
    for (const Stock &s : stocks) {
        // The earlier average ends 20 days back and needs 50 + 20 = 70 closes; the limit of 71
        // covers that and the 20-day high.
        const std::size_t n = s.size();
        if (n < std::size_t(kSmaLen + 21) || avgTurnover20(s) < kMinTurnover)
            continue;
        const double ma = s.sma(n, kSmaLen);
        const double maBefore = s.sma(n - 20, kSmaLen);
        const double slope = (ma / maBefore - 1) * 100;
        const double high20 = *std::max_element(s.high.end() - 20, s.high.end());
        const double close = s.close.back();
        // With a close of 95, a 20-day high of 100 and an average of 94, the dip is 5 % and the
        // distance 1.06 %, so the share passes if its average is rising.
        const double dip = (1 - close / high20) * 100;
        const double distance = (close / ma - 1) * 100;
        if (slope <= 0 || dip < 4 || distance < -1.5 || distance > 3)
            continue;
        QJsonObject row = rowBase(data, s);
        // An average of 94 puts the stop at 91.18; from a close of 95 with the target at 100,
        // reward to risk is 5 / 3.82, or 1.31.
        const double stop = ma * 0.97;
        row.insert(QStringLiteral("ma"), round2dp(ma));
        row.insert(QStringLiteral("distanceToMaPct"), round2dp(distance));
        row.insert(QStringLiteral("maSlope20dPct"), round2dp(slope));
        row.insert(QStringLiteral("stop"), round2dp(stop));
        row.insert(QStringLiteral("target"), round2dp(high20));
        if (close > stop)
            row.insert(QStringLiteral("rewardRisk"), round2dp((high20 - close) / (close - stop)));
        // Scored by distance on either side, so the shares closest to their average lead.
        found.push_back({std::abs(distance), row});
    }
    QJsonArray setups, candidates;
    takeSetups(std::move(found), setups, candidates);
    return {{QStringLiteral("asOf"), asOfText(market)}, {QStringLiteral("signal"), "buy"},
        {QStringLiteral("setups"), setups}, {QStringLiteral("candidates"), candidates}};
}

QJsonObject supportBounceAnswer(MarketService &market, const std::vector<Stock> &stocks)
{
    MarketData &data = market.data();
    std::vector<std::pair<double, QJsonObject>> found;
    for (const Stock &s : stocks) {
        const std::size_t n = s.size();
        if (n < 60 || avgTurnover20(s) < kMinTurnover)
            continue;
        // Fetched again because SignalSeries takes the bars themselves, which Stock does not keep.
        // The live bar is dropped as in stockOf, so levels and closes cover the same finished
        // days.
        BarsAsOf asOf = market.barsAsOf(s.security);
        if (asOf.live && !asOf.bars.empty())
            asOf.bars.pop_back();
        const SignalSeries series(asOf.bars, data.days());
        const std::vector<SrLevel> levels = srLevels(series, SrSettings {});
        const double close = s.close.back();
        const double lowRecent = std::min(s.low[n - 1], std::min(s.low[n - 2], s.low[n - 3]));
        const SrLevel *floor = nullptr;
        // For a floor whose high is 100, the close must be above 100 and at most 105, and the
        // lowest low of the last three days at most 101. Of several such floors the highest one
        // wins.
        for (const SrLevel &level : levels) {
            // Back above a well-tested floor it touched in the last three days.
            if (!level.support || level.anchor() || level.touches < 2 || close <= level.high
                || close > level.high * 1.05 || lowRecent > level.high * 1.01)
                continue;
            if (!floor || level.level > floor->level)
                floor = &level;
        }
        if (!floor)
            continue;
        // 0 stands for no resistance above the close; otherwise the target is the lowest lower
        // edge among those above it.
        double target = 0;
        for (const SrLevel &level : levels)
            if (!level.support && level.low > close && (target == 0 || level.low < target))
                target = level.low;
        const double stop = floor->low * 0.98;
        // Without a resistance the target is set at twice the risk: a close of 103 and a stop of
        // 97 give 115, a reward to risk of 2.
        if (target == 0)
            target = close + 2 * (close - stop);
        QJsonObject row = rowBase(data, s);
        row.insert(QStringLiteral("support"), round2dp(floor->level));
        row.insert(QStringLiteral("touches"), floor->touches);
        row.insert(QStringLiteral("stop"), round2dp(stop));
        row.insert(QStringLiteral("target"), round2dp(target));
        row.insert(QStringLiteral("rewardRisk"), round2dp((target - close) / (close - stop)));
        row.insert(QStringLiteral("candle"),
            s.close.back() > s.open.back() ? QStringLiteral("Bullish close") : QStringLiteral("Weak close"));
        // Negated because takeSetups puts the lowest score first, and here the highest ratio
        // should lead.
        found.push_back({-(target - close) / (close - stop), row});
    }
    QJsonArray setups, candidates;
    takeSetups(std::move(found), setups, candidates);
    return {{QStringLiteral("asOf"), asOfText(market)}, {QStringLiteral("signal"), "buy"},
        {QStringLiteral("setups"), setups}, {QStringLiteral("candidates"), candidates}};
}

QJsonValue jsonOr(const QJsonObject &row, const char *key)
{
    return row.value(QLatin1String(key));
}

} // namespace

// Between the thresholds the previous state holds: at 50 an "on" stays on and an "off" stays off.
// Exactly 55 switches on, exactly 45 switches off.
bool breadthRiskOn(bool wasOn, double pctAbove)
{
    return wasOn ? pctAbove > kExitPct : pctAbove >= kEnterPct;
}

std::optional<int> tradingDaysUntil(QDate day, QDate closure)
{
    if (closure < day)
        return std::nullopt;
    // The starting day is not counted and the closure day is, if it trades. A closure on the
    // starting day itself therefore gives 0, not none.
    int days = 0;
    for (QDate d = day.addDays(1); d <= closure; d = d.addDays(1))
        days += MarketData::isTradingDay(d) ? 1 : 0;
    return days;
}

QJsonObject strategyBreadth(MarketService &market, const std::optional<QString> &forced)
{
    const std::vector<Stock> stocks = ordinaryStocks(market);
    const std::vector<QDate> &days = market.data().days();
    // Finished days: the market day's own close is not known while it trades.
    int last = market.data().dayIndex(market.marketDay());
    // If no finished day exists, last ends up negative and the loop below does not run, leaving an
    // empty series, 0 % and risk-off unless a state is forced.
    if (last < 0 || market.isOpen())
        --last;
    // The walk covers up to 180 days, the oldest 60 just to settle the state, which starts as off.
    // Without them a first shown day at 50 % would read as risk-off whatever came before.
    const int span = kSeriesDays + kWarmupDays;
    QJsonArray series;
    bool on = false;
    double pct = 0;
    for (int d = std::max(0, last - span + 1); d <= last; ++d) {
        // A stock's closes are its traded days; index them by the history's day count.
        int above = 0, counted = 0;
        for (const Stock &s : stocks) {
            // Counted back from the newest close, so histories of different lengths line up: with
            // 300 closes, the day ten before the last is index 289. A share with fewer than 50
            // closes up to that day is not counted.
            const std::ptrdiff_t offset = std::ptrdiff_t(s.size()) - 1 - (last - d);
            if (offset < kSmaLen - 1)
                continue;
            ++counted;
            above += s.close[std::size_t(offset)] > s.sma(std::size_t(offset) + 1, kSmaLen) ? 1 : 0;
        }
        // The state is fed the rounded figure, the same one the series shows. A day with no
        // counted share gives 0 instead of dividing by zero.
        pct = counted > 0 ? round2dp(100.0 * above / counted) : 0;
        on = breadthRiskOn(on, pct);
        if (d > last - kSeriesDays)
            series.append(QJsonObject {{QStringLiteral("date"), days[std::size_t(d)].toString(Qt::ISODate)},
                {QStringLiteral("pctAbove"), pct}, {QStringLiteral("state"), on ? "risk-on" : "risk-off"}});
    }
    // Forcing replaces this state alone; the percentage and the series stay as computed.
    const QString state = forced.value_or(on ? QStringLiteral("risk-on") : QStringLiteral("risk-off"));
    return {{QStringLiteral("asOf"), asOfText(market)}, {QStringLiteral("state"), state},
        {QStringLiteral("pctAbove"), pct}, {QStringLiteral("series"), series},
        {QStringLiteral("params"),
            QJsonObject {{QStringLiteral("smaLen"), kSmaLen}, {QStringLiteral("enterPct"), kEnterPct},
                {QStringLiteral("exitPct"), kExitPct}}}};
}

std::optional<QJsonObject> strategyAnswer(MarketService &market, const QString &key, bool riskOn)
{
    // The positions matter: the tests below pick the plan by index, so reordering this list would
    // send a key to another plan's answer.
    static const QStringList keys {QStringLiteral("low-vol"), QStringLiteral("conservative"),
        QStringLiteral("book-closure"), QStringLiteral("trend-pullback"), QStringLiteral("support-bounce")};
    if (!keys.contains(key))
        return std::nullopt;
    // Decided before the stocks are read, so a resting plan costs no scan.
    if (!riskOn && (key == keys[3] || key == keys[4]))
        return resting(market);
    const std::vector<Stock> stocks = ordinaryStocks(market);
    if (key == keys[0])
        return lowVolAnswer(market, stocks);
    if (key == keys[1])
        return conservativeAnswer(market, stocks);
    if (key == keys[2])
        return bookClosureAnswer(market, stocks);
    if (key == keys[3])
        return trendPullbackAnswer(market, stocks);
    return supportBounceAnswer(market, stocks);
}

QJsonObject strategyAlpha(MarketService &market, bool riskOn)
{
    const std::vector<Stock> stocks = ordinaryStocks(market);
    const BookLists lists = bookLists(market, stocks);
    constexpr int eventWeight = 10, coreWeight = 12;
    // Adds up the weights handed out; what is left is cash. Three events and five core stocks take
    // 30 + 60 = 90 and leave 10, while risk-off leaves at least 70.
    int invested = 0;
    // Takes the row by value, so the labels go on a copy and the source row stays as it was.
    const auto slot = [](QJsonObject row, const char *kind, int weight) {
        row.insert(QStringLiteral("slot"), QLatin1String(kind));
        row.insert(QStringLiteral("weightPct"), weight);
        return row;
    };
    // The three richest dividends of the entry window.
    std::vector<QJsonObject> window;
    for (const QJsonValue &row : lists.entryWindow)
        window.push_back(row.toObject());
    // Equal dividends keep their earlier order, nearest closure first.
    std::stable_sort(window.begin(), window.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return jsonOr(a, "totalDividendPct").toDouble() > jsonOr(b, "totalDividendPct").toDouble();
    });
    QJsonArray event, core, exitNow;
    for (std::size_t i = 0; i < window.size() && i < 3; ++i) {
        event.append(slot(window[i], "event", eventWeight));
        invested += eventWeight;
    }
    if (riskOn) {
        MarketData &data = market.data();
        const std::vector<Calm> calm = calmest(stocks);
        for (std::size_t i = 0; i < calm.size() && i < 5; ++i) {
            core.append(slot(calmRow(data, calm[i], int(i) + 1), "core", coreWeight));
            invested += coreWeight;
        }
    }
    // Passed on as they are, without slot or weight, because they take no share of the portfolio.
    for (const QJsonValue &row : lists.exitNow)
        exitNow.append(row);
    return {{QStringLiteral("asOf"), asOfText(market)}, {QStringLiteral("event"), event},
        {QStringLiteral("core"), core}, {QStringLiteral("exitNow"), exitNow},
        {QStringLiteral("cashPct"), 100 - invested}};
}

void registerStrategyRoutes(Server &server, MarketService &market)
{
    MarketService *m = &market;
    // Empty means the computed state applies. The handlers share it, so a state set by the POST
    // below shows in the next GET.
    auto forced = std::make_shared<std::optional<QString>>();
    // Runs a whole breadth calculation on each call, over every ordinary share.
    const auto riskOn = [m, forced] {
        return strategyBreadth(*m, *forced).value(QStringLiteral("state")).toString() == QLatin1String("risk-on");
    };
    server.addRoute(QStringLiteral("GET"), QStringLiteral("/api/strategies/breadth"),
        [m, forced](const Request &) { return Response::json(strategyBreadth(*m, *forced)); });
    server.addRoute(QStringLiteral("GET"), QStringLiteral("/api/strategies/alpha"),
        [m, riskOn](const Request &) { return Response::json(strategyAlpha(*m, riskOn())); });
    // This pattern also fits "breadth" and "alpha", which are not keys of strategyAnswer and would
    // get a 404 here; their own routes are registered first.
    server.addRoute(QStringLiteral("GET"), QStringLiteral("/api/strategies/{key}"), [m, riskOn](const Request &r) {
        const QString key = r.param(QStringLiteral("key"));
        // The other plans do not look at the state, so they are passed true and the breadth
        // calculation is skipped.
        const bool setups = key == QLatin1String("trend-pullback") || key == QLatin1String("support-bounce");
        const std::optional<QJsonObject> answer = strategyAnswer(*m, key, !setups || riskOn());
        if (!answer)
            return Response::json(404, QJsonObject {{QStringLiteral("error"), QStringLiteral("not_found")}});
        return Response::json(*answer);
    });
    server.addRoute(
        QStringLiteral("POST"), QStringLiteral("/__standin/strategies/breadth"), [forced](const Request &r) {
            // A missing body or a "state" that is not text becomes an empty string, which matches
            // no branch and ends in the 400 with the forced state unchanged.
            const std::optional<QJsonObject> body = r.jsonObject();
            const QString state = body ? body->value(QStringLiteral("state")).toString() : QString();
            if (state == QLatin1String("auto"))
                forced->reset();
            else if (state == QLatin1String("risk-on") || state == QLatin1String("risk-off"))
                *forced = state;
            else
                return Response::error(400, QStringLiteral("\"state\" must be \"risk-on\", \"risk-off\" or \"auto\""));
            return Response::json(QJsonObject {{QStringLiteral("state"), state}});
        });
}

} // namespace tessaron::standin
