/*
 * Pins how the readers turn one JSON value, or its QVariant counterpart, into text, numbers,
 * objects, dates and lists, and what they give when the value does not fit. Most tests walk a
 * table: json() parses a literal, the reader under test converts it, and the result is compared
 * with the expected entry, printing the input on failure. A refused number or date is an empty
 * optional; the other readers answer with an empty string, object or list. The tests share no
 * changing state, so their order does not matter.
 */
#include "market/utils/jsonreaders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

using namespace tessaron;

namespace {

// Values as the server sends them, so integers and reals keep their own kinds.
QJsonValue json(const char *text)
{
    // QJsonDocument takes an object or array at the top level, so a bare 12 is parsed as [12] and
    // the one element taken out.
    const QJsonArray wrapper = QJsonDocument::fromJson(QByteArray("[") + text + "]").array();
    // Malformed text parses to an empty array, so a bad table entry shows here. The check does not
    // stop the test: at(0) then gives an undefined value.
    EXPECT_EQ(wrapper.size(), 1) << text;
    return wrapper.at(0);
}

const QJsonValue none = QJsonValue(QJsonValue::Null);
// What Qt returns for an absent key. No JSON text stands for it, so json() cannot supply it.
const QJsonValue missing = QJsonValue(QJsonValue::Undefined);

struct TextCase {
    const char *input;
    // QString compares a null string equal to an empty one, so these rows do not tell the two
    // apart.
    QString expected;
};

} // namespace

