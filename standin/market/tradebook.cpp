#include "standin/market/tradebook.h"

#include "standin/market/marketdata.h"
#include "standin/market/marketrandom.h"
#include "standin/market/signalextras.h"

#include <QDate>

#include <algorithm>
#include <iterator>
#include <map>
#include <numeric>
#include <optional>

namespace tessaron::standin::tradebook {

namespace {

// Picks member numbers by the brokers' market shares.
class BrokerPicker {
public:
    explicit BrokerPicker(const std::vector<BrokerFirm> &brokers)
    {
        double sum = 0;
        for (const BrokerFirm &broker : brokers) {
            if (!broker.active)
                continue;
            sum += broker.weight;
            m_cumulative.push_back(sum);
            m_ids.push_back(broker.id);
        }
    }
    int pick(MarketRandom &random) const { return pickAt(random.uniform()); }
    // The broker of a uniform draw (0 to 1).
    int pickAt(double draw) const
    {
        const double target = draw * m_cumulative.back();
        const auto found = std::upper_bound(m_cumulative.begin(), m_cumulative.end(), target);
        return m_ids[std::size_t(
            std::min<std::ptrdiff_t>(found - m_cumulative.begin(), std::ptrdiff_t(m_ids.size()) - 1))];
    }
    const std::vector<int> &ids() const { return m_ids; }

private:
    std::vector<double> m_cumulative;
    std::vector<int> m_ids;
};

// A stock's few lead brokers on each side for one day or window, and the
// share of that side they take: most stocks' sides are spread over the
// market, some have one side bought or sold by a handful of brokers.
struct Leads {
    std::vector<int> buyers, sellers;
    double buyShare = 0, sellShare = 0;
};

Leads drawLeads(const BrokerPicker &picker, double leadChance, MarketRandom &random)
{
    Leads leads;
    const auto pickSide = [&](std::vector<int> &side, const std::vector<int> &other) {
        const int wanted = 1 + random.below(3);
        for (int tries = 0; int(side.size()) < wanted && tries < 20; ++tries) {
            const int id = picker.pick(random);
            if (std::find(side.begin(), side.end(), id) == side.end()
                && std::find(other.begin(), other.end(), id) == other.end())
                side.push_back(id);
        }
    };
    pickSide(leads.buyers, {});
    pickSide(leads.sellers, leads.buyers);
    if (random.chance(leadChance)) {
        // One side leads: its brokers take most of it, the other side stays spread.
        const double strong = random.uniform(0.6, 0.95), weak = random.uniform(0.0, 0.1);
        const bool buyersLead = random.chance(0.5);
        leads.buyShare = buyersLead ? strong : weak;
        leads.sellShare = buyersLead ? weak : strong;
    } else {
        leads.buyShare = random.uniform(0.0, 0.25);
        leads.sellShare = random.uniform(0.0, 0.25);
    }
    return leads;
}

// The lead broker a trade of `share` goes to, or `spread` (the market-share pick).
int leadOr(int spread, const std::vector<int> &leads, double share, MarketRandom &random)
{
    if (leads.empty() || !random.chance(share))
        return spread;
    // The first lead takes most of the leads' trades.
    return random.chance(0.7) ? leads.front() : leads[std::size_t(random.below(int(leads.size())))];
}

// Gives the leads `share` of a side's weights (the first lead most of it), the
// spread brokers the rest; the side's sum stays as it was.
void concentrate(
    std::vector<double> &weights, double sum, const std::vector<int> &ids, const std::vector<int> &leads, double share)
{
    if (sum <= 0 || leads.empty())
        return;
    for (double &weight : weights)
        weight *= 1.0 - share;
    for (std::size_t i = 0; i < leads.size(); ++i) {
        const auto at = std::find(ids.begin(), ids.end(), leads[i]);
        if (at != ids.end())
            weights[std::size_t(at - ids.begin())] += sum * share * ((i == 0 ? 0.7 : 0.0) + 0.3 / double(leads.size()));
    }
}

// Over a window the brokers' nets add up, and what the net buyers kept is
// what the net sellers gave up: never more than the shares that trade freely
// (a promoter line's listed shares). Where the two sides' spreads would keep
// more than a seeded part of those, the sell side leans towards the buy
// side's spread until the kept shares fit, less a share per broker for the
// rounding of each broker's figures; the side's sum stays as it was.
void keepWithinFloat(std::vector<double> &sellWeights, double sellSum, const std::vector<double> &buyWeights,
    double buySum, qint64 volume, double floated, MarketRandom &random)
{
    if (buySum <= 0 || sellSum <= 0)
        return;
    double apart = 0; // the part of the volume net buyers keep
    for (std::size_t b = 0; b < buyWeights.size(); ++b)
        apart += std::max(0.0, buyWeights[b] / buySum - sellWeights[b] / sellSum);
    const double kept = double(volume) * apart;
    const double room = std::max(0.0, random.uniform(0.2, 0.7) * floated - double(buyWeights.size()));
    if (kept <= room)
        return;
    const double lean = room / kept;
    for (std::size_t b = 0; b < sellWeights.size(); ++b)
        sellWeights[b] = sellSum * ((1 - lean) * buyWeights[b] / buySum + lean * sellWeights[b] / sellSum);
}

qint64 contractBase(const QDate &day)
{
    return qint64(day.year() * 10000 + day.month() * 100 + day.day()) * 1000000;
}

// How many stocks have a leading side varies from day to day.
double leadChanceOf(MarketData &data, int day)
{
    return MarketRandom(MarketRandom::derive(data.seed(), QStringLiteral("brokers"), std::uint64_t(day)))
        .uniform(0.06, 0.2);
}

// What a security's contracts of a day draw from its floor stream, in the
// stream's order: each trade's weight (its share of the volume), then each
// trade's minute, second, rate jitter and the brokers' picks.
struct TradeDraft {
    struct Row {
        int minute = 0, second = 0, jitter = 0;
        double buyerDraw = 0, sellerDraw = 0;
    };
    std::vector<double> weights;
    std::vector<Row> rows;
};

TradeDraft draftTrades(std::uint64_t seed, const QString &symbol, int day, int trades)
{
    MarketRandom random(MarketRandom::derive(seed, QStringLiteral("floor:") + symbol, std::uint64_t(day)));
    TradeDraft draft;
    draft.weights.resize(std::size_t(std::max(0, trades)));
    for (double &weight : draft.weights)
        weight = std::exp(random.normal() * 0.9);
    draft.rows.resize(draft.weights.size());
    for (TradeDraft::Row &row : draft.rows) {
        row.minute = sessionMinuteAt(random.uniform());
        row.second = random.below(60);
        row.jitter = random.below(3);
        row.buyerDraw = random.uniform();
        row.sellerDraw = random.uniform();
    }
    return draft;
}

// One security's contracts of a day in the order drawn.
std::vector<Trade> drawTrades(MarketData &data, const BrokerPicker &picker, double leadChance, int s, int day)
{
    const DailyBar &bar = data.bars(s)[std::size_t(day)];
    const std::vector<std::int32_t> path = data.minutePath(s, day);
    const QString &symbol = data.universe().securities()[std::size_t(s)].symbol;
    const TradeDraft draft = draftTrades(data.seed(), symbol, day, bar.trades);
    // The brokers draw from a stream of their own, so the trades' quantities,
    // times and rates stay as they were drawn before the brokers had leads.
    MarketRandom brokers(MarketRandom::derive(data.seed(), QStringLiteral("brokers:") + symbol, std::uint64_t(day)));
    const Leads leads = drawLeads(picker, leadChance, brokers);
    const std::vector<double> &weights = draft.weights;
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    std::vector<Trade> trades;
    trades.reserve(std::size_t(bar.trades));
    std::int32_t left = bar.volume;
    for (int t = 0; t < bar.trades; ++t) {
        Trade trade;
        trade.security = s;
        const int remaining = bar.trades - t - 1;
        trade.quantity = t + 1 == bar.trades
            ? left
            : std::clamp(std::int32_t(std::lround(bar.volume * weights[std::size_t(t)] / total)), 1,
                std::max(1, left - remaining));
        left -= trade.quantity;
        const TradeDraft::Row &drawn = draft.rows[std::size_t(t)];
        trade.second = drawn.minute * 60 + drawn.second;
        trade.rate = std::clamp(path[std::size_t(drawn.minute)] + drawn.jitter - 1, bar.low, bar.high);
        const int spreadBuyer = picker.pickAt(drawn.buyerDraw);
        const int spreadSeller = picker.pickAt(drawn.sellerDraw);
        trade.buyer = leadOr(spreadBuyer, leads.buyers, leads.buyShare, brokers);
        trade.seller = leadOr(spreadSeller, leads.sellers, leads.sellShare, brokers);
        trades.push_back(trade);
    }
    return trades;
}

bool byTime(const Trade &a, const Trade &b)
{
    return a.second != b.second ? a.second < b.second : a.security < b.security;
}

} // namespace

std::vector<int> tradeMinutes(std::uint64_t seed, const QString &symbol, int day, int trades)
{
    std::vector<int> minutes;
    for (const TradeDraft::Row &row : draftTrades(seed, symbol, day, trades).rows)
        minutes.push_back(row.minute);
    std::sort(minutes.begin(), minutes.end());
    minutes.erase(std::unique(minutes.begin(), minutes.end()), minutes.end());
    return minutes;
}

int sessionMinuteAt(double share)
{
    // Each minute's weight is 1 + 2 (2t - 1)^2 at its middle t: the open and
    // the close trade three times the midday's pace.
    static const std::vector<double> cumulative = [] {
        std::vector<double> sums;
        double sum = 0;
        for (int m = 0; m < MarketData::SessionMinutes; ++m) {
            const double t = (m + 0.5) / MarketData::SessionMinutes;
            sum += 1 + 2 * (2 * t - 1) * (2 * t - 1);
            sums.push_back(sum);
        }
        return sums;
    }();
    const auto found = std::upper_bound(cumulative.begin(), cumulative.end(), share * cumulative.back());
    return std::min(int(found - cumulative.begin()), MarketData::SessionMinutes - 1);
}

std::vector<Trade> securityTrades(MarketData &data, int security, int day)
{
    std::vector<Trade> trades
        = drawTrades(data, BrokerPicker(data.universe().brokers()), leadChanceOf(data, day), security, day);
    std::sort(trades.begin(), trades.end(), byTime);
    return trades;
}

SessionTape tapeOf(const std::vector<Trade> &trades)
{
    SessionTape tape;
    tape.volume.assign(MarketData::SessionMinutes, 0);
    tape.trades.assign(MarketData::SessionMinutes, 0);
    tape.amountTenths.assign(MarketData::SessionMinutes, 0);
    for (const Trade &trade : trades) {
        const auto minute = std::size_t(trade.second / 60);
        tape.volume[minute] += trade.quantity;
        tape.trades[minute] += 1;
        tape.amountTenths[minute] += qint64(trade.quantity) * trade.rate;
    }
    for (std::size_t m = 1; m < tape.volume.size(); ++m) {
        tape.volume[m] += tape.volume[m - 1];
        tape.trades[m] += tape.trades[m - 1];
        tape.amountTenths[m] += tape.amountTenths[m - 1];
    }
    return tape;
}

std::vector<Trade> floorSheet(MarketData &data, int day)
{
    const MarketUniverse &universe = data.universe();
    const BrokerPicker picker(universe.brokers());
    const double leadChance = leadChanceOf(data, day);
    std::vector<Trade> trades;
    const int count = int(universe.securities().size());
    for (int s = 0; s < count; ++s) {
        const std::vector<Trade> drawn = drawTrades(data, picker, leadChance, s, day);
        trades.insert(trades.end(), drawn.begin(), drawn.end());
    }
    // The seeded securities' trades are ordered and numbered as if no late
    // listing traded (a sort of the whole day would reorder their ties), then
    // the late listings' trades are merged in and numbered after them.
    const auto late = std::stable_partition(
        trades.begin(), trades.end(), [&](const Trade &t) { return t.security < universe.firstLateListing(); });
    std::vector<Trade> lateTrades(late, trades.end());
    trades.erase(late, trades.end());
    std::sort(trades.begin(), trades.end(), byTime);
    std::sort(lateTrades.begin(), lateTrades.end(), byTime);
    const qint64 base = contractBase(data.days()[std::size_t(day)]);
    for (std::size_t i = 0; i < trades.size(); ++i)
        trades[i].contractId = base + qint64(i) + 1;
    for (std::size_t i = 0; i < lateTrades.size(); ++i)
        lateTrades[i].contractId = base + qint64(trades.size() + i) + 1;
    std::vector<Trade> merged;
    merged.reserve(trades.size() + lateTrades.size());
    std::merge(trades.begin(), trades.end(), lateTrades.begin(), lateTrades.end(), std::back_inserter(merged), byTime);
    return merged;
}

std::vector<Trade> bulkTrades(MarketData &data, int day, int only)
{
    const MarketUniverse &universe = data.universe();
    MarketRandom random(MarketRandom::derive(data.seed(), QStringLiteral("bulk"), std::uint64_t(day)));
    const int count = 3 + random.below(18);
    const int securities = universe.firstLateListing();
    // A block deal is one of the day's floor-sheet contracts: the largest of
    // its stock's that no deal took yet, so a stock's deals never exceed its
    // day's shares or value. The stocks are drawn among the day's busier ones.
    std::map<int, std::vector<Trade>> byStock;
    const auto largestLeft = [&](int security) -> std::optional<Trade> {
        auto found = byStock.find(security);
        if (found == byStock.end()) {
            std::vector<Trade> trades = securityTrades(data, security, day);
            std::stable_sort(trades.begin(), trades.end(), [](const Trade &a, const Trade &b) {
                return qint64(a.quantity) * a.rate < qint64(b.quantity) * b.rate;
            });
            found = byStock.emplace(security, std::move(trades)).first;
        }
        if (found->second.empty())
            return std::nullopt;
        Trade trade = found->second.back();
        found->second.pop_back();
        return trade;
    };
    const qint64 base = contractBase(data.days()[std::size_t(day)]) + 900000;
    std::vector<Trade> trades;
    for (int i = 0; i < count; ++i) {
        int security = random.below(securities);
        for (int tries = 0; tries < 8 && data.bars(security)[std::size_t(day)].turnover() < 1e7; ++tries)
            security = random.below(securities);
        if (only >= 0 && security != only)
            continue;
        // Numbered in the order drawn, so one stock's deals keep the numbers of the whole day's.
        if (std::optional<Trade> trade = largestLeft(security)) {
            trade->contractId = base + qint64(i) + 1;
            trades.push_back(*trade);
        }
    }
    // The pictures' sample stock also has a block deal on most days, from a
    // stream of its own, so that its year of deals runs over several pages.
    const int sample = universe.indexOfSymbol(QStringLiteral("DEUBL"));
    MarketRandom extra(MarketRandom::derive(data.seed(), QStringLiteral("bulk-sample"), std::uint64_t(day)));
    if (sample >= 0 && sample < securities && extra.below(3) > 0 && (only < 0 || only == sample)) {
        if (std::optional<Trade> trade = largestLeft(sample)) {
            trade->contractId = base + 500;
            trades.push_back(*trade);
        }
    }
    std::stable_sort(trades.begin(), trades.end(), [](const Trade &a, const Trade &b) { return a.second < b.second; });
    return trades;
}

std::vector<BrokerFlow> flowsOf(const std::vector<Trade> &trades)
{
    std::map<std::pair<int, int>, BrokerFlow> flows;
    for (const Trade &trade : trades) {
        BrokerFlow &buy = flows[{trade.security, trade.buyer}];
        buy.security = trade.security;
        buy.broker = trade.buyer;
        buy.buyQuantity += trade.quantity;
        buy.buyAmount += trade.amount();
        BrokerFlow &sell = flows[{trade.security, trade.seller}];
        sell.security = trade.security;
        sell.broker = trade.seller;
        sell.sellQuantity += trade.quantity;
        sell.sellAmount += trade.amount();
    }
    std::vector<BrokerFlow> result;
    result.reserve(flows.size());
    for (auto &entry : flows)
        result.push_back(entry.second);
    return result;
}

std::vector<BrokerFlow> syntheticFlows(MarketData &data, int first, int last)
{
    const MarketUniverse &universe = data.universe();
    const BrokerPicker picker(universe.brokers());
    const std::vector<int> &ids = picker.ids();
    const std::uint64_t salt = std::uint64_t(first) * 100000 + std::uint64_t(last);
    const double leadChance
        = MarketRandom(MarketRandom::derive(data.seed(), QStringLiteral("leads"), salt)).uniform(0.06, 0.2);
    std::vector<BrokerFlow> result;
    const int count = int(universe.securities().size());
    for (int s = 0; s < count; ++s) {
        const std::vector<DailyBar> &bars = data.bars(s);
        qint64 volume = 0;
        double turnover = 0;
        for (int d = first; d <= last; ++d) {
            volume += bars[std::size_t(d)].volume;
            turnover += bars[std::size_t(d)].turnover();
        }
        if (volume <= 0)
            continue;
        const double average = turnover / double(volume);
        const QString &symbol = universe.securities()[std::size_t(s)].symbol;
        MarketRandom random(MarketRandom::derive(data.seed(), QStringLiteral("flows:") + symbol, salt));
        // Each side spreads over the brokers with skewed weights; some brokers stay out.
        std::vector<double> buyWeights(ids.size()), sellWeights(ids.size());
        double buySum = 0, sellSum = 0;
        for (std::size_t b = 0; b < ids.size(); ++b) {
            const double base = universe.broker(ids[b])->weight;
            buyWeights[b] = random.chance(0.25) ? 0 : base * std::exp(1.1 * random.normal());
            sellWeights[b] = random.chance(0.25) ? 0 : base * std::exp(1.1 * random.normal());
            buySum += buyWeights[b];
            sellSum += sellWeights[b];
        }
        // Then the window's lead brokers take their share of a side, from a
        // stream of their own, as a day's leads take theirs of its trades.
        MarketRandom leadRandom(MarketRandom::derive(data.seed(), QStringLiteral("leads:") + symbol, salt));
        const Leads leads = drawLeads(picker, leadChance, leadRandom);
        concentrate(buyWeights, buySum, ids, leads.buyers, leads.buyShare);
        concentrate(sellWeights, sellSum, ids, leads.sellers, leads.sellShare);
        const Security &security = universe.securities()[std::size_t(s)];
        const qint64 floated = floatedShares(security, universe.sectorOf(security), data.seed());
        MarketRandom keptRandom(MarketRandom::derive(data.seed(), QStringLiteral("kept:") + symbol, salt));
        keepWithinFloat(sellWeights, sellSum, buyWeights, buySum, volume,
            double(floated > 0 ? floated : security.listedShares), keptRandom);
        for (std::size_t b = 0; b < ids.size(); ++b) {
            BrokerFlow flow;
            flow.security = s;
            flow.broker = ids[b];
            flow.buyQuantity = buySum > 0 ? qint64(std::llround(double(volume) * buyWeights[b] / buySum)) : 0;
            flow.sellQuantity = sellSum > 0 ? qint64(std::llround(double(volume) * sellWeights[b] / sellSum)) : 0;
            if (flow.buyQuantity == 0 && flow.sellQuantity == 0)
                continue;
            flow.buyAmount
                = std::round(double(flow.buyQuantity) * average * (1.0 + 0.01 * random.normal()) * 100) / 100;
            flow.sellAmount
                = std::round(double(flow.sellQuantity) * average * (1.0 + 0.01 * random.normal()) * 100) / 100;
            result.push_back(flow);
        }
    }
    return result;
}

} // namespace tessaron::standin::tradebook
