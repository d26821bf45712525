/*
 * Pins how a target alert behaves as a value: read from and written to JSON, sorted, counted,
 * compared, hashed, grouped by symbol and turned into label texts. Tests build alerts either from
 * JSON literals through objectOf and fromJson, or in memory through alertWith, which leaves the
 * levels untriggered so that a test flips only the flags it needs. Expected prices are parsed from
 * text into Decimal, which keeps comparisons exact.
 */
#include "features/target_alerts/targetalert.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

QJsonObject objectOf(const char *json)
{
    // A literal that does not parse gives a null document, whose object() is an empty object. A
    // typo in a test's JSON therefore shows up as a missing key, not as a parse error.
    return QJsonDocument::fromJson(json).object();
}

Decimal price(const char *text)
{
    return *Decimal::fromString(QString::fromLatin1(text));
}

QList<Decimal> pricesOf(const QList<PriceLevel> &levels)
{
    QList<Decimal> out;
    for (const PriceLevel &level : levels)
        out.append(level.price);
    return out;
}

TargetAlert alertWith(TargetAlertType type, std::initializer_list<const char *> prices)
{
    TargetAlert alert;
    alert.symbol = QStringLiteral("NABIL");
    alert.stockName = QStringLiteral("Nabil Bank");
    alert.alertType = type;
    for (const char *p : prices)
        alert.priceLevels.append({price(p), false, std::nullopt});
    return alert;
}

TEST(TargetAlertJson, MissingOptionalKeysTakeTheirDefaults)
{
    const TargetAlert alert = TargetAlert::fromJson(objectOf(
        R"({"symbol":"NABIL","stockName":"Nabil Bank","alertType":"stoploss","priceLevels":[{"price":250},{"price":1250.55,"triggered":true,"triggeredAt":"2025-03-02T04:15:00Z"}]})"));
    EXPECT_EQ(alert.id, QString());
    EXPECT_TRUE(alert.enabled);
    EXPECT_EQ(alert.alertType, TargetAlertType::stoploss);
    ASSERT_EQ(alert.priceLevels.size(), 2);
    EXPECT_EQ(alert.priceLevels[0].price, Decimal::fromInt(250));
    EXPECT_FALSE(alert.priceLevels[0].triggered);
    EXPECT_EQ(alert.priceLevels[1].price, price("1250.55")) << "read exactly, not as the nearest binary";
    EXPECT_EQ(alert.priceLevels[1].triggeredAt, QDateTime(QDate(2025, 3, 2), QTime(4, 15), Qt::UTC));
    EXPECT_FALSE(alert.createdAt.has_value());
}

