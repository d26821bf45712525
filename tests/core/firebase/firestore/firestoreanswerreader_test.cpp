/*
 * Feeds raw JSON bytes to FirestoreAnswerReader and checks the values, documents and errors that
 * come back. Single values go through readFields and are also decoded by FirestoreValueCodec from
 * a parsed JSON tree, which holds the two decoders to the same results. Whole query answers go
 * through readQueryAnswer, and broken input to either entry point must fail with one error code
 * and a message that locates the problem.
 */
#include "core/firebase/documentreference.h"
#include "core/firebase/firestore/firestoreanswerreader.h"
#include "core/firebase/firestoreexception.h"
#include "core/firebase/geopoint.h"
#include "core/firebase/timestamp.h"

#include "../qtprinters.h"
#include "firestoretesting.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <limits>

using namespace tessaron;

namespace {

using test::CodecDatabase;

// readFields expects an object of named fields, so the value is wrapped as the single field "f"
// and taken out again. If the field were lost, the result would be an invalid QVariant.
QVariant readOne(const FirestoreValueCodec &codec, const QByteArray &wire)
{
    return FirestoreAnswerReader::readFields(codec, "{\"f\":" + wire + "}").value(QStringLiteral("f"));
}

} // namespace

TEST(FirestoreAnswerReader, DecodesEveryFormAsTheTreeDecoderDoes)
{
    const FirestoreValueCodec codec(CodecDatabase);
    struct Case {
        const char *wire;
        QVariant expected;
    };
    // The key decides the type, not the JSON form: 42 without quotes is still a 64-bit integer and
    // 3 under doubleValue is a double. The timestamp's 12:15 at +05:45 is 06:30 UTC, second
    // 1740810600, with all nine fraction digits kept.
    const Case cases[] = {
        {R"({"stringValue":"line\nbreak \"quoted\" caf\u00e9 \ud83d\ude00 नेपाल"})",
            QStringLiteral("line\nbreak \"quoted\" café 😀 नेपाल")},
        {R"({"integerValue":"-9223372036854775808"})", QVariant::fromValue(std::numeric_limits<qint64>::min())},
        {R"({"integerValue":42})", QVariant::fromValue(qint64(42))},
        {R"({"doubleValue":-1.5e-3})", -1.5e-3},
        {R"({"doubleValue":3})", 3.0},
        {R"({"doubleValue":"-Infinity"})", -std::numeric_limits<double>::infinity()},
        {R"({"booleanValue":false})", false},
        {R"({"nullValue":null})", QVariant::fromValue(nullptr)},
        {R"({"timestampValue":"2025-03-01T12:15:00.123456789+05:45"})",
            QVariant::fromValue(Timestamp(1740810600, 123456789))},
        {R"({"bytesValue":"AP8="})", QByteArray("\x00\xff", 2)},
        {R"({"geoPointValue":{"latitude":27.7,"longitude":85.3}})", QVariant::fromValue(GeoPoint {27.7, 85.3})},
        {R"({"mapValue":{}})", QVariantMap {}},
        {R"({"arrayValue":{"values":[{"integerValue":"1"},{"mapValue":{"fields":{"k":{"stringValue":"v"}}}}]}})",
            QVariantList {QVariant::fromValue(qint64(1)), QVariantMap {{QStringLiteral("k"), QStringLiteral("v")}}}},
        {R"( { "arrayValue" : { } } )", QVariantList {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.wire);
        const QVariant fast = readOne(codec, c.wire);
        // Qt 6 compares numeric QVariants by value, so a qint64 3 would equal the double 3.0. Only
        // the type check tells them apart.
        EXPECT_EQ(fast.metaType(), c.expected.metaType());
        EXPECT_EQ(fast, c.expected);
        EXPECT_EQ(codec.decode(QJsonDocument::fromJson(c.wire).object()), fast);
    }
    const QVariant reference
        = readOne(codec, R"({"referenceValue":"projects/tessaron-app/databases/(default)/documents/stocks/NABIL"})");
    EXPECT_EQ(reference.value<DocumentReference>().path(), QStringLiteral("stocks/NABIL"));
}

