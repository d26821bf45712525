/*
 * Simulates a stock market from one seed: the trading days, daily bars for each security, minute
 * prices within a day and the indices over them. The constructor lists the days and then draws the
 * market and sector factors, one value per day, which the daily walk of a security mixes with its
 * own noise. Bars and indices are built on first request and kept without a lock, so calls on one
 * object must not overlap across threads. Random streams are derived from the seed and a label, so
 * results do not depend on the order of requests.
 */
#include "standin/market/marketdata.h"

#include "standin/market/marketholidays.h"
#include "standin/market/marketrandom.h"
#include "standin/market/tradebook.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace tessaron::standin {

namespace {

constexpr double kTradingDaysPerYear = 250.0;

// Rounds to the nearest tenth, so 123.46 becomes 1235, and stops at one tick: a price of zero
// would break the logarithm in the next day's step.
std::int32_t toTick(double rupees)
{
    return std::max<std::int32_t>(1, std::int32_t(std::lround(rupees * 10.0)));
}

// The base is the index level at the first day's open. floatShare is the same for all members, so
// it cancels out of the level and shows only in the stored weights and scale.
struct IndexPlan {
    int id;
    const char *name;
    double base;
    bool sensitive; // only the larger companies
    double floatShare; // share of listed shares that weigh
};

const IndexPlan kHeadline[] = {
    {58, "NEPSE Index", 1180.0, false, 1.0},
    {57, "Sensitive Index", 228.0, true, 1.0},
    {62, "Float Index", 84.0, false, 0.5},
    {63, "Sensitive Float Index", 76.0, true, 0.5},
};

} // namespace

MarketData::MarketData(std::uint64_t seed, QDate lastDay) : m_seed(seed), m_universe(seed)
{
    for (QDate day = firstDay(); day <= lastDay; day = day.addDays(1)) {
        if (isTradingDay(day))
            m_days.push_back(day);
    }
    // Needs the finished day list, as the factors hold one value per day.
    buildFactors();
}

bool MarketData::isTradingDay(QDate date)
{
    const int weekday = date.dayOfWeek(); // 1 Monday ... 7 Sunday
    return (weekday == 7 || weekday <= 4) && !isMarketHoliday(date);
}

int MarketData::dayIndex(QDate date) const
{
    // The search relies on the days being in ascending order. For a date between two trading days
    // it lands on the later one, hence the test for equality.
    const auto found = std::lower_bound(m_days.begin(), m_days.end(), date);
    return found != m_days.end() && *found == date ? int(found - m_days.begin()) : -1;
}

void MarketData::buildFactors()
{
    // A market-wide factor with slow regimes (bull and bear runs), and one per sector.
    MarketRandom market(MarketRandom::derive(m_seed, QStringLiteral("market-factor")));
    double regime = 0;
    m_marketFactor.reserve(m_days.size());
    for (std::size_t d = 0; d < m_days.size(); ++d) {
        // The regime loses 1.5% of itself a day, so half of a push is gone after about 46 trading
        // days; that gives the long runs.
        regime = 0.985 * regime + 0.03 * market.normal();
        m_marketFactor.push_back(market.normal() + regime * 2.0);
    }
    // Stored in the universe's sector order, because generate looks a factor up by
    // security.sector.
    for (const MarketSector &sector : m_universe.sectors()) {
        MarketRandom random(MarketRandom::derive(m_seed, QStringLiteral("sector:") + sector.name));
        std::vector<double> factor;
        factor.reserve(m_days.size());
        for (std::size_t d = 0; d < m_days.size(); ++d)
            factor.push_back(random.normal());
        m_sectorFactor.push_back(std::move(factor));
    }
}

const std::vector<DailyBar> &MarketData::bars(int security)
{
    auto found = m_bars.find(security);
    // A map leaves its elements in place when others are added, so references returned earlier
    // stay valid.
    if (found == m_bars.end())
        found = m_bars.emplace(security, generate(security)).first;
    return found->second;
}

