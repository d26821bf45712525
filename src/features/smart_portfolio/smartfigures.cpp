/*
 * Works out the figures, texts and colours of the smart portfolio, and builds the buy transaction
 * of a quickly added lot. The functions keep no state between calls beyond constant tables, and
 * money stays in Decimal until it is formatted. Holdings pass through a filter and a sort, with
 * holdingReturn shared by the sort, the best and worst picks and their lines. For the chart,
 * periodStart gives the cut-off, inPeriod keeps and orders the transactions after it, and
 * performanceSeries adds them up in that order.
 */
#include "features/smart_portfolio/smartfigures.h"

#include "core/time/figureformat.h"
#include "core/time/markettime.h"
#include "kits/desk/deskformat.h"
#include "market/models/commissionutils.h"
#include "market/portfolio_state/classicrows.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace tessaron {
namespace SmartFigures {

namespace {

const Decimal Hundred = Decimal::fromInt(100);

QDateTime nepalMidnight(const QDate &date)
{
    return QDateTime(date, QTime(0, 0), QTimeZone(MarketTime::NepalOffsetSeconds));
}

// The same day number `months` months back; a day past the month's end runs
// on into the next month, as the calendar rolls over.
QDate monthsBack(const QDate &date, int months)
{
    int year = date.year();
    int month = date.month() - months;
    // Three months back from January 2024 starts as month -2 and becomes October 2023.
    while (month <= 0) {
        month += 12;
        --year;
    }
    // Counting days on from the first avoids an invalid date: one month back from 31 March 2024 is
    // 1 February plus 30 days, 2 March.
    return QDate(year, month, 1).addDays(date.day() - 1);
}

} // namespace

// Rounded exactly first: the double of a two-place figure reads back as it.
QString number(Decimal value)
{
    return DeskFormat::price(value.rounded(2).toDouble());
}

QString money(Decimal value)
{
    return DeskFormat::amount(value.rounded(2).toDouble());
}

QString percent(Decimal value)
{
    return value.toFixed(2) + QLatin1Char('%');
}

QString signedPercent(Decimal value)
{
    // Only the plus is added here, as a negative figure brings its own minus; a return of 0 reads
    // +0.00%.
    return (value.isNegative() ? QString() : QStringLiteral("+")) + percent(value);
}

// A gain of 250 on 1000 invested gives 25. Without a positive investment the answer is 0, which
// also avoids dividing by zero.
Decimal holdingReturn(const PortfolioItem &item)
{
    if (item.investment <= Decimal())
        return Decimal();
    return item.estimatedGainLoss / item.investment * Hundred;
}

// Holdings without units are dropped under every filter, and one with a gain of exactly 0 shows
// only under All.
QList<PortfolioItem> filterHoldings(const QList<PortfolioItem> &items, HoldingsFilter filter)
{
    QList<PortfolioItem> kept;
    for (const PortfolioItem &item : items) {
        if (item.currentUnits <= Decimal())
            continue;
        if (filter == HoldingsFilter::Gainers && item.estimatedGainLoss <= Decimal())
            continue;
        if (filter == HoldingsFilter::Losers && item.estimatedGainLoss >= Decimal())
            continue;
        kept.append(item);
    }
    return kept;
}

QString emptyHoldingsText(HoldingsFilter filter)
{
    switch (filter) {
    case HoldingsFilter::All: return QStringLiteral("No holdings in this portfolio");
    case HoldingsFilter::Gainers: return QStringLiteral("No gainers found");
    case HoldingsFilter::Losers: return QStringLiteral("No losers found");
    }
    return {};
}

// These numbers are the table's column indexes, so a column added or moved must be changed here
// and in ColumnCount together.
Decimal sortKey(const PortfolioItem &item, int column)
{
    switch (column) {
    case 0: return item.currentUnits;
    case 1: return item.wacc;
    case 2: return item.lastTradedPrice;
    case 3: return item.investment;
    case 4: return item.currentValue;
    case 5: return item.estimatedGainLoss;
    case 6: return holdingReturn(item);
    default: return Decimal();
    }
}

QList<PortfolioItem> sortHoldings(const QList<PortfolioItem> &items, int column, bool ascending)
{
    if (column < 0 || column >= ColumnCount)
        return items;
    QList<PortfolioItem> sorted = items;
    std::stable_sort(sorted.begin(), sorted.end(), [column, ascending](const PortfolioItem &a, const PortfolioItem &b) {
        // Descending swaps the operands instead of negating the result, since the comparison must
        // be false for equal keys. Ties therefore keep their given order in both directions.
        return ascending ? sortKey(a, column) < sortKey(b, column) : sortKey(b, column) < sortKey(a, column);
    });
    return sorted;
}

// A tap on the sorted column turns its direction; a tap on another starts there with the largest
// first. From column 2 descending, tapping 2 gives (2, true) and tapping 5 gives (5, false).
std::pair<int, bool> nextSort(int column, bool ascending, int tapped)
{
    if (tapped == column)
        return {column, !ascending};
    return {tapped, false};
}

QStringList periods()
{
    return {QStringLiteral("1W"), QStringLiteral("1M"), QStringLiteral("3M"), QStringLiteral("6M"),
        QStringLiteral("1Y"), QStringLiteral("All")};
}

QDateTime periodStart(const QString &label, const QDateTime &now)
{
    const QDateTime nepal = MarketTime::toNepal(now);
    const QDate today = nepal.date();
    // The week is exactly 168 hours back and keeps the time of day, while the month and year
    // periods start at midnight in Nepal.
    if (label == u"1W")
        return nepal.addSecs(-7 * 24 * 3600);
    if (label == u"1M")
        return nepalMidnight(monthsBack(today, 1));
    if (label == u"3M")
        return nepalMidnight(monthsBack(today, 3));
    if (label == u"6M")
        return nepalMidnight(monthsBack(today, 6));
    if (label == u"1Y")
        return nepalMidnight(monthsBack(today, 12));
    // "All" ends here, and so does any label not named above.
    return nepalMidnight(QDate(2000, 1, 1));
}

QList<StockTransaction> inPeriod(const QList<StockTransaction> &transactions, const QDateTime &start)
{
    QList<StockTransaction> kept;
    for (const StockTransaction &transaction : transactions) {
        // Strictly later: a transaction at the very moment of the start is left out.
        if (transaction.date > start)
            kept.append(transaction);
    }
    // performanceSeries adds up in list order, so the oldest must come first; equal times keep
    // their given order.
    std::stable_sort(
        kept.begin(), kept.end(), [](const StockTransaction &a, const StockTransaction &b) { return a.date < b.date; });
    return kept;
}

// Gives the running net money put in, one point after each transaction, and then a closing point
// labelled "Now". Values and bottom labels always have the same length. Without transactions the
// series stays empty and has no closing point either.
PerformanceSeries performanceSeries(
    const QList<StockTransaction> &transactions, const std::optional<Decimal> &closingValue)
{
    PerformanceSeries series;
    const qsizetype n = transactions.size();
    if (n == 0)
        return series;
    // Rounds the n + 1 points divided by 5 upwards, to leave about five labels. With 12
    // transactions it is 17 / 5 = 3, so places 0, 3, 6 and 9 may get a day before "Now".
    series.labelInterval = std::clamp(int((n + 1 + 4) / 5), 1, 100);
    Decimal total;
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QString lastLabel;
    for (qsizetype i = 0; i < n; ++i) {
        const StockTransaction &transaction = transactions[i];
        const Decimal amount = transaction.units * transaction.price;
        // Buys add and sells subtract; other types leave the total as it is but still get their
        // own point.
        if (transaction.type == TransactionType::Buy)
            total += amount;
        else if (transaction.type == TransactionType::Sell)
            total -= amount;
        series.values.append(total);
        QString label;
        // The axis asks for a label at every interval's place only; a day
        // already named by the label before is left out.
        if (i % series.labelInterval == 0) {
            // The day is the one in Nepal, named in English whatever the device's locale.
            const QString day = english.toString(MarketTime::toNepal(transaction.date), QStringLiteral("MMM dd"));
            if (day != lastLabel)
                label = day;
            lastLabel = day;
        }
        series.bottomLabels.append(label);
    }
    // Without a closing value the last total is repeated, so the trend is Neutral. A total of 5000
    // closing at 5600 is a Gain.
    const Decimal closing = closingValue.value_or(total);
    series.values.append(closing);
    series.bottomLabels.append(QStringLiteral("Now"));
    series.trend = total < closing ? Trend::Gain : total > closing ? Trend::Loss : Trend::Neutral;
    return series;
}

QString axisLabel(double value)
{
    return FigureFormat::compact(std::round(value), 1);
}

// Holdings without units or investment are passed over, as their return would be a made-up 0. A
// single holding is both best and worst, the first one wins a tie, and both stay empty when none
// qualifies.
Extremes extremes(const QList<PortfolioItem> &items)
{
    Extremes found;
    for (const PortfolioItem &item : items) {
        if (item.currentUnits <= Decimal() || item.investment <= Decimal())
            continue;
        const Decimal r = holdingReturn(item);
        if (!found.best || r > holdingReturn(*found.best))
            found.best = item;
        if (!found.worst || r < holdingReturn(*found.worst))
            found.worst = item;
    }
    return found;
}

QString bestLine(const PortfolioItem &item)
{
    return item.symbol + QStringLiteral(" (") + signedPercent(holdingReturn(item)) + QLatin1Char(')');
}

// Uses the plain percent, so a worst holding that still gained shows no plus, as in "ABC (3.20%)".
QString worstLine(const PortfolioItem &item)
{
    return item.symbol + QStringLiteral(" (") + percent(holdingReturn(item)) + QLatin1Char(')');
}

Decimal averageReturn(const PortfolioSummary &summary)
{
    if (summary.investment <= Decimal())
        return Decimal();
    return summary.estimatedGainLoss / summary.investment * Hundred;
}

// 100 units at 500 make an amount of 50000, a broker charge of 200 and a sebon charge of 7.5. A
// buy then nets 50207.5 and a sell 49792.5.
CardCharges cardCharges(const StockTransaction &transaction)
{
    static const Decimal brokerRate = *Decimal::fromString(u"0.004");
    static const Decimal sebonRate = *Decimal::fromString(u"0.00015");
    CardCharges charges;
    charges.amount = transaction.units * transaction.price;
    charges.broker = charges.amount * brokerRate;
    charges.sebon = charges.amount * sebonRate;
    switch (transaction.type) {
    case TransactionType::Buy: charges.net = charges.amount + charges.broker + charges.sebon; break;
    case TransactionType::Sell: charges.net = charges.amount - charges.broker - charges.sebon; break;
    case TransactionType::Bonus:
    // The net is 0 for these, though amount, broker and sebon keep the figures worked out above.
    case TransactionType::Dividend: charges.net = Decimal(); break;
    }
    return charges;
}

// A known sector has a fixed colour, matched by its exact text, case included; any other takes its
// colour from the palette by row.
QColor sectorColor(const QString &sector, int row)
{
    static const QHash<QString, QRgb> known {
        {QStringLiteral("Commercial Banks"), 0xFF2196F3},
        {QStringLiteral("Development Banks"), 0xFF42A5F5},
        {QStringLiteral("Microfinance"), 0xFF64B5F6},
        {QStringLiteral("Finance"), 0xFF90CAF9},
        {QStringLiteral("Life Insurance"), 0xFF4CAF50},
        {QStringLiteral("Non Life Insurance"), 0xFF66BB6A},
        {QStringLiteral("Hydro Power"), 0xFF00BCD4},
        {QStringLiteral("Manufacturing And Processing"), 0xFFFF9800},
        {QStringLiteral("Hotels And Tourism"), 0xFFE91E63},
        {QStringLiteral("Trading"), 0xFF9C27B0},
        {QStringLiteral("Others"), 0xFF607D8B},
        {QStringLiteral("Investment"), 0xFFFF5722},
        {QStringLiteral("Mutual Fund"), 0xFF795548},
        {QStringLiteral("Corporate Debenture"), 0xFF009688},
        {QStringLiteral("Preferred Stock"), 0xFFFFC107},
        {QStringLiteral("Government Bond"), 0xFF3F51B5},
        {QStringLiteral("Unknown"), 0xFF9E9E9E},
    };
    // The primary colours at shade 500, red to blue grey.
    static const QRgb palette[]
        = {0xFFF44336, 0xFFE91E63, 0xFF9C27B0, 0xFF673AB7, 0xFF3F51B5, 0xFF2196F3, 0xFF03A9F4, 0xFF00BCD4, 0xFF009688,
            0xFF4CAF50, 0xFF8BC34A, 0xFFCDDC39, 0xFFFFEB3B, 0xFFFFC107, 0xFFFF9800, 0xFFFF5722, 0xFF795548, 0xFF607D8B};
    const auto at = known.constFind(sector);
    if (at != known.constEnd())
        return QColor::fromRgba(*at);
    const int size = int(std::size(palette));
    // The remainder of a negative row is negative in C++, so the size is added before the second
    // one. With 18 colours, row 20 takes index 2 and row -1 takes index 17.
    return QColor::fromRgba(palette[((row % size) + size) % size]);
}

} // namespace SmartFigures

