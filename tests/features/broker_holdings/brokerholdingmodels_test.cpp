/*
 * Checks how a broker holdings reply is read, compared, written out and shown. Replies are given
 * as JSON text and take one of two routes: as a parsed QVariant through parseBrokerHoldings, or as
 * raw text through fromReplyText, whose result must agree with Qt's own JSON reader. Further tests
 * cover the text of failures, the memory kept after a large reply, equality and hashing, and the
 * strings on the cards. The last ones fix the order of the periods and the list of sectors on
 * offer.
 */
#include "core/firebase/functionsexception.h"
#include "features/broker_holdings/brokerholdingmodels.h"
#include "features/broker_holdings/brokerholdings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <limits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace tessaron;

namespace {

// Malformed JSON gives a null document and with it an invalid QVariant, so a typing error in a
// test's text looks like a missing reply, not like a JSON error.
QVariant reply(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).toVariant();
}

// Turns whatever is thrown into its displayed text. std::current_exception() has to be called
// inside the handler, where the exception is still the current one. The last line gives an
// unexpected success a text that matches no expected failure.
QString failureOf(const QVariant &result)
{
    try {
        parseBrokerHoldings(result);
    } catch (...) {
        return brokerHoldingsErrorText(std::current_exception());
    }
    return QStringLiteral("(no failure)");
}

QList<BrokerHoldingEntry> list(std::initializer_list<std::pair<const char *, qint64>> entries)
{
    QList<BrokerHoldingEntry> out;
    for (const auto &[broker, value] : entries)
        out.append({QString::fromLatin1(broker), value});
    return out;
}

QStringList symbols(const BrokerHoldingsResult &result)
{
    QStringList out;
    for (const SymbolBrokerHolding &holding : result.holdings)
        out << holding.symbol;
    return out;
}

} // namespace

TEST(BrokerHoldingsReply, SymbolsSortByCharacterCode_MembersThatAreNoObjectsAreLeftOut)
{
    // Sorting by character code puts capitals before small letters, so "nabil" follows "NABIL" and
    // the two remain separate symbols. A number, list, null or text in place of a symbol's object
    // is skipped without failing the whole reply.
    const BrokerHoldingsResult result = parseBrokerHoldings(reply(R"({"success": true, "data": {
        "nabil": {}, "NABIL": {"one_day": [{"broker": "58", "value": 10}]}, "ADBL": {},
        "NUMBER": 12, "LIST": [{"broker": "1", "value": 2}], "NULL": null, "TEXT": "x"}})"));
    EXPECT_EQ(symbols(result), (QStringList {"ADBL", "NABIL", "nabil"}));
    EXPECT_EQ(result.holdings[1].oneDay, list({{"58", 10}}));
}

TEST(BrokerHoldingsReply, EachKeyFillsItsOwnList_InTheOrderSent)
{
    // Fractions are cut towards zero, 12.9 to 12 and -3.7 to -3, and 1e12 needs more than 32 bits.
    // A missing or null field gives an empty broker or a value of 0 but keeps its entry, while a
    // null list gives no entries. The key "unknown" is ignored.
    const BrokerHoldingsResult result = parseBrokerHoldings(reply(R"({"success": true, "data": {"NABIL": {
        "one_day": [{"broker": "1", "value": 5}, {"broker": "2", "value": 9}],
        "one_week": [{"broker": "3", "value": 12.9}], "one_month": [{"broker": "4", "value": -3.7}],
        "six_month": [{"broker": "5", "value": 1e12}],
        "one_day_asc": [{"broker": "6", "value": -1}], "one_week_asc": [{}],
        "one_month_asc": [{"broker": null, "value": null}], "six_month_asc": null,
        "unknown": [{"broker": "9", "value": 9}]}}})"));
    ASSERT_EQ(result.holdings.size(), 1);
    const SymbolBrokerHolding &nabil = result.holdings[0];
    struct Case {
        BrokerHoldingPeriod period;
        QList<BrokerHoldingEntry> rising, falling;
    };
    const Case cases[] = {
        {BrokerHoldingPeriod::oneDay, list({{"1", 5}, {"2", 9}}), list({{"6", -1}})},
        {BrokerHoldingPeriod::oneWeek, list({{"3", 12}}), list({{"", 0}})},
        {BrokerHoldingPeriod::oneMonth, list({{"4", -3}}), list({{"", 0}})},
        {BrokerHoldingPeriod::sixMonth, list({{"5", 1'000'000'000'000}}), {}},
    };
    // The rising list comes from the plain key and the falling one from the key ending in "_asc";
    // neither is sorted again, so 5 stays ahead of 9.
    for (const Case &c : cases) {
        EXPECT_EQ(nabil.risingList(c.period), c.rising) << shortLabel(c.period).toStdString();
        EXPECT_EQ(nabil.fallingList(c.period), c.falling) << shortLabel(c.period).toStdString();
    }
}

