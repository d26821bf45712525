#pragma once

#include "core/base/decimal.h"
#include "market/portfolio/dailycloses.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

struct Holding;

// One open priced holding whose swing could be measured. Rupees and weights
// are exact; the volatility, from log returns, is a double.
struct HoldingRisk {
    QString symbol;
    Decimal value; // market value
    Decimal weightPercent; // of all open priced holdings, measured or not
    double volatility = 0; // annualised, percent
    int returnCount = 0; // daily returns behind the figure

    // weight / 100 x volatility.
    double riskWeight() const;

    friend bool operator==(const HoldingRisk &, const HoldingRisk &) = default;
};

enum class VolatilityBand { Calm, Moderate, High, VeryHigh };

struct RiskAnalysis {
    // Fewer returns than about one trading year make a figure unreliable.
    static constexpr int ReliableReturnCount = 250;

    QList<HoldingRisk> holdings; // largest risk weight first
    double portfolioVolatility = 0;
    Decimal coveragePercent; // of the open priced value that was measured
    QStringList missingSymbols;

    bool isEmpty() const { return holdings.isEmpty(); }
    bool isPartial() const { return !missingSymbols.isEmpty(); }
    bool hasUnreliable() const;
    VolatilityBand band() const;
    // The largest value; the earlier holding on equal values.
    std::optional<HoldingRisk> topByValue() const;
    std::optional<HoldingRisk> topRisk() const;
    // The holding's share of the summed risk weights, percent.
    double riskPercentFor(const HoldingRisk &holding) const;
    // The biggest risk is another holding than the biggest value and its risk
    // share is 8 points or more away from its weight.
    bool riskDivergesFromValue() const;

    friend bool operator==(const RiskAnalysis &, const RiskAnalysis &) = default;
};

namespace RiskAnalyser {

// Fewer usable returns than this give no figure.
constexpr int MinimumReturns = 60;

struct Volatility {
    double annualPercent = 0;
    int returnCount = 0;
};
// From daily log returns (sample deviation x sqrt 252); none for a missing,
// short, flat or broken series.
std::optional<Volatility> annualVolatility(const CloseSeries *series);

// Each symbol's volatility, worked out again only for a series that is not
// the very list it came from: a live price moves the weights, not the closes.
// A symbol not asked for in the last analysis is let go.
class VolatilityMemo {
public:
    std::optional<Volatility> of(const QString &symbol, const CloseSeries *series);
    void startRound() { ++m_round; }
    void forgetUnasked();

private:
    struct Kept {
        CloseSeries series; // held, so that the list cannot change under it
        std::optional<Volatility> figure;
        quint64 round = 0;
    };
    QHash<QString, Kept> m_kept;
    quint64 m_round = 0;
};

// With a memo, the volatilities it already holds are reused.
RiskAnalysis analyse(const ClosesBySymbol &closes, const QList<Holding> &holdings, VolatilityMemo *memo = nullptr);

} // namespace RiskAnalyser
} // namespace tessaron
