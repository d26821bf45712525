#pragma once

#include "core/base/decimal.h"
#include "market/models/portfoliorecords.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

struct StockModel;

// The selected classic portfolio split by how its shares were acquired: pure
// computations over the transaction list and the live stock list, exact
// decimals throughout. Nothing here reads or writes storage.

// In the order of the segment selector.
enum class PortfolioSegment { Summary, Ipo, Secondary, BonusRights, MutualFunds };
inline constexpr PortfolioSegment AllSegments[] = {PortfolioSegment::Summary, PortfolioSegment::Ipo,
    PortfolioSegment::Secondary, PortfolioSegment::BonusRights, PortfolioSegment::MutualFunds};

QString segmentLabel(PortfolioSegment segment); // "Bonus & Rights"
QString segmentKey(PortfolioSegment segment); // "bonusRights": an item key's first part
std::optional<PortfolioSegment> segmentFromKey(const QString &key);

// The segment a source places its trade in; none without a source.
std::optional<PortfolioSegment> segmentForSource(std::optional<TransactionSource> source);
// Whether the transaction counts in the segment. Every transaction counts in
// Summary; a buy or sale by its own source (no source: Secondary), a bonus in
// Bonus & Rights, a dividend in no other segment, nothing in Mutual Funds.
bool belongsTo(const StockTransaction &transaction, PortfolioSegment segment);

// One symbol's position within one segment. The last seven fields are the
// live ones: all 0 (and no live price) until withLivePrice fills them.
struct SegmentHolding {
    QString symbol;
    QString name; // the symbol when no name is known
    Decimal units; // bought plus bonus less sold
    Decimal soldUnits;
    Decimal investment; // units x wacc
    Decimal wacc;
    Decimal proceeds; // sales less their commission
    Decimal dividends;
    Decimal taxPaid;
    // Live.
    Decimal ltp;
    Decimal change;
    Decimal currentValue;
    Decimal todaysGain;
    Decimal unrealisedPnl; // receivable - investment
    Decimal receivable; // the open units sold now, after every charge and tax
    bool hasLivePrice = false;

    // A copy valued at the day's change and the last price; a price of 0 or
    // less is no price and values the units at cost.
    SegmentHolding withLivePrice(Decimal dayChange, Decimal lastPrice) const;
    // Gain after exit charges over investment, in per cent; 0 without investment.
    Decimal profitPercent() const;

    friend bool operator==(const SegmentHolding &, const SegmentHolding &) = default;
};

namespace HoldingCalculator {
// The symbol's holding from its transactions in any order, live fields 0:
// the stored holding's own rebuild rule, so a segment's Summary agrees with
// the classic holding of the same transactions.
SegmentHolding fromTransactions(
    const QString &symbol, const QList<StockTransaction> &transactions, const QString &displayName);
} // namespace HoldingCalculator

// The live stocks by symbol; a later duplicate replaces an earlier one.
using LiveStocks = QHash<QString, const StockModel *>;
LiveStocks indexStocks(const QList<StockModel> &stocks);

namespace SegmentAggregator {
// A segment's transactions by symbol, symbols in order of first appearance.
QList<std::pair<QString, QList<StockTransaction>>> groupForSegment(
    const QList<StockTransaction> &transactions, PortfolioSegment segment);
// The segment's held positions with live fields 0, named from the stocks,
// in the order of first appearance (fully sold ones dropped).
QList<SegmentHolding> calculate(
    const LiveStocks &stocks, PortfolioSegment segment, const QList<StockTransaction> &transactions);
// Calculated holdings valued at the live stocks and ordered: current value,
// largest first, then symbol.
QList<SegmentHolding> value(const LiveStocks &stocks, const QList<SegmentHolding> &calculated);
// Both steps.
QList<SegmentHolding> holdingsForSegment(
    const LiveStocks &stocks, PortfolioSegment segment, const QList<StockTransaction> &transactions);
// The segment's totals in the classic summary's shape, summed by the
// classic summary's own rule; all 0 for no holdings.
PortfolioSummary summarize(const QList<SegmentHolding> &holdings);
} // namespace SegmentAggregator

enum class HoldingsFilter { All, Gainers, Losers };
enum class HoldingsLayout { List, Grid };
QString filterLabel(HoldingsFilter filter); // "Gainers"
// Gainers above 0 after exit charges, losers below; 0 is in neither.
QList<SegmentHolding> applyHoldingsFilter(const QList<SegmentHolding> &holdings, HoldingsFilter filter);

} // namespace tessaron
