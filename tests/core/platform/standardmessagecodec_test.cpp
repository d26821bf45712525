/*
 * Checks a binary codec for QVariant values from both sides. Values must come back from a round
 * trip with the same type, and chosen values must give exact bytes, which catches a mistake that
 * encoder and decoder share. Values without a wire form, and input that is cut short, malformed or
 * nested too deeply, must give an empty result. A null value is a success that holds an invalid
 * QVariant, so the tests look at has_value() before the value.
 */
#include "core/platform/standardmessagecodec.h"

#include "codectesting.h"

#include <QDateTime>
#include <QUrl>

#include <gtest/gtest.h>

#include <limits>

using namespace tessaron;

namespace {

using test::hex;

struct RoundTrip {
    const char *name;
    QVariant value;
};

std::vector<RoundTrip> roundTrips()
{
    // The "null" entry must come back as a key with an invalid value, not vanish from the map.
    QVariantMap nested {{QStringLiteral("list"), QVariantList {1, QStringLiteral("two"), 3.5}},
        {QStringLiteral("empty"), QVariantMap {}}, {QStringLiteral("null"), QVariant()}};
    // The QVariant's type picks the encoding, not the size of the number: 7 held as qint64 must
    // not come back as a 32-bit int. Likewise a QList<qint32> stays apart from a QVariantList, and
    // a map with a non-string key comes back as a StandardMap. The byte array is given its length
    // because it starts with a zero byte.
    return {
        {"null", QVariant()},
        {"true", true},
        {"false", false},
        {"int32 min", std::numeric_limits<qint32>::min()},
        {"int32 max", std::numeric_limits<qint32>::max()},
        {"int64", QVariant::fromValue(qint64(-0x0102030405060708LL))},
        {"int64 that fits int32", QVariant::fromValue(qint64(7))},
        {"float64", -1234.5678},
        {"float64 infinity", std::numeric_limits<double>::infinity()},
        {"empty string", QString()},
        {"unicode string", QStringLiteral("नेप्से \u20b9 \U0001F4C8")},
        {"string with 16-bit size", QString(300, QLatin1Char('a'))},
        {"string with 32-bit size", QString(70000, QLatin1Char('z'))},
        {"bytes", QByteArray("\x00\x01\xff", 3)},
        {"int32 list", QVariant::fromValue(QList<qint32> {1, -2, std::numeric_limits<qint32>::max()})},
        {"int64 list", QVariant::fromValue(QList<qint64> {std::numeric_limits<qint64>::min(), 0})},
        {"float64 list", QVariant::fromValue(QList<double> {0.5, -2.25})},
        {"float32 list", QVariant::fromValue(QList<float> {1.5f})},
        {"empty list", QVariantList {}},
        {"list of mixed values", QVariantList {QVariant(), true, 1, QStringLiteral("x"), QVariantList {2.0}}},
        {"nested map", nested},
        {"map with non-string keys",
            QVariant::fromValue(StandardMap {{1, QStringLiteral("one")}, {QStringLiteral("k"), false}})},
    };
}

} // namespace

TEST(StandardMessageCodecTest, EncodeThenDecode_GivesTheSameValueAndType)
{
    for (const auto &[name, value] : roundTrips()) {
        SCOPED_TRACE(name);
        const auto encoded = StandardMessageCodec::encodeMessage(value);
        ASSERT_TRUE(encoded.has_value());
        const auto decoded = StandardMessageCodec::decodeMessage(*encoded);
        ASSERT_TRUE(decoded.has_value());
        // QVariant compares numbers across types, so an int 7 equals a qint64 7. The type
        // therefore needs a check of its own.
        EXPECT_EQ(decoded->metaType(), value.metaType());
        EXPECT_EQ(*decoded, value);
    }
}

