/*
 * Turns comparison and mover figures into the text, tone names and column lists that the phone and
 * desk views show. The functions keep no state between calls. Phone forms mark a missing value
 * with a dash of their own, while desk forms use DeskFormat's placeholder. Some desk functions
 * build on their phone counterparts, so a change to a tier's limits or its exact text reaches
 * both.
 */
#include "features/comparable_stock/comparablewords.h"

#include "features/comparable_stock/comparablemodels.h"
#include "features/scanner_kit/deskscanformat.h"
#include "kits/desk/deskformat.h"
#include "market/models/stockmodel.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

const QString kDash = QStringLiteral("—");

// Whole units of days over a divisor, halves away from zero (days are never negative here).
qint64 roundedQuotient(qint64 value, qint64 divisor)
{
    // Adding half a divisor before the integer division rounds to the nearest whole: 200 over 30
    // is (400 + 30) / 60 = 7, and the exact half 195 over 30 is (390 + 30) / 60 = 7 too.
    return (2 * value + divisor) / (2 * divisor);
}

} // namespace

QString comparableNum(double value)
{
    return DeskFormat::price(value);
}

QString comparableNumOrDash(std::optional<double> value)
{
    return value ? comparableNum(*value) : kDash;
}

QString comparableCompact(std::optional<double> value)
{
    // Zero is treated as missing, by exact comparison, so a tiny value other than 0 is still
    // formatted.
    return !value || *value == 0 ? kDash : DeskFormat::compact(value);
}

QString comparableCap(std::optional<double> mcap)
{
    return !mcap || *mcap == 0 ? kDash : DeskFormat::rupees(mcap, 0);
}

// The tone reads the exact score, so 69.6 is amber though it is drawn as 70 %.
QString comparableSimilarityTone(double similarity)
{
    if (similarity >= 70)
        return QStringLiteral("gain");
    return similarity >= 50 ? QStringLiteral("amber") : QStringLiteral("loss");
}

QString comparableClosenessTone(double closeness)
{
    // Unlike similarity, closeness is rounded to a whole percent before it is judged: 0.657
    // becomes 66 and is "gain", while 0.654 becomes 65 and stays "amber".
    const double shown = std::round(closeness * 100);
    if (shown >= 66)
        return QStringLiteral("gain");
    return shown >= 40 ? QStringLiteral("amber") : QStringLiteral("loss");
}

