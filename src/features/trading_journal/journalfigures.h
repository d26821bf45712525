#pragma once

#include "core/base/decimal.h"
#include "features/trading_journal/journalrecord.h"

#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

struct StockModel;

// The colour a shown figure takes, by meaning; the page maps it to its palette.
enum class JournalTone { muted, text, gain, loss, neutral };

// One trade plan with the live quote of its stock, and every per-plan figure
// the desk journal shows. Each figure is worked out from the two on demand;
// without a stock the last price counts as 0.
class JournalFigures {
public:
    explicit JournalFigures(TradingJournalModel plan, const StockModel *stock = nullptr);
    // The stock is the list's last entry whose symbol matches the plan's,
    // ignoring case.
    static JournalFigures of(TradingJournalModel plan, const QList<StockModel> &stocks);

    const TradingJournalModel &plan() const { return m_plan; }
    bool hasStock() const { return m_hasStock; }
    Decimal ltp() const { return m_ltp; }
    double changePercent() const { return m_changePercent; }

    Decimal wacc() const { return m_plan.weightedAverageCost(); }
    Decimal units() const { return m_plan.totalBuyUnits(); }
    Decimal capital() const { return m_plan.totalBuyValue() + m_plan.totalBuyFees(); }
    // The highest target price, 0 without one above 0.
    Decimal bestTarget() const;
    std::optional<Decimal> firstTarget() const;
    // Per share, down to the stop loss and up to the best target.
    std::optional<Decimal> risk() const;
    std::optional<Decimal> reward() const;
    std::optional<Decimal> ratio() const;
    // Profit is shown for active plans with a price and a cost only.
    bool showsProfit() const;
    // Unrealised profit at the last price, whatever the status.
    Decimal pnl() const;
    Decimal pnlPercent() const;
    // The signed distance of a price level from the last price, in percent.
    std::optional<Decimal> distancePercent(Decimal level) const;

    static JournalTone ratioTone(std::optional<Decimal> ratio);
    static JournalTone profitTone(Decimal profit);

private:
    TradingJournalModel m_plan;
    bool m_hasStock = false;
    Decimal m_ltp;
    double m_changePercent = 0;
};

QString journalToneName(JournalTone tone); // "muted", "text", "gain", "loss", "neutral"

} // namespace tessaron
