/*
 * Checks how declared dividends are matched to holdings and turned into cash, tax and bonus units.
 * DividendMatcher pairs each holding with the declarations for its symbol and gives a
 * DividendSummary, whose totals add up the single DividendEstimate values. Cash already recorded
 * as transactions is subtracted at the end. Small builders make the declarations and holdings, so
 * each case states just the fields it depends on.
 */
#include "market/portfolio/dividendmatching.h"
#include "market/portfolio/holding.h"
#include "portfoliotesting.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::portfoliotesting;

namespace {

// Percentages are of face value. A closure of nullopt means no date was given, which the tests
// keep apart from an empty or unreadable text.
DividendEntry declared(double cashPct, double bonusPct, std::optional<QString> closure, QString yearBs = QString())
{
    DividendEntry entry;
    entry.fiscalYearAd = QStringLiteral("2023/24");
    entry.fiscalYearBs = yearBs;
    entry.cashPct = cashPct;
    entry.bonusPct = bonusPct;
    entry.totalDividendPct = cashPct + bonusPct;
    entry.bookClosureDateAd = closure;
    return entry;
}

// Without a first buy date, no declaration can be ruled out as too early.
Holding held(const char *symbol, const char *units, std::optional<QDateTime> firstBuy)
{
    Holding holding;
    holding.symbol = QString::fromLatin1(symbol);
    holding.units = dec(units);
    holding.firstBuyDate = firstBuy;
    return holding;
}

// Nepal midnight of 1 Mar 2024, the first buy of the tests.
const QDateTime FirstBuy(QDate(2024, 3, 1), QTime(0, 0), QTimeZone(20700));

} // namespace

// Cash is units x percent of a face value of 100: 150 x 10 = 1,500, less 5 % tax = 1,425. Bonus
// units are rounded down, so 15 % of 150 = 22.5 gives 22 and 10 % of 9 gives none. A bonus alone
// bears no tax.
TEST(DividendEstimate, CashTaxAndBonusOnTheUnitsHeld)
{
    const struct {
        const char *units;
        double cash, bonus;
        const char *gross, *tax, *net;
        qint64 bonusUnits;
    } cases[] = {
        {"150", 10, 0, "1500", "75", "1425", 0},
        {"150", 0, 15, "0", "0", "0", 22},
        {"150", 12.5, 7.5, "1875", "93.75", "1781.25", 11},
        {"10.5", 0.1, 10, "1.05", "0.0525", "0.9975", 1},
        {"9", 0, 10, "0", "0", "0", 0},
    };
    for (const auto &c : cases) {
        const DividendEstimate e {QStringLiteral("NABIL"), dec(c.units), declared(c.cash, c.bonus, std::nullopt)};
        EXPECT_EQ(e.grossCash(), dec(c.gross)) << c.units << " " << c.cash;
        EXPECT_EQ(e.taxWithheld(), dec(c.tax)) << c.units << " " << c.cash;
        EXPECT_EQ(e.netCash(), dec(c.net)) << c.units << " " << c.cash;
        EXPECT_EQ(e.bonusUnits(), c.bonusUnits) << c.units << " " << c.bonus;
    }
}