TEST(FirestoreAnswerReader, QueryAnswer_KeepsDocumentsInOrderAndSkipsOtherEntries)
{
    const FirestoreValueCodec codec(CodecDatabase);
    // The first entry has no document and must be skipped, the second carries keys the reader does
    // not return, and the third has no fields at all.
    const QByteArray answer = R"([
        {"readTime":"2025-03-01T06:30:00Z","skippedResults":3,"transaction":"abc"},
        {"document":{"name":"projects/tessaron-app/databases/(default)/documents/stocks/B","createTime":"x",
            "updateTime":"2025-03-01T06:30:00.5Z","fields":{"ltp":{"doubleValue":512.5}}},"readTime":"2025-03-01T06:30:00Z"},
        {"document":{"name":"projects/tessaron-app/databases/(default)/documents/stocks/A"}}
    ])";
    const auto documents = FirestoreAnswerReader::readQueryAnswer(codec, answer);
    ASSERT_EQ(documents.size(), 2);
    // "B" stays ahead of "A": documents keep the order of the answer, which for a sorted query is
    // the result itself.
    EXPECT_EQ(documents.at(0).path, QStringLiteral("stocks/B"));
    // The time is handed on as the server's own text, with its short fraction ".5" not padded or
    // reparsed.
    EXPECT_EQ(documents.at(0).updateTime, QStringLiteral("2025-03-01T06:30:00.5Z"));
    EXPECT_EQ(documents.at(0).fields.value(QStringLiteral("ltp")), QVariant(512.5));
    EXPECT_EQ(documents.at(1).path, QStringLiteral("stocks/A"));
    EXPECT_TRUE(documents.at(1).fields.isEmpty());
    EXPECT_TRUE(FirestoreAnswerReader::readQueryAnswer(codec, " [ ] ").isEmpty());
}

TEST(FirestoreAnswerReader, MalformedInput_FailsInternalNamingTheFault)
{
    const FirestoreValueCodec codec(CodecDatabase);
    // Each of the 40 rounds opens three objects, and each "}}}" below closes three. The text is
    // therefore valid JSON, and depth is the only thing wrong with it.
    QByteArray deep = R"({"f":)";
    for (int i = 0; i < 40; ++i)
        deep += R"({"mapValue":{"fields":{"f":)";
    deep += R"({"nullValue":null})";
    for (int i = 0; i < 40; ++i)
        deep += "}}}";
    deep += "}";
    struct Case {
        QByteArray json;
        // Chooses the entry point: true for a whole query answer, false for an object of fields.
        bool answer;
        const char *reason;
    };
    // Several cases look right at first sight: 12345678901234567890 is all digits but above the
    // 64-bit maximum 9223372036854775807, and February 30 fits the format but is no date. The tab
    // case is an ordinary literal because a raw one would hold a backslash and a "t" instead of
    // the control character.
    const Case cases[] = {
        {R"([{"document":{"name":"projects/tessaron-app/databases/(default)/documents/a/b","fields":{"x":{"stringValue":"abc)",
            true, "unterminated"},
        {R"([] trailing)", true, "after the answer"},
        {R"({"document":{}})", true, "expected '['"},
        {R"([{"document":{"name":"projects/other/databases/(default)/documents/a/b"}}])", true, "not of this database"},
        {R"({"x":{"stringValue":"a\qb"}})", false, "bad escape"},
        {R"({"x":{"stringValue":"\ud83d"}})", false, "surrogate"},
        {"{\"x\":{\"stringValue\":\"a\tb\"}}", false, "control character"},
        {R"({"x":{"integerValue":"12345678901234567890"}})", false, "integerValue"},
        {R"({"x":{"integerValue":""}})", false, "integerValue"},
        {R"({"x":{"doubleValue":"fast"}})", false, "doubleValue"},
        {R"({"x":{"booleanValue":"yes"}})", false, "unexpected text"},
        {R"({"x":{}})", false, "no kind"},
        {R"({"x":{"stringValue":"a","integerValue":"1"}})", false, "more than one kind"},
        {R"({"x":{"colourValue":"red"}})", false, "unknown value kind"},
        {R"({"x":{"timestampValue":"2025-02-30T00:00:00Z"}})", false, "timestampValue"},
        {deep, false, "nesting too deep"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json.toStdString());
        try {
            if (c.answer)
                FirestoreAnswerReader::readQueryAnswer(codec, c.json);
            else
                FirestoreAnswerReader::readFields(codec, c.json);
            ADD_FAILURE() << "accepted";
        } catch (const FirestoreException &error) {
            EXPECT_EQ(error.code(), QStringLiteral("internal"));
            EXPECT_TRUE(error.message().contains(QLatin1String(c.reason))) << error.message().toStdString();
            // The message must also give the byte position, since an answer can be one long line.
            EXPECT_TRUE(error.message().contains(QLatin1String("at byte"))) << error.message().toStdString();
        }
    }
}
