#pragma once

#include "features/trade_calculators/calculatorforms.h"
#include "market/models/commissionutils.h"

#include <QVariantMap>

#include <optional>

namespace tessaron {

// The outcome of one planned trade: shares, charges at entry, at the stop and
// at the target (7.5 % short-term tax on the gross gain), ratio and shares
// of the capital.
struct RiskRewardResult {
    Decimal riskPerShare;
    Decimal rewardPerShare;
    qint64 quantity = 0;
    Decimal totalInvestment;
    Decimal riskRewardRatio;
    CommissionBreakdown buyCommission;
    CommissionBreakdown targetSellCommission;
    Decimal maxLoss;
    Decimal netProfit;
    Decimal lossPercent;
    Decimal profitPercent;
    Decimal stopLossPercent;
    Decimal targetPercent;
    bool exceedsCapital = false;
    Decimal capitalGainsTax;

    friend bool operator==(const RiskRewardResult &, const RiskRewardResult &) = default;
};

namespace RiskReward {

// The smallest lot planned: fewer shares than this are raised to it.
inline constexpr qint64 MinimumQuantity = 10;

// Inputs already valid: all above zero, stop below entry, target above.
RiskRewardResult calculate(Decimal capital, Decimal entryPrice, Decimal stopLoss, Decimal target);
// floor(capital / entry), at least MinimumQuantity; none unless both > 0.
std::optional<qint64> maxQuantity(Decimal capital, Decimal entryPrice);

struct Rating {
    QString word;
    QString tone; // "gain", "brand", "amber", "poorLoss" or "loss"
    QString note;
};
Rating rating(Decimal ratio);

// "Rs " and the amount in Indian grouping with `decimals` places, the sign
// before the mark: "Rs 1,23,456.50", "-Rs 0.10".
QString rupees(Decimal amount, int decimals);
// rupees() with two decimals.
QString npr(Decimal amount);
// The amount in Indian grouping (12,34,567) with `decimals` places.
QString grouped(Decimal amount, int decimals);

} // namespace RiskReward

// The planner page's form: the four texts, the previews that follow them,
// and the last result, shown after "Calculate" until the next edit.
class RiskRewardPlanner : public CalculatorForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::CalculatorField *capital READ capital CONSTANT)
    Q_PROPERTY(tessaron::CalculatorField *entry READ entry CONSTANT)
    Q_PROPERTY(tessaron::CalculatorField *stopLoss READ stopLoss CONSTANT)
    Q_PROPERTY(tessaron::CalculatorField *target READ target CONSTANT)
    Q_PROPERTY(QString stockSymbol READ stockSymbol NOTIFY stockChanged)
    Q_PROPERTY(QString stockLtp READ stockLtp NOTIFY stockChanged)
    Q_PROPERTY(QString maxQuantityText READ maxQuantityText NOTIFY previewsChanged)
    Q_PROPERTY(QString previewInvestment READ previewInvestment NOTIFY previewsChanged)
    Q_PROPERTY(QString riskPreview READ riskPreview NOTIFY previewsChanged)
    Q_PROPERTY(QString rewardPreview READ rewardPreview NOTIFY previewsChanged)
    Q_PROPERTY(QVariantMap result READ result NOTIFY resultChanged)
public:
    explicit RiskRewardPlanner(QObject *parent = nullptr);

    CalculatorField *capital() const { return m_capital; }
    CalculatorField *entry() const { return m_entry; }
    CalculatorField *stopLoss() const { return m_stop; }
    CalculatorField *target() const { return m_target; }
    const QString &stockSymbol() const { return m_symbol; }
    const QString &stockLtp() const { return m_ltp; }

    // The capital without its thousands commas; the prices as typed.
    // Unreadable text counts as 0.
    Decimal capitalValue() const;
    Decimal entryValue() const { return m_entry->numberOrZero(); }
    Decimal stopValue() const { return m_stop->numberOrZero(); }
    Decimal targetValue() const { return m_target->numberOrZero(); }

    QString maxQuantityText() const { return m_maxQuantity; }
    QString previewInvestment() const { return m_investment; }
    QString riskPreview() const { return m_risk; }
    QString rewardPreview() const { return m_reward; }
    QVariantMap result() const { return m_resultView; }
    const std::optional<RiskRewardResult> &lastResult() const { return m_result; }

    // A picked stock fills the entry with its last price; clearing empties it.
    Q_INVOKABLE void selectStock(const QString &symbol, double ltp);
    Q_INVOKABLE void clearStock();
    // The first failed check's sentence, or empty once the result shows.
    Q_INVOKABLE QString calculate();

Q_SIGNALS:
    void stockChanged();
    void previewsChanged();

private:
    void updatePreviews();

    CalculatorField *m_capital;
    CalculatorField *m_entry;
    CalculatorField *m_stop;
    CalculatorField *m_target;
    QString m_symbol;
    QString m_ltp;
    QString m_maxQuantity;
    QString m_investment;
    QString m_risk;
    QString m_reward;
    std::optional<RiskRewardResult> m_result;
    QVariantMap m_resultView;
};

} // namespace tessaron
