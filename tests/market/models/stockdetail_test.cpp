/*
 * Checks how the JSON of one stock's detail becomes a typed record. Each test writes a small JSON
 * text, parses it, hands its top object to a fromJson reader and compares the fields that come
 * out. The reader is expected to be tolerant: a part that is missing or of the wrong kind leaves
 * its fields unset, so no test here waits for an exception. Optional fields are compared directly
 * with plain values, which makes an unset field fail its check instead of being dereferenced. The
 * tests share no state.
 */
#include "market/models/stockdetail.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

using namespace tessaron;

namespace {

// Text that does not parse gives an empty object here, so a slip in a test's literal shows up as
// unset fields and not as a parse error.
StockDetail detailFrom(const char *json)
{
    return StockDetail::fromJson(QJsonDocument::fromJson(json).object());
}

} // namespace

TEST(StockDetail, MissingOrMalformedPartsAreEmptyParts)
{
    // Three sections arrive as the wrong kind (an array, a text, and an object where a list
    // belongs), while the symbol, today and ownership are left out. Both cases must end the same
    // way, with nothing set.
    const StockDetail d = detailFrom(R"({"general": [1, 2], "performance": "x", "recentDividends": {"a": 1}})");
    // A null and an empty QString compare equal, so this accepts either.
    EXPECT_EQ(d.symbol, QString());
    EXPECT_FALSE(d.today.totalTrades);
    EXPECT_FALSE(d.performance.eps);
    EXPECT_FALSE(d.ownership.totalListedShares);
    EXPECT_FALSE(d.general.sector);
    EXPECT_TRUE(d.recentDividends.isEmpty());
    // Without a dividend the latest percentage is unset, not 0.
    EXPECT_FALSE(d.latestDividendPct());
}

TEST(StockDetail, ReadersTakeNumbersAndNumericTexts)
{
    // The trade count is a whole number: 12.9 is cut to 12, but the text "15.0" is refused
    // although "15" is taken. The eps reader keeps decimals from a number or a text. A thousands
    // separator, a boolean and null each leave the value unset.
    const struct {
        const char *totalTrades;
        std::optional<qint64> trades;
        const char *eps;
        std::optional<double> epsValue;
    } cases[] = {
        {"12.9", 12, "12.5", 12.5},
        {"\"15\"", 15, "\"12.5\"", 12.5},
        {"\"15.0\"", std::nullopt, "\"N/A\"", std::nullopt},
        {"\"1,234\"", std::nullopt, "true", std::nullopt},
        {"null", std::nullopt, "null", std::nullopt},
    };
    for (const auto &c : cases) {
        // The table holds raw JSON, so its inner quotes decide the kind: 12.9 is spliced in as a
        // number, "15" as a text.
        const QByteArray json = QByteArray(R"({"today": {"totalTrades": )") + c.totalTrades
            + R"(}, "performance": {"eps": )" + c.eps + "}}";
        const StockDetail d = StockDetail::fromJson(QJsonDocument::fromJson(json).object());
        EXPECT_EQ(d.today.totalTrades, c.trades) << c.totalTrades;
        EXPECT_EQ(d.performance.eps, c.epsValue) << c.eps;
    }
}

TEST(StockDetail, DividendsSkipNonObjects_TheFirstIsTheLatest)
{
    // Of the four items the 5 and the "x" are dropped, and the two objects keep their order. The
    // latest percentage is that of item 0, 15.5, and not the larger 20 at the end of the list.
    const StockDetail d = detailFrom(
        R"({"symbol": "NABIL", "recentDividends": [{"totalDividendPct": 15.5, "fiscalYearBs": "2080/81"}, 5, "x", {"totalDividendPct": 20}]})");
    EXPECT_EQ(d.symbol, QStringLiteral("NABIL"));
    // Stops the test on a wrong size, since the next line indexes the list.
    ASSERT_EQ(d.recentDividends.size(), 2);
    EXPECT_EQ(d.recentDividends[0].fiscalYearBs, QStringLiteral("2080/81"));
    EXPECT_EQ(d.latestDividendPct(), 15.5);
}

