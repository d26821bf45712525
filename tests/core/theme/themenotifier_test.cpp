/*
 * Checks how the theme mode is loaded, changed, saved and turned into a palette. The notifier is
 * given its first mode, its store and a function that reports the platform's brightness, so the
 * tests control all three; they watch mode(), modeChanged and the shared AppColors palette. The
 * in-memory store finishes at once, so results can be checked right after a call, while the held
 * store leaves reads and writes open to show what happens in between. The last test covers the
 * platform check itself.
 */
#include "core/theme/appcolors.h"
#include "core/theme/themenotifier.h"

#include "asynctesting.h"
#include "core/errors/appexception.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/theme/platformbrightness.h"
#include "heldcalls.h"
#include "logcapture.h"

#include <QCoro/QCoroTask>
#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {
ThemeMode load(InMemorySecureStore &store)
{
    return test::waitFor(ThemeNotifier::loadSavedThemeMode(store));
}

// A secure store whose reads and writes answer only when the test says so.
class HeldSecureStore : public SecureStore {
public:
    QCoro::Task<std::optional<QString>> read(QString) override { return reads.call(); }
    QCoro::Task<> write(QString, QString value) override
    {
        // Recorded when the write starts, so a test can see the order of the calls before any of
        // them finishes.
        written.append(value);
        return writes.call();
    }
    QCoro::Task<> remove(QString) override { co_return; }

    // Each call stays open until the test answers it by number, counted from 0 separately for
    // reads and writes, and in any order.
    test::HeldCalls<std::optional<QString>> reads;
    test::HeldCalls<void> writes;
    QStringList written;
};
} // namespace

TEST(ThemeNotifierTest, LoadSavedThemeMode_OnlyExactTextsChooseAFixedLook)
{
    // Matching is exact, capitals included: "Dark" falls back to system just as "purple" does.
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
    test::LogCapture log;
    InMemorySecureStore store;
    store.failWith(QStringLiteral("no secret service"));
    EXPECT_EQ(load(store), ThemeMode::system);
    ASSERT_EQ(log.errors.size(), 1);
    EXPECT_TRUE(log.errors[0].startsWith(QStringLiteral("Theme preference read failed; using system theme")));
    EXPECT_TRUE(log.errors[0].contains(QStringLiteral("no secret service"))) << qPrintable(log.errors[0]);
}

TEST(ThemeNotifierTest, Construction_AppliesThePaletteOfTheInitialMode)
{
    InMemorySecureStore store;
    // The platform reports dark, so a light palette shows that the fixed mode wins. The second
    // notifier gets the same report in system mode and turns the shared palette dark.
    ThemeNotifier light(store, ThemeMode::light, [] { return true; });
    EXPECT_EQ(AppColors::instance().palette(), AppColors::lightPalette());
    ThemeNotifier system(store, ThemeMode::system, [] { return true; });
    EXPECT_EQ(AppColors::instance().palette(), AppColors::darkPalette());
}

TEST(ThemeNotifierTest, SetThemeMode_PersistsAndNotifiesOnlyOnChange)
{
    InMemorySecureStore store;
    ThemeNotifier notifier(store, ThemeMode::light, [] { return false; });
    QSignalSpy spy(&notifier, &ThemeNotifier::modeChanged);

    notifier.setThemeMode(ThemeMode::light);
    EXPECT_EQ(spy.count(), 0) << "the same mode notifies nobody";

    notifier.setThemeMode(ThemeMode::dark);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(store.values().value(QStringLiteral("themeMode")), QStringLiteral("dark"));
    EXPECT_TRUE(AppColors::instance().isDark());
}

TEST(ThemeNotifierTest, SetThemeMode_WriteFailure_StillAppliesForTheSession)
{
    test::LogCapture log;
    InMemorySecureStore store;
    // Set before the choice is made, so its write fails. Mode and palette must change all the
    // same, with one logged error and nothing in the store.
    store.failWith(QStringLiteral("locked"));
    ThemeNotifier notifier(store, ThemeMode::light, [] { return false; });
    notifier.setThemeMode(ThemeMode::dark);
    EXPECT_EQ(notifier.mode(), ThemeMode::dark);
    EXPECT_TRUE(AppColors::instance().isDark());
    EXPECT_TRUE(store.values().isEmpty());
    ASSERT_EQ(log.errors.size(), 1);
    EXPECT_TRUE(log.errors[0].startsWith(QStringLiteral("Theme preference write failed; applying for this session")))
        << qPrintable(log.errors[0]);
}

TEST(ThemeNotifierTest, SecureStoreUnavailable_StartsInSystem_AndAChoiceIsForgottenAtTheNextStart)
{
    InMemorySecureStore store;
    test::waitFor(store.write(QStringLiteral("themeMode"), QStringLiteral("light")));
    store.failWith(QStringLiteral("no secret service"));

    ThemeNotifier notifier(store, load(store), [] { return true; });
    EXPECT_EQ(notifier.mode(), ThemeMode::system);
    EXPECT_TRUE(AppColors::instance().isDark()) << "system mode on a dark platform";
    notifier.setThemeMode(ThemeMode::light);
    EXPECT_FALSE(AppColors::instance().isDark()) << "the choice applies for this session";

    store.clearFailure();
    EXPECT_EQ(load(store), ThemeMode::light) << "the stored value is the one from before";
}

