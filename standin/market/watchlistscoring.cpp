/*
 * Scores listed equities on seven factors and serves the ranking as JSON. scoreWatchlistUniverse
 * collects each stock's raw figures from finished days, then turns them into percentiles, so a
 * score depends on which stocks were ranked together. Preset weights come in later, when a row's
 * baseScore, finalScore or json is asked for, which lets one scored set serve every preset.
 * WatchlistScoring keeps the scored sets by sector for a single day and drops them when the day
 * changes; its three routes share that one object.
 */
#include "standin/market/watchlistscoring.h"

#include "standin/core/apiroutes.h"
#include "standin/core/request.h"
#include "standin/core/response.h"
#include "standin/core/server.h"
#include "standin/market/marketdata.h"
#include "standin/market/marketservice.h"
#include "standin/market/signalseries.h"
#include "standin/market/stockfundamentals.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace tessaron::standin {

// The order must match the Factor enum and the weights in kPresets, since all of them are used by
// position.
const std::array<const char *, kWatchlistFactors> kWatchlistFactorKeys {
    "value", "quality", "momentum", "rsi", "trend", "volume", "squeeze"};

namespace {

// Positions in the raw, score and weight arrays. The enum is unscoped so that its values index
// those arrays without a cast.
enum Factor : std::size_t { Value, Quality, Momentum, Rsi, Trend, Volume, Squeeze };

constexpr int kMinDays = 70; // momentum needs 63 days back, the trend its 50-day average
constexpr int kLimitMin = 1, kLimitMax = 50;
constexpr double kDefaultMinPrice = 20, kDefaultMinTurnover = 500000;
// Structure can add or take these points and accumulation can only add them, so the bonuses move a
// score by -5 to +10.
constexpr double kBonusPoints = 5;
// The accumulation note in discovery() spells out this share and the ten days below as text, so a
// change here has to be made there too.
constexpr double kLeadShare = 0.30;
constexpr int kFlowDays = 10;

// Each preset's weights add up to 1, but baseScore divides by their sum, so other totals would
// still give a score of 0 to 100.
struct PresetWeights {
    const char *key;
    const char *label;
    std::array<double, kWatchlistFactors> weights;
};
// value, quality, momentum, rsi, trend, volume, squeeze
const PresetWeights kPresets[] = {
    {"swing", "Swing", {0.05, 0.05, 0.15, 0.25, 0.15, 0.15, 0.20}},
    {"invest", "Invest", {0.30, 0.30, 0.10, 0.05, 0.10, 0.05, 0.10}},
    {"hold", "Hold", {0.20, 0.25, 0.15, 0.05, 0.20, 0.05, 0.10}},
    {"momentum", "Momentum", {0.00, 0.05, 0.30, 0.05, 0.25, 0.25, 0.10}},
};

// Shared by the scoring, the sector list and the sector parameter, so that a sector offered is
// also one accepted and scored. A sector without a slug could not be asked for.
bool scoredSector(const MarketSector &sector)
{
    return sector.instrumentType == QLatin1String("Equity") && !sector.slug.isEmpty();
}

// Averages the values from first up to but not including end. The range must not be empty, or this
// divides by zero, and must lie within the list.
double mean(const std::vector<double> &values, std::size_t first, std::size_t end)
{
    return std::accumulate(values.begin() + std::ptrdiff_t(first), values.begin() + std::ptrdiff_t(end), 0.0)
        / double(end - first);
}

// How good the RSI is for an entry: best at 47.5 and still 0.9 from 40 to 55,
// fading to 0 at 80 and to 0.4 at 0 (a deep dip may still bounce). No flat
// top, so the stocks of the good band rank by their own RSI instead of tying.
double rsiDesirability(double rsi)
{
    // An RSI of 20 gives 0.9 - 20 / 40 * 0.5 = 0.65.
    if (rsi < 40)
        return 0.9 - (40 - rsi) / 40 * 0.5;
    // Meets the neighbouring branches at 0.9 on both edges: at 40 and at 55 the distance is 7.5,
    // and 7.5 / 75 = 0.1.
    if (rsi <= 55)
        return 1 - std::abs(rsi - 47.5) / 75;
    // An RSI of 67.5 gives 0.9 * 0.5 = 0.45. Above 80 the formula turns negative, which the
    // maximum cuts to 0.
    return std::max(0.0, 0.9 * (1 - (rsi - 55) / 25));
}

// 0-100: how narrow today's Bollinger width (20 days, 2 deviations) is among
// the last 120 days' widths; 100 is the narrowest.
std::optional<double> squeezeOf(const std::vector<double> &close)
{
    const std::size_t n = close.size();
    std::vector<double> widths;
    // Each end marks a 20-day window closing just before it. With 200 closes it runs from 81 to
    // 200, which is 120 widths; with 70 it runs from 20 to 70, which is 51. Under 20 closes the
    // loop does not run at all.
    for (std::size_t end = std::max<std::size_t>(20, n > 120 ? n - 119 : 0); end <= n; ++end) {
        const double average = mean(close, end - 20, end);
        double sq = 0;
        for (std::size_t i = end - 20; i < end; ++i)
            sq += (close[i] - average) * (close[i] - average);
        // Two deviations each side make four across; dividing by the average lets widths at
        // different price levels be compared.
        widths.push_back(average > 0 ? 4 * std::sqrt(sq / 20) / average : 0);
    }
    if (widths.size() < 2)
        return std::nullopt;
    const double today = widths.back();
    // Today's own width is left out of the comparison, and equal widths don't count as wider. If
    // 100 of 119 earlier widths are wider, the result is 84.
    const auto wider = std::count_if(widths.begin(), widths.end() - 1, [today](double w) { return w > today; });
    return std::round(100.0 * double(wider) / double(widths.size() - 1));
}

// +5 when a close of the last three days broke above the last swing high
// (a high above the two days each side of it, within 60 days), -5 below the
// last swing low, 0 otherwise.
double structureOf(const std::vector<double> &high, const std::vector<double> &low, const std::vector<double> &close)
{
    const std::ptrdiff_t last = std::ptrdiff_t(close.size()) - 1;
    std::optional<double> swingHigh, swingLow;
    // Walks back from the newest candidate, so the first swing found is the latest and is kept.
    // Starting at last - 3 puts the swing before the three days tested for a break; stopping at 2
    // keeps the two days before it within the list.
    for (std::ptrdiff_t j = last - 3; j >= std::max<std::ptrdiff_t>(2, last - 60); --j) {
        const auto u = std::size_t(j);
        // The comparisons are strict, so a high equalled by a neighbour is no swing.
        if (!swingHigh && high[u] > high[u - 1] && high[u] > high[u - 2] && high[u] > high[u + 1]
            && high[u] > high[u + 2])
            swingHigh = high[u];
        if (!swingLow && low[u] < low[u - 1] && low[u] < low[u - 2] && low[u] < low[u + 1] && low[u] < low[u + 2])
            swingLow = low[u];
    }
    // True when one of the last three closes went beyond the level from a close that had not, and
    // today's close is still beyond it. For a swing high of 100, closes of 99, 101, 102, 103
    // count; 99, 101, 102, 98 do not, since the break failed; 101, 102, 103, 104 do not, since the
    // break is older.
    const auto crossed = [&](auto beyond) {
        for (std::ptrdiff_t k = last - 2; k <= last; ++k)
            if (beyond(close[std::size_t(k)]) && !beyond(close[std::size_t(k - 1)]))
                return beyond(close[std::size_t(last)]);
        return false;
    };
    if (swingHigh && crossed([&](double c) { return c > *swingHigh; }))
        return kBonusPoints;
    if (swingLow && crossed([&](double c) { return c < *swingLow; }))
        return -kBonusPoints;
    return 0;
}

// Each member's percentile among the members with a key: the share of the
// others below it, ties counted half; a member without a key scores 0.
void rankInto(std::vector<WatchlistScored> &rows, const std::vector<std::size_t> &members, std::size_t factor,
    const std::vector<std::optional<double>> &keys)
{
    // Members and keys both use positions in rows, so keys needs an entry for each row, including
    // those not in members.
    std::vector<std::size_t> present;
    for (std::size_t m : members) {
        if (keys[m])
            present.push_back(m);
        else
            rows[m].score[factor] = 0;
    }
    std::sort(present.begin(), present.end(), [&](std::size_t a, std::size_t b) { return *keys[a] < *keys[b]; });
    const double n = double(present.size());
    for (std::size_t i = 0; i < present.size();) {
        std::size_t j = i;
        while (j < present.size() && *keys[present[j]] == *keys[present[i]])
            ++j;
        // i members lie below the tied group and j - i - 1 others share its key. For keys 1, 2, 2,
        // 3, 4 the two tied members get 100 * (1 + 0.5) / 4 = 37.5, rounded to 38. A member alone
        // in its ranking gets 50, as there is nobody to compare it with.
        const double pct = n > 1 ? 100 * (double(i) + 0.5 * double(j - i - 1)) / (n - 1) : 50;
        for (std::size_t k = i; k < j; ++k)
            rows[present[k]].score[factor] = int(std::lround(pct));
        // The whole tied group has been scored, so the next round starts after it.
        i = j;
    }
}

// Reads the finished row, so it has to run after the ranking: the last tag depends on a
// percentile, the others on raw figures and bonuses.
QStringList tagsOf(const WatchlistScored &row)
{
    QStringList tags;
    if (const auto rsi = row.raw[Rsi]; rsi && *rsi >= 70)
        tags << QStringLiteral("RSI overbought");
    else if (rsi && *rsi <= 30)
        tags << QStringLiteral("RSI oversold");
    if (row.structure > 0)
        tags << QStringLiteral("Bullish BOS");
    else if (row.structure < 0)
        tags << QStringLiteral("Bearish BOS");
    if (row.accumulation > 0)
        tags << QStringLiteral("Broker accumulation");
    if (const auto volume = row.raw[Volume]; volume && *volume >= 1.5)
        tags << QStringLiteral("Volume surge");
    if (const auto squeeze = row.raw[Squeeze]; squeeze && *squeeze >= 80)
        tags << QStringLiteral("Bollinger squeeze");
    if (const auto trend = row.raw[Trend]; trend && *trend > 0)
        tags << QStringLiteral("Above 50-day average");
    // Value is ranked within the sector, so this tag marks a P/E low among the stock's own peers.
    // The only ranked stock of a sector scores 50 and does not get it.
    if (row.raw[Value] && row.score[Value] >= 80)
        tags << QStringLiteral("Undervalued in sector");
    return tags;
}

// Gives none when the parameter is absent, so the caller can apply its default. One that is
// present but not a number, negative, or written as "inf" or "nan" is refused with the given code.
std::optional<double> numberParam(const Request &request, const char *name, const char *code)
{
    const QString key = QLatin1String(name);
    if (!request.hasQuery(key))
        return std::nullopt;
    bool ok = false;
    const double value = request.queryValue(key).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0)
        throw ApiError(400, QLatin1String(code));
    return value;
}

