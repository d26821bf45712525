/*
 * Checks both directions of FirestoreValueCodec: QVariant values to Firestore's typed JSON and
 * back, alone and as whole documents. Each table pairs a value with its wire text, and the round
 * trip then joins encodeFields, documentName and decodeDocument. Failures are split by direction:
 * received data that cannot be read gives "internal", while a value that cannot be encoded gives
 * "invalid-argument".
 */
#include "core/firebase/documentreference.h"
#include "core/firebase/firestore/firestorevaluecodec.h"
#include "core/firebase/firestoreexception.h"
#include "core/firebase/geopoint.h"
#include "core/firebase/timestamp.h"

#include "../qtprinters.h"
#include "firestoretesting.h"

#include <QJsonDocument>
#include <QSize>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tessaron;

namespace {

using test::CodecDatabase;

// Text that does not parse gives an empty object and no error, so a typo in a wire text shows up
// only as a failed comparison.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

// QJsonObject keeps its keys sorted, so equal objects give equal text whatever order they were
// written in, and a failed comparison prints readable JSON.
QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

TEST(FirestoreValueCodec, EncodesEveryKindOfValue)
{
    const FirestoreValueCodec codec(CodecDatabase);
    struct Case {
        const char *label;
        QVariant value;
        const char *wire;
    };
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold, which is why
    // integers travel as text. NaN and infinity are text because JSON has no number for them. The
    // offset of 20700 seconds is 5:45, so 12:15 becomes 06:30 UTC. The reference has a null
    // database pointer, so encoding it may use only its path.
    const Case cases[] = {
        {"null", QVariant(), R"({"nullValue":null})"},
        {"bool", true, R"({"booleanValue":true})"},
        {"int as text", 42, R"({"integerValue":"42"})"},
        {"64-bit int keeps every digit", QVariant::fromValue(qint64(9007199254740993LL)),
            R"({"integerValue":"9007199254740993"})"},
        {"double", 2.5, R"({"doubleValue":2.5})"},
        {"NaN as text", std::numeric_limits<double>::quiet_NaN(), R"({"doubleValue":"NaN"})"},
        {"infinity as text", -std::numeric_limits<double>::infinity(), R"({"doubleValue":"-Infinity"})"},
        {"string", QStringLiteral("नेपाल"), R"({"stringValue":"नेपाल"})"},
        {"bytes as base64", QByteArray("\x00\xff", 2), R"({"bytesValue":"AP8="})"},
        {"date-time in UTC", QDateTime(QDate(2025, 3, 1), QTime(12, 15), QTimeZone(20700)),
            R"({"timestampValue":"2025-03-01T06:30:00Z"})"},
        {"timestamp with nanoseconds", QVariant::fromValue(Timestamp(1740810600, 5)),
            R"({"timestampValue":"2025-03-01T06:30:00.000000005Z"})"},
        {"geo point", QVariant::fromValue(GeoPoint {27.7, 85.3}),
            R"({"geoPointValue":{"latitude":27.7,"longitude":85.3}})"},
        {"reference", QVariant::fromValue(DocumentReference(nullptr, QStringLiteral("stocks/NABIL"))),
            R"({"referenceValue":"projects/tessaron-app/databases/(default)/documents/stocks/NABIL"})"},
        {"string list", QStringList {QStringLiteral("a")}, R"({"arrayValue":{"values":[{"stringValue":"a"}]}})"},
        {"nested map and list",
            QVariantMap {{QStringLiteral("m"), QVariantMap {{QStringLiteral("l"), QVariantList {1, QVariant()}}}}},
            R"({"mapValue":{"fields":{"m":{"mapValue":{"fields":{"l":{"arrayValue":{"values":[{"integerValue":"1"},{"nullValue":null}]}}}}}}}})"},
        {"empty list", QVariantList {}, R"({"arrayValue":{"values":[]}})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The expected text is parsed and written out again, so spacing and key order in the table
        // do not matter.
        EXPECT_EQ(compact(codec.encode(c.value)), compact(json(c.wire)));
    }
}

TEST(FirestoreValueCodec, DecodesTheServersFormsIntoStoredTypes)
{
    const FirestoreValueCodec codec(CodecDatabase);
    struct Case {
        const char *label;
        const char *wire;
        QVariant expected;
    };
    // Fractions are filled up on the right to nine digits: .25 becomes 250000000 ns and .123456
    // becomes 123456000 ns. Both spellings of null decode to a nullptr variant, not to the invalid
    // QVariant that encoding also accepts as null. The bytes are given with a length because the
    // first one is zero and would end a C string.
    const Case cases[] = {
        {"int text", R"({"integerValue":"-9223372036854775808"})",
            QVariant::fromValue(std::numeric_limits<qint64>::min())},
        {"int as a JSON number", R"({"integerValue":7})", QVariant::fromValue(qint64(7))},
        {"double", R"({"doubleValue":0.1})", 0.1},
        {"double written as an integer", R"({"doubleValue":3})", 3.0},
        {"null", R"({"nullValue":null})", QVariant::fromValue(nullptr)},
        {"null by name", R"({"nullValue":"NULL_VALUE"})", QVariant::fromValue(nullptr)},
        {"timestamp with offset", R"({"timestampValue":"2025-03-01T12:15:00.25+05:45"})",
            QVariant::fromValue(Timestamp(1740810600, 250000000))},
        {"timestamp with micros", R"({"timestampValue":"2025-03-01T06:30:00.123456Z"})",
            QVariant::fromValue(Timestamp(1740810600, 123456000))},
        {"empty map", R"({"mapValue":{}})", QVariantMap {}},
        {"empty array", R"({"arrayValue":{}})", QVariantList {}},
        {"bytes", R"({"bytesValue":"AP8="})", QByteArray("\x00\xff", 2)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const QVariant decoded = codec.decode(json(c.wire));
        // Without this check a double decoded as the integer 3 would still compare equal to 3.0 on
        // the next line.
        EXPECT_EQ(decoded.metaType(), c.expected.metaType());
        EXPECT_EQ(decoded, c.expected);
    }
    const QVariant reference
        = codec.decode(json(R"({"referenceValue":"projects/tessaron-app/databases/(default)/documents/users/u1"})"));
    EXPECT_EQ(reference.value<DocumentReference>().path(), QStringLiteral("users/u1"));
    // NaN is not equal to itself, so it cannot be a row of the table above.
    EXPECT_TRUE(std::isnan(codec.decode(json(R"({"doubleValue":"NaN"})")).toDouble()));
}

TEST(FirestoreValueCodec, RoundTripsDocumentsUnchanged)
{
    const FirestoreValueCodec codec(CodecDatabase);
    // Holds only types that decoding itself produces, such as qint64, Timestamp and a nullptr
    // variant. An invalid QVariant, for one, would come back as nullptr and not unchanged.
    const QVariantMap fields {
        {QStringLiteral("units"), QVariant::fromValue(qint64(150))},
        {QStringLiteral("price"), 512.5},
        {QStringLiteral("date"), QVariant::fromValue(Timestamp(1740810600, 999999999))},
        {QStringLiteral("tags"), QVariantList {QStringLiteral("bank"), QVariant::fromValue(qint64(3))}},
        {QStringLiteral("fees"),
            QVariantMap {{QStringLiteral("dp"), 25.0}, {QStringLiteral("none"), QVariant::fromValue(nullptr)}}},
    };
    // Laid out as the server sends it: documentName puts the database prefix before the path, and
    // decodeDocument has to take it off again.
    const QJsonObject document {
        {QStringLiteral("name"), codec.documentName(QStringLiteral("users/u1/transactions/t1"))},
        {QStringLiteral("fields"), codec.encodeFields(fields)},
        {QStringLiteral("updateTime"), QStringLiteral("2025-03-01T06:30:00.5Z")}};
    const auto decoded = codec.decodeDocument(document);
    EXPECT_EQ(decoded.path, QStringLiteral("users/u1/transactions/t1"));
    EXPECT_EQ(decoded.fields, fields);
    EXPECT_EQ(decoded.updateTime, QStringLiteral("2025-03-01T06:30:00.5Z"));
}

TEST(FirestoreValueCodec, MalformedValuesFailInternalWithTheReason)
{
    const FirestoreValueCodec codec(CodecDatabase);
    struct Case {
        const char *wire;
        const char *reason;
    };
    // The second timestamp has a space for the "T" and no offset, and 1.5 is a JSON number but not
    // a whole one. For two kinds in one value the message gives their count, and for an unknown
    // kind it gives the key.
    const Case cases[] = {
        {R"({"integerValue":"12x"})", "integerValue"},
        {R"({"integerValue":1.5})", "integerValue"},
        {R"({"doubleValue":"fast"})", "doubleValue"},
        {R"({"timestampValue":"2025-13-01T00:00:00Z"})", "timestampValue"},
        {R"({"timestampValue":"2025-03-01 06:30:00"})", "timestampValue"},
        {R"({"bytesValue":"***"})", "bytesValue"},
        {R"({"referenceValue":"projects/other/databases/(default)/documents/a/b"})", "referenceValue"},
        {R"({"stringValue":5})", "stringValue"},
        {R"({"colourValue":"red"})", "colourValue"},
        {R"({"stringValue":"a","booleanValue":true})", "2 kinds"},
        {R"({"arrayValue":{"values":{}}})", "not a list"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.wire);
        try {
            codec.decode(json(c.wire));
            ADD_FAILURE() << "decoded";
        } catch (const FirestoreException &error) {
            EXPECT_EQ(error.code(), QStringLiteral("internal"));
            EXPECT_TRUE(error.message().contains(QLatin1String(c.reason))) << error.message().toStdString();
        }
    }
    // The name is the only member, so the foreign project in it is what must cause the refusal.
    EXPECT_THROW(codec.decodeDocument(json(R"({"name":"projects/other/databases/(default)/documents/a/b"})")),
        FirestoreException);
}

TEST(FirestoreValueCodec, RefusesValuesTheDatabaseCannotHold)
{
    const FirestoreValueCodec codec(CodecDatabase);
    // QSize has no Firestore form, 2^63 is one more than the largest signed 64-bit integer, and a
    // default QDateTime is invalid and stands for no moment in time.
    for (const QVariant &value :
        {QVariant(QSize(1, 2)), QVariant::fromValue(quint64(1) << 63), QVariant(QDateTime())}) {
        try {
            codec.encode(value);
            // Prints the type name, as the loop has no label to show which value was accepted.
            ADD_FAILURE() << value.typeName();
        } catch (const FirestoreException &error) {
            EXPECT_EQ(error.code(), QStringLiteral("invalid-argument"));
        }
    }
}
