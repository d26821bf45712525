/*
 * Values stored holdings against a list of stocks, then reduces them to totals and sector shares.
 * mergeWithStockData comes first: it works out value, sale proceeds and gains for each holding,
 * and summaryFromItems and sectorAllocation read those fields from the items they are given
 * without recomputing them. receivableAmount and assumedSaleTaxRate rest on the same two
 * constants, so a changed assumption reaches both the estimate and the rate. No state is kept
 * between calls.
 */
#include "market/portfolio_state/classicvaluation.h"

#include "market/models/commissionutils.h"
#include "market/models/stockmodel.h"

#include <QHash>

#include <algorithm>

namespace tessaron {
namespace {

// Stock figures arrive as doubles; their shortest text is the exact value.
Decimal exact(double value)
{
    // A double that fromDouble cannot convert becomes a default Decimal instead of failing the
    // whole valuation.
    return Decimal::fromDouble(value).value_or(Decimal());
}

// The pointers lead into the caller's list, so the index is valid only while that list lives and
// stays unmodified.
QHash<QString, const StockModel *> indexBySymbol(const QList<StockModel> &stocks)
{
    QHash<QString, const StockModel *> index;
    index.reserve(stocks.size());
    for (const StockModel &stock : stocks)
        index.insert(stock.symbol, &stock); // a later entry replaces an earlier one
    return index;
}

} // namespace

namespace ClassicValuation {
namespace {
// Every lot is valued as sold today by a person, whatever its age: the
// stored holding keeps no buy dates.
constexpr bool AssumesLongTerm = false;
constexpr bool AssumesInstitution = false;
} // namespace

Decimal receivableAmount(Decimal value, Decimal investment)
{
    return CommissionUtils::saleProceeds(value, investment, AssumesLongTerm, AssumesInstitution);
}

Decimal assumedSaleTaxRate()
{
    // The two flags go in the opposite order from the saleProceeds call above. Both are false, so
    // a swap would not show until one of them changes.
    return CommissionUtils::capitalGainsTaxRate(AssumesInstitution, AssumesLongTerm);
}

QList<PortfolioItem> mergeWithStockData(const QList<PortfolioItem> &stored, const QList<StockModel> &stocks)
{
    const auto index = indexBySymbol(stocks);
    QList<PortfolioItem> valued;
    valued.reserve(stored.size());
    for (const PortfolioItem &holding : stored) {
        PortfolioItem item = holding;
        const StockModel *stock = index.value(holding.symbol, nullptr);
        // A holding without a matching stock, or with no units left, is valued at cost: 10 units
        // at a wacc of 250 give 2500 and no gain today. Its price and change fields then keep what
        // was stored.
        if (stock && holding.currentUnits > Decimal()) {
            item.lastTradedPrice = exact(stock->ltp);
            item.change = exact(stock->change);
            item.changePercentage = exact(stock->changePercent);
            item.currentValue = holding.currentUnits * item.lastTradedPrice;
            item.todaysGain = holding.currentUnits * item.change;
        } else {
            item.currentValue = holding.currentUnits * holding.wacc;
            item.todaysGain = Decimal();
        }
        // Needs currentValue from the branch above. With proceeds of 1080 on an investment of
        // 1000, the estimated gain is 80.
        item.receivableAmount = receivableAmount(item.currentValue, holding.investment);
        item.estimatedGainLoss = item.receivableAmount - holding.investment;
        item.unrealGainLoss = item.estimatedGainLoss;
        // Covers only units already sold: 10 units sold for 1500 at a wacc of 100, with 25 of
        // totalCgt, leave 475.
        item.realGain = holding.soldValue - holding.soldUnits * holding.wacc - holding.totalCgt;
        valued.append(std::move(item));
    }
    return valued;
}

PortfolioSummary summaryFromItems(const QList<PortfolioItem> &items)
{
    PortfolioSummary sum;
    if (items.isEmpty())
        return sum;
    for (const PortfolioItem &item : items) {
        sum.currentUnits += item.currentUnits;
        sum.soldUnits += item.soldUnits;
        sum.investment += item.investment;
        sum.currentValue += item.currentValue;
        sum.soldValue += item.soldValue;
        sum.dividend += item.dividend;
        sum.todaysGain += item.todaysGain;
        sum.realGain += item.realGain;
        sum.unrealGainLoss += item.unrealGainLoss;
        sum.receivableAmount += item.receivableAmount;
    }
    sum.estimatedGainLoss = sum.receivableAmount - sum.investment;
    // The percentage comes from the totals, not from averaging the items: 1100 receivable on 1000
    // invested gives 10. Without an investment it keeps its default, which avoids a division by
    // zero.
    if (sum.investment > Decimal())
        sum.gainLossPercentage = sum.estimatedGainLoss / sum.investment * Decimal::fromInt(100);
    sum.totalPnL = sum.realGain + sum.unrealGainLoss;
    return sum;
}

QList<SectorAllocation> sectorAllocation(const QList<PortfolioItem> &items, const QList<StockModel> &stocks)
{
    if (items.isEmpty())
        return {};
    const auto index = indexBySymbol(stocks);
    QList<SectorAllocation> sectors;
    QHash<QString, qsizetype> position;
    Decimal total;
    for (const PortfolioItem &item : items) {
        if (item.currentUnits <= Decimal())
            continue;
        const StockModel *stock = index.value(item.symbol, nullptr);
        const QString sector = stock ? stock->sectorName : QStringLiteral("Unknown");
        // A holding with no positive value counts with its investment, so it still takes a share
        // of its sector.
        const Decimal value = item.currentValue > Decimal() ? item.currentValue : item.investment;
        auto at = position.constFind(sector);
        if (at == position.constEnd()) {
            // Stores the slot the next append will fill, so this must run before the append. An
            // index stays right when the list grows and moves its elements, where a pointer would
            // not.
            at = position.insert(sector, sectors.size());
            SectorAllocation fresh;
            fresh.sector = sector;
            sectors.append(fresh);
        }
        SectorAllocation &share = sectors[*at];
        share.currentValue += value;
        share.stockCount += 1;
        total += value;
    }
    // Guards the division below, and also covers a list in which no item has units left.
    if (total.isZero())
        return {};
    for (SectorAllocation &share : sectors)
        share.percentage = share.currentValue / total * Decimal::fromInt(100);
    std::stable_sort(sectors.begin(), sectors.end(),
        [](const SectorAllocation &a, const SectorAllocation &b) { return a.percentage > b.percentage; });
    return sectors;
}

std::optional<Portfolio> selectedPortfolio(const QList<Portfolio> &portfolios, const std::optional<QString> &id)
{
    if (portfolios.isEmpty())
        return std::nullopt;
    if (!id)
        return portfolios.first();
    for (const Portfolio &portfolio : portfolios) {
        if (portfolio.id == *id)
            return portfolio;
    }
    return std::nullopt;
}

} // namespace ClassicValuation
} // namespace tessaron
