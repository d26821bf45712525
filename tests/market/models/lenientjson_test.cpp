/*
 * Holds the two readings of a number sent as text, one from a raw scalar and one from a
 * QJsonValue, to the same result for well-formed, malformed and extreme texts.
 */
#include "market/models/lenientjson.h"

#include <QJsonValue>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace tessaron;

TEST(LenientJson, NumbersSentAsText_ReadAsTheGeneralReadingReadsThem)
{
    const char *texts[] = {"12", "-12", "+12", "007", "0", "-0", "-0.0", "0.1", "12.50", "1e3", " 12", "12 ", "12\t",
        "1.", ".5", "9223372036854775807", "123456789012345678", "-123456789012345678", "1234567890123456789", "12a",
        "", "-", "4503599627370497.5", "0.30000000000000004", "2025010500001.25", "1.5.2", "\xd9\xa1\xd9\xa2"};
    for (const char *text : texts) {
        JsonScalar scalar;
        scalar.kind = JsonScalar::String;
        scalar.text = text;
        const QJsonValue general(QString::fromUtf8(text));
        // The fallback of -99 keeps a failed read apart from a real zero.
        EXPECT_EQ(lenientjson::integer(scalar, -99), lenientjson::integer(general, -99)) << text;
        const double read = lenientjson::decimal(scalar);
        const double expected = lenientjson::decimal(general);
        // Comparing bytes tells -0.0 from 0.0, which == would treat as equal.
        EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << text << ": " << read << " for " << expected;
    }
}