int wholeParam(const Request &request, const char *name, int fallback, int low, int high, const char *code)
{
    const std::optional<double> value = numberParam(request, name, code);
    if (!value)
        return fallback;
    // The value was parsed as a floating-point number, so "5.0" is accepted and "5.5" refused. The
    // range is checked before the conversion to int, which therefore can't overflow.
    if (*value != std::trunc(*value) || *value < low || *value > high)
        throw ApiError(400, QLatin1String(code));
    return int(*value);
}

// Returns only names that watchlistWeights knows, which is why callers dereference its answer
// unchecked. Case and outer spaces don't matter, and an absent parameter means "swing".
QString presetParam(const Request &request)
{
    const QString preset = request.queryValue(QStringLiteral("preset"), QStringLiteral("swing")).trimmed().toLower();
    if (!watchlistWeights(preset))
        throw ApiError(400, QStringLiteral("invalid_preset"));
    return preset;
}

Response refusal(const ApiError &error)
{
    return Response::json(error.status(), QJsonObject {{QStringLiteral("error"), error.message()}});
}

} // namespace

// The weighted mean of the percentiles, rounded. Under "invest", a stock with 100 for value and 0
// elsewhere gets 30. A missing figure has already been scored 0 and keeps its full weight, so it
// lowers the result.
int WatchlistScored::baseScore(const std::array<double, kWatchlistFactors> &weights) const
{
    double sum = 0, total = 0;
    for (std::size_t f = 0; f < kWatchlistFactors; ++f) {
        sum += weights[f] * score[f];
        total += weights[f];
    }
    return total > 0 ? std::clamp(int(std::lround(sum / total)), 0, 100) : 0;
}

