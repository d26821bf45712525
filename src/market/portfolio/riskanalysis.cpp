/*
 * Works out how much each holding adds to a portfolio's price swings. `analyse` keeps the open
 * holdings worth more than 0, gets a volatility for each symbol directly or through the memo, and
 * returns the measured ones sorted by risk weight. The queries on RiskAnalysis read that finished
 * list and add up risk weights anew on every call. A memo outlives the call: a round is started,
 * symbols are asked for, and then entries left from earlier rounds are dropped.
 */
#include "market/portfolio/riskanalysis.h"

#include "market/portfolio/holding.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tessaron {

double HoldingRisk::riskWeight() const
{
    // A weight of 40 percent and a volatility of 30 give 0.4 x 30 = 12.
    return weightPercent.toDouble() / 100.0 * volatility;
}

bool RiskAnalysis::hasUnreliable() const
{
    return std::any_of(
        holdings.cbegin(), holdings.cend(), [](const HoldingRisk &h) { return h.returnCount < ReliableReturnCount; });
}

VolatilityBand RiskAnalysis::band() const
{
    // A limit belongs to the higher band: exactly 20 is Moderate, 35 is High and 55 is VeryHigh.
    if (portfolioVolatility < 20)
        return VolatilityBand::Calm;
    if (portfolioVolatility < 35)
        return VolatilityBand::Moderate;
    if (portfolioVolatility < 55)
        return VolatilityBand::High;
    return VolatilityBand::VeryHigh;
}

std::optional<HoldingRisk> RiskAnalysis::topByValue() const
{
    const HoldingRisk *best = nullptr;
    for (const HoldingRisk &h : holdings) {
        if (!best || h.value > best->value)
            best = &h;
    }
    return best ? std::optional<HoldingRisk>(*best) : std::nullopt;
}

std::optional<HoldingRisk> RiskAnalysis::topRisk() const
{
    // Relies on the order `analyseWith` leaves; a list reordered elsewhere would give its first
    // element, not its riskiest.
    return holdings.isEmpty() ? std::nullopt : std::optional<HoldingRisk>(holdings.front());
}

double RiskAnalysis::riskPercentFor(const HoldingRisk &holding) const
{
    double total = 0;
    for (const HoldingRisk &h : holdings)
        total += h.riskWeight();
    // With no holdings, or none with a risk weight, the total is 0 and the division must not run.
    return total > 0 ? holding.riskWeight() / total * 100.0 : 0.0;
}

bool RiskAnalysis::riskDivergesFromValue() const
{
    const std::optional<HoldingRisk> risk = topRisk();
    const std::optional<HoldingRisk> value = topByValue();
    if (!risk || !value || risk->symbol == value->symbol)
        return false;
    // Weights 60 and 40 with volatilities 20 and 45 give risk weights 12 and 18. The second
    // holding then has 18 / 30 = 60 percent of the risk at a weight of 40, 20 points apart, so
    // this is true.
    return std::fabs(riskPercentFor(*risk) - risk->weightPercent.toDouble()) >= 8.0;
}