TEST(StandardMessageCodecTest, Encode_WritesTheKnownByteLayout)
{
    const struct {
        const char *name;
        QVariant value;
        QByteArray bytes;
    } cases[] = {
        {"null", QVariant(), hex("00")},
        {"nullptr", QVariant::fromValue(nullptr), hex("00")},
        {"true", true, hex("01")},
        {"false", false, hex("02")},
        {"int32 little-endian", 0x01020304, hex("03 04030201")},
        {"negative int32", -1, hex("03 ffffffff")},
        {"int64 little-endian", QVariant::fromValue(qint64(0x0102030405060708LL)), hex("04 0807060504030201")},
        {"unsigned beyond int32 widens", QVariant::fromValue(3000000000u), hex("04 005ed0b200000000")},
        {"float64 aligned to 8", 1.0, hex("06 00000000000000 000000000000f03f")},
        {"utf-8 string", QStringLiteral("h\u00e9"), hex("07 03 68c3a9")},
        {"bytes", QByteArray("\x01\x02\x03"), hex("08 03 010203")},
        {"int32 list aligned to 4", QVariant::fromValue(QList<qint32> {1, -1}), hex("09 02 0000 01000000 ffffffff")},
        {"float64 list aligned to 8", QVariant::fromValue(QList<double> {1.5}),
            hex("0b 01 000000000000 000000000000f83f")},
        {"list", QVariantList {QStringLiteral("a"), 1}, hex("0c 02 07 01 61 03 01000000")},
        {"float64 inside a list aligns to the buffer", QVariantList {2.0}, hex("0c 01 06 0000000000 0000000000000040")},
        {"map", QVariantMap {{QStringLiteral("k"), QVariant()}}, hex("0d 01 07 01 6b 00")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A failed encoding becomes the text "<failed>" and shows up as a mismatch, so the
        // remaining cases still run. The spaced hex makes the differing byte easy to find.
        EXPECT_EQ(StandardMessageCodec::encodeMessage(c.value).value_or("<failed>").toHex(' '), c.bytes.toHex(' '));
    }
}

TEST(StandardMessageCodecTest, Encode_Sizes_UseOneTwoOrFourBytes)
{
    // Sizes up to 253 fit in one byte. From 254 on, fe announces two little-endian bytes, and from
    // 65536 on, ff announces four: 65536 is 0x10000, written 00 00 01 00.
    const struct {
        qsizetype length;
        QByteArray prefix;
    } cases[] = {
        {253, hex("07 fd")},
        {254, hex("07 fe fe00")},
        {65535, hex("07 fe ffff")},
        {65536, hex("07 ff 00000100")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.length);
        const auto encoded = StandardMessageCodec::encodeMessage(QString(c.length, QLatin1Char('a')));
        ASSERT_TRUE(encoded.has_value());
        EXPECT_EQ(encoded->left(c.prefix.size()).toHex(' '), c.prefix.toHex(' '));
        // The text is ASCII, so a character is one byte: length 253 gives 2 + 253 = 255 bytes.
        EXPECT_EQ(encoded->size(), c.prefix.size() + c.length);
    }
}

TEST(StandardMessageCodecTest, Encode_ValuesTheFormatCannotCarry_Fail)
{
    // The widest integer form is signed 64-bit, which the largest quint64 does not fit. In the
    // last case a single bad element fails the whole list instead of being left out.
    const QVariant cases[] = {
        QDateTime::currentDateTimeUtc(),
        QUrl(QStringLiteral("https://example.com")),
        QVariant::fromValue(std::numeric_limits<quint64>::max()),
        QVariantList {1, QUrl()},
    };
    for (const auto &value : cases) {
        SCOPED_TRACE(value.typeName());
        EXPECT_FALSE(StandardMessageCodec::encodeMessage(value).has_value());
    }
}

TEST(StandardMessageCodecTest, Decode_MalformedInput_IsRejected)
{
    // The "huge" cases announce up to 4294967295 elements but carry a few bytes at most, so a size
    // has to be held against what is left of the message. The string case announces 5 bytes and
    // has 1. In the last case a complete null is followed by one more byte: a value must use up
    // the whole message.
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"unknown type", hex("05")},
        {"type past the last one", hex("0f")},
        {"truncated int32", hex("03 0100")},
        {"truncated int64", hex("04 01020304")},
        {"float64 without its padding", hex("06 00")},
        {"string longer than the message", hex("07 05 61")},
        {"16-bit size cut short", hex("07 fe 01")},
        {"32-bit size cut short", hex("07 ff 0000")},
        {"huge byte list", hex("08 ff ffffffff 00")},
        {"huge int32 list", hex("09 ff ffffffff")},
        {"huge int64 list", hex("0a ff ffffffff 000000")},
        {"huge float64 list", hex("0b fe ffff 0000000000")},
        {"huge list", hex("0c ff ffffffff 00 00")},
        {"huge map", hex("0d ff ffffffff 00 00 00")},
        {"list missing an element", hex("0c 02 00")},
        {"map missing a value", hex("0d 01 07 01 6b")},
        {"trailing bytes", hex("00 00")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(StandardMessageCodec::decodeMessage(c.bytes).has_value());
    }
}

TEST(StandardMessageCodecTest, Decode_EveryProperPrefixOfAMessage_IsRejected)
{
    // Mixes aligned lists, nested values and a string with a 16-bit size, so the cuts fall inside
    // padding, sizes, keys and numbers.
    const QVariant value = QVariantMap {{QStringLiteral("numbers"), QVariant::fromValue(QList<double> {1.0, 2.0})},
        {QStringLiteral("items"), QVariantList {QVariant::fromValue(qint64(1) << 40), 0.25, QByteArray("xy")}},
        {QStringLiteral("name"), QString(300, QLatin1Char('n'))}};
    const QByteArray message = StandardMessageCodec::encodeMessage(value).value();
    // Starts at 1 because an empty message is valid and decodes to null.
    for (qsizetype length = 1; length < message.size(); ++length)
        ASSERT_FALSE(StandardMessageCodec::decodeMessage(message.left(length)).has_value()) << length;
    // The full message decodes, so the failures above come from the cuts alone.
    EXPECT_EQ(StandardMessageCodec::decodeMessage(message), value);
}

TEST(StandardMessageCodecTest, Decode_NestingBeyondTheLimit_IsRejected)
{
    // Each pair of bytes opens a list with one element, and the innermost element is null: depth 2
    // gives 0c 01 0c 01 00.
    const auto nested = [](int depth) { return QByteArray("\x0c\x01").repeated(depth) + hex("00"); };
    EXPECT_TRUE(StandardMessageCodec::decodeMessage(nested(StandardMessageCodec::MaxNestingDepth)).has_value());
    EXPECT_FALSE(StandardMessageCodec::decodeMessage(nested(StandardMessageCodec::MaxNestingDepth + 1)).has_value());
    // About 200 kB of input is enough for this depth, which could use up the stack of a decoder
    // that recursed without a limit.
    EXPECT_FALSE(StandardMessageCodec::decodeMessage(nested(100000)).has_value());
}

TEST(StandardMessageCodecTest, Decode_EmptyMessage_IsNull)
{
    const auto decoded = StandardMessageCodec::decodeMessage({});
    ASSERT_TRUE(decoded.has_value());
    // An invalid QVariant inside a present result means null; a failed decode would have no result
    // at all.
    EXPECT_FALSE(decoded->isValid());
}