TEST(DividendEstimate, FiscalYearAndBookClosure)
{
    // The rows need this instant to lie after Nepal midnight of 15 June 2025 and not after 07:00
    // UTC that day.
    const QDateTime now = testNow();
    // A date without a time means midnight in Nepal, while a full timestamp keeps its own instant.
    // A missing or unreadable closure counts as past.
    const struct {
        std::optional<QString> closure;
        std::optional<QDateTime> parsed;
        bool past;
    } cases[] = {
        {std::nullopt, std::nullopt, true},
        {QString(), std::nullopt, true},
        {QStringLiteral("soon"), std::nullopt, true},
        {QStringLiteral("2025-06-15"), QDateTime(QDate(2025, 6, 15), QTime(0, 0), QTimeZone(20700)), true},
        {QStringLiteral("2025-06-16"), QDateTime(QDate(2025, 6, 16), QTime(0, 0), QTimeZone(20700)), false},
        {QStringLiteral("2025-06-15T07:00:00Z"), QDateTime(QDate(2025, 6, 15), QTime(7, 0), Qt::UTC), false},
    };
    for (const auto &c : cases) {
        const DividendEstimate e {QStringLiteral("NABIL"), dec("10"), declared(10, 0, c.closure)};
        EXPECT_EQ(e.bookClosure(), c.parsed) << c.closure.value_or(QStringLiteral("<none>")).toStdString();
        EXPECT_EQ(e.isPast(now), c.past) << c.closure.value_or(QStringLiteral("<none>")).toStdString();
    }
    // The fiscalYearBs text is preferred when present; otherwise the other year is shown.
    EXPECT_EQ((DividendEstimate {{}, {}, declared(1, 0, std::nullopt)}).fiscalYear(), QStringLiteral("2023/24"));
    EXPECT_EQ((DividendEstimate {{}, {}, declared(1, 0, std::nullopt, QStringLiteral("2080/81"))}).fiscalYear(),
        QStringLiteral("2080/81"));
}

// Dated declarations come first, the newest leading, and undated ones follow by symbol. The
// holdings are given in another order to show that theirs does not decide.
TEST(DividendMatcher, KeepsDeclarationsFromTheFirstBuyOnNewestFirst)
{
    // A closure at the very instant of the first buy still counts, and one a day earlier does not.
    // An undated declaration is kept, as nothing shows it to be too early.
    const QHash<QString, QList<DividendEntry>> entries {
        {QStringLiteral("NABIL"),
            {declared(10, 0, QStringLiteral("2024-02-29")), // before the first buy
                declared(10, 0, QStringLiteral("2024-03-01")), // the same instant
                declared(0, 0, QStringLiteral("2025-01-01")), // nothing declared
                declared(5, 0, std::nullopt), declared(0, 10, QStringLiteral("2025-01-10"))}},
        {QStringLiteral("UPPER"), {declared(20, 0, std::nullopt), declared(8, 0, QStringLiteral("2024-12-01"))}},
        {QStringLiteral("AHPC"), {declared(8, 0, std::nullopt)}},
        {QStringLiteral("SOLD"), {declared(50, 0, std::nullopt)}},
    };
    // 0.0001 units count as sold, so the 50 % declared for SOLD must not appear. NOLIST has no
    // declarations and adds nothing.
    const QList<Holding> holdings {
        held("UPPER", "10", std::nullopt),
        held("NABIL", "150", FirstBuy),
        held("SOLD", "0.0001", FirstBuy),
        held("AHPC", "1", FirstBuy),
        held("NOLIST", "5", FirstBuy),
    };
    const DividendSummary summary = DividendMatcher::match(entries, holdings, dec("100"));
    const struct {
        const char *symbol;
        const char *closure;
    } expected[] = {
        {"NABIL", "2025-01-10"},
        {"UPPER", "2024-12-01"},
        {"NABIL", "2024-03-01"},
        {"AHPC", ""},
        {"NABIL", ""},
        {"UPPER", ""},
    };
    // Asserted and not just expected, since the loop below indexes the list by the expected count.
    ASSERT_EQ(summary.estimates.size(), qsizetype(std::size(expected)));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(summary.estimates[qsizetype(i)].symbol, QString::fromLatin1(expected[i].symbol)) << i;
        EXPECT_EQ(summary.estimates[qsizetype(i)].entry.bookClosureDateText(), QString::fromLatin1(expected[i].closure))
            << i;
    }
    // Cash: NABIL 150 x (10 + 5), UPPER 10 x (20 + 8), AHPC 1 x 8.
    EXPECT_EQ(summary.totalCash(), dec("2538"));
    // 5 % of 2,538 is 126.9. The only bonus is 10 % of NABIL's 150 units, which makes 15.
    EXPECT_EQ(summary.totalTax(), dec("126.9"));
    EXPECT_EQ(summary.totalNetCash(), dec("2411.1"));
    EXPECT_EQ(summary.totalBonusUnits(), 15);
    // The 100 already recorded comes off the gross cash, not the net.
    EXPECT_EQ(summary.unrecorded(), dec("2438"));
}

