/*
 * Turns portfolio records and valued figures into rows of finished text, so that QML neither
 * computes nor rounds. Each static of() takes one record and builds its row through the
 * ClassicFormat helpers. Signs and flags come from the exact Decimal, not from the rounded text,
 * so a figure that reads 0.00 can still carry a sign of 1 or -1. Nothing here keeps state.
 */
#include "market/portfolio_state/classicrows.h"

#include "core/time/figureformat.h"
#include "core/time/formatnpr.h"

#include <algorithm>

namespace tessaron {
namespace {

// Gives 1, 0 or -1 on the exact value: 0.004 gives 1 although it reads "0.00".
int signOf(Decimal value)
{
    return value > Decimal() ? 1 : (value < Decimal() ? -1 : 0);
}

Decimal absolute(Decimal value)
{
    return value.isNegative() ? -value : value;
}

} // namespace

namespace ClassicFormat {

QString amount(Decimal value, int decimals)
{
    // The application's grouping; the minus stays only on a figure that shows.
    return groupFixedText(value.toFixed(decimals));
}

QString money(Decimal value)
{
    return FigureFormat::amount(value);
}

QString wholeUnits(Decimal units)
{
    // The count is the units times Scale, so integer division drops the fraction: 0.9 units read
    // "0".
    const Decimal::Count whole = units.count() / Decimal::Scale; // towards zero
    return amount(Decimal::fromInt(qint64(whole)), 0);
}

QString gainBadge(Decimal gain, Decimal investment)
{
    // Guards the division below; zero or negative investment has no meaningful percentage.
    if (investment <= Decimal())
        return QStringLiteral("-");
    // A gain of -40 on 1,000 gives 4 here, and the sign is put back below: "-4.0%".
    const Decimal percent = absolute(gain) / investment * Decimal::fromInt(100);
    // The sign follows the gain, not the rounded percentage: no gain reads "+0.0%", a tiny loss
    // "-0.0%".
    return (gain.isNegative() ? QStringLiteral("-") : QStringLiteral("+")) + percent.toFixed(1) + QLatin1Char('%');
}

QString exactUnits(Decimal units)
{
    const QString text = units.toString();
    return text.contains(QLatin1Char('.')) ? text : text + QStringLiteral(".0");
}

QString shortPercent(Decimal percent)
{
    // Drops the sign, so a caller that needs one adds it: -4.25 gives "4.25".
    return absolute(percent).rounded(2).toString();
}

} // namespace ClassicFormat

ClassicPortfolioRow ClassicPortfolioRow::of(const Portfolio &portfolio)
{
    // Filled by position, so the order must match the fields of ClassicPortfolioRow.
    return {portfolio.id, portfolio.name, portfolio.isDefault, portfolio.color()};
}

ClassicHoldingRow ClassicHoldingRow::of(const PortfolioItem &item)
{
    using namespace ClassicFormat;
    ClassicHoldingRow row;
    row.symbol = item.symbol;
    row.name = item.name;
    row.portfolioId = item.portfolioId;
    // Tests the exact units, so half a unit counts as held although unitsText reads "0".
    row.held = item.currentUnits > Decimal();
    row.up = !item.estimatedGainLoss.isNegative();
    row.changeSign = signOf(item.change);
    row.todaySign = signOf(item.todaysGain);
    row.realSign = signOf(item.realGain);
    row.unitsText = wholeUnits(item.currentUnits);
    row.soldUnitsText = wholeUnits(item.soldUnits);
    row.waccText = amount(item.wacc);
    row.investmentText = amount(item.investment);
    row.currentValueText = amount(item.currentValue);
    row.ltpText = amount(item.lastTradedPrice);
    row.changeText = amount(item.change);
    row.changePercentText = item.changePercentage.toFixed(1) + QLatin1Char('%');
    // Carries no sign; the direction is in row.up.
    row.gainLossText = amount(absolute(item.estimatedGainLoss));
    row.gainBadgeText = gainBadge(item.estimatedGainLoss, item.investment);
    row.todaysGainText = money(item.todaysGain);
    row.realGainText = money(item.realGain);
    row.receivableText = amount(item.receivableAmount);
    row.dividendText = amount(item.dividend);
    row.exactUnitsText = exactUnits(item.currentUnits);
    row.exactSoldUnitsText = exactUnits(item.soldUnits);
    // Differs from ltpText, which reads "0.00" when there is no price.
    row.priceText = item.lastTradedPrice > Decimal() ? amount(item.lastTradedPrice) : QStringLiteral("0");
    // Only the plus is added, since toFixed brings its own minus. The percentage gets no plus, and
    // neither figure is grouped.
    row.changeLineText = (item.change > Decimal() ? QStringLiteral("+") : QString()) + item.change.toFixed(2)
        + QStringLiteral(" (") + item.changePercentage.toFixed(2) + QStringLiteral("%)");
    // Without investment the figure is fixed, which also avoids dividing by zero.
    const QString returnFigure = item.investment > Decimal()
        ? (absolute(item.estimatedGainLoss) / item.investment * Decimal::fromInt(100)).toFixed(2)
        : QStringLiteral("0.00");
    row.returnText = (row.up ? QStringLiteral("+") : QStringLiteral("-")) + returnFigure + QLatin1Char('%');
    row.estimatedText = money(item.estimatedGainLoss);
    row.unrealText = money(item.unrealGainLoss);
    row.unrealSign = signOf(item.unrealGainLoss);
    row.soldValueText = amount(item.soldValue);
    return row;
}

ClassicSummaryFigures ClassicSummaryFigures::of(const PortfolioSummary &summary, int heldCount)
{
    using namespace ClassicFormat;
    ClassicSummaryFigures figures;
    figures.gain = !summary.estimatedGainLoss.isNegative();
    figures.todaySign = signOf(summary.todaysGain);
    figures.realSign = signOf(summary.realGain);
    figures.pnlSign = signOf(summary.totalPnL);
    figures.investmentText = amount(summary.investment);
    figures.currentValueText = amount(summary.currentValue);
    figures.gainLossText = amount(absolute(summary.estimatedGainLoss));
    // The sign comes from the estimated gain and the digits from the percentage, so the text
    // agrees with figures.gain.
    figures.returnText = (figures.gain ? QStringLiteral("+") : QStringLiteral("-"))
        + absolute(summary.gainLossPercentage).toFixed(2) + QLatin1Char('%');
    figures.todaysGainText = money(summary.todaysGain);
    figures.realGainText = money(summary.realGain);
    figures.unrealGainText = money(summary.unrealGainLoss);
    figures.totalPnLText = money(summary.totalPnL);
    figures.receivableText = amount(summary.receivableAmount);
    figures.dividendText = amount(summary.dividend);
    figures.soldValueText = amount(summary.soldValue);
    figures.heldCount = heldCount;
    figures.currentUnitsText = exactUnits(summary.currentUnits);
    figures.soldUnitsText = exactUnits(summary.soldUnits);
    // Unlike returnText, this has no plus and no padding: 12.5 reads "12.5%" here and "+12.50%"
    // there.
    figures.percentText = (figures.gain ? QString() : QStringLiteral("-")) + shortPercent(summary.gainLossPercentage)
        + QLatin1Char('%');
    figures.estimatedText = money(summary.estimatedGainLoss);
    // Set only here, so default-constructed figures carry no basis text.
    figures.estimatedBasisText = estimatedBasis();
    figures.unrealSign = signOf(summary.unrealGainLoss);
    return figures;
}

QString ClassicSummaryFigures::estimatedBasis()
{
    // The rate comes from the valuation, so the wording follows it: 0.075 times 100 reads "7.5".
    // In the pattern, %1 is replaced and the second percent sign stays.
    return QStringLiteral("after charges and %1% short-term tax")
        .arg(ClassicFormat::shortPercent(ClassicValuation::assumedSaleTaxRate() * Decimal::fromInt(100)));
}

ClassicSectorRow ClassicSectorRow::of(const SectorAllocation &allocation)
{
    // Filled by position, in the order of the fields. A percentage of 25 gives the text "25.0%"
    // and a share of 0.25.
    return {allocation.sector, ClassicFormat::amount(allocation.currentValue),
        allocation.percentage.toFixed(1) + QLatin1Char('%'), allocation.percentage.toDouble() / 100.0,
        allocation.stockCount};
}

ClassicTransactionRow ClassicTransactionRow::of(const StockTransaction &transaction)
{
    using namespace ClassicFormat;
    ClassicTransactionRow row;
    row.id = transaction.id;
    row.symbol = transaction.symbol;
    row.portfolioId = transaction.portfolioId;
    row.type = storedText(transaction.type);
    // Whole units stay bare here, "10" and not the "10.0" of exactUnits.
    row.unitsText = transaction.units.toString();
    row.priceText = amount(transaction.price);
    // Multiplied before rounding and without the commission: 10 units at 250.50 read "2,505.00".
    row.totalText = amount(transaction.units * transaction.price);
    row.commissionText = amount(transaction.commission);
    row.date = transaction.date;
    row.reason = transaction.reason;
    return row;
}

} // namespace tessaron
