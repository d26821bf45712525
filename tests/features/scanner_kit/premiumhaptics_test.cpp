/*
 * Runs haptic patterns to their end and compares the impacts they signalled, in order, with the
 * expected list.
 */
#include "features/scanner_kit/premiumhaptics.h"

#include "asynctesting.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The impacts a pattern had played, in order, by the time its task completed.
QStringList hapticsPlayed(QCoro::Task<> (PremiumHaptics::*pattern)())
{
    PremiumHaptics haptics;
    QStringList played;
    // Connected without a receiver object, the lambda runs directly inside the emit, so the list
    // keeps the order of the signals.
    QObject::connect(&haptics, &PremiumHaptics::lightImpact, [&] { played.append("light"); });
    QObject::connect(&haptics, &PremiumHaptics::mediumImpact, [&] { played.append("medium"); });
    QObject::connect(&haptics, &PremiumHaptics::heavyImpact, [&] { played.append("heavy"); });
    // The list is returned as soon as the task completes, so an impact signalled after completion
    // would be missing from it.
    test::waitFor((haptics.*pattern)(), std::chrono::seconds(5));
    return played;
}

TEST(PremiumHaptics, PatternsPlayTheirImpactsInOrder_AndCompleteAfterTheLast)
{
    EXPECT_EQ(hapticsPlayed(&PremiumHaptics::playSuccess), (QStringList {"light", "medium", "heavy"}));
    EXPECT_EQ(hapticsPlayed(&PremiumHaptics::playConfirm), (QStringList {"medium", "light"}));
}

} // namespace