TEST(StockDetail, EveryFieldReadsFromItsKey)
{
    // Numbers and numeric texts are mixed (peRatio "16.2", promoterShares "60", bonusPct "5"), and
    // the unknown key extra must not disturb the reading. A new field needs a value here and a row
    // or check below to be covered.
    const StockDetail d = detailFrom(R"({
        "symbol": 42, "today": {"totalTrades": 1834},
        "performance": {"oneYearYield": -4.5, "eps": 31.5, "peRatio": "16.2", "bookValue": 243.5, "pbv": 2.1},
        "ownership": {"publicShares": 40, "promoterShares": "60", "totalListedShares": 100,
                      "publicPercentage": 40.0, "promoterPercentage": 60.0},
        "general": {"companyName": "Nabil Bank", "sector": "Banks", "marketCapitalization": 1.5e11,
                    "marketCapitalizationFloat": 6e10, "paidUpCapital": 2.7e10, "faceValue": 100,
                    "fiftyTwoWeekHigh": 620, "fiftyTwoWeekLow": 450, "fiftyTwoWeekHighAdj": 610, "fiftyTwoWeekLowAdj": 440,
                    "average120Days": 510, "average180Days": 505.5, "allTimeHigh": 2300, "allTimeLow": 120,
                    "listingDate": "1986-01-01", "unlockingDate": "2082-04-01"},
        "recentDividends": [{"fiscalYearAd": "2023/24", "fiscalYearBs": "2080/81", "bonusPct": "5", "cashPct": 10.5,
                             "totalDividendPct": 15.5, "bookClosureDateAd": "2024-12-01"}],
        "extra": {"ignored": true}
    })");
    EXPECT_EQ(d.symbol, QStringLiteral("42")) << "the symbol in its text form";
    EXPECT_EQ(d.today.totalTrades, 1834);
    // Both columns are optional, so an unset field differs from its expected figure and is
    // reported by the name in its row.
    const struct {
        const char *name;
        std::optional<double> read, expected;
    } figures[] = {
        {"oneYearYield", d.performance.oneYearYield, -4.5},
        {"eps", d.performance.eps, 31.5},
        {"peRatio", d.performance.peRatio, 16.2},
        {"bookValue", d.performance.bookValue, 243.5},
        {"pbv", d.performance.pbv, 2.1},
        {"publicShares", d.ownership.publicShares, 40},
        {"promoterShares", d.ownership.promoterShares, 60},
        {"totalListedShares", d.ownership.totalListedShares, 100},
        {"publicPercentage", d.ownership.publicPercentage, 40},
        {"promoterPercentage", d.ownership.promoterPercentage, 60},
        {"marketCapitalization", d.general.marketCapitalization, 1.5e11},
        {"marketCapitalizationFloat", d.general.marketCapitalizationFloat, 6e10},
        {"paidUpCapital", d.general.paidUpCapital, 2.7e10},
        {"faceValue", d.general.faceValue, 100},
        {"fiftyTwoWeekHigh", d.general.fiftyTwoWeekHigh, 620},
        {"fiftyTwoWeekLow", d.general.fiftyTwoWeekLow, 450},
        {"fiftyTwoWeekHighAdj", d.general.fiftyTwoWeekHighAdj, 610},
        {"fiftyTwoWeekLowAdj", d.general.fiftyTwoWeekLowAdj, 440},
        {"average120Days", d.general.average120Days, 510},
        {"average180Days", d.general.average180Days, 505.5},
        {"allTimeHigh", d.general.allTimeHigh, 2300},
        {"allTimeLow", d.general.allTimeLow, 120},
    };
    for (const auto &f : figures)
        EXPECT_EQ(f.read, f.expected) << f.name;
    EXPECT_EQ(d.general.companyName, QStringLiteral("Nabil Bank"));
    EXPECT_EQ(d.general.sector, QStringLiteral("Banks"));
    EXPECT_EQ(d.general.listingDate, QStringLiteral("1986-01-01"));
    EXPECT_EQ(d.general.unlockingDate, QStringLiteral("2082-04-01"));
    ASSERT_EQ(d.recentDividends.size(), 1);
    const DividendEntry &dividend = d.recentDividends[0];
    EXPECT_EQ(dividend.fiscalYearAd, QStringLiteral("2023/24"));
    EXPECT_EQ(dividend.bonusPct, 5.0);
    EXPECT_EQ(dividend.cashPct, 10.5);
    EXPECT_EQ(dividend.bookClosureDateAd, QStringLiteral("2024-12-01"));
    EXPECT_EQ(d.latestDividendPct(), 15.5);
}

TEST(StockDetailGeneral, TolerantFields_AndWhatCountsAsData)
{
    // Company name and sector alone leave hasAnyData false. A figure counts as soon as it can be
    // read, even an allTimeLow of 0, while "n/a" and null do not. A date counts when its text is
    // not empty; the number 2043 counts because it is turned into text.
    const struct {
        const char *json;
        bool hasAnyData;
    } cases[] = {
        {R"({})", false},
        {R"({"marketCapitalization": "n/a"})", false},
        {R"({"marketCapitalization": "12345.5"})", true},
        {R"({"companyName": "Nabil Bank", "sector": "Banks"})", false},
        {R"({"unlockingDate": ""})", false},
        {R"({"unlockingDate": "2082-04-01"})", true},
        {R"({"listingDate": ""})", false},
        {R"({"listingDate": 2043})", true},
        {R"({"allTimeLow": 0})", true},
        {R"({"fiftyTwoWeekLowAdj": null})", false},
    };
    for (const auto &c : cases) {
        const StockDetailGeneral g = StockDetailGeneral::fromJson(QJsonDocument::fromJson(c.json).object());
        EXPECT_EQ(g.hasAnyData(), c.hasAnyData) << c.json;
    }
    // A value of another kind ends differently by field: a number becomes the date's text, whereas
    // an array leaves faceValue unset.
    const StockDetailGeneral g = StockDetailGeneral::fromJson(
        QJsonDocument::fromJson(R"({"marketCapitalization": "12345.5", "listingDate": 5, "faceValue": [1]})").object());
    EXPECT_EQ(g.marketCapitalization, 12345.5);
    EXPECT_EQ(g.listingDate, QStringLiteral("5")) << "a number's text form";
    EXPECT_FALSE(g.faceValue);
}