TEST(BrokerHoldingsReply, ARepeatedKeyCountsByItsLastMember_AsTheGeneralReaderReadsIt)
{
    struct Case {
        const char *reply;
        BrokerHoldingPeriod period;
        bool rising;
        QList<BrokerHoldingEntry> entries;
    };
    const Case cases[] = {
        // A repeated list of a symbol: the last, also when it is empty.
        {R"({"success": true, "data": {"NABIL": {"one_day_asc": [{"broker": "1", "value": 5}], "one_day_asc": []}}})",
            BrokerHoldingPeriod::oneDay, false, list({})},
        // A repeated symbol is one holding, the last member's; a last one that is no object drops it.
        {R"({"success": true, "data": {"NABIL": {"one_day": [{"broker": "1", "value": 5}]}, "ADBL": {},
            "NABIL": {"one_week": [{"broker": "2", "value": 7}]}, "ADBL": 3}})",
            BrokerHoldingPeriod::oneWeek, true, list({{"2", 7}})},
        // Repeated fields of an entry and of the reply.
        {R"({"success": false, "data": null, "success": true, "data": {"NABIL": {"one_month": [
            {"broker": "3", "value": 1, "broker": "4", "value": 9}]}}})",
            BrokerHoldingPeriod::oneMonth, true, list({{"4", 9}})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reply);
        const BrokerHoldingsResult read = BrokerHoldingsResult::fromReplyText(QByteArray(c.reply));
        const QJsonObject general = QJsonDocument::fromJson(QByteArray(c.reply)).object();
        // The raw text reader is held against QJsonDocument, which also keeps the last of several
        // equal keys. Both routes must give the same records for the same text.
        EXPECT_EQ(read, BrokerHoldingsResult::fromApiResponse(general.value(QLatin1String("data")).toObject()));
        ASSERT_EQ(symbols(read), QStringList {"NABIL"});
        const SymbolBrokerHolding &holding = read.holdings[0];
        EXPECT_EQ(c.rising ? holding.risingList(c.period) : holding.fallingList(c.period), c.entries);
        // Matters most for the second case: the first NABIL had a one_day list, and the later
        // member has to replace it whole instead of being merged with it.
        EXPECT_TRUE(holding.risingList(BrokerHoldingPeriod::oneDay).isEmpty());
    }
}