TEST(TargetAlertJson, AnOffsetReadsAsThatInstantInUtc_NoZoneAsLocalTime)
{
    const TargetAlert alert = TargetAlert::fromJson(objectOf(
        R"({"symbol":"A","stockName":"A","alertType":"target","priceLevels":[],"createdAt":"2025-03-02T10:00:00+05:45","updatedAt":"2025-03-02T10:00:00"})"));
    // QDateTime equality compares instants, so a value still carrying its +05:45 offset would pass
    // the next check; the time spec needs its own. 10:00 less 5:45 is 04:15 UTC.
    EXPECT_EQ(alert.createdAt->timeSpec(), Qt::UTC);
    EXPECT_EQ(*alert.createdAt, QDateTime(QDate(2025, 3, 2), QTime(4, 15), Qt::UTC));
    // Without a zone only the spec and the clock time are compared, because the UTC instant would
    // depend on the machine's time zone.
    EXPECT_EQ(alert.updatedAt->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(alert.updatedAt->time(), QTime(10, 0));
}

TEST(TargetAlertJson, AnUnreadableObjectFailsNamingTheKey)
{
    // Each literal spoils one key and leaves the others good, so the key named in the message can
    // only be that one. The search text includes the quotes, which keeps "price" from matching
    // inside "priceLevels". Absent keys and wrong types both count: a price given as the string
    // "250" is refused, and alert types are case-sensitive.
    const std::pair<const char *, const char *> cases[] = {
        {R"({"stockName":"A","alertType":"target","priceLevels":[]})", "\"symbol\""},
        {R"({"symbol":"A","alertType":"target","priceLevels":[]})", "\"stockName\""},
        {R"({"symbol":"A","stockName":"A","alertType":"TARGET","priceLevels":[]})", "\"alertType\""},
        {R"({"symbol":"A","stockName":"A","alertType":"above","priceLevels":[]})", "\"alertType\""},
        {R"({"symbol":"A","stockName":"A","alertType":"target"})", "\"priceLevels\""},
        {R"({"symbol":"A","stockName":"A","alertType":"target","priceLevels":[{"price":"250"}]})", "\"price\""},
        {R"({"symbol":"A","stockName":"A","alertType":"target","priceLevels":[{}]})", "\"price\""},
        {R"({"symbol":"A","stockName":"A","alertType":"target","priceLevels":[],"enabled":"yes"})", "\"enabled\""},
        {R"({"symbol":"A","stockName":"A","alertType":"target","priceLevels":[],"createdAt":"yesterday"})",
            "\"createdAt\""},
        {R"({"symbol":7,"stockName":"A","alertType":"target","priceLevels":[]})", "\"symbol\""},
    };
    for (const auto &[json, key] : cases) {
        try {
            TargetAlert::fromJson(objectOf(json));
            ADD_FAILURE() << "read: " << json;
        } catch (const TargetAlertFormatError &e) {
            EXPECT_NE(std::string(e.what()).find(key), std::string::npos) << e.what();
        }
    }
}

TEST(TargetAlertJson, ToJsonWritesEveryKeyWithNullDatesAndTheEmptyId)
{
    const TargetAlert alert = alertWith(TargetAlertType::target, {"1250.5"});
    const QJsonObject json = alert.toJson();
    EXPECT_EQ(json.keys().size(), 8);
    EXPECT_EQ(json[u"id"], QJsonValue(QString()));
    // A missing key reads as undefined, for which isNull() is false, so this proves the key is
    // written with an explicit null.
    EXPECT_TRUE(json[u"createdAt"].isNull());
    EXPECT_TRUE(json[u"updatedAt"].isNull());
    EXPECT_EQ(json[u"alertType"], QJsonValue("target"));
    EXPECT_EQ(json[u"priceLevels"][0][u"price"].toDouble(), 1250.5);
    EXPECT_EQ(TargetAlert::fromJson(json), alert) << "reads back the same";
    EXPECT_TRUE(alert.toString().startsWith("TargetAlert(id: , symbol: NABIL")) << alert.toString().toStdString();
    EXPECT_TRUE(alert.toString().contains("alertType: TargetAlertType.target"));
    EXPECT_EQ(alert.priceLevels[0].toString(), "PriceLevel(price: 1250.5, triggered: false, triggeredAt: null)");
}

TEST(TargetAlertGetters, SortedLevelsFollowTheDirection_TheStoredOrderStays)
{
    for (const auto type : {TargetAlertType::target, TargetAlertType::stoploss}) {
        const TargetAlert alert = alertWith(type, {"300", "100", "200"});
        const QList<Decimal> ascending {price("100"), price("200"), price("300")};
        const QList<Decimal> descending {price("300"), price("200"), price("100")};
        // For prices 300, 100, 200 a target runs 100, 200, 300 and a stoploss 300, 200, 100. The
        // next check would fail if sortedLevels() sorted the stored list in place.
        EXPECT_EQ(pricesOf(alert.sortedLevels()), type == TargetAlertType::target ? ascending : descending);
        EXPECT_EQ(pricesOf(alert.priceLevels), (QList<Decimal> {price("300"), price("100"), price("200")}));
    }
}

TEST(TargetAlertGetters, CountsAndAllTriggered)
{
    // An all-of test over an empty list is true by itself, so allTriggered() must treat zero
    // levels separately.
    TargetAlert none = alertWith(TargetAlertType::target, {});
    EXPECT_EQ(none.triggeredCount(), 0);
    EXPECT_EQ(none.totalLevels(), 0);
    EXPECT_FALSE(none.allTriggered()) << "no levels is not all triggered";

    TargetAlert two = alertWith(TargetAlertType::target, {"10", "20", "30"});
    two.priceLevels[0].triggered = true;
    two.priceLevels[2].triggered = true;
    EXPECT_EQ(two.triggeredCount(), 2);
    EXPECT_EQ(two.totalLevels(), 3);
    EXPECT_FALSE(two.allTriggered());
    two.priceLevels[1].triggered = true;
    EXPECT_TRUE(two.allTriggered());
}

TEST(TargetAlertValue, EqualityAndHashCoverTheLevelsInOrder)
{
    const TargetAlert a = alertWith(TargetAlertType::target, {"100", "200"});
    const TargetAlert swapped = alertWith(TargetAlertType::target, {"200", "100"});
    EXPECT_NE(a, swapped);
    EXPECT_EQ(a, alertWith(TargetAlertType::target, {"100", "200"}));
    EXPECT_EQ(qHash(a), qHash(alertWith(TargetAlertType::target, {"100", "200"})));
    // Stricter than a hash has to be, since unequal values may collide. It catches a hash that
    // combines the levels regardless of order, such as a plain XOR.
    EXPECT_NE(qHash(a), qHash(swapped));
    EXPECT_NE(a, a.withEnabled(false));
    EXPECT_EQ(a.withEnabled(false).priceLevels, a.priceLevels);
}

TEST(TargetAlertGroups, GroupBySymbolInFirstOrder_HeadedByTheFirstName)
{
    TargetAlert a1 = alertWith(TargetAlertType::target, {"1"});
    a1.symbol = "A";
    a1.stockName = "Alpha";
    a1.id = "1";
    TargetAlert b = a1;
    b.symbol = "B";
    b.stockName = "Beta";
    b.id = "2";
    TargetAlert a2 = a1;
    a2.stockName = "Alpha Renamed";
    a2.alertType = TargetAlertType::stoploss;
    a2.id = "3";
    TargetAlert lower = a1;
    lower.symbol = "a";
    lower.id = "4";
    // The B alert stands between the two A alerts, so grouping must gather members that are not
    // adjacent: ids 1 and 3 go under A, 2 under B, 4 under a.
    const auto groups = groupTargetAlerts({a1, b, a2, lower});
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].symbol, "A");
    EXPECT_EQ(groups[0].stockName, "Alpha");
    EXPECT_EQ(groups[0].alerts, (QList<TargetAlert> {a1, a2}));
    EXPECT_EQ(groups[1].symbol, "B");
    EXPECT_EQ(groups[2].symbol, "a") << "compared exactly";
}

