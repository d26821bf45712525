#include "market/models/stockdetail.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

using namespace tessaron;

namespace {

StockDetail detailFrom(const char *json)
{
    return StockDetail::fromJson(QJsonDocument::fromJson(json).object());
}

} // namespace

TEST(StockDetail, MissingOrMalformedPartsAreEmptyParts)
{
    const StockDetail d = detailFrom(R"({"general": [1, 2], "performance": "x", "recentDividends": {"a": 1}})");
    EXPECT_EQ(d.symbol, QString());
    EXPECT_FALSE(d.totalTrades);
    EXPECT_FALSE(d.performance.eps);
    EXPECT_FALSE(d.ownership.totalListedShares);
    EXPECT_FALSE(d.general.sector);
    EXPECT_TRUE(d.recentDividends.isEmpty());
    EXPECT_FALSE(d.latestDividendPct());
}

TEST(StockDetail, ReadersTakeNumbersAndNumericTexts)
{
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
        const QByteArray json = QByteArray(R"({"today": {"totalTrades": )") + c.totalTrades
            + R"(}, "performance": {"eps": )" + c.eps + "}}";
        const StockDetail d = StockDetail::fromJson(QJsonDocument::fromJson(json).object());
        EXPECT_EQ(d.totalTrades, c.trades) << c.totalTrades;
        EXPECT_EQ(d.performance.eps, c.epsValue) << c.eps;
    }
}

TEST(StockDetail, DividendsSkipNonObjects_TheFirstIsTheLatest)
{
    const StockDetail d = detailFrom(
        R"({"symbol": "NABIL", "recentDividends": [{"totalDividendPct": 15.5, "fiscalYearBs": "2080/81"}, 5, "x", {"totalDividendPct": 20}]})");
    EXPECT_EQ(d.symbol, QStringLiteral("NABIL"));
    ASSERT_EQ(d.recentDividends.size(), 2);
    EXPECT_EQ(d.recentDividends[0].fiscalYearBs, QStringLiteral("2080/81"));
    EXPECT_EQ(d.latestDividendPct(), 15.5);
}
