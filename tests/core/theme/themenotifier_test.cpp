#include "core/theme/appcolors.h"
#include "core/theme/themenotifier.h"

#include "asynctesting.h"
#include "core/storage/inmemorysecurestore.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {
ThemeMode load(InMemorySecureStore &store)
{
    return test::waitFor(ThemeNotifier::loadSavedThemeMode(store));
}
} // namespace

TEST(ThemeNotifierTest, LoadSavedThemeMode_OnlyExactTextsChooseAFixedLook)
{
    const QList<QPair<QString, ThemeMode>> cases
        = {{"dark", ThemeMode::dark}, {"light", ThemeMode::light}, {"system", ThemeMode::system},
            {"Dark", ThemeMode::system}, {"", ThemeMode::system}, {"purple", ThemeMode::system}};
    for (const auto &[stored, expected] : cases) {
        InMemorySecureStore store;
        test::waitFor(store.write(QStringLiteral("themeMode"), stored));
        EXPECT_EQ(load(store), expected) << qPrintable(stored);
    }
    InMemorySecureStore empty;
    EXPECT_EQ(load(empty), ThemeMode::system);
}

TEST(ThemeNotifierTest, LoadSavedThemeMode_ReadFailure_GivesSystem)
{
    InMemorySecureStore store;
    store.failWith(QStringLiteral("no secret service"));
    EXPECT_EQ(load(store), ThemeMode::system);
}

TEST(ThemeNotifierTest, Construction_AppliesThePaletteOfTheInitialMode)
{
    InMemorySecureStore store;
    ThemeNotifier light(
        store, [] { return true; }, ThemeMode::light);
    EXPECT_EQ(AppColors::instance().palette(), AppColors::lightPalette());
    ThemeNotifier system(
        store, [] { return true; }, ThemeMode::system);
    EXPECT_EQ(AppColors::instance().palette(), AppColors::darkPalette());
}

TEST(ThemeNotifierTest, SetThemeMode_PersistsAndNotifiesOnlyOnChange)
{
    InMemorySecureStore store;
    ThemeNotifier notifier(
        store, [] { return false; }, ThemeMode::light);
    QSignalSpy spy(&notifier, &ThemeNotifier::modeChanged);

    test::waitFor(notifier.setThemeModeAsync(ThemeMode::light));
    EXPECT_EQ(spy.count(), 0) << "the same mode notifies nobody";

    test::waitFor(notifier.setThemeModeAsync(ThemeMode::dark));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(store.values().value(QStringLiteral("themeMode")), QStringLiteral("dark"));
    EXPECT_TRUE(AppColors::instance().isDark());
}

TEST(ThemeNotifierTest, SetThemeMode_WriteFailure_StillAppliesForTheSession)
{
    InMemorySecureStore store;
    store.failWith(QStringLiteral("locked"));
    ThemeNotifier notifier(
        store, [] { return false; }, ThemeMode::light);
    test::waitFor(notifier.setThemeModeAsync(ThemeMode::dark));
    EXPECT_EQ(notifier.mode(), ThemeMode::dark);
    EXPECT_TRUE(store.values().isEmpty());
}

TEST(ThemeNotifierTest, Init_UnchangedMode_NotifiesAnyway)
{
    InMemorySecureStore store;
    test::waitFor(store.write(QStringLiteral("themeMode"), QStringLiteral("dark")));
    ThemeNotifier notifier(
        store, [] { return false; }, ThemeMode::dark);
    QSignalSpy spy(&notifier, &ThemeNotifier::modeChanged);
    test::waitFor(notifier.init());
    EXPECT_EQ(spy.count(), 1);
}

TEST(ThemeNotifierTest, PlatformBrightness_FollowedOnlyInSystemMode)
{
    InMemorySecureStore store;
    bool platformDark = false;
    ThemeNotifier notifier(
        store, [&] { return platformDark; }, ThemeMode::light);
    QSignalSpy spy(&notifier, &ThemeNotifier::modeChanged);
    platformDark = true;
    notifier.syncWithPlatformBrightness();
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(AppColors::instance().isDark());

    test::waitFor(notifier.setThemeModeAsync(ThemeMode::system));
    EXPECT_TRUE(AppColors::instance().isDark());
    platformDark = false;
    notifier.syncWithPlatformBrightness();
    EXPECT_FALSE(AppColors::instance().isDark());
    EXPECT_EQ(spy.count(), 2);
}