int WatchlistScored::finalScore(const std::array<double, kWatchlistFactors> &weights) const
{
    // Bonuses go on top of the rounded base and the sum is cut to the scale: 98 with both bonuses
    // becomes 100, and 3 with a bearish break becomes 0.
    return std::clamp(int(std::lround(baseScore(weights) + structure + accumulation)), 0, 100);
}

// The preset is only a label here; the scores come from the weights, so the caller must pass a
// matching pair. A null raw figure tells a factor without data from one that ranked last, as both
// score 0.
QJsonObject WatchlistScored::json(const QString &preset, const std::array<double, kWatchlistFactors> &weights) const
{
    QJsonObject breakdown;
    for (std::size_t f = 0; f < kWatchlistFactors; ++f)
        breakdown.insert(QLatin1String(kWatchlistFactorKeys[f]),
            QJsonObject {{QStringLiteral("score"), score[f]},
                {QStringLiteral("raw"), raw[f] ? QJsonValue(*raw[f]) : QJsonValue(QJsonValue::Null)}});
    return {{QStringLiteral("symbol"), symbol}, {QStringLiteral("companyName"), companyName},
        {QStringLiteral("sector"), sector}, {QStringLiteral("ltp"), ltp}, {QStringLiteral("changePct"), changePct},
        {QStringLiteral("score"), finalScore(weights)}, {QStringLiteral("baseScore"), baseScore(weights)},
        {QStringLiteral("preset"), preset}, {QStringLiteral("breakdown"), breakdown},
        {QStringLiteral("bonuses"),
            QJsonObject {{QStringLiteral("structure"), structure}, {QStringLiteral("accumulation"), accumulation}}},
        {QStringLiteral("tags"), QJsonArray::fromStringList(tags)}};
}