// Unrecorded cash is the gross estimate less what was recorded, and never below zero: 1,500 -
// 1,425 = 75, but 1,500 - 2,000 gives 0.
TEST(DividendMatcher, EarningsAndWhatIsNotYetRecorded)
{
    const QList<Holding> holdings {held("NABIL", "150", FirstBuy)};
    const auto summaryOf = [&](DividendEntry entry, const char *recorded) {
        return DividendMatcher::match({{QStringLiteral("NABIL"), {entry}}}, holdings, dec(recorded));
    };
    // Earnings need cash or at least one whole bonus unit. 0.5 % of 150 is 0.75, which rounds down
    // to nothing.
    const struct {
        const char *why;
        DividendSummary summary;
        bool earnings;
        const char *unrecorded;
    } cases[] = {
        {"nothing recorded", summaryOf(declared(10, 0, std::nullopt), "0"), true, "1500"},
        {"the net cash recorded leaves the tax", summaryOf(declared(10, 0, std::nullopt), "1425"), true, "75"},
        {"more recorded than estimated", summaryOf(declared(10, 0, std::nullopt), "2000"), true, "0"},
        {"a bonus alone is an earning", summaryOf(declared(0, 15, std::nullopt), "0"), true, "0"},
        {"a bonus under one unit is not", summaryOf(declared(0, 0.5, std::nullopt), "0"), false, "0"},
        {"no declarations", DividendMatcher::match({}, holdings, Decimal()), false, "0"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.summary.hasEarnings(), c.earnings) << c.why;
        EXPECT_EQ(c.summary.unrecorded(), dec(c.unrecorded)) << c.why;
    }
    // An empty summary must start from zero, with no estimates.
    EXPECT_TRUE(DividendSummary {}.estimates.isEmpty());
    EXPECT_EQ(DividendSummary {}.recordedCash, Decimal());
}

// Only dividend transactions count, each as units x price: 1 x 1,425 + 2 x 12.5 = 1,450. The buy
// and the sale are left out.
TEST(DividendMatcher, RecordedCashIsEveryDividendTransaction)
{
    using T = TransactionType;
    EXPECT_EQ(DividendMatcher::recordedDividendCash(transactions({
                  {T::Dividend, "NABIL", "1", "1425"},
                  {T::Dividend, "UPPER", "2", "12.5"},
                  {T::Buy, "NABIL", "10", "500"},
                  {T::Sell, "NABIL", "1", "600"},
              })),
        dec("1450"));
    EXPECT_EQ(DividendMatcher::recordedDividendCash({}), Decimal());
}

// A percentage may arrive as a number or as text, so "5" reads as 5.0. A missing year becomes an
// empty string, and a null closure date becomes nullopt.
TEST(DividendEntry, ReadsTheCorporateActionFields)
{
    const DividendEntry entry = DividendEntry::fromJson(QJsonObject {
        {QStringLiteral("fiscalYearBs"), QStringLiteral("2080/81")}, {QStringLiteral("cashPct"), 12.5},
        {QStringLiteral("bonusPct"), QStringLiteral("5")}, {QStringLiteral("bookClosureDateAd"), QJsonValue::Null}});
    EXPECT_EQ(entry.fiscalYearBs, QStringLiteral("2080/81"));
    EXPECT_EQ(entry.fiscalYearAd, QString());
    EXPECT_EQ(entry.cashPct, 12.5);
    EXPECT_EQ(entry.bonusPct, 5.0);
    EXPECT_EQ(entry.bookClosureDateAd, std::nullopt);
}