TEST(BrokerHoldingsReply, FailuresCarryTheirTextForm)
{
    // Two kinds of failure are told apart. A reply without a true success flag or without data
    // carries "Exception: " with the server's message or a fallback, while data of the wrong type
    // names the field and what was found. The text "true" does not count as success.
    struct Case {
        const char *name;
        QVariant result;
        QString error;
    };
    const Case cases[] = {
        {"refused without message", reply(R"({"success": false})"), "Exception: Failed to fetch broker holdings"},
        {"refused with message", reply(R"({"success": false, "message": "Sector not found"})"),
            "Exception: Sector not found"},
        {"success without data", reply(R"({"success": true})"), "Exception: Failed to fetch broker holdings"},
        {"success with null data", reply(R"({"success": true, "data": null, "message": "busy"})"), "Exception: busy"},
        {"success as text", reply(R"({"success": "true", "data": {}})"), "Exception: Failed to fetch broker holdings"},
        {"data a list", reply(R"({"success": true, "data": []})"), "\"data\" is not an object"},
        {"reply a list", reply("[1]"), "The reply is not an object"},
        {"no reply", QVariant(), "The reply is not an object"},
        {"entry not an object", reply(R"({"success": true, "data": {"A": {"one_week": [3]}}})"),
            "An entry of \"one_week\" is a number, not an object"},
        {"broker a number", reply(R"({"success": true, "data": {"A": {"one_day": [{"broker": 58}]}}})"),
            "\"broker\" is a number, not text"},
        {"value text", reply(R"({"success": true, "data": {"A": {"six_month_asc": [{"value": "12"}]}}})"),
            "\"value\" is text, not a number"},
        {"value a boolean", reply(R"({"success": true, "data": {"A": {"one_day": [{"broker": "1", "value": true}]}}})"),
            "\"value\" is a boolean, not a number"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(failureOf(c.result), c.error) << c.name;
    // make_exception_ptr supplies the exception without a throw, as the text function takes a
    // pointer. The code goes into the bracketed prefix.
    EXPECT_EQ(brokerHoldingsErrorText(std::make_exception_ptr(FunctionsException("unavailable", "Network error"))),
        "[firebase_functions/unavailable] Network error");
}

TEST(BrokerHoldingsReply, AnEmptyDataObjectIsASuccessWithoutHoldings)
{
    EXPECT_TRUE(parseBrokerHoldings(reply(R"({"success": true, "data": {}})")).holdings.isEmpty());
}

TEST(BrokerHoldingsReply, OneBrokersNumberIsOneTextAcrossTheWholeReply)
{
    const BrokerHoldingsResult read = BrokerHoldingsResult::fromReplyText(
        R"({"success": true, "data": {"A": {"one_day": [{"broker": "58", "value": 1}, {"broker": "7", "value": 2}]},
            "B": {"one_week": [{"broker": "58", "value": 3}], "one_day_asc": [{"broker": "7", "value": -4}]}}})");
    ASSERT_EQ(read.holdings.size(), 2);
    const SymbolBrokerHolding &a = read.holdings[0];
    const SymbolBrokerHolding &b = read.holdings[1];
    ASSERT_EQ(a.oneDay.size(), 2);
    ASSERT_EQ(b.oneWeek.size(), 1);
    ASSERT_EQ(b.oneDayAsc.size(), 1);
    EXPECT_EQ(b.oneWeek[0].broker, QStringLiteral("58"));
    EXPECT_EQ(b.oneDayAsc[0].value, -4);
    // Equal addresses mean one buffer, since copies of a QString share their data until one is
    // changed. Comparing the strings themselves would pass for separate copies too.
    EXPECT_EQ(a.oneDay[0].broker.constData(), b.oneWeek[0].broker.constData()) << "one shared text, not a copy each";
    EXPECT_EQ(a.oneDay[1].broker.constData(), b.oneDayAsc[0].broker.constData());
    // Guards the two checks above: if different texts had the same address, for instance a null
    // one, those would prove nothing.
    EXPECT_NE(a.oneDay[0].broker.constData(), a.oneDay[1].broker.constData());
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// A parser keeps buffers of some twenty times the text it last read: one
// large reply must not leave them held for the rest of the run.
TEST(BrokerHoldingsReply, ALargeReplyLeavesNoParserBuffersBehind)
{
    QByteArray symbols;
    // Builds 8,000 distinct symbols; the comma goes before every member but the first, so the text
    // stays valid JSON.
    for (int i = 0; i < 8000; ++i) {
        symbols += QByteArray(i == 0 ? "" : ",") + "\"S" + QByteArray::number(i)
            + R"(": {"one_day": [{"broker": "58", "value": 10}, {"broker": "7", "value": 3}]})";
    }
    const QByteArray text = R"({"success": true, "data": {)" + symbols + "}}";
    ASSERT_GT(text.size(), 512 << 10);
    const auto inUse = [] {
        // glibc reports blocks from the heap arenas in uordblks and those mapped directly in
        // hblkhd. Large buffers are often mapped, so a sum without the second figure could miss
        // just the memory this test is about.
        const struct mallinfo2 info = mallinfo2();
        return qint64(info.uordblks + info.hblkhd);
    };

    const qint64 before = inUse();
    // The parsed result is a temporary that is gone at the end of this statement, so the next line
    // measures what stays behind and not the holdings themselves.
    EXPECT_EQ(BrokerHoldingsResult::fromReplyText(text).holdings.size(), 8000);
    EXPECT_LT(inUse() - before, text.size());
}
#endif

TEST(BrokerHoldingRecords, EqualityHashAndWrittenForm)
{
    const QVariant json = reply(R"({"success": true, "data": {"B": {"one_day": [{"broker": "1", "value": 2}]},
        "A": {"six_month_asc": [{"broker": "7", "value": -4}]}}})");
    const BrokerHoldingsResult first = parseBrokerHoldings(json);
    const BrokerHoldingsResult second = parseBrokerHoldings(json);
    EXPECT_EQ(first, second);
    EXPECT_EQ(qHash(first), qHash(second));
    BrokerHoldingsResult changed = second;
    // Symbols are sorted, so index 0 is A although B comes first in the text. The write affects
    // this copy alone and leaves "second" as it was.
    changed.holdings[0].sixMonthAsc[0].value = -5;
    EXPECT_NE(first, changed);
    EXPECT_NE(qHash(first), qHash(changed));
    // The same entry in another period's list is another record.
    SymbolBrokerHolding moved = first.holdings[0];
    // The one-day list is empty, so the swap moves the entry to another period without changing
    // its content. A comparison that ignored the period would miss it.
    std::swap(moved.sixMonthAsc, moved.oneDayAsc);
    EXPECT_NE(moved, first.holdings[0]);

    const QJsonObject written = first.toJson();
    const QJsonObject a = written[u"holdings"].toArray()[0].toObject();
    EXPECT_EQ(a[u"symbol"].toString(), "A");
    EXPECT_EQ(a[u"sixMonthAsc"].toArray()[0].toObject(), (QJsonObject {{"broker", "7"}, {"value", -4}}));
    EXPECT_TRUE(a[u"oneDay"].toArray().isEmpty());
    // The symbol plus eight lists, two for each of the four periods; empty lists are written as
    // well.
    EXPECT_EQ(a.size(), 9);
    EXPECT_TRUE(first.toString().startsWith("BrokerHoldingsResult(holdings: [SymbolBrokerHolding(symbol: A"));
    EXPECT_TRUE(first.toString().contains("sixMonthAsc: [BrokerHoldingEntry(broker: 7, value: -4)]"));
}