std::optional<std::array<double, kWatchlistFactors>> watchlistWeights(const QString &preset)
{
    for (const PresetWeights &p : kPresets)
        if (preset == QLatin1String(p.key))
            return p.weights;
    return std::nullopt;
}

// The last finished trading day. While the market is open the newest day is the session in
// progress, so it steps back one. The date is null when there is no finished day.
QDate watchlistScoreDay(MarketService &market)
{
    const std::vector<QDate> &days = market.data().days();
    const int last = market.data().lastDayIndex() - (market.isOpen() ? 1 : 0);
    return last >= 0 ? days[std::size_t(last)] : QDate();
}

// Scores the whole market for a negative sector, otherwise just that sector. Percentiles are taken
// among the stocks collected, so the same stock can score differently in the two sets.
std::vector<WatchlistScored> scoreWatchlistUniverse(MarketService &market, int sector)
{
    MarketData &data = market.data();
    const MarketUniverse &universe = data.universe();
    const int count = int(universe.securities().size());
    // The finished days: the session so far is no finished day.
    const int lastDay = data.lastDayIndex() - (market.isOpen() ? 1 : 0);
    const QDate day = watchlistScoreDay(market);
    // Indexed by security, unlike rows, which skips securities and has positions of its own.
    std::vector<qint64> bought(std::size_t(count), 0), topBuyer(std::size_t(count), 0);
    {
        std::vector<std::map<int, qint64>> byBroker {std::size_t(count)};
        // The range includes both ends, so it covers exactly kFlowDays days. With fewer finished
        // days no flow is read, the sums stay 0 and no stock gets the accumulation bonus.
        if (lastDay >= kFlowDays - 1)
            for (const BrokerFlow &flow : market.flows(lastDay - kFlowDays + 1, lastDay))
                byBroker[std::size_t(flow.security)][flow.broker] += flow.buyQuantity;
        // Purchases were first added up by broker over all ten days, so the top buyer is the
        // largest over the period and not the largest on one day.
        for (std::size_t s = 0; s < byBroker.size(); ++s)
            for (const auto &[broker, quantity] : byBroker[s]) {
                bought[s] += quantity;
                topBuyer[s] = std::max(topBuyer[s], quantity);
            }
    }

    std::vector<WatchlistScored> rows;
    // These grow together with rows; a stock left out must be skipped before any of the three is
    // extended.
    std::vector<std::optional<double>> valueKey, rsiKey;
    for (int security = 0; security < count; ++security) {
        const Security &info = universe.securities()[std::size_t(security)];
        const MarketSector &home = universe.sectorOf(info);
        if (info.promoter || !scoredSector(home) || (sector >= 0 && info.sector != sector))
            continue;
        BarsAsOf asOf = market.barsAsOf(security);
        // Drops the unfinished session's bar, so that prices end on the same day as the broker
        // flows and the reported date.
        if (asOf.live && !asOf.bars.empty())
            asOf.bars.pop_back();
        std::vector<double> high, low, close, volume, turnover;
        for (const DailyBar &bar : asOf.bars) {
            if (bar.close <= 0)
                continue; // not listed yet
            high.push_back(rupees(bar.high));
            low.push_back(rupees(bar.low));
            close.push_back(rupees(bar.close));
            volume.push_back(bar.volume);
            turnover.push_back(bar.turnover());
        }
        const std::size_t n = close.size();
        // The length check also keeps the look-backs below, up to n - 64, within the lists.
        if (n < std::size_t(kMinDays))
            continue;
        WatchlistScored row;
        row.security = security;
        row.symbol = info.symbol;
        row.companyName = info.companyName;
        row.sector = home.name;
        row.sectorSlug = home.slug;
        row.ltp = close[n - 1];
        row.changePct = round2dp((close[n - 1] / close[n - 2] - 1) * 100);
        row.avgTurnover20 = round2dp(mean(turnover, n - 20, n));

        const StockFundamentals figures = stockFundamentals(data, security, row.ltp, day);
        // A loss or a missing P/E leaves the figure empty, and the stock scores 0 for value; as a
        // number, a negative P/E would have ranked as the cheapest.
        if (figures.pe && *figures.pe > 0)
            row.raw[Value] = round2dp(*figures.pe);
        if (figures.filed)
            row.raw[Quality] = round2dp(figures.netProfit);
        // n - 64 lies 63 trading days before the last close: with 70 closes, position 69 is
        // compared with position 6.
        row.raw[Momentum] = round2dp((close[n - 1] / close[n - 64] - 1) * 100);
        row.raw[Rsi] = round2dp(rsiSeries(close, 14).back());
        const double sma50 = mean(close, n - 50, n);
        row.raw[Trend] = round2dp((close[n - 1] / sma50 - 1) * 100);
        const double volume20 = mean(volume, n - 20, n);
        // The last five days are also part of the 20-day mean. Five days at 200 after fifteen at
        // 100 give 200 / 125 = 1.6. With no volume in 20 days there is no figure.
        if (volume20 > 0)
            row.raw[Volume] = round2dp(mean(volume, n - 5, n) / volume20);
        row.raw[Squeeze] = squeezeOf(close);
        row.structure = structureOf(high, low, close);
        const auto s = std::size_t(security);
        // The test for purchases is needed because 0 >= 0 would otherwise give the bonus to a
        // stock nobody bought. A top buyer with 300 of 1000 shares just qualifies.
        row.accumulation = bought[s] > 0 && double(topBuyer[s]) >= kLeadShare * double(bought[s]) ? kBonusPoints : 0;
        // Cheaper is better: the value key is the P/E turned round.
        valueKey.push_back(row.raw[Value] ? std::optional(-*row.raw[Value]) : std::nullopt);
        // Ranked by desirability, while raw keeps the RSI itself for the tags and the reply.
        rsiKey.push_back(rsiDesirability(*row.raw[Rsi]));
        rows.push_back(std::move(row));
    }

    std::vector<std::size_t> everyone(rows.size());
    std::iota(everyone.begin(), everyone.end(), 0);
    std::map<QString, std::vector<std::size_t>> bySector;
    for (std::size_t i = 0; i < rows.size(); ++i)
        bySector[rows[i].sectorSlug].push_back(i);
    // Each stock's P/E competes within its sector only; the other factors are ranked across all
    // the rows.
    for (const auto &[slug, members] : bySector)
        rankInto(rows, members, Value, valueKey);
    rankInto(rows, everyone, Rsi, rsiKey);
    // For these factors a higher raw figure is better, so it serves as the key unchanged. Value
    // and Rsi are absent because they have keys of their own.
    for (const std::size_t f : {Quality, Momentum, Trend, Volume, Squeeze}) {
        std::vector<std::optional<double>> keys;
        for (const WatchlistScored &row : rows)
            keys.push_back(row.raw[f]);
        rankInto(rows, everyone, f, keys);
    }
    for (WatchlistScored &row : rows)
        row.tags = tagsOf(row);
    return rows;
}

