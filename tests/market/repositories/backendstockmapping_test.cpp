/*
 * Checks how one backend stock object turns into a StockModel, and how a sector name turns into a
 * sub-index id. JSON literals pass through row into mapBackendStock, and each case inspects just
 * the fields it is about. The two functions meet where an object has a sector but no sub-index id:
 * the id is then derived from the name.
 */
#include "market/repositories/backendstockmapping.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Unreadable JSON gives an empty object here, so a typo in a case shows up as default values and
// not as a parse error.
QJsonObject row(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

TEST(MapBackendStock, FieldsFromAlternativeKeysAndTexts)
{
    struct Case {
        const char *name;
        const char *json;
        std::function<void(const StockModel &)> check;
    };
    // A missing change is the price minus the previous close, 612.5 - 600 = 12.5. Without a
    // previous close it must be 0, not the whole price of 500.
    const Case cases[] = {
        {"lower-case symbol is upper-cased", R"({"symbol":"nabil"})",
            [](const StockModel &s) { EXPECT_EQ(s.symbol, "NABIL"); }},
        {"price as text, change derived", R"({"symbol":"A","ltp":"612.5","previousClose":600})",
            [](const StockModel &s) {
                EXPECT_DOUBLE_EQ(s.ltp, 612.5);
                EXPECT_DOUBLE_EQ(s.change, 12.5);
            }},
        {"no previous close and no change gives 0", R"({"symbol":"A","ltp":500})",
            [](const StockModel &s) { EXPECT_DOUBLE_EQ(s.change, 0); }},
        {"null first key falls to the next", R"({"symbol":"A","lastTradedPrice":null,"ltp":500})",
            [](const StockModel &s) { EXPECT_DOUBLE_EQ(s.ltp, 500); }},
        {"explicit change wins over derivation", R"({"symbol":"A","ltp":612.5,"previousClose":600,"change":-1})",
            [](const StockModel &s) { EXPECT_DOUBLE_EQ(s.change, -1); }},
        {"whole number text with fraction gives 0", R"({"symbol":"A","totalTradeQuantity":"12.5","sectorId":"7"})",
            [](const StockModel &s) {
                // Text is accepted as a whole number only if it is one: "12.5" gives 0, not 12.
                EXPECT_EQ(s.totalTradeQuantity, 0);
                EXPECT_EQ(s.sectorId, 7);
            }},
        {"optional numbers stay absent when unreadable", R"({"symbol":"A","closePrice":"x","totalTrades":"9"})",
            [](const StockModel &s) {
                // An optional field tells unreadable from zero, so "x" leaves it absent.
                EXPECT_FALSE(s.closePrice.has_value());
                EXPECT_EQ(s.totalTrades, 9);
            }},
        {"secondary keys", R"({"symbol":"A","company":"Co","sector":"Finance","id":3,"turnover":10,"transactions":4})",
            [](const StockModel &s) {
                EXPECT_EQ(s.companyName, "Co");
                EXPECT_EQ(s.sectorName, "Finance");
                // Derived from the sector "Finance", as the object has no id of its own.
                EXPECT_EQ(s.subIndexId, 60);
                EXPECT_EQ(s.id, 3);
                EXPECT_DOUBLE_EQ(s.totalTradeValue, 10);
                EXPECT_EQ(s.totalTrades, 4);
            }},
        {"explicit sub-index id is kept", R"({"symbol":"A","subIndexId":99,"sectorName":"Finance"})",
            [](const StockModel &s) { EXPECT_EQ(s.subIndexId, 99); }},
        {"declared dividend percent, also as text", R"({"symbol":"A","dividendPercent":"12.5"})",
            [](const StockModel &s) { EXPECT_EQ(s.dividendPercent, 12.5); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.check(mapBackendStock(row(c.json)));
    }
}

TEST(MapBackendStock, FieldsWithoutBackendKeysTakeEmptyDefaults)
{
    // With nothing but a symbol, texts become empty while optional fields stay absent, so callers
    // can tell "not given" from a real 0.
    const StockModel s = mapBackendStock(row(R"({"symbol":"A"})"));
    EXPECT_TRUE(s.marketDepth.buyMarketDepthList.isEmpty());
    EXPECT_EQ(s.companyEmail, "");
    EXPECT_FALSE(s.businessDate.has_value());
    EXPECT_FALSE(s.eps.has_value());
    EXPECT_FALSE(s.dividendPercent.has_value()) << "no dividend declared";
}

TEST(SubIndexIdFromSector, MatchesExactlyThenIgnoringCaseThenByContainment)
{
    // "Life" is part of "Non Life Insurance", yet the two must give 65 and 59, so a loose match
    // may not win over an exact one. The blank names matter because an empty text is contained in
    // every name; they must give 0, the answer for no match.
    const std::pair<const char *, qint64> cases[] = {
        {"Hydro Power", 54},
        {"hydropower", 54},
        {"  HYDRO POWER  ", 54},
        {"Commercial Bank", 51},
        {"Development Bank", 55},
        {"Non Life Insurance", 59},
        {"Life", 65},
        {"Space Mining", 0},
        {"", 0},
        {"   ", 0},
    };
    for (const auto &[name, id] : cases)
        EXPECT_EQ(subIndexIdFromSector(QString::fromUtf8(name)), id) << name;
}