std::vector<DailyBar> MarketData::generate(int index) const
{
    const Security &security = m_universe.securities()[std::size_t(index)];
    // Each day takes six draws from this stream on either branch, so a longer history repeats the
    // days it shares with a shorter one. Adding or moving a draw changes the bars after it.
    MarketRandom random(MarketRandom::derive(m_seed, QStringLiteral("bars:") + security.symbol));
    // Volatility scales with the square root of time and drift with time itself: 0.30 a year
    // becomes about 0.019 a day.
    const double dailyVol = security.volatility / std::sqrt(kTradingDaysPerYear);
    const double dailyDrift = security.drift / kTradingDaysPerYear;
    const bool debenture = m_universe.sectorOf(security).instrumentType == QLatin1String("Corporate Debenture");
    const std::vector<double> &sectorFactor = m_sectorFactor[std::size_t(security.sector)];

    std::vector<DailyBar> bars;
    bars.reserve(m_days.size());
    double close = security.listingPrice;
    // The pull is measured in logarithms, so it is even both ways: at twice the listing price it
    // is -0.002 * 0.693, about -0.14% a day, and at half the price the same upwards.
    const double anchor = std::log(security.listingPrice);
    for (std::size_t d = 0; d < m_days.size(); ++d) {
        const double previous = close;
        // Weak pull back towards the listing price keeps seven years of walk plausible.
        const double reversion = -0.002 * (std::log(previous) - anchor);
        // The squares of the three weights add up to about 1 (0.25 + 0.1225 + 0.6241), so mixing
        // the factors keeps the shock near the size of a single draw and dailyVol keeps its
        // meaning.
        const double shock
            = debenture ? random.normal() : 0.5 * m_marketFactor[d] + 0.35 * sectorFactor[d] + 0.79 * random.normal();
        double change = dailyDrift + reversion + dailyVol * shock;
        // The change is a logarithm: exp(0.095) is about 1.0997 and exp(-0.095) about 0.909, so
        // the close stays within 10% of the previous one before it is rounded to a tick.
        change = std::clamp(change, -0.095, 0.095); // the daily price band
        close = previous * std::exp(change);
        const double open
            = std::clamp(previous * std::exp(dailyVol * 0.3 * random.normal()), previous * 0.905, previous * 1.095);
        const double upper = std::max(open, close);
        const double lower = std::min(open, close);
        DailyBar bar;
        bar.open = toTick(open);
        bar.close = toTick(close);
        bar.high = std::max({toTick(upper * (1.0 + std::abs(random.normal()) * dailyVol * 0.4)), bar.open, bar.close});
        bar.low = std::min({toTick(lower * (1.0 - std::abs(random.normal()) * dailyVol * 0.4)), bar.open, bar.close});
        bar.high = std::min(bar.high, toTick(previous * 1.1));
        bar.low = std::max(bar.low, toTick(previous * 0.9));
        // Keeps low <= open and close <= high whatever limits the two lines above set.
        bar.high = std::max({bar.high, bar.open, bar.close});
        bar.low = std::min({bar.low, bar.open, bar.close});
        const double activity = std::exp(0.5 * random.normal()) * (1.0 + 6.0 * std::abs(change));
        bar.trades = std::max(1, int(std::lround(security.baseTrades * activity)));
        // Aims at trades of about 30000 rupees: 100 shares at a price of 300. The limits take over
        // above 3000 rupees (10 shares) and below 15 (2000 shares).
        const double perTrade = std::clamp(30000.0 / std::max(close, 1.0), 10.0, 2000.0);
        bar.volume = std::max(bar.trades, int(std::lround(bar.trades * perTrade * std::exp(0.3 * random.normal()))));
        // A day trades at as many prices as the minutes its trades fall in:
        // the first is the open, the last the close, and only minutes between
        // them can set a high or a low beyond those two.
        if (bar.trades < 4) {
            // minutePath makes the same call, so the bar and the path agree on how many prices the
            // day has.
            const std::size_t minutes = tradebook::tradeMinutes(m_seed, security.symbol, int(d), bar.trades).size();
            if (minutes <= 1)
                bar.open = bar.close;
            // Taken after the open may have changed. With three minutes, open 1000, close 1010,
            // high 1030 and low 995, the excursions are 20 and 5: the high stays and the low
            // becomes 1000. A tie keeps the high.
            const std::int32_t top = std::max(bar.open, bar.close), bottom = std::min(bar.open, bar.close);
            // Three prices: the larger of the two excursions stays.
            if (minutes <= 2 || (minutes == 3 && bar.high - top < bottom - bar.low))
                bar.high = top;
            if (minutes <= 2 || (minutes == 3 && bar.high > top))
                bar.low = bottom;
        }
        // The walk goes on from the rounded close, so the next day's limits are measured from the
        // price the bar shows.
        close = rupees(bar.close);
        bars.push_back(bar);
    }
    return bars;
}