TEST(BrokerHoldingCards, ShowTheFirstFiveWithTheColumnsSign)
{
    SymbolBrokerHolding holding;
    holding.symbol = "NABIL";
    holding.oneWeek = list({{"1", 1234567}, {"2", -12345}, {"3", 5}, {"4", 4}, {"5", 3}, {"6", 2}, {"7", 1}});
    holding.oneWeekAsc = list({{"9", -12345}, {"8", 12}});
    // Index 1 is the week, after the day at index 0. Seven entries are cut to the first five in
    // the order given, without sorting by size.
    const QVariantList rising = holding.shownRising()[1].toList();
    ASSERT_EQ(rising.size(), 5);
    EXPECT_EQ(rising[0].toMap(), (QVariantMap {{"broker", "1"}, {"change", "+12,34,567"}}));
    EXPECT_EQ(rising[1].toMap()[QStringLiteral("change")], "+12,345") << "the sign is the column's";
    EXPECT_EQ(rising[4].toMap()[QStringLiteral("broker")], "5");
    const QVariantList falling = holding.shownFalling()[1].toList();
    ASSERT_EQ(falling.size(), 2);
    EXPECT_EQ(falling[0].toMap()[QStringLiteral("change")], "-12,345");
    // The stored value is +12, but the falling column shows its size with a minus. The sign of the
    // data is dropped on both sides.
    EXPECT_EQ(falling[1].toMap()[QStringLiteral("change")], "-12");
    EXPECT_TRUE(holding.shownRising()[0].toList().isEmpty());
    EXPECT_EQ(holding.shownFalling().size(), 4);

    // The smallest qint64 is the edge case: its size, 9,223,372,036,854,775,808, is one more than
    // the type can hold, so a plain negation before formatting would overflow. Zero takes the
    // column's sign too, as "+0".
    const std::tuple<qint64, bool, const char *> formats[] = {{0, true, "+0"}, {999, false, "-999"},
        {1000, true, "+1,000"}, {-1000000, true, "+10,00,000"}, {123456789012, false, "-1,23,45,67,89,012"},
        {std::numeric_limits<qint64>::min(), false, "-92,23,37,20,36,85,47,75,808"}};
    for (const auto &[value, side, text] : formats)
        EXPECT_EQ(formatHoldingChange(value, side), text) << value;
}

TEST(BrokerHoldingPeriods, LabelsInTabOrder)
{
    QStringList shorts, longs;
    // The array fixes the order of the tabs, and the lists on the cards are expected in the same
    // order, so a change here moves both.
    for (BrokerHoldingPeriod period : kBrokerHoldingPeriods) {
        shorts << shortLabel(period);
        longs << longLabel(period);
    }
    EXPECT_EQ(shorts, (QStringList {"1D", "1W", "1M", "6M"}));
    EXPECT_EQ(longs, (QStringList {"Day", "Week", "Month", "6 Months"}));
}

TEST(BrokerHoldingSectors, TheTwelveSectorsWithoutTheMarketWideIndices)
{
    QStringList keys, labels;
    for (const QVariant &option : brokerHoldingSectorOptions()) {
        keys << option.toMap().value("key").toString();
        labels << option.toMap().value("label").toString();
    }
    EXPECT_EQ(keys,
        (QStringList {"finance", "trading", "investment", "hotel_tourism", "others", "hydro_power", "microfinance",
            "mutual_fund", "life_insurance", "non_life_insurance", "development_bank", "manufacturing"}));
    EXPECT_EQ(labels.at(3), "Hotel and Tourism");
    EXPECT_EQ(labels.last(), "Manufacturing And Processing");
    // Sixteen indices less the twelve sectors above leaves four that are not offered as a sector.
    // Exactly one index is primary, and it has to come first.
    EXPECT_EQ(marketIndexOptions().size(), 16);
    EXPECT_TRUE(marketIndexOptions().first().isPrimary);
    EXPECT_EQ(std::count_if(marketIndexOptions().begin(), marketIndexOptions().end(),
                  [](const MarketIndexOption &o) { return o.isPrimary; }),
        1);
}