TEST(JsonReaders, AsString_EveryKind_GivesTrimmedTextForm)
{
    // Containers come out as compact JSON without spaces, and an exponent has at least two digits:
    // 1.5e-7 gives 1.5e-07.
    const TextCase cases[] = {
        {"null", QString()},
        {"\"  NABIL \"", "NABIL"},
        {"12", "12"},
        {"-7", "-7"},
        // JSON keeps no difference between 12 and 12.0.
        {"12.0", "12"},
        {"12.5", "12.5"},
        {"0.382", "0.382"},
        {"1.5e-7", "1.5e-07"},
        {"true", "true"},
        {"false", "false"},
        {"\"\"", ""},
        {"[1,\"a\"]", "[1,\"a\"]"},
        {"{\"k\":1}", "{\"k\":1}"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(asString(json(c.input)), c.expected) << c.input;
    EXPECT_EQ(asString(missing), QString());
    EXPECT_EQ(asString(QJsonValue(-0.25)), "-0.25");
    EXPECT_EQ(asString(QJsonValue(qint64(12))), "12");
}

TEST(JsonReaders, AsInt_AcceptedAndRejectedForms)
{
    // A JSON number is cut towards zero, so -12.9 gives -12, but a string must itself be whole:
    // "12.5" is refused. 9007199254740993 is 2^53 + 1, which a double cannot hold, so that row
    // fails if text is read by way of a double.
    const struct {
        const char *input;
        std::optional<qint64> expected;
    } cases[] = {
        {"12", 12},
        {"12.9", 12},
        {"-12.9", -12},
        {"\"42\"", 42},
        {"\"  42 \"", 42},
        {"\"+42\"", 42},
        {"\"-42\"", -42},
        {"\"9007199254740993\"", 9007199254740993LL},
        {"\"42.0\"", std::nullopt},
        {"\"12.5\"", std::nullopt},
        {"\"abc\"", std::nullopt},
        {"\"\"", std::nullopt},
        {"null", std::nullopt},
        {"true", std::nullopt},
        {"[1]", std::nullopt},
        {"{\"a\":1}", std::nullopt},
        // Beyond 64 bits there is no whole number to give.
        {"1e300", std::nullopt},
        {"\"99999999999999999999\"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(asInt(json(c.input)), c.expected) << c.input;
    EXPECT_EQ(asInt(missing), std::nullopt);
}

TEST(JsonReaders, AsDouble_AcceptedAndRejectedForms)
{
    // Only finite decimal values count: "1e999" gives nothing rather than infinity, and "nan",
    // hexadecimal and a decimal comma are refused.
    const struct {
        const char *input;
        std::optional<double> expected;
    } cases[] = {
        {"3", 3.0},
        {"3.25", 3.25},
        {"\"3.5\"", 3.5},
        {"\" -3.5 \"", -3.5},
        {"\"1e3\"", 1000.0},
        {"\"2.5E-1\"", 0.25},
        {"\".5\"", 0.5},
        {"\"7\"", 7.0},
        {"\"\"", std::nullopt},
        {"\"abc\"", std::nullopt},
        {"\"1,5\"", std::nullopt},
        {"\"nan\"", std::nullopt},
        {"\"inf\"", std::nullopt},
        {"\"1e999\"", std::nullopt},
        {"\"0x10\"", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
        {"{\"a\":1}", std::nullopt},
        {"[1]", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(asDouble(json(c.input)), c.expected) << c.input;
    EXPECT_EQ(asDouble(missing), std::nullopt);
}

TEST(JsonReaders, AsMap_ObjectIsCopiedAndEverythingElseIsEmpty)
{
    QJsonObject source {{"a", 1}, {"b", QJsonArray {1, 2}}};
    QJsonObject copy = asMap(QJsonValue(source));
    EXPECT_EQ(copy, source);
    // Qt containers share their data until one is written to; these edits must detach the copy and
    // leave the source with both keys.
    copy.insert("c", 3);
    copy.remove("a");
    EXPECT_EQ(source.size(), 2);
    EXPECT_TRUE(source.contains("a"));

    for (const char *input : {"[1,2]", "\"text\"", "null", "3", "true"})
        EXPECT_TRUE(asMap(json(input)).isEmpty()) << input;
    EXPECT_TRUE(asMap(missing).isEmpty());
}

TEST(JsonReaders, AsDate_ZoneLessTextIsNepalWallTimeAndZonedTextIsUtc)
{
    // 20700 seconds is 5 h 45 min, Nepal's offset, so this instant is 18:15 UTC on 4 March.
    const QDateTime nepalMidnight(QDate(2025, 3, 5), QTime(0, 0), Qt::OffsetFromUTC, 20700);
    // The three zoned rows name one instant: 10:00 at +05:45 and 00:15 at -04:00 are both 04:15
    // UTC. The same 04:15 without a zone is Nepal time, 22:30 UTC the day before.
    const struct {
        const char *input;
        std::optional<QDateTime> expected;
    } cases[] = {
        {"\"2025-03-05\"", nepalMidnight},
        {"\"2025-03-05T04:15\"", nepalMidnight.addSecs(4 * 3600 + 15 * 60)},
        {"\"2025-03-05 04:15:30.25\"", nepalMidnight.addMSecs((4 * 3600 + 15 * 60 + 30) * 1000LL + 250)},
        {"\"2025-03-05T04:15:00Z\"", QDateTime(QDate(2025, 3, 5), QTime(4, 15), Qt::UTC)},
        {"\"2025-03-05T10:00:00+05:45\"", QDateTime(QDate(2025, 3, 5), QTime(4, 15), Qt::UTC)},
        {"\"2025-03-05T00:15:00-0400\"", QDateTime(QDate(2025, 3, 5), QTime(4, 15), Qt::UTC)},
        {"\"\"", std::nullopt},
        {"null", std::nullopt},
        {"\"05/03/2025\"", std::nullopt},
        {"\"2025-02-30\"", std::nullopt},
        {"\"2025-03-05T25:00\"", std::nullopt},
        {"\"2025-03-05Z\"", std::nullopt},
        {"20250305", std::nullopt},
    };
    for (const auto &c : cases) {
        const auto result = asDate(json(c.input));
        // Must stop the test on a mismatch, because the comparison below dereferences both
        // optionals.
        ASSERT_EQ(result.has_value(), c.expected.has_value()) << c.input;
        if (result) {
            EXPECT_EQ(result->toMSecsSinceEpoch(), c.expected->toMSecsSinceEpoch()) << c.input;
        }
    }
    // Zone-less dates keep their own calendar day whatever the device zone.
    EXPECT_EQ(asApiDate(*asDate(json("\"2025-03-05\""))), "2025-03-05");
    EXPECT_EQ(asDate(json("\"2025-03-05T04:15:00Z\""))->timeSpec(), Qt::UTC);
}

TEST(JsonReaders, AsApiDate_UsesTheDateTimesOwnFields)
{
    // No zone conversion takes place: moving midnight UTC on 9 January to any zone west of it
    // would give 2025-01-08. Years are padded to four digits, and an invalid date-time gives an
    // empty string.
    EXPECT_EQ(asApiDate(QDateTime(QDate(2025, 1, 9), QTime(23, 59), Qt::OffsetFromUTC, 20700)), "2025-01-09");
    EXPECT_EQ(asApiDate(QDateTime(QDate(2025, 1, 9), QTime(0, 0), Qt::UTC)), "2025-01-09");
    EXPECT_EQ(asApiDate(QDateTime(QDate(2025, 12, 31), QTime(23, 0), Qt::LocalTime)), "2025-12-31");
    EXPECT_EQ(asApiDate(QDateTime(QDate(32, 5, 5), QTime(4, 15), Qt::UTC)), "0032-05-05");
    EXPECT_EQ(asApiDate(QDateTime()), QString());
}

TEST(JsonReaders, AsStringList_DropsEmptyElements)
{
    // Elements are trimmed before the emptiness check, so "   " is dropped like "" and null. A
    // lone scalar is not wrapped into a list.
    EXPECT_EQ(asStringList(json("[\"a\", \"\", \"  b \", null, 3, \"   \", 1.5, true]")),
        QStringList({"a", "b", "3", "1.5", "true"}));
    for (const char *input : {"\"a\"", "null", "{\"a\":1}", "3"})
        EXPECT_TRUE(asStringList(json(input)).isEmpty()) << input;
    EXPECT_TRUE(asStringList(missing).isEmpty());
}

TEST(JsonReaders, AsDoubleList_DropsUnreadableElements)
{
    // Dropped elements leave no placeholder, so positions shift: -0.5 moves from index 5 to index
    // 2.
    EXPECT_EQ(asDoubleList(json("[1, \"2.5\", \"x\", null, {\"a\":1}, -0.5]")), QList<double>({1.0, 2.5, -0.5}));
    for (const char *input : {"null", "\"1,2\"", "{\"a\":1}", "3"})
        EXPECT_TRUE(asDoubleList(json(input)).isEmpty()) << input;
}

TEST(JsonReaders, FormatNumber_WholeValuesLoseTheirFraction)
{
    const struct {
        double input;
        const char *expected;
    } cases[] = {
        {1.0, "1"},
        {-2.0, "-2"},
        {0.5, "0.5"},
        {0.382, "0.382"},
        {1.618, "1.618"},
        {-0.0, "0"},
        {1e15, "1000000000000000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatNumber(c.input), c.expected) << c.input;
}

TEST(JsonReaders, VariantForms_ReadLikeTheirJsonEquivalents)
{
    EXPECT_EQ(asString(QVariant()), QString());
    EXPECT_EQ(asString(QVariant(QStringLiteral(" NABIL "))), "NABIL");
    EXPECT_EQ(asString(QVariant(12)), "12");
    // A variant keeps its type, so a whole double reads "12.0" here, whereas JSON 12.0 reads "12".
    EXPECT_EQ(asString(QVariant(12.0)), "12.0");
    EXPECT_EQ(asString(QVariant(true)), "true");
    EXPECT_EQ(asInt(QVariant(-12.9)), -12);
    EXPECT_EQ(asInt(QVariant(QStringLiteral("42"))), 42);
    EXPECT_EQ(asInt(QVariant(true)), std::nullopt);
    EXPECT_EQ(asDouble(QVariant(3)), 3.0);
    // JSON text has no NaN but a variant can hold one, so the reader has to refuse it itself.
    EXPECT_EQ(asDouble(QVariant(std::nan(""))), std::nullopt);
    EXPECT_EQ(asDouble(QVariant(QJsonValue(2.5))), 2.5);

    QVariantMap source {{"a", 1}};
    QVariantMap copy = asMap(QVariant(source));
    copy.insert("b", 2);
    EXPECT_EQ(source.size(), 1);
    EXPECT_TRUE(asMap(QVariant(QVariantList {1})).isEmpty());
    EXPECT_EQ(asMap(QVariant(QJsonObject {{"x", 1}})).value("x").toInt(), 1);

    EXPECT_EQ(asStringList(QVariant(QVariantList {"a", "", " b ", QVariant(), 3})), QStringList({"a", "b", "3"}));
    EXPECT_TRUE(asStringList(QVariant(QStringLiteral("a"))).isEmpty());
    EXPECT_EQ(asDoubleList(QVariant(QVariantList {1, "2.5", "x", QVariant()})), QList<double>({1.0, 2.5}));
    EXPECT_EQ(asApiDate(*asDate(QVariant(QStringLiteral("2025-01-09")))), "2025-01-09");
}

TEST(JsonReaders, Readers_CanBePassedAsFunctionValues)
{
    // The readers are overloaded for QJsonValue and QVariant, so a bare &asString would be
    // ambiguous; the cast picks one.
    const std::function<QString(const QJsonValue &)> text = static_cast<QString (*)(const QJsonValue &)>(&asString);
    const std::function<std::optional<double>(const QJsonValue &)> number
        = static_cast<std::optional<double> (*)(const QJsonValue &)>(&asDouble);
    EXPECT_EQ(text(json("\" x \"")), "x");
    EXPECT_EQ(number(json("\"4\"")), 4.0);
    const QJsonObject row {{"symbol", " NABIL "}};
    EXPECT_EQ(asString(row["symbol"]), "NABIL");
    EXPECT_EQ(asString(row.value("absent")), QString());
}
