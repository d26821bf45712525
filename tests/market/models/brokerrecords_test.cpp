/*
 * Pins down how broker records are read from JSON, written back, and turned into the rows of
 * broker and stock lists. Reading is strict about kinds and lenient about some absent fields: a
 * missing name or status gets a default, while a missing id or a value of the wrong kind throws an
 * error that names the key. The last tests build list rows from traded quantities and amounts,
 * where either side may be zero. The JSON round trips compare whole records, so a field that is
 * written but not read back, or the reverse, shows up as a difference when it is set.
 */
#include "market/models/brokerhouse.h"
#include "market/models/brokermodel.h"
#include "market/models/brokersector.h"
#include "market/models/brokerstockentry.h"
#include "market/models/jsonreaderror.h"
#include "modeltesting.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>

using namespace tessaron;

namespace {

// Quantities and amounts are given separately, because the average rate is derived from the pair
// and not stored. The broker name is left unset, which the label test below relies on.
AccDistEntry row(qint64 buyQty, double buyAmt, qint64 sellQty, double sellAmt)
{
    AccDistEntry entry;
    entry.symbol = QStringLiteral("NABIL");
    entry.brokerId = QStringLiteral("58");
    entry.buyQty = buyQty;
    entry.buyAmt = buyAmt;
    entry.sellQty = sellQty;
    entry.sellAmt = sellAmt;
    return entry;
}

} // namespace

TEST(BrokerHouse, FromJson_DefaultsAndTruncation)
{
    const BrokerHouse house = BrokerHouse::fromJson(test::parseObject(R"({"id": 12.0})"));
    EXPECT_EQ(house.id, 12);
    EXPECT_TRUE(house.name.isEmpty());
    EXPECT_TRUE(house.isActive);
    EXPECT_FALSE(house.websiteUrl.has_value());
    // 7.9 becomes 7, so a fractional id is cut off and not rounded to 8.
    EXPECT_EQ(BrokerHouse::fromJson(test::parseObject(R"({"id": 7.9, "isActive": false})")).id, 7);
    EXPECT_FALSE(BrokerHouse::fromJson(test::parseObject(R"({"id": 7, "isActive": false})")).isActive);
}

TEST(BrokerHouse, FromJson_WrongKinds_FailNamingTheKey)
{
    const struct {
        const char *json;
        const char *key;
    } cases[] = {
        {R"({"name": "x"})", "id"},
        {R"({"id": null})", "id"},
        {R"({"id": "12"})", "id"},
        {R"({"id": 1, "name": 5})", "name"},
        {R"({"id": 1, "phone": 98})", "phone"},
        {R"({"id": 1, "isActive": "yes"})", "isActive"},
    };
    for (const auto &c : cases) {
        // A plain try block is used because the error's path has to be examined.
        try {
            BrokerHouse::fromJson(test::parseObject(c.json));
            // Reached when nothing was thrown. The failure is recorded without leaving the test,
            // so the remaining cases still run.
            ADD_FAILURE() << c.json;
        } catch (const JsonReadError &e) {
            EXPECT_EQ(e.path(), QString::fromLatin1(c.key)) << c.json;
        }
    }
}