std::vector<std::int32_t> MarketData::minutePath(int security, int day)
{
    // Neither index is checked: security must be a position in the universe's list and day one in
    // days().
    const DailyBar &bar = bars(security)[std::size_t(day)];
    MarketRandom random(MarketRandom::derive(m_seed,
        QStringLiteral("minutes:") + m_universe.securities()[std::size_t(security)].symbol, std::uint64_t(day)));
    // A Brownian bridge from open to close, stretched to touch the day's high
    // and low: the day's range is the range of the path the intraday chart draws.
    std::vector<double> bridge(SessionMinutes, 0.0);
    double walk = 0;
    for (int m = 1; m < SessionMinutes; ++m) {
        walk += random.normal();
        bridge[std::size_t(m)] = walk;
    }
    const auto linear = [&](int m) { return bar.open + double(bar.close - bar.open) * m / (SessionMinutes - 1); };
    // Each side's stretch is the largest that keeps every minute inside the
    // range, so the minute that limits it lands on the high (or low) itself.
    double upScale = std::numeric_limits<double>::max(), downScale = upScale;
    int peak = SessionMinutes / 2, trough = SessionMinutes / 2;
    double least = std::numeric_limits<double>::max(), most = -least;
    for (int m = 1; m < SessionMinutes - 1; ++m) {
        double &value = bridge[std::size_t(m)];
        // Takes away the share of the final offset due by minute m, which turns the free walk into
        // a bridge around the straight line from open to close.
        value -= walk * m / (SessionMinutes - 1);
        if (value > 0)
            upScale = std::min(upScale, (bar.high - linear(m)) / value);
        else if (value < 0)
            downScale = std::min(downScale, (linear(m) - bar.low) / -value);
        // These are the extremes of the bridge, not of the price, and they only choose which
        // trades are moved to the high and low below.
        if (value > most)
            most = value, peak = m;
        if (value < least)
            least = value, trough = m;
    }
    std::vector<std::int32_t> path(SessionMinutes);
    for (int m = 0; m < SessionMinutes; ++m) {
        const double value = bridge[std::size_t(m)];
        double price = linear(m);
        if (value > 0)
            price += value * upScale;
        else if (value < 0)
            price += value * downScale;
        path[std::size_t(m)] = std::clamp(std::int32_t(std::lround(price)), bar.low, bar.high);
    }
    // The price moves only when a trade is done: it holds from one trade's
    // minute to the next, the first trade at the open and the last at the
    // close. The trades nearest the bridge's highest and lowest minutes reach
    // the day's high and low.
    const std::vector<int> minutes
        = tradebook::tradeMinutes(m_seed, m_universe.securities()[std::size_t(security)].symbol, day, bar.trades);
    // Without trades the whole session stands at the close.
    if (minutes.empty())
        return std::vector<std::int32_t>(SessionMinutes, bar.close);
    std::vector<std::int32_t> prices(minutes.size());
    for (std::size_t i = 0; i < minutes.size(); ++i)
        prices[i] = path[std::size_t(minutes[i])];
    // The first and last trades can fall in any minute, so their prices are set outright instead
    // of being read from the path.
    prices.front() = bar.open;
    prices.back() = bar.close;
    const auto nearest = [&](int target, std::size_t taken) {
        // The size of minutes stands for "none", which is the result when there is no trade
        // between the first and the last. On equal distance the earlier trade wins: for target
        // 100, minute 90 is kept over 110.
        std::size_t best = minutes.size();
        for (std::size_t i = 1; i + 1 < minutes.size(); ++i) {
            if (i != taken
                && (best == minutes.size() || std::abs(minutes[i] - target) < std::abs(minutes[best] - target)))
                best = i;
        }
        return best;
    };
    std::size_t highAt = minutes.size();
    if (*std::max_element(prices.begin(), prices.end()) < bar.high) {
        highAt = nearest(peak, minutes.size());
        if (highAt < minutes.size())
            prices[highAt] = bar.high;
    }
    // Checked after the high is placed, since that may have replaced the lowest price. Passing
    // highAt keeps the low off the trade just moved to the high.
    if (*std::min_element(prices.begin(), prices.end()) > bar.low) {
        if (const std::size_t lowAt = nearest(trough, highAt); lowAt < minutes.size())
            prices[lowAt] = bar.low;
    }
    // Minutes before the first trade show the open. Each fill runs to the end of the session and
    // the next overwrites its tail, so the minutes must be in ascending order.
    std::vector<std::int32_t> held(SessionMinutes, bar.open);
    for (std::size_t i = 0; i < minutes.size(); ++i)
        std::fill(held.begin() + minutes[i], held.end(), prices[i]);
    return held;
}

const std::vector<IndexSeries> &MarketData::indices()
{
    // The headline indices are built in any case, so an empty list means not built yet. The first
    // call also generates the bars of every security.
    if (m_indices.empty())
        buildIndices();
    return m_indices;
}