namespace RiskAnalyser {

std::optional<Volatility> annualVolatility(const CloseSeries *series)
{
    // Only an early exit: 60 closes pass it but give at most 59 returns, so the count after the
    // loop decides. It takes 61 usable closes in a row to reach the minimum.
    if (!series || series->size() < MinimumReturns)
        return std::nullopt;
    std::vector<double> returns;
    returns.reserve(size_t(series->size()));
    for (qsizetype i = 1; i < series->size(); ++i) {
        const Decimal previous = series->at(i - 1).close;
        const Decimal current = series->at(i).close;
        // A close of 0 or less breaks both returns it belongs to.
        if (previous <= Decimal() || current <= Decimal())
            continue;
        returns.push_back(std::log(current.toDouble() / previous.toDouble()));
    }
    if (returns.size() < size_t(MinimumReturns))
        return std::nullopt;
    const double n = double(returns.size());
    double sum = 0;
    for (double r : returns)
        sum += r;
    const double mean = sum / n;
    double squares = 0;
    for (double r : returns)
        squares += (r - mean) * (r - mean);
    // The minimum above keeps n - 1 well over 0. A daily deviation of 0.01 becomes 0.01 x 15.87 x
    // 100, about 15.9 percent a year.
    const double annual = std::sqrt(squares / (n - 1)) * std::sqrt(252.0) * 100.0;
    if (!std::isfinite(annual) || annual <= 0)
        return std::nullopt;
    return Volatility {annual, int(returns.size())};
}

std::optional<Volatility> VolatilityMemo::of(const QString &symbol, const CloseSeries *series)
{
    if (!series) {
        m_kept.remove(symbol);
        return std::nullopt;
    }
    const auto kept = m_kept.find(symbol);
    // The kept copy shares its buffer with the caller's list, so a write to either one detaches it
    // and this test then fails. That makes a pointer comparison enough to notice changed closes. A
    // kept "no figure" is reused just like a number.
    if (kept != m_kept.end() && kept->series.isSharedWith(*series)) {
        kept->round = m_round;
        return kept->figure;
    }
    const std::optional<Volatility> figure = annualVolatility(series);
    m_kept.insert(symbol, {*series, figure, m_round});
    return figure;
}

void VolatilityMemo::forgetUnasked()
{
    // Entries touched in this round carry the current number. Without a `startRound` before the
    // requests, those of the previous round would match as well and stay.
    m_kept.removeIf([this](const QHash<QString, Kept>::iterator &kept) { return kept->round != m_round; });
}

namespace {

RiskAnalysis analyseWith(const ClosesBySymbol &closes, const QList<Holding> &holdings, VolatilityMemo *memo)
{
    // Points into the caller's list, which outlives this call, so no holding is copied.
    QList<const Holding *> kept;
    Decimal total;
    for (const Holding &h : holdings) {
        if (h.isOpen() && h.currentValue() > Decimal()) {
            kept.append(&h);
            total += h.currentValue();
        }
    }
    RiskAnalysis analysis;
    if (kept.isEmpty())
        return analysis;
    const Decimal hundred = Decimal::fromInt(100);
    Decimal measured;
    for (const Holding *h : kept) {
        const auto found = closes.constFind(h->symbol);
        const CloseSeries *series = found == closes.constEnd() ? nullptr : &found.value();
        const std::optional<Volatility> figure = memo ? memo->of(h->symbol, series) : annualVolatility(series);
        if (!figure) {
            analysis.missingSymbols.append(h->symbol);
            continue;
        }
        const Decimal value = h->currentValue();
        measured += value;
        // The weight divides by the value of all kept holdings, while the portfolio figure below
        // divides by the measured value. With 600 at volatility 20, 300 at 40 and 100 unmeasured,
        // the weights are 60 and 30, the portfolio volatility is 24000 / 900 = 26.7 and the
        // coverage is 90.
        analysis.holdings.append(
            {h->symbol, value, value / total * hundred, figure->annualPercent, figure->returnCount});
    }
    // Nothing was measured, so `measured` is 0 and must not be a divisor; the missing symbols are
    // still reported.
    if (analysis.holdings.isEmpty())
        return analysis;
    // The value-weighted mean: no allowance for how the stocks move together.
    double volatility = 0;
    for (const HoldingRisk &h : analysis.holdings)
        volatility += (h.value / measured).toDouble() * h.volatility;
    analysis.portfolioVolatility = volatility;
    std::stable_sort(analysis.holdings.begin(), analysis.holdings.end(),
        [](const HoldingRisk &a, const HoldingRisk &b) { return a.riskWeight() > b.riskWeight(); });
    analysis.coveragePercent = measured / total * hundred;
    return analysis;
}

} // namespace

RiskAnalysis analyse(const ClosesBySymbol &closes, const QList<Holding> &holdings, VolatilityMemo *memo)
{
    if (!memo)
        return analyseWith(closes, holdings, nullptr);
    // The round number must move before the first request and the clean-up must follow the last
    // one, or entries still in use would be dropped.
    memo->startRound();
    RiskAnalysis analysis = analyseWith(closes, holdings, memo);
    memo->forgetUnasked();
    return analysis;
}

} // namespace RiskAnalyser
} // namespace tessaron
