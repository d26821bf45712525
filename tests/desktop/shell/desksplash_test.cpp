/*
 * Checks the cover that lies over the window while the app starts. It holds until the page stack
 * shows something other than splash or a bare home, until the home screen is mounted, or until a
 * wait of four seconds ends; then it fades and is gone for good. Setters feed it the stack, the
 * mounting and the frames, and a fake clock moves time by hand.
 */
#include "desktop/shell/desksplash.h"

#include "fakeclock.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

const QStringList splash {"/splash"};
const QStringList home {"/home"};
const QStringList login {"/login"};

// Each test gets its own set. The order of the members matters, since they are built top to
// bottom: the cover needs the clock and the run, and the spy needs the cover.
class DeskSplashTest : public ::testing::Test {
protected:
    test::FakeClock clock;
    std::shared_ptr<DeskSplashRun> run = std::make_shared<DeskSplashRun>();
    DeskSplashCover cover {clock, run};
    QSignalSpy told {&cover, &DeskSplashCover::hostReleased};

    // present() stays true during the fade, so holding needs both conditions.
    bool holding() const { return cover.present() && !cover.fading(); }
};

} // namespace

TEST_F(DeskSplashTest, HoldsOverTheSplashPageAndLetsGoForSignIn)
{
    EXPECT_TRUE(holding()) << "from the first frame, before any stack";
    cover.setStack(splash);
    EXPECT_TRUE(holding());
    cover.setStack(login);
    EXPECT_TRUE(cover.present());
    EXPECT_TRUE(cover.fading()) << "the login page shows through the fade";
    cover.fadeEnded();
    EXPECT_FALSE(cover.present());

    cover.setStack(splash);
    EXPECT_FALSE(cover.present()) << "it never comes back";
}

TEST_F(DeskSplashTest, WaitsForTheHomeScreenAtMostFourSeconds)
{
    cover.setStack(splash);
    // Time over the splash page does not count. The wait starts at 1500 ms when home appears, so
    // it ends 4000 ms later, checked at 3999 and at one more.
    clock.advance(1500ms);
    cover.setStack(home);
    EXPECT_TRUE(holding()) << "home is matched, its screen not mounted";
    clock.advance(3999ms);
    EXPECT_TRUE(holding());
    clock.advance(1ms);
    EXPECT_TRUE(cover.fading()) << "the timer decides again at four seconds, nothing else changing";
    // No timer may stay behind once the cover has let go.
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST_F(DeskSplashTest, TheHomeScreenMountingReleasesAtOnce)
{
    cover.setStack(home);
    clock.advance(1200ms);
    EXPECT_TRUE(holding());
    cover.setHomeMounted(true);
    EXPECT_TRUE(cover.fading());
}

TEST_F(DeskSplashTest, TheWaitCountsFromWhenHomeWasFirstSeen)
{
    cover.setStack(home);
    clock.advance(2000ms);
    cover.setStack(splash); // back to the splash page for a moment
    cover.setStack(home);
    // Two seconds, a detour and two more make four from the first sighting. Had the detour
    // restarted the wait, only two would have passed and the cover would still hold.
    clock.advance(2000ms);
    EXPECT_TRUE(cover.fading()) << "not four seconds from the second sighting";
}

TEST_F(DeskSplashTest, AStackAboveHomeReleasesAtOnce)
{
    // A page above home means the user is already somewhere, so home need not be mounted.
    cover.setStack({"/home", "/live-nepse"});
    EXPECT_TRUE(cover.fading());
}

TEST_F(DeskSplashTest, TheHostIsToldOnceAfterTheFirstFrame)
{
    cover.setStack(login);
    EXPECT_EQ(told.count(), 0) << "no frame shown yet";
    // Two things are needed before the host is told: the cover has let go, and a frame was shown.
    // Later events and frames must not tell it again.
    cover.frameShown();
    EXPECT_EQ(told.count(), 1);
    cover.setStack(home);
    cover.setHomeMounted(true);
    cover.fadeEnded();
    cover.frameShown();
    EXPECT_EQ(told.count(), 1);
}

TEST_F(DeskSplashTest, ACoverMadeLaterInTheRunStartsGone)
{
    cover.setStack(login);
    cover.frameShown();
    // It shares the run with the first cover, and the run is what carries the memory that the
    // splash is over.
    DeskSplashCover later {clock, run};
    EXPECT_FALSE(later.present()) << "a theme switch rebuilds the host; no splash flashes";
    EXPECT_FALSE(later.fading());

    // QML reads it before it completes: it is told when the cover turns out gone.
    DeskSplashCover fromQml;
    // A cover made without arguments must already answer before componentComplete(). As it turns
    // out to be the first of its run, its state stays the same and no change is signalled.
    QSignalSpy changes(&fromQml, &DeskSplashCover::stateChanged);
    EXPECT_TRUE(fromQml.present());
    fromQml.componentComplete(); // a bare engine: the system clock and a run of its own
    EXPECT_TRUE(fromQml.present()) << "the first cover of a run holds";
    EXPECT_EQ(changes.count(), 0);
}

TEST(DeskSplash, TheLogoFollowsTheLook)
{
    EXPECT_TRUE(deskSplashLogo(true).endsWith(QStringLiteral("assets/images/tessaron_native_splash_logo_dark.png")));
    EXPECT_TRUE(deskSplashLogo(false).endsWith(QStringLiteral("assets/images/tessaron_native_splash_logo.png")));
}