// The returned reference lasts until a later call finds a new day and clears the sets, so it
// should be used up within the request. This call also sets m_day, which the replies report as
// their date.
const std::vector<WatchlistScored> &WatchlistScoring::scored(int sector)
{
    const QDate day = watchlistScoreDay(m_market);
    if (day != m_day) {
        m_scored.clear();
        m_day = day;
    }
    auto found = m_scored.find(sector);
    // The whole market, under -1, and each sector are scored apart, because their percentiles
    // differ and one can't be filtered out of the other.
    if (found == m_scored.end())
        found = m_scored.emplace(sector, scoreWatchlistUniverse(m_market, sector)).first;
    return found->second;
}

QJsonObject WatchlistScoring::discovery() const
{
    QJsonArray presets;
    for (const PresetWeights &p : kPresets) {
        QJsonObject weights;
        for (std::size_t f = 0; f < kWatchlistFactors; ++f)
            weights.insert(QLatin1String(kWatchlistFactorKeys[f]), p.weights[f]);
        presets.append(QJsonObject {{QStringLiteral("key"), QLatin1String(p.key)},
            {QStringLiteral("label"), QLatin1String(p.label)}, {QStringLiteral("weights"), weights}});
    }
    QJsonArray sectors;
    for (const MarketSector &sector : m_market.data().universe().sectors())
        if (scoredSector(sector))
            sectors.append(
                QJsonObject {{QStringLiteral("slug"), sector.slug}, {QStringLiteral("displayName"), sector.name}});
    // A bound without an upper limit leaves "max" out of the reply instead of sending null.
    const auto range = [](double min, std::optional<double> max) {
        QJsonObject bound {{QStringLiteral("min"), min}};
        if (max)
            bound.insert(QStringLiteral("max"), *max);
        return bound;
    };
    // The default preset and guard are written here as literals, as they are in presetParam and
    // scan, so they have to be changed together.
    return {{QStringLiteral("presets"), presets}, {QStringLiteral("sectors"), sectors},
        {QStringLiteral("defaults"),
            QJsonObject {{QStringLiteral("preset"), QStringLiteral("swing")}, {QStringLiteral("guard"), true},
                {QStringLiteral("minPrice"), kDefaultMinPrice}, {QStringLiteral("minTurnover"), kDefaultMinTurnover}}},
        {QStringLiteral("bounds"),
            QJsonObject {{QStringLiteral("limit"), range(kLimitMin, kLimitMax)},
                {QStringLiteral("minPrice"), range(0, std::nullopt)},
                {QStringLiteral("minTurnover"), range(0, std::nullopt)}}},
        {QStringLiteral("bonuses"),
            QJsonObject {{QStringLiteral("structure"),
                             QJsonObject {{QStringLiteral("points"), kBonusPoints},
                                 {QStringLiteral("note"),
                                     QStringLiteral("A fresh close beyond the last swing high adds the points, "
                                                    "beyond the last swing low takes them off.")}}},
                {QStringLiteral("accumulation"),
                    QJsonObject {{QStringLiteral("points"), kBonusPoints},
                        {QStringLiteral("note"),
                            QStringLiteral("One broker bought 30 % or more of the last 10 days' volume.")}}}}}};
}