TEST(TargetAlertLabels, OrdinalsPricesAndChipWords)
{
    // 11, 12 and 13 take th in spite of their last digit, while 21, 22 and 23 go back to st, nd
    // and rd; looking at the last digit alone would give 11st.
    const std::pair<int, const char *> ordinals[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {10, "10th"},
        {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}};
    for (const auto &[n, text] : ordinals)
        EXPECT_EQ(ordinalOf(n), QString::fromLatin1(text)) << n;
    // Digits are grouped by three once and then by two, so 1234567.5 becomes 12,34,567.50. Halves
    // round up: 1.005 and 2.675 have no exact double and lie just below the half there, so
    // formatting through a double would give 1.00 and 2.67.
    const std::pair<const char *, const char *> prices[] = {{"1000", "Rs 1,000.00"}, {"950", "Rs 950.00"},
        {"1234567.5", "Rs 12,34,567.50"}, {"0.005", "Rs 0.01"}, {"1.005", "Rs 1.01"}, {"2.675", "Rs 2.68"}};
    for (const auto &[value, text] : prices)
        EXPECT_EQ(targetAlertPrice(price(value)), QString::fromLatin1(text)) << value;
    EXPECT_EQ(targetLevelLabel(TargetAlertType::stoploss, 2), "2nd SL");
    EXPECT_EQ(targetLevelLabel(TargetAlertType::target, 1), "1st Target");
}

TEST(TargetAlertLabels, QmlLevelsAreTheSortedChips)
{
    TargetAlert alert = alertWith(TargetAlertType::stoploss, {"900", "950", "1000"});
    // Stored index 2 is 1000, which comes first in a stoploss's descending order, so the flag must
    // move with its level to the 1st SL chip.
    alert.priceLevels[2].triggered = true;
    const QVariantList levels = alert.qmlLevels();
    ASSERT_EQ(levels.size(), 3);
    const QStringList expected {"1st SL|Rs 1,000.00|1", "2nd SL|Rs 950.00|0", "3rd SL|Rs 900.00|0"};
    for (int i = 0; i < 3; ++i) {
        const QVariantMap level = levels[i].toMap();
        EXPECT_EQ(level["label"].toString() + "|" + level["priceText"].toString() + "|"
                + QString::number(level["triggered"].toBool()),
            expected[i]);
    }
}

} // namespace
