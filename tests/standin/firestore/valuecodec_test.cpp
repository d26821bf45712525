/*
 * Runs the value codec, the value order, field paths and precise times over small tables of JSON
 * or plain texts. Most tests pair an input with the form expected back, and each loop streams the
 * case's own text so a failure names the row. Plain JSON goes through fieldsFromPlain to become
 * typed values, while already typed values go through normalise, which returns either a canonical
 * object or nothing plus an error text. The size and order tests then work on typed values
 * directly.
 */
#include "firestorefixture.h"
#include "standin/firestore/fieldpath.h"
#include "standin/firestore/precisetime.h"
#include "standin/firestore/valueorder.h"

namespace tessaron::standin::test {
namespace {

// Lets the size and order tables hold each value as JSON text and parse it where it is used.
QJsonObject value(const char *text)
{
    return json(text);
}

TEST(ValueCodecTest, FromPlain_KeepsWholeNumbersAsIntegersAndTextsAsTexts)
{
    // The number in "big" is 2^53 + 1, which a double cannot hold: a path through double would
    // give 9007199254740992. A whole 2.0 becomes an integer, and a text that looks like a date
    // stays a text, as plain JSON has no timestamp type.
    const QJsonObject typed = ValueCodec::fieldsFromPlain(json(R"({
        "i": 42, "big": 9007199254740993, "d": 1.5, "whole": 2.0, "b": true, "n": null,
        "date": "2024-01-02T03:04:05Z", "list": [1, "x"], "map": {"inner": -7}})"));
    const QJsonObject expected = json(R"({
        "i": {"integerValue": "42"}, "big": {"integerValue": "9007199254740993"},
        "d": {"doubleValue": 1.5}, "whole": {"integerValue": "2"}, "b": {"booleanValue": true},
        "n": {"nullValue": null}, "date": {"stringValue": "2024-01-02T03:04:05Z"},
        "list": {"arrayValue": {"values": [{"integerValue": "1"}, {"stringValue": "x"}]}},
        "map": {"mapValue": {"fields": {"inner": {"integerValue": "-7"}}}}})");
    EXPECT_EQ(text(typed), text(expected));
}

TEST(ValueCodecTest, Normalise_GivesCanonicalForms)
{
    // An offset is folded into UTC: 08:49:05.5 at +05:45 is 03:04:05.5, written with three
    // decimals as .500. All nine decimals of a nanosecond time survive. An integer given as a JSON
    // number comes back as a text, also inside an array, and an empty map gains its "fields"
    // member.
    const struct {
        const char *in;
        const char *out;
    } cases[] = {
        {R"({"integerValue": 5})", R"({"integerValue": "5"})"},
        {R"({"integerValue": "-9223372036854775808"})", R"({"integerValue": "-9223372036854775808"})"},
        {R"({"doubleValue": "NaN"})", R"({"doubleValue": "NaN"})"},
        // JSON has no -0, so it comes (and is kept) as a text.
        {R"({"doubleValue": "-0"})", R"({"doubleValue": "-0"})"},
        {R"({"nullValue": "NULL_VALUE"})", R"({"nullValue": null})"},
        {R"({"timestampValue": "2024-01-02T08:49:05.5+05:45"})", R"({"timestampValue": "2024-01-02T03:04:05.500Z"})"},
        {R"({"timestampValue": "2024-01-02T03:04:05.123456789Z"})",
            R"({"timestampValue": "2024-01-02T03:04:05.123456789Z"})"},
        {R"({"bytesValue": "AAEC"})", R"({"bytesValue": "AAEC"})"},
        {R"({"referenceValue": "projects/p/databases/(default)/documents/a/b"})",
            R"({"referenceValue": "projects/p/databases/(default)/documents/a/b"})"},
        {R"({"mapValue": {}})", R"({"mapValue": {"fields": {}}})"},
        {R"({"arrayValue": {"values": [{"integerValue": 1}]}})",
            R"({"arrayValue": {"values": [{"integerValue": "1"}]}})"},
    };
    for (const auto &c : cases) {
        QString error;
        const auto normalised = ValueCodec::normalise(json(c.in), &error);
        // Stops the test here on a refusal, since the next line dereferences the optional.
        ASSERT_TRUE(normalised) << c.in << " " << error.toStdString();
        EXPECT_EQ(*normalised, json(c.out)) << c.in;
    }
}

TEST(ValueCodecTest, Normalise_RejectsMalformedValues)
{
    // Each pass wraps the text so far in one more map, so the integer ends up 25 maps deep, which
    // is past the accepted nesting.
    QString deep = QStringLiteral(R"({"integerValue": "1"})");
    for (int i = 0; i < 25; ++i)
        deep = QStringLiteral(R"({"mapValue": {"fields": {"x": %1}}})").arg(deep);
    // Needs a name of its own: the table below keeps a bare pointer into these bytes, so they must
    // live as long as the table.
    const QByteArray deepText = deep.toUtf8();
    // Each row breaks one rule. Among them are no type at all, two types at once, an integer one
    // above the largest signed 64-bit value, 30 February, a reference that ends on a collection, a
    // latitude beyond 90, an array directly inside an array and an empty field name.
    const char *cases[] = {
        R"({})",
        R"({"integerValue": "1", "stringValue": "x"})",
        R"({"textValue": "x"})",
        R"({"integerValue": "abc"})",
        R"({"integerValue": 1.5})",
        R"({"integerValue": "9223372036854775808"})",
        R"({"booleanValue": "true"})",
        R"({"timestampValue": "yesterday"})",
        R"({"timestampValue": "2024-02-30T00:00:00Z"})",
        R"({"bytesValue": "***"})",
        R"({"referenceValue": "projects/p/databases/(default)/documents/a"})",
        R"({"referenceValue": "projects/p/databases/(default)/documents/a/../b"})",
        R"({"geoPointValue": {"latitude": 91, "longitude": 0}})",
        R"({"arrayValue": {"values": [{"arrayValue": {}}]}})",
        R"({"mapValue": {"fields": {"": {"nullValue": null}}}})",
        deepText.constData(),
    };
    for (const char *c : cases) {
        QString error;
        EXPECT_FALSE(ValueCodec::normalise(json(c), &error)) << c;
        // A refusal must also say why, so an empty error text fails even when nothing was
        // returned.
        EXPECT_FALSE(error.isEmpty()) << c;
    }
}

TEST(ValueCodecTest, StoredSize_CountsAsTheDatabaseDoes)
{
    // The task of the database's own sizing example: a 44-byte name, 71 bytes of fields, 32 for the document.
    const QJsonObject task = ValueCodec::fieldsFromPlain(
        json(R"({"type": "Personal", "done": false, "priority": 1, "description": "Learn Cloud Firestore"})"));
    // The name is 6 + 5 + 6 + 11 for its segments, each with one extra byte, plus 16, which makes
    // 44. The fields are 14 for type, 6 for done, 17 for priority and 34 for description, which
    // makes 71. With 32 more the document is 147.
    EXPECT_EQ(ValueCodec::storedDocumentSize({"users", "jeff", "tasks", "my_task_id"}, task), 147);

    // Texts count their UTF-8 bytes plus one, so the three-byte Devanagari letter gives 4. Bytes
    // count decoded, without the extra one. A reference is sized like a document name: 6 for
    // users, 5 for jeff and 16 on top. Arrays and maps add up their members, and a map also counts
    // its keys: 3 for "ab" and 2 for "c".
    const struct {
        const char *value;
        qint64 size;
    } cases[] = {
        {R"({"stringValue": "ह"})", 4},
        {R"({"doubleValue": 1.5})", 8},
        {R"({"timestampValue": "2024-01-02T03:04:05Z"})", 8},
        {R"({"nullValue": null})", 1},
        {R"({"bytesValue": "AAECAw=="})", 4},
        {R"({"geoPointValue": {"latitude": 1, "longitude": 2}})", 16},
        {R"({"referenceValue": "projects/p/databases/(default)/documents/users/jeff"})", 6 + 5 + 16},
        {R"({"arrayValue": {"values": [{"booleanValue": true}, {"integerValue": "3"}]}})", 9},
        {R"({"mapValue": {"fields": {"ab": {"stringValue": "c"}}}})", 3 + 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ValueCodec::storedSize(value(c.value)), c.size) << c.value;
}

TEST(ValueOrderTest, Compare_FollowsTheDatabaseTypeOrder)
{
    // Each value sorts strictly after the one before it.
    const char *ascending[] = {
        R"({"nullValue": null})",
        R"({"booleanValue": false})",
        R"({"booleanValue": true})",
        R"({"doubleValue": "NaN"})",
        R"({"doubleValue": "-Infinity"})",
        R"({"integerValue": "-1"})",
        R"({"doubleValue": 0.5})",
        R"({"integerValue": "9007199254740992"})",
        R"({"integerValue": "9007199254740993"})",
        R"({"timestampValue": "1970-01-01T00:00:00Z"})",
        R"({"timestampValue": "2024-01-01T00:00:00.000001Z"})",
        R"({"stringValue": "Z"})",
        R"({"stringValue": "a"})",
        R"({"stringValue": "é"})",
        R"({"bytesValue": "AA=="})",
        R"({"referenceValue": "projects/p/databases/(default)/documents/a/b"})",
        R"({"referenceValue": "projects/p/databases/(default)/documents/a/b/c/d"})",
        R"({"geoPointValue": {"latitude": 1, "longitude": 2}})",
        R"({"arrayValue": {"values": [{"integerValue": "1"}]}})",
        R"({"arrayValue": {"values": [{"integerValue": "1"}, {"integerValue": "0"}]}})",
        R"({"arrayValue": {"values": [{"integerValue": "2"}]}})",
        R"({"mapValue": {"fields": {"a": {"integerValue": "1"}}}})",
        R"({"mapValue": {"fields": {"b": {"integerValue": "0"}}}})",
    };
    // Comparing neighbours in both directions also catches an order that contradicts itself. The
    // two integers around 2^53 would tie if they were compared as doubles. Arrays go element by
    // element, so [1] < [1, 0] < [2], and a map's key decides before its value: a=1 sorts before
    // b=0.
    for (size_t i = 1; i < std::size(ascending); ++i) {
        EXPECT_LT(ValueOrder::compare(value(ascending[i - 1]), value(ascending[i])), 0)
            << ascending[i - 1] << " < " << ascending[i];
        EXPECT_GT(ValueOrder::compare(value(ascending[i]), value(ascending[i - 1])), 0) << ascending[i];
    }
    // Numbers compare by value across the two number types.
    EXPECT_TRUE(ValueOrder::equals(value(R"({"integerValue": "1"})"), value(R"({"doubleValue": 1.0})")));
}

TEST(FieldPathTest, Parse_SplitsDottedAndQuotedSegments)
{
    // Backquotes let a segment hold a dot, a space or, after a backslash, a backquote. The C++
    // literal doubles that backslash, so the fourth path really reads `x\`y`.
    const struct {
        const char *text;
        QStringList segments;
    } good[] = {
        {"a", {"a"}},
        {"a.b.c", {"a", "b", "c"}},
        {"`a.b`.c", {"a.b", "c"}},
        {"`x\\`y`", {"x`y"}},
        {"`with space`", {"with space"}},
        {"holdings.NABIL_1", {"holdings", "NABIL_1"}},
    };
    for (const auto &c : good) {
        QString error;
        const auto path = FieldPath::parse(QString::fromUtf8(c.text), &error);
        ASSERT_TRUE(path) << c.text;
        EXPECT_EQ(path->segments(), c.segments) << c.text;
        // Writing the path out and parsing it again must give the same segments, so toString has
        // to put back the quotes that "a.b" needs to stay one segment.
        EXPECT_EQ(FieldPath::parse(path->toString(), &error)->segments(), c.segments) << c.text;
    }
    // Covers empty segments at the start, middle and end, an unclosed quote, text after a closing
    // quote and a quoted segment with nothing in it.
    for (const char *bad : {"", "a..b", ".a", "a.", "`a", "a.`b`c", "``"}) {
        QString error;
        EXPECT_FALSE(FieldPath::parse(QString::fromUtf8(bad), &error)) << bad;
    }
    QString error;
    // Twenty-one segments is too deep even though each one is valid.
    EXPECT_FALSE(FieldPath::parse(QStringList(21, QStringLiteral("a")).join(QLatin1Char('.')), &error));
}

TEST(FieldPathTest, SetAndRemove_ReachIntoNestedMaps)
{
    QJsonObject fields = ValueCodec::fieldsFromPlain(json(R"({"a": {"keep": 1, "b": 2}, "flat": 3})"));
    QString error;
    // There is no "c" yet, so set has to create the map on the way to "d" and leave "keep" alone.
    FieldPath::parse(QStringLiteral("a.c.d"), &error)->set(fields, ValueCodec::integer(9));
    FieldPath::parse(QStringLiteral("a.b"), &error)->remove(fields);
    // "flat" holds the number 3, not a map; setting below it replaces the number with a map.
    FieldPath::parse(QStringLiteral("flat.x"), &error)->set(fields, ValueCodec::integer(4));
    EXPECT_EQ(fields, ValueCodec::fieldsFromPlain(json(R"({"a": {"keep": 1, "c": {"d": 9}}, "flat": {"x": 4}})")));
}

TEST(PreciseTimeTest, ParseAndFormat_KeepTheInstant)
{
    // Decimals are written in groups of three, so .1 becomes .100 and .000123 keeps six, while a
    // whole second has none. A negative offset moves the time forward: midnight at -01:30 is 01:30
    // UTC.
    const struct {
        const char *in;
        const char *out;
    } cases[] = {
        {"2024-01-02T03:04:05Z", "2024-01-02T03:04:05Z"},
        {"2024-01-02T03:04:05.1Z", "2024-01-02T03:04:05.100Z"},
        {"2024-01-02T03:04:05.000123Z", "2024-01-02T03:04:05.000123Z"},
        {"2024-01-02T00:00:00-01:30", "2024-01-02T01:30:00Z"},
    };
    for (const auto &c : cases) {
        const auto time = PreciseTime::parse(QString::fromUtf8(c.in));
        ASSERT_TRUE(time) << c.in;
        EXPECT_EQ(time->toString(), QString::fromUtf8(c.out)) << c.in;
    }
    // The "T" between date and time is required, and so is a zone: a time without one names no
    // instant.
    EXPECT_FALSE(PreciseTime::parse(QStringLiteral("2024-01-02 03:04:05Z")));
    EXPECT_FALSE(PreciseTime::parse(QStringLiteral("2024-01-02T03:04:05")));
}

} // namespace
} // namespace tessaron::standin::test