// Parameters are checked before scored() runs, so a refused request doesn't start a scoring.
QJsonObject WatchlistScoring::scan(const Request &request)
{
    const QString preset = presetParam(request);
    const std::array<double, kWatchlistFactors> weights = *watchlistWeights(preset);
    int sector = -1;
    if (const QString slug = request.queryValue(QStringLiteral("sector")).trimmed(); !slug.isEmpty()) {
        sector = m_market.data().universe().sectorBySlug(slug);
        // A sector that exists but is not scored is refused just like an unknown slug.
        if (sector < 0 || !scoredSector(m_market.data().universe().sectors()[std::size_t(sector)]))
            throw ApiError(400, QStringLiteral("invalid_sector"));
    }
    bool guard = true;
    if (request.hasQuery(QStringLiteral("guard"))) {
        const QString text = request.queryValue(QStringLiteral("guard")).trimmed().toLower();
        if (text != QLatin1String("true") && text != QLatin1String("false"))
            throw ApiError(400, QStringLiteral("invalid_guard"));
        guard = text == QLatin1String("true");
    }
    // Both minimums are parsed even with the guard off, so a malformed one is refused either way.
    const double minPrice = numberParam(request, "minPrice", "invalid_minPrice").value_or(kDefaultMinPrice);
    const double minTurnover = numberParam(request, "minTurnover", "invalid_minTurnover").value_or(kDefaultMinTurnover);
    const int limit = wholeParam(request, "limit", 5, kLimitMin, kLimitMax, "invalid_limit");
    const int offset = wholeParam(request, "offset", 0, 0, 1 << 30, "invalid_offset");

    const std::vector<WatchlistScored> &rows = scored(sector);
    // Points into the stored set, which stays in place because scored() is not called again in
    // this request.
    std::vector<const WatchlistScored *> kept;
    for (const WatchlistScored &row : rows)
        if (!guard || (row.ltp >= minPrice && row.avgTurnover20 >= minTurnover))
            kept.push_back(&row);
    std::vector<std::pair<std::pair<int, int>, const WatchlistScored *>> ranked;
    // The base score breaks ties in the final score: 80 without bonuses ranks above 75 raised to
    // 80. After that the symbol decides, so pages cut by offset and limit keep one order.
    for (const WatchlistScored *row : kept)
        ranked.push_back({{row->finalScore(weights), row->baseScore(weights)}, row});
    std::sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) {
        if (a.first != b.first)
            return a.first > b.first;
        return a.second->symbol < b.second->symbol;
    });
    QJsonArray results;
    // An offset beyond the last row gives an empty page, not an error.
    for (std::size_t i = std::size_t(offset); i < ranked.size() && results.size() < limit; ++i)
        results.append(ranked[i].second->json(preset, weights));
    return {
        {QStringLiteral("meta"),
            QJsonObject {{QStringLiteral("universe"), qsizetype(rows.size())},
                {QStringLiteral("afterGuard"), qsizetype(kept.size())}, {QStringLiteral("returned"), results.size()},
                {QStringLiteral("asOfDate"), m_day.toString(Qt::ISODate)}}},
        {QStringLiteral("results"), results}};
}