void MarketData::buildIndices()
{
    const auto &securities = m_universe.securities();
    std::vector<int> equities;
    for (std::size_t i = 0; i < securities.size(); ++i) {
        const QString &type = m_universe.sectorOf(securities[i]).instrumentType;
        if (type == QLatin1String("Equity"))
            equities.push_back(int(i));
    }
    // The sensitive indices take the larger half of the companies by listed value.
    std::vector<int> bySize = equities;
    // Ranked at the listing price and not at a market price, so membership does not change with
    // the length of the history.
    std::sort(bySize.begin(), bySize.end(), [&](int a, int b) {
        return securities[std::size_t(a)].listedShares * securities[std::size_t(a)].listingPrice
            > securities[std::size_t(b)].listedShares * securities[std::size_t(b)].listingPrice;
    });
    // An odd count rounds down: 7 companies leave 3.
    bySize.resize(bySize.size() / 2);

    // The headline indices report the exchange's whole day, every listed
    // security's trading; a sector's sub-index its members'.
    std::vector<int> listed(securities.size());
    std::iota(listed.begin(), listed.end(), 0);
    const std::size_t dayCount = m_days.size();
    // Members set the index level, while traded supplies turnover, volume and trades; for the
    // headline indices the two lists differ.
    const auto build = [&](IndexSeries series, const std::vector<int> &members, const std::vector<int> &traded,
                           double base, double floatShare) {
        series.open.assign(dayCount, 0);
        series.high.assign(dayCount, 0);
        series.low.assign(dayCount, 0);
        series.close.assign(dayCount, 0);
        series.turnover.assign(dayCount, 0);
        series.volume.assign(dayCount, 0);
        series.trades.assign(dayCount, 0);
        double baseValue = 0;
        for (const int member : members) {
            const double weight = double(securities[std::size_t(member)].listedShares) * floatShare;
            const std::vector<DailyBar> &history = bars(member);
            // The first day's open is the reference, so the history must hold at least one day.
            baseValue += weight * rupees(history.front().open);
            for (std::size_t d = 0; d < dayCount; ++d) {
                const DailyBar &bar = history[d];
                series.open[d] += weight * rupees(bar.open);
                // Adds up the members' highs as if all were reached at the same moment, so the
                // index range is at least as wide as a minute-by-minute one would be. The lows
                // work the same way.
                series.high[d] += weight * rupees(bar.high);
                series.low[d] += weight * rupees(bar.low);
                series.close[d] += weight * rupees(bar.close);
            }
        }
        for (const int security : traded) {
            const std::vector<DailyBar> &history = bars(security);
            for (std::size_t d = 0; d < dayCount; ++d) {
                series.turnover[d] += history[d].turnover();
                series.volume[d] += history[d].volume;
                series.trades[d] += history[d].trades;
            }
        }
        // A base of 1180 over a base value of 5,900,000 gives a scale of 0.0002, and a day worth
        // 6,000,000 then reads 1200. An index without members gets scale 0 and stays at zero.
        const double scale = baseValue > 0 ? base / baseValue : 0;
        series.scale = scale;
        // The weights include floatShare, as the sums did, so that scale * sum(weight * price)
        // gives the same level.
        for (const int member : members)
            series.members.emplace_back(member, double(securities[std::size_t(member)].listedShares) * floatShare);
        for (std::size_t d = 0; d < dayCount; ++d) {
            series.open[d] = std::round(series.open[d] * scale * 100) / 100;
            series.high[d] = std::round(series.high[d] * scale * 100) / 100;
            series.low[d] = std::round(series.low[d] * scale * 100) / 100;
            series.close[d] = std::round(series.close[d] * scale * 100) / 100;
        }
        m_indices.push_back(std::move(series));
    };
    for (const IndexPlan &plan : kHeadline) {
        IndexSeries series;
        series.id = plan.id;
        series.name = QString::fromLatin1(plan.name);
        series.headline = true;
        build(std::move(series), plan.sensitive ? bySize : equities, listed, plan.base, plan.floatShare);
    }
    const auto &sectors = m_universe.sectors();
    for (std::size_t s = 0; s < sectors.size(); ++s) {
        // An id of 0 marks a sector that has no sub-index.
        if (sectors[s].subIndexId == 0)
            continue;
        std::vector<int> members;
        for (std::size_t i = 0; i < securities.size(); ++i) {
            // Promoter securities are left out here, whereas the headline lists go by instrument
            // type alone.
            if (securities[i].sector == int(s) && !securities[i].promoter)
                members.push_back(int(i));
        }
        IndexSeries series;
        series.id = sectors[s].subIndexId;
        series.name = sectors[s].indexName;
        series.sector = int(s);
        // The base follows the sector's position, 1450 for s = 3, so reordering the sectors shifts
        // the level of their sub-indices.
        build(std::move(series), members, members, 1000.0 + 150.0 * double(s), 1.0);
    }
}

} // namespace tessaron::standin
