/*
 * Checks the path from server JSON to drawn rows: the readers turn loose values into ids, dates
 * and numbers, fromJson builds a record with a tier or drops it, and SmShareRow::of turns the
 * record into labels, share text and a key. Tables of cases put values on both sides of a limit
 * where there is one. The unit bands and the rupee text are checked on their own.
 */
#include "features/broker_intel/brokerintelmodels.h"

#include "market/models/jsonreaderror.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Text that is not valid JSON gives an empty object, not an error, so a typo in a case shows up as
// missing keys.
QJsonObject biJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

TEST(BrokerIntelTiers, WireValueWinsExactly_ElseTheShareBand_HighestFirst)
{
    struct Case {
        std::optional<QString> text;
        double share;
        std::optional<AccumulatorTier> buyer;
        std::optional<DistributorTier> seller;
    };
    // Both readers get the same text. A word one side does not know falls back to the share, so
    // "aggressive" at 30 is a peak seller but stays an aggressive buyer. Lower limits belong to
    // their band: 10 is dominant, 9.99 is aggressive.
    const QList<Case> cases {
        {QStringLiteral("APEX"), 30, AccumulatorTier::apex, DistributorTier::distributionPeak},
        {QStringLiteral("aggressive"), 30, AccumulatorTier::aggressive, DistributorTier::distributionPeak},
        {QStringLiteral("high_supply"), 1, std::nullopt, DistributorTier::highSupply},
        {std::nullopt, 25, AccumulatorTier::apex, DistributorTier::distributionPeak},
        {std::nullopt, 10, AccumulatorTier::dominant, DistributorTier::distributionPeak},
        {std::nullopt, 9.99, AccumulatorTier::aggressive, DistributorTier::highSupply},
        {std::nullopt, 5, AccumulatorTier::aggressive, DistributorTier::highSupply},
        {std::nullopt, 4.9, std::nullopt, DistributorTier::pressure},
        {std::nullopt, 2, std::nullopt, DistributorTier::pressure},
        {QStringLiteral("unknown"), 1.99, std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(brokerintel::accumulatorTierFromWire(c.text, c.share), c.buyer) << c.share;
        EXPECT_EQ(brokerintel::distributorTierFromWire(c.text, c.share), c.seller) << c.share;
    }
}

// A page's rows mostly share one day; each text still reads as itself when
// days repeat, alternate or turn bad in between.
TEST(BrokerIntelReaders, RepeatedAndAlternatingDaysEachReadAsThemselves)
{
    // The order of the steps matters, as they are read one after another: a bad day after a good
    // one must not give back the earlier date, and a good one must read again after a bad one.
    const struct {
        const char *text;
        QDate day; // invalid: no date
    } sequence[] = {
        {"2025-01-05", QDate(2025, 1, 5)},
        {"2025-01-05", QDate(2025, 1, 5)},
        {"2025-01-06", QDate(2025, 1, 6)},
        {"2025-01-05", QDate(2025, 1, 5)},
        {"2025-13-05", QDate()},
        {"2025-13-05", QDate()},
        {"2025-01-05", QDate(2025, 1, 5)},
        {"2025-01-05T23:30:00Z", QDate(2025, 1, 5)},
        {"2024-02-29", QDate(2024, 2, 29)},
    };
    for (const auto &step : sequence) {
        // 23:30 UTC stays on the 5th: the day is taken in UTC and not moved to the local zone.
        const auto read = brokerintel::toDate(QJsonValue(QString::fromLatin1(step.text)));
        if (!step.day.isValid()) {
            EXPECT_EQ(read, std::nullopt) << step.text;
            continue;
        }
        ASSERT_TRUE(read) << step.text;
        EXPECT_EQ(read->date(), step.day) << step.text;
        EXPECT_EQ(read->timeSpec(), Qt::UTC) << step.text;
    }
}

TEST(BrokerIntelReaders, BrokerIdsDatesAndMissingFigures)
{
    // A whole number gets no fraction part, while text is kept as sent, so "07" is not shortened
    // to 7.
    EXPECT_EQ(brokerintel::toBrokerId(QJsonValue(58)), "58");
    EXPECT_EQ(brokerintel::toBrokerId(QJsonValue(42.0)), "42");
    EXPECT_EQ(brokerintel::toBrokerId(QJsonValue(QStringLiteral("07"))), "07");
    EXPECT_EQ(brokerintel::toBrokerId(QJsonValue(QJsonValue::Undefined)), "");

    EXPECT_EQ(brokerintel::toDate(QJsonValue(QString())), std::nullopt);
    EXPECT_EQ(brokerintel::toDate(QJsonValue(20250105)), std::nullopt);
    EXPECT_EQ(brokerintel::toDate(QJsonValue(QStringLiteral("not a day"))), std::nullopt);
    ASSERT_TRUE(brokerintel::toDate(QJsonValue(QStringLiteral("2025-01-05"))));
    EXPECT_EQ(brokerintel::toDate(QJsonValue(QStringLiteral("2025-01-05")))->date(), QDate(2025, 1, 5));
    EXPECT_EQ(brokerintel::toDate(QJsonValue(QStringLiteral("2025-01-05T10:15:00Z")))->time(), QTime(10, 15));

    // Numbers may come as text. For the optional figures zero counts as missing, in either form.
    const auto holding = AggressiveHolding::fromJson(biJson(
        R"({"symbol": "NABIL", "accUnits": "750000", "pbv": "0", "eps": 0, "ltp": "n/a", "floatedShares": 1.5e6, "marketCap": "12.5"})"));
    ASSERT_TRUE(holding);
    EXPECT_EQ(holding->accUnits, 750000);
    EXPECT_EQ(holding->pbv, std::nullopt) << "a zero text is missing";
    EXPECT_EQ(holding->eps, std::nullopt) << "a zero number is missing";
    EXPECT_EQ(holding->ltp, std::nullopt) << "a text that is not a number is missing";
    EXPECT_EQ(holding->floatedShares, 1.5e6);
    EXPECT_EQ(holding->marketCap, 12.5);

    EXPECT_EQ(brokerintel::toInteger(QJsonValue(12.9)), 12);
    EXPECT_EQ(brokerintel::toInteger(QJsonValue(QStringLiteral("12.9"))), 0) << "text must be a decimal integer";
    EXPECT_EQ(brokerintel::toDouble(QJsonValue(true)), 0);
}

TEST(BrokerIntelReaders, RowsWithoutATierAreDropped_TextKeysMustBeText)
{
    // 4.9 is under the lowest buyer limit of 5 and there is no tier text, so no record comes back;
    // a seller at exactly 2 still gets one.
    EXPECT_FALSE(AggressiveAccumulator::fromJson(biJson(R"({"symbol": "A", "pctShare": 4.9})")));
    const auto seller = DistributionLeader::fromJson(biJson(R"({"symbol": null, "pctShare": 2, "brokerSellQty": 9})"));
    ASSERT_TRUE(seller);
    EXPECT_EQ(seller->tier, DistributorTier::pressure);
    EXPECT_EQ(seller->symbol, "") << "null counts as absent";
    // A share of 30 would earn a tier, so this throws for the wrong type alone: a bad type is an
    // error, not a dropped row.
    EXPECT_THROW(AggressiveAccumulator::fromJson(biJson(R"({"brokerName": 5, "pctShare": 30})")), JsonReadError);
    EXPECT_THROW(MatchingPair::fromJson(biJson(R"({"sellBrokerName": [], "matchedUnits": 9})")), JsonReadError);
    EXPECT_THROW(AggressiveAccumulator::fromJson(biJson(R"({"tier": 1, "pctShare": 30})")), JsonReadError);
}

TEST(BrokerIntelBands, ServerThresholdAndDeviceCut)
{
    struct Case {
        MatchingBand band;
        qint64 api;
        QList<qint64> kept;
        QList<qint64> dropped;
    };
    // The server threshold may lie below the band: mid asks from 10000 but keeps from 11000, so a
    // pair of 10500 is fetched and then cut on the device. The all band cuts nothing itself, which
    // is why 0 is kept.
    const QList<Case> cases {
        {MatchingBand::small, 4000, {4000, 10999}, {3999, 11000}},
        {MatchingBand::mid, 10000, {11000, 24999}, {10500, 25000}},
        {MatchingBand::high, 25000, {25000, 900000}, {24999}},
        {MatchingBand::all, 4000, {0, 4000, 900000}, {}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(brokerintel::apiThreshold(c.band), c.api) << brokerintel::label(c.band).toStdString();
        for (const auto units : c.kept)
            EXPECT_TRUE(brokerintel::inBand(c.band, units)) << units;
        for (const auto units : c.dropped)
            EXPECT_FALSE(brokerintel::inBand(c.band, units)) << units;
    }
}

TEST(BrokerIntelWords, RupeesAndDesktopTierWords)
{
    // A crore is 10^7 and a lakh 10^5: 12,345,678,900 / 10^7 = 1,234.567, shown as 1,234.57 with
    // commas by thousands. The minus goes before Rs. Below a thousand, a whole amount has no
    // decimals and 999.6 gets two.
    const QList<std::pair<double, QString>> amounts {{12'500'000, "Rs 1.25 Cr"}, {950, "Rs 950"},
        {100'000, "Rs 1.00 L"}, {-2'500, "-Rs 2.5 K"}, {999.6, "Rs 999.60"}, {12'345'678'900, "Rs 1,234.57 Cr"}};
    for (const auto &[value, text] : amounts)
        EXPECT_EQ(brokerintel::rupees(value), text) << value;

    DistributionLeader leader;
    // The share is left at its default, so the words and colour must come from the tier.
    leader.tier = DistributorTier::highSupply;
    const auto row = SmShareRow::of(leader);
    EXPECT_EQ(row.tierLabel, "High Supply");
    EXPECT_EQ(row.tierChoiceLabel, "High supply");
    EXPECT_EQ(row.tierDescription, "5 to 10% of volume");
    EXPECT_EQ(row.tierColour, QColor(0xFB, 0x71, 0x85));
}

} // namespace

// The row keeps the record's tier: the server's tier text wins, and only
// without one does the exact share decide; the drawn share is never
// re-tiered (9.96 is drawn 10.0% and stays aggressive).
TEST(BrokerIntelShareRows, TheTierIsTheRecordsNotTheDrawnShare)
{
    struct Case {
        const char *json;
        bool buyers;
        const char *text;
        int tier; // buyers: aggressive 0, dominant 1, apex 2; sellers: pressure 0, high supply 1, peak 2
    };
    // Shares just under a limit are drawn as the limit itself: 24.97 reads 25.0% yet stays
    // dominant (1), and 4.97 reads 5.0% yet stays pressure (0).
    const Case cases[] = {
        {R"({"pctShare": 9.96, "tier": "aggressive"})", true, "10.0%", 0},
        {R"({"pctShare": 9.94, "tier": "aggressive"})", true, "9.9%", 0},
        {R"({"pctShare": 24.97, "tier": "dominant"})", true, "25.0%", 1},
        {R"({"pctShare": 5, "tier": "aggressive"})", true, "5.0%", 0},
        {R"({"pctShare": 9.96})", true, "10.0%", 0},
        {R"({"pctShare": 30, "tier": "Apex"})", true, "30.0%", 2},
        {R"({"pctShare": 4.97, "tier": "pressure"})", false, "5.0%", 0},
        {R"({"pctShare": 9.96, "tier": "high_supply"})", false, "10.0%", 1},
        {R"({"pctShare": 4.97})", false, "5.0%", 0},
        {R"({"pctShare": 2.01, "tier": "pressure"})", false, "2.0%", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        // The result is dereferenced unchecked, so a new case needs a known tier text or a share
        // high enough for its side: 5 for buyers, 2 for sellers.
        const SmShareRow row = c.buyers ? SmShareRow::of(*AggressiveAccumulator::fromJson(biJson(c.json)))
                                        : SmShareRow::of(*DistributionLeader::fromJson(biJson(c.json)));
        EXPECT_EQ(row.shareText, QLatin1String(c.text));
        EXPECT_EQ(row.tierIndex, c.tier);
    }
}

// One row per broker, stock and day: the same broker's trade of a stock on
// another day keeps its own row, selection and place in the inspector lists.
TEST(BrokerIntelShareRows, TheKeyNamesTheStockTheBrokerAndTheDay)
{
    struct Case {
        const char *json;
        const char *key;
    };
    // A plain day and a full timestamp both end as a UTC timestamp; without a date the key keeps
    // its last bar with nothing after it.
    const Case cases[] = {
        {R"({"symbol": "NABIL", "brokerId": "58", "pctShare": 12, "date": "2026-03-04T00:00:00Z"})",
            "NABIL|58|2026-03-04T00:00:00Z"},
        {R"({"symbol": "NABIL", "brokerId": "58", "pctShare": 12, "date": "2026-03-05"})",
            "NABIL|58|2026-03-05T00:00:00Z"},
        {R"({"symbol": "NABIL", "brokerId": "58", "pctShare": 12})", "NABIL|58|"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        // The same JSON gives a buyer and a seller the same key, so keys tell rows apart within
        // one side, not across both. A share of 12 earns a tier on either side.
        EXPECT_EQ(SmShareRow::of(*AggressiveAccumulator::fromJson(biJson(c.json))).key(), QLatin1String(c.key));
        EXPECT_EQ(SmShareRow::of(*DistributionLeader::fromJson(biJson(c.json))).key(), QLatin1String(c.key));
    }
}