namespace QuickAddLot {

// Keeps the longest start that reads as digits with at most one point: "12.5.3" becomes "12.5" and
// "-5" becomes empty. Every part of the pattern is optional, so it matches any text.
QString filterInput(const QString &text)
{
    static const QRegularExpression leading(QStringLiteral("^[0-9]*\\.?[0-9]*"));
    return leading.match(text).captured(0);
}

// An empty answer means the text is accepted. Zero is refused along with text that is no number.
QString validate(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("Required");
    const auto value = Decimal::fromString(text);
    if (!value || *value <= Decimal())
        return QStringLiteral("Invalid");
    return {};
}

// Takes units and price as given, without the checks validate makes on typed text. The id and the
// date both come from now, the id as its milliseconds since the epoch.
StockTransaction buildTransaction(
    const QString &portfolioId, const QString &symbol, Decimal units, Decimal price, const QDateTime &now)
{
    StockTransaction t;
    t.id = QString::number(now.toMSecsSinceEpoch());
    t.symbol = symbol;
    t.portfolioId = portfolioId;
    t.type = TransactionType::Buy;
    t.units = units;
    t.price = price;
    t.date = now;
    // The commission is worked out on the whole lot's amount, and by CommissionUtils, not by the
    // flat rates of cardCharges.
    t.commission = CommissionUtils::calculateBuyCommission(units * price).total;
    t.reason = QString();
    t.source = TransactionSource::SecondaryBuy;
    t.cgtRate = StockTransaction::defaultCgtRate();
    return t;
}

QString confirmation(Decimal units, const QString &symbol)
{
    return QStringLiteral("Added ") + units.toFixed(0) + QStringLiteral(" units of ") + symbol;
}

} // namespace QuickAddLot
} // namespace tessaron