// Looks the stock up in the whole-market set, so its score can differ from that of a scan limited
// to a sector. The price and turnover guard is not applied.
QJsonObject WatchlistScoring::symbol(const QString &symbol, const Request &request)
{
    const QString preset = presetParam(request);
    const QString wanted = symbol.trimmed().toUpper();
    for (const WatchlistScored &row : scored(-1))
        if (row.symbol == wanted)
            return {{QStringLiteral("result"), row.json(preset, *watchlistWeights(preset))},
                {QStringLiteral("asOfDate"), m_day.toString(Qt::ISODate)}};
    // Reached for an unknown symbol and also for a stock that was not scored, such as one with
    // under 70 days of prices.
    throw ApiError(404, QStringLiteral("not_found"));
}

void registerWatchlistScoringRoutes(Server &server, MarketService &market)
{
    // Each handler holds a share of this object, which keeps the stored sets alive as long as the
    // routes. The market is not owned and has to outlive them.
    auto scoring = std::make_shared<WatchlistScoring>(market);
    server.addRoute(QStringLiteral("GET"), QStringLiteral("/api/watchlist/list"),
        [scoring](const Request &) { return Response::json(scoring->discovery()); });
    server.addRoute(QStringLiteral("GET"), QStringLiteral("/api/watchlist/scan"), [scoring](const Request &request) {
        // Only ApiError becomes a JSON reply here; other exceptions pass on to the caller.
        try {
            return Response::json(scoring->scan(request));
        } catch (const ApiError &error) {
            return refusal(error);
        }
    });
    server.addRoute(
        QStringLiteral("GET"), QStringLiteral("/api/watchlist/symbol/{symbol}"), [scoring](const Request &request) {
            try {
                return Response::json(scoring->symbol(request.param(QStringLiteral("symbol")), request));
            } catch (const ApiError &error) {
                return refusal(error);
            }
        });
}

} // namespace tessaron::standin