TEST(ThemeNotifierTest, SetThemeMode_SameMode_ReappliesThePaletteButNotifiesNobody)
{
    InMemorySecureStore store;
    ThemeNotifier notifier(store, ThemeMode::light, [] { return false; });
    AppColors::instance().updateForTheme(true); // the palette changed behind the notifier's back
    QSignalSpy spy(&notifier, &ThemeNotifier::modeChanged);
    // The palette is applied even when the mode stays the same; only the signal is held back.
    notifier.setThemeMode(ThemeMode::light);
    EXPECT_FALSE(AppColors::instance().isDark());
    EXPECT_EQ(spy.count(), 0);
}

TEST(ThemeNotifierTest, Refresh_UnchangedMode_NotifiesAnyway)
{
    InMemorySecureStore store;
    test::waitFor(store.write(QStringLiteral("themeMode"), QStringLiteral("dark")));
    // Stored and current mode are both dark, so the one signal comes from the refresh itself,
    // unlike setThemeMode, which stays silent for the same mode.
    ThemeNotifier notifier(store, ThemeMode::dark, [] { return false; });
    QSignalSpy spy(&notifier, &ThemeNotifier::modeChanged);
    notifier.refresh();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(notifier.loading());
}

TEST(ThemeNotifierTest, PlatformBrightness_FollowedOnlyInSystemMode)
{
    InMemorySecureStore store;
    // Captured by reference, so later assignments reach the notifier; declared before it, so it
    // lives longer.
    bool platformDark = false;
    ThemeNotifier notifier(store, ThemeMode::light, [&] { return platformDark; });
    QSignalSpy spy(&notifier, &ThemeNotifier::modeChanged);
    platformDark = true;
    notifier.syncWithPlatformBrightness();
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(AppColors::instance().isDark());

    notifier.setThemeMode(ThemeMode::system);
    EXPECT_TRUE(AppColors::instance().isDark());
    platformDark = false;
    notifier.syncWithPlatformBrightness();
    EXPECT_FALSE(AppColors::instance().isDark());
    // One signal for the change to system, one for the platform turning light while in system
    // mode.
    EXPECT_EQ(spy.count(), 2);
}

TEST(ThemeNotifierTest, Refresh_ShowsLoadingUntilTheSavedModeIsRead_AndALateReadAfterDisposalTouchesNothing)
{
    HeldSecureStore store;
    auto notifier = std::make_unique<ThemeNotifier>(store, ThemeMode::light, [] { return false; });
    notifier->refresh();
    EXPECT_TRUE(notifier->loading());
    store.reads.answer(0, std::optional<QString>(QStringLiteral("dark")));
    EXPECT_FALSE(notifier->loading());
    EXPECT_EQ(notifier->mode(), ThemeMode::dark);

    // This second read is still open when the notifier is destroyed. The answer that then arrives
    // must neither touch the notifier nor apply light, so the palette stays dark from the first
    // read.
    notifier->refresh();
    notifier.reset();
    store.reads.answer(1, std::optional<QString>(QStringLiteral("light")));
    EXPECT_TRUE(AppColors::instance().isDark()) << "the palette stays as the gone notifier left it";
}

TEST(ThemeNotifierTest, SetThemeMode_TheNewestChoiceWins_WhateverOrderTheWritesFinishIn)
{
    HeldSecureStore store;
    ThemeNotifier notifier(store, ThemeMode::light, [] { return false; });
    notifier.setThemeMode(ThemeMode::dark);
    notifier.setThemeMode(ThemeMode::system);
    EXPECT_EQ(store.written, (QStringList {QStringLiteral("dark"), QStringLiteral("system")}));
    EXPECT_EQ(notifier.mode(), ThemeMode::light) << "applied once written";

    // Answered newest first. The older write then fails, and a failed write otherwise still
    // applies its mode for the session; here that would bring dark back, and with the platform
    // light, isDark() would show it.
    store.writes.answer(1);
    EXPECT_EQ(notifier.mode(), ThemeMode::system);
    store.writes.fail(0, AppException::ofKind(AppExceptionKind::server, 500));
    EXPECT_EQ(notifier.mode(), ThemeMode::system) << "the older choice finishing later is dropped";
    EXPECT_FALSE(AppColors::instance().isDark());
}

TEST(PlatformBrightnessTest, FollowsTheApplicationPalette)
{
    // The application palette is global, so it is saved here and put back at the end. EXPECT
    // checks don't stop the test, so the last line is reached even after one fails.
    const QPalette original = QGuiApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::Window, QColor::fromRgba(0xFF202124));
    dark.setColor(QPalette::WindowText, QColor::fromRgba(0xFFF1F3F4));
    QPalette light = original;
    light.setColor(QPalette::Window, QColor::fromRgba(0xFFF5F5F5));
    light.setColor(QPalette::WindowText, QColor::fromRgba(0xFF111111));

    QGuiApplication::setPalette(dark);
    EXPECT_TRUE(platformPrefersDark());
    QGuiApplication::setPalette(light);
    EXPECT_FALSE(platformPrefersDark());
    QGuiApplication::setPalette(original);
}
