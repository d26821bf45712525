/*
 * Checks the JSON form of a market index: defaults for absent or null keys, a round trip over a
 * fully filled model, failures that name the offending key, and the text dump. The reader is
 * lenient about missing values but strict about kinds.
 */
#include "market/models/jsonreaderror.h"
#include "market/models/marketindexmodel.h"
#include "modeltesting.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// No field is left at zero or empty, so a key dropped on writing or reading comes back as a
// default and breaks the equality check of the round trip. A field added to the model needs a
// value here too.
MarketIndexModel sampleIndex()
{
    MarketIndexModel m;
    m.id = 58;
    m.index = QStringLiteral("NEPSE Index");
    m.type = QStringLiteral("index");
    m.key = QStringLiteral("NEPSE_INDEX");
    m.currentValue = 2741.35;
    m.open = 2730;
    m.close = 2741.35;
    m.change = 11.35;
    m.perChange = 0.42;
    m.high = 2750.5;
    m.low = 2722.1;
    m.previousClose = 2730;
    m.fiftyTwoWeekHigh = 2900;
    m.fiftyTwoWeekLow = 1900.25;
    m.generatedTime = QStringLiteral("2025-01-05 15:00:00");
    m.turnover = 4.5e9;
    m.turnoverChange = -1.2e8;
    m.turnoverChangePercent = -2.6;
    m.volume = 1.1e7;
    m.volumeChange = 3e5;
    m.volumeChangePercent = 2.8;
    m.transactions = 85000;
    m.transactionsChange = -400;
    m.transactionsChangePercent = -0.47;
    return m;
}

} // namespace

TEST(MarketIndexModel, FromJson_EmptyObject_GivesDefaults)
{
    const MarketIndexModel m = MarketIndexModel::fromJson({});
    EXPECT_EQ(m, MarketIndexModel {});
    EXPECT_EQ(m.id, 0);
    EXPECT_TRUE(m.index.isEmpty());
    EXPECT_EQ(m.currentValue, 0.0);
}

TEST(MarketIndexModel, JsonRoundTrip_KeepsEveryField)
{
    const MarketIndexModel m = sampleIndex();
    const QJsonObject json = m.toJson();
    EXPECT_EQ(json.size(), 24);
    // The id must be written as a JSON integer; a double would show here as another variant type.
    EXPECT_EQ(json.value(QLatin1String("id")).toVariant().typeId(), QMetaType::LongLong);
    EXPECT_EQ(MarketIndexModel::fromJson(json), m);
    // Models that compare equal must also hash equal, or lookups in a QHash or QSet would miss
    // them.
    EXPECT_EQ(qHash(MarketIndexModel::fromJson(json)), qHash(m));
}

TEST(MarketIndexModel, FromJson_NumbersAndNulls)
{
    // A null reads like an absent key, a whole number is accepted for a decimal field, and a
    // fractional id is cut to 12.
    const MarketIndexModel m = MarketIndexModel::fromJson(
        test::parseObject(R"({"id": 12.9, "currentValue": 2500, "open": null, "index": null})"));
    EXPECT_EQ(m.id, 12);
    EXPECT_EQ(m.currentValue, 2500.0);
    EXPECT_EQ(m.open, 0.0);
    EXPECT_TRUE(m.index.isEmpty());
}

TEST(MarketIndexModel, FromJson_WrongKind_FailsNamingTheKey)
{
    const struct {
        const char *json;
        const char *key;
    } cases[] = {
        {R"({"currentValue": "2500"})", "currentValue"},
        {R"({"index": 5})", "index"},
        {R"({"id": "1"})", "id"},
    };
    for (const auto &c : cases) {
        try {
            // A read that succeeds runs on to the failure below. That also catches a mistyped JSON
            // text in the table, since it would parse as an empty object and read without error.
            MarketIndexModel::fromJson(test::parseObject(c.json));
            ADD_FAILURE() << c.json;
        } catch (const JsonReadError &e) {
            EXPECT_EQ(e.path(), QString::fromLatin1(c.key));
        }
    }
}

TEST(MarketIndexModel, ToString_ListsFieldsInOrder)
{
    const QString text = sampleIndex().toString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("MarketIndexModel(id: 58, index: NEPSE Index, type: index, ")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("transactionsChangePercent: -0.47)")));
}