TEST(BrokerHouse, ToJson_WritesNineKeysWithNulls)
{
    const BrokerHouse house
        = BrokerHouse::fromJson(test::parseObject(R"({"id": 3, "name": "Alpha", "tmsUrl": "https://t"})"));
    const QJsonObject json = house.toJson();
    EXPECT_EQ(json.size(), 9);
    EXPECT_TRUE(json.value(QLatin1String("logoUrl")).isNull());
    // Unset links are written as null, and null must read back as unset for the two records to be
    // equal.
    EXPECT_EQ(BrokerHouse::fromJson(json), house);
}

TEST(BrokerModel, FromHouse_MapsContactsAndStatus)
{
    const BrokerHouse house = BrokerHouse::fromJson(test::parseObject(
        R"({"id": 12, "name": "Beta", "phone": "01-44", "tmsUrl": "https://tms12", "contactPerson": "Ram",
            "shortName": "B", "logoUrl": "https://l", "isActive": false})"));
    const BrokerModel model = BrokerModel::fromHouse(house);
    // The numeric id is carried over twice, as text and as the member code.
    EXPECT_EQ(model.id, QStringLiteral("12"));
    EXPECT_EQ(model.memberCode, 12);
    EXPECT_EQ(model.activeStatus, QStringLiteral("I"));
    EXPECT_EQ(model.contactNumber, QStringLiteral("01-44"));
    EXPECT_EQ(model.tmsLink, QStringLiteral("https://tms12"));
    EXPECT_EQ(model.contactPerson, QStringLiteral("Ram"));
    // The input has no website, and the unset link becomes an empty string here.
    EXPECT_EQ(model.website, QString());
    EXPECT_TRUE(model.brokerCode.isEmpty());
    const QJsonObject json = model.toJson();
    EXPECT_EQ(json.size(), 14);
    EXPECT_TRUE(json.value(QLatin1String("updatedAt")).isNull());
}

TEST(BrokerSector, FromJson_RequiresSlugAndDisplayName)
{
    const BrokerSector sector
        = BrokerSector::fromJson(test::parseObject(R"({"slug": "hydro", "displayName": "Hydro Power"})"));
    // The name may be missing and is then empty; the slug and display name may not, and a slug of
    // the wrong kind fails as well.
    EXPECT_EQ(sector.name, QString());
    EXPECT_EQ(BrokerSector::fromJson(sector.toJson()), sector);
    for (const char *json : {R"({"displayName": "x"})", R"({"slug": "x"})", R"({"slug": 1, "displayName": "x"})"}) {
        EXPECT_THROW(BrokerSector::fromJson(test::parseObject(json)), JsonReadError) << json;
    }
}

TEST(BrokerStockEntry, Builders_NeverDivideByZero)
{
    // Nothing bought but shares sold, and the reverse: every figure stays finite.
    const AccDistEntry soldOnly = row(0, 0, 500, 250000);
    const AccDistEntry boughtOnly = row(400, 200000, 0, 0);
    // Each builder gets the row whose own side is zero, and the last case has both sides zero. A
    // floating-point division by zero would give infinity or NaN instead of an error and would
    // reach the screen unnoticed, so rate and share must fall back to 0.
    for (const BrokerStockEntry &entry : {BrokerStockEntry::fromAccDistForBuy(soldOnly),
             BrokerStockEntry::fromAccDistForHolding(soldOnly), BrokerStockEntry::fromAccDistForSell(boughtOnly),
             BrokerStockEntry::forBuyOnStock(soldOnly), BrokerStockEntry::forHoldingOnStock(soldOnly),
             BrokerStockEntry::forSellOnStock(boughtOnly), BrokerStockEntry::fromAccDistForBuy(row(0, 0, 0, 0))}) {
        EXPECT_TRUE(std::isfinite(entry.totalPercent)) << qPrintable(entry.toString());
        EXPECT_TRUE(std::isfinite(entry.avgRate)) << qPrintable(entry.toString());
        EXPECT_EQ(entry.totalPercent, 0.0) << qPrintable(entry.toString());
        EXPECT_EQ(entry.avgRate, 0.0) << qPrintable(entry.toString());
    }
}

TEST(BrokerStockEntry, Builders_Figures)
{
    // Rates are amount over quantity: 500000 / 1000 = 500 bought and 130000 / 250 = 520 sold. Each
    // share is the side's surplus over its own quantity: (1000 - 250) / 1000 = 75%, and (250 -
    // 1000) / 250 = -300%. The holding is the difference of both: 750 units and 370000.
    const AccDistEntry r = row(1000, 500000, 250, 130000);
    const BrokerStockEntry buy = BrokerStockEntry::fromAccDistForBuy(r);
    EXPECT_EQ(buy.qty, 1000);
    EXPECT_EQ(buy.avgRate, 500.0);
    EXPECT_EQ(buy.totalPercent, 75.0);
    EXPECT_EQ(buy.symbol, QStringLiteral("NABIL"));
    const BrokerStockEntry holding = BrokerStockEntry::fromAccDistForHolding(r);
    EXPECT_EQ(holding.qty, 750);
    EXPECT_EQ(holding.amount, 370000.0);
    const BrokerStockEntry sell = BrokerStockEntry::fromAccDistForSell(r);
    EXPECT_EQ(sell.qty, 250);
    EXPECT_EQ(sell.avgRate, 520.0);
    EXPECT_EQ(sell.totalPercent, -300.0);

    // On a stock's lists the broker is the label and the sell share is bounded.
    const BrokerStockEntry onStock = BrokerStockEntry::forSellOnStock(r);
    // With no broker name the label is made from the id, and the sector field carries that id. The
    // share that was -300 in the broker's list stops at -100 here.
    EXPECT_EQ(onStock.symbol, QStringLiteral("Broker 58"));
    EXPECT_EQ(onStock.sector, QStringLiteral("58"));
    EXPECT_EQ(onStock.totalPercent, -100.0);
    // A name, once present, replaces the label made from the id.
    AccDistEntry named = r;
    named.brokerName = QStringLiteral("Gamma Securities");
    EXPECT_EQ(BrokerStockEntry::forBuyOnStock(named).symbol, QStringLiteral("Gamma Securities"));
}
