/*
 * Checks how ScanKit words an age in days given as a loosely typed value.
 */
#include "features/scanner_kit/scankit.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using namespace tessaron;

TEST(ScanKit, DaysAgo_WholeDaysOfANumber_NoneForWhatNoIntegerHolds)
{
    // create() returns a raw pointer, which the test owns and deletes through the unique_ptr.
    const std::unique_ptr<ScanKit> kit(ScanKit::create(nullptr, nullptr));
    const double infinity = std::numeric_limits<double>::infinity();
    // Fractions are cut, so 2.7 reads as 2 and 0.5 as today; a negative age is today as well.
    // Text, no value, NaN, the infinities and numbers too large for an integer give a dash.
    const struct {
        QVariant days;
        const char *text;
    } cases[] = {
        {2.7, "2 days ago"},
        {1, "Yesterday"},
        {0.5, "Today"},
        {-3, "Today"},
        {QVariant(), "-"},
        {1e300, "-"},
        {-1e300, "-"},
        {infinity, "-"},
        {-infinity, "-"},
        {std::numeric_limits<double>::quiet_NaN(), "-"},
        {QStringLiteral("soon"), "-"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(kit->daysAgo(c.days), QLatin1String(c.text)) << c.days.toString().toStdString();
}