std::optional<QString> comparableCapTier(std::optional<double> mcap)
{
    if (!mcap || *mcap == 0)
        return std::nullopt;
    // Lower bounds are inclusive: a cap of exactly 8,000,000,000 is "MID-CAP", and what is below
    // it is "SMALL-CAP".
    if (*mcap >= 50'000'000'000.0)
        return QStringLiteral("LARGE-CAP");
    return *mcap >= 8'000'000'000.0 ? QStringLiteral("MID-CAP") : QStringLiteral("SMALL-CAP");
}

QString comparableAgeLabel(std::optional<qint64> days)
{
    if (!days)
        return kDash;
    const qint64 d = *days;
    // The limits are tested in rising order, each branch relying on the ones before it. 180 still
    // reads "180 days", 181 becomes (362 + 30) / 60 = "6 mo", and 364, the last day counted in
    // months, becomes "12 mo".
    if (d <= 180)
        return QString::number(d) + QStringLiteral(" days");
    if (d < 365)
        return QString::number(roundedQuotient(d, 30)) + QStringLiteral(" mo");
    if (d < 730) {
        // Counting in tenths of a year keeps the sum in integers: 400 days give (8000 + 365) / 730
        // = 11 tenths, which the quotient and remainder by 10 print as "1.1 yr". 729 days give 20
        // tenths, "2.0 yr", and from 730 on whole years are used, so that day reads "2 yr".
        const qint64 tenths = roundedQuotient(d * 10, 365);
        return QStringLiteral("%1.%2 yr").arg(tenths / 10).arg(tenths % 10);
    }
    return QString::number(roundedQuotient(d, 365)) + QStringLiteral(" yr");
}

QString comparableDateLabel(const QString &text)
{
    QDate day = QDate::fromString(text, Qt::ISODate);
    if (!day.isValid()) {
        const QDateTime instant = QDateTime::fromString(text, Qt::ISODateWithMs);
        // The date as written: the market's day, not the device's.
        if (instant.isValid())
            day = QDate::fromString(text.left(10), Qt::ISODate);
    }
    // Text in neither ISO form is handed back unchanged, so an unexpected value from the data is
    // still shown.
    if (!day.isValid())
        return text;
    // The locale is fixed so that month names stay English whatever language the device uses.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(day, QStringLiteral("MMM d, yyyy"));
}

QString comparableDeskNum(std::optional<double> value)
{
    return DeskFormat::price(value);
}

QString comparableDeskCap(std::optional<double> mcap)
{
    return !mcap || *mcap == 0 ? DeskFormat::placeholder : DeskFormat::rupees(mcap, 0);
}

std::optional<QString> comparableDeskCapTier(std::optional<double> mcap)
{
    // The tier is recognised by the exact text comparableCapTier returns. Text that matches
    // neither comparison falls through to "Small cap", so renaming a tier there means renaming it
    // here as well.
    const std::optional<QString> tier = comparableCapTier(mcap);
    if (!tier)
        return std::nullopt;
    if (*tier == QLatin1String("LARGE-CAP"))
        return QStringLiteral("Large cap");
    return *tier == QLatin1String("MID-CAP") ? QStringLiteral("Mid cap") : QStringLiteral("Small cap");
}

QString comparableDeskMetricLabel(const QString &key)
{
    if (key == QLatin1String("pe"))
        return QStringLiteral("P/E");
    if (key == QLatin1String("bv"))
        return QStringLiteral("Book value");
    if (key == QLatin1String("mcap"))
        return QStringLiteral("Market cap");
    if (key == QLatin1String("publicShares"))
        return QStringLiteral("Float");
    return comparableMetricLabel(key);
}

QString comparablePeersTitle(int count, const QString &symbol)
{
    // Only a count of exactly 1 takes the singular; 0 reads "0 peers of".
    return QString::number(count) + (count == 1 ? QStringLiteral(" peer of ") : QStringLiteral(" peers of ")) + symbol;
}

QString comparableMoversTitle(bool gainers, bool patternChosen, int count, std::optional<qint64> serverCount)
{
    const QString side = gainers ? QStringLiteral("gainers") : QStringLiteral("losers");
    // With a pattern chosen the server's count is ignored and the given count is shown. Without
    // one the server's count wins: count 7 with serverCount 10 reads "Top 10 gainers", and "Top 7
    // gainers" when the server sent none.
    if (patternChosen)
        return QString::number(count) + QLatin1Char(' ') + side;
    return QStringLiteral("Top ") + QString::number(serverCount.value_or(count)) + QLatin1Char(' ') + side;
}

QStringList comparableMostTraded(const QList<StockModel> &stocks, int count)
{
    // Sorting a copy leaves the caller's list in its order, and the stable sort keeps stocks with
    // equal traded value in the order they came.
    QList<StockModel> sorted = stocks;
    std::stable_sort(sorted.begin(), sorted.end(),
        [](const StockModel &a, const StockModel &b) { return a.totalTradeValue > b.totalTradeValue; });
    QStringList symbols;
    // A list shorter than count gives fewer symbols, and a count of 0 or less gives none.
    for (qsizetype i = 0; i < sorted.size() && symbols.size() < count; ++i)
        symbols.append(sorted[i].symbol);
    return symbols;
}

QList<ComparableDeskColumn> comparablePeerColumns()
{
    // Stock is the one flexible column; it and Match have priority 0 and so stay at every width.
    // Float, the untitled gap and Size share priority 4, so by the tie rule Size goes first, then
    // the gap, then Float.
    return {
        {QStringLiteral("stock"), QStringLiteral("Stock"), std::nullopt, 0},
        {QStringLiteral("match"), QStringLiteral("Match"), 104, 0},
        {QStringLiteral("ltp"), QStringLiteral("LTP"), 92, 2},
        {QStringLiteral("pe"), QStringLiteral("P/E"), 76, 1},
        {QStringLiteral("pb"), QStringLiteral("P/B"), 76, 1},
        {QStringLiteral("eps"), QStringLiteral("EPS"), 80, 2},
        {QStringLiteral("bv"), QStringLiteral("Book value"), 80, 3},
        {QStringLiteral("mcap"), QStringLiteral("Market cap"), 96, 3},
        {QStringLiteral("publicShares"), QStringLiteral("Float"), 92, 4},
        {QStringLiteral("gap"), QString(), 16, 4},
        {QStringLiteral("size"), QStringLiteral("Size"), 84, 4},
    };
}

QList<ComparableDeskColumn> comparableMoverColumns()
{
    // Stock, LTP and Change stay here. As the width shrinks the rest go in the order Sector, gap,
    // Listed, EPS, P/E, Market cap, rank, Vol. Shared ids such as "pe" have their own width and
    // priority in each table, so a change to one list does not reach the other.
    return {
        {QStringLiteral("rank"), QStringLiteral("#"), 40, 2},
        {QStringLiteral("stock"), QStringLiteral("Stock"), std::nullopt, 0},
        {QStringLiteral("ltp"), QStringLiteral("LTP"), 92, 0},
        {QStringLiteral("change"), QStringLiteral("Change"), 92, 0},
        {QStringLiteral("volume"), QStringLiteral("Vol"), 92, 1},
        {QStringLiteral("mcap"), QStringLiteral("Market cap"), 96, 2},
        {QStringLiteral("pe"), QStringLiteral("P/E"), 72, 2},
        {QStringLiteral("eps"), QStringLiteral("EPS"), 72, 3},
        {QStringLiteral("listed"), QStringLiteral("Listed"), 80, 3},
        {QStringLiteral("gap"), QString(), 16, 4},
        {QStringLiteral("sector"), QStringLiteral("Sector"), 150, 4},
    };
}

QList<ComparableDeskColumn> comparableFittedColumns(const QList<ComparableDeskColumn> &columns, double width)
{
    return deskFittedColumns(width, columns, deskDefaultMinFlexWidth);
}

} // namespace tessaron
