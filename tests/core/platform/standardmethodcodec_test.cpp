/*
 * Pins the standard method codec to exact bytes in both directions: calls and result envelopes are
 * encoded and compared with hex, and hand-written hex is decoded. In these layouts each value
 * starts with a type byte, such as 07 for a string followed by its length, and a reply starts with
 * 00 for success or 01 for an error. An empty reply means not implemented. Input that stops early
 * or runs on past its last value has to come back as no value, not as a partial result.
 */
#include "core/platform/standardmethodcodec.h"

#include "codectesting.h"

#include <gtest/gtest.h>

using namespace tessaron;
using test::hex;

TEST(StandardMethodCodecTest, Encode_WritesTheKnownByteLayouts)
{
    // The double shows the padding rule: envelope byte 00 and type byte 06 fill offsets 0 and 1,
    // so six zero bytes follow and the eight data bytes start at offset 8. An absent message or
    // absent details are still written, as a 00 each, so an error always has three parts.
    const struct {
        const char *name;
        std::optional<QByteArray> encoded;
        QByteArray bytes;
    } cases[] = {
        {"call without arguments", StandardMethodCodec::encodeMethodCall({QStringLiteral("focus"), {}}),
            hex("07 05 666f637573 00")},
        {"call with arguments", StandardMethodCodec::encodeMethodCall({QStringLiteral("z"), QVariantList {1}}),
            hex("07 01 7a 0c 01 03 01000000")},
        {"success without value", StandardMethodCodec::encodeSuccessEnvelope({}), hex("00 00")},
        {"success aligns after the envelope byte", StandardMethodCodec::encodeSuccessEnvelope(1.0),
            hex("00 06 000000000000 000000000000f03f")},
        {"error", StandardMethodCodec::encodeErrorEnvelope(QStringLiteral("E"), QStringLiteral("m"), 2),
            hex("01 07 01 45 07 01 6d 03 02000000")},
        {"error without message or details", StandardMethodCodec::encodeErrorEnvelope(QStringLiteral("E")),
            hex("01 07 01 45 00 00")},
        {"not implemented is empty", StandardMethodCodec::encodeResult(MethodResult::notImplemented()), QByteArray()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.encoded.has_value());
        // Comparing hex text makes a failure print readable bytes.
        EXPECT_EQ(c.encoded->toHex(' '), c.bytes.toHex(' '));
    }
}

TEST(StandardMethodCodecTest, MethodCall_RoundTrips)
{
    const MethodCall call {QStringLiteral("openSettings"), QVariantMap {{QStringLiteral("tab"), 3}}};
    // value() throws if encoding gave nothing, which fails the test here instead of decoding an
    // empty array.
    const auto decoded = StandardMethodCodec::decodeMethodCall(StandardMethodCodec::encodeMethodCall(call).value());
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->method, call.method);
    EXPECT_EQ(decoded->arguments, call.arguments);
}

TEST(StandardMethodCodecTest, Envelopes_DecodeToTheirResult)
{
    const auto success = StandardMethodCodec::decodeEnvelope(hex("00 07 02 6f6b"));
    ASSERT_TRUE(success.has_value());
    EXPECT_TRUE(success->isSuccess());
    EXPECT_EQ(success->value, QStringLiteral("ok"));

    const auto error = StandardMethodCodec::decodeEnvelope(
        StandardMethodCodec::encodeErrorEnvelope(QStringLiteral("busy"), QStringLiteral("try later"), true).value());
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->isError());
    EXPECT_EQ(error->errorCode, QStringLiteral("busy"));
    EXPECT_EQ(error->errorMessage, QStringLiteral("try later"));
    EXPECT_EQ(error->errorDetails, true);

    // A 00 in the message place reads back as a null string.
    const auto nullMessage = StandardMethodCodec::decodeEnvelope(hex("01 07 01 45 00 00"));
    ASSERT_TRUE(nullMessage.has_value());
    EXPECT_TRUE(nullMessage->errorMessage.isNull());

    const auto empty = StandardMethodCodec::decodeEnvelope({});
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->isNotImplemented());
}

TEST(StandardMethodCodecTest, Decode_MalformedCallsAndEnvelopes_AreRejected)
{
    // Unlike an empty envelope, an empty call is an error. In the trailing case, 07 01 61 is the
    // name "a", the first 00 its null arguments, and the second 00 is left over.
    const struct {
        const char *name;
        QByteArray bytes;
    } calls[] = {
        {"empty", QByteArray()},
        {"method name not a string", hex("03 01000000 00")},
        {"arguments missing", hex("07 01 61")},
        {"trailing bytes", hex("07 01 61 00 00")},
        {"method name cut short", hex("07 05 666f")},
    };
    for (const auto &c : calls) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(StandardMethodCodec::decodeMethodCall(c.bytes).has_value());
    }

    // A lone 00 is refused because a success without a value still needs its own null byte, as in
    // 00 00.
    const struct {
        const char *name;
        QByteArray bytes;
    } envelopes[] = {
        {"unknown envelope byte", hex("02 00")},
        {"success without value", hex("00")},
        {"success with trailing bytes", hex("00 00 00")},
        {"error code not a string", hex("01 00 00 00")},
        {"error message not a string", hex("01 07 01 45 03 01000000 00")},
        {"error details missing", hex("01 07 01 45 00")},
        {"error with trailing bytes", hex("01 07 01 45 00 00 00")},
    };
    for (const auto &c : envelopes) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(StandardMethodCodec::decodeEnvelope(c.bytes).has_value());
    }
}
