/*
 * Tests the way from a shake to the feedback sheet, the stored setting that switches it on, and
 * the home page companions that feed the usage counters. A shake report looks at the current
 * location and the sign-in state, then goes through a gate that lets one sheet be up at a time.
 * Its task stays suspended while the sheet is open, so a test must finish the presenter before it
 * waits for the task. Time comes from a fake clock that moves when a test advances it.
 */
#include "core/storage/sqliteboxstore.h"
#include "features/feedback/engagementtracker.h"
#include "features/feedback/feedbackhomecompanions.h"
#include "features/feedback/feedbackprompt.h"
#include "features/feedback/feedbackshake.h"
#include "features/feedback/feedbacksheetpresenter.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "waitcatching.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// Builds the real gate, tracker and presenter over an SQLite store in a temporary folder. The
// member order matters: the gate is made from the store, tracker, presenter and clock, so they
// come first, and the folder is declared before the store so that it is removed after the fixture
// lets go of the store.
class ShakeReport : public ::testing::Test {
protected:
    void SetUp() override { test::waitCatching(store->open({QStringLiteral("cache_metadata")})); }

    // The sign-in state is copied into the report, but the location is read from the fixture when
    // the report asks. A later call therefore also changes the location that an earlier report
    // would see.
    FeedbackShakeReport reportOn(std::optional<QString> at, bool signedIn = true)
    {
        location = std::move(at);
        return FeedbackShakeReport({gate, clock, [signedIn] { return signedIn; }, [this] { return location; }});
    }

    QTemporaryDir folder;
    std::shared_ptr<SqliteBoxStore> store = std::make_shared<SqliteBoxStore>(folder.path());
    std::shared_ptr<test::FakeClock> clock = std::make_shared<test::FakeClock>();
    std::shared_ptr<FeedbackEngagementTracker> tracker = std::make_shared<FeedbackEngagementTracker>(store, *clock);
    std::shared_ptr<FeedbackSheetPresenter> presenter = std::make_shared<FeedbackSheetPresenter>();
    std::shared_ptr<FeedbackPromptGate> gate = std::make_shared<FeedbackPromptGate>(
        FeedbackPromptGate::Parts {store, tracker, presenter, nullptr, [] { return FeedbackPromptConfig {}; }, {}},
        *clock);
    std::optional<QString> location;
};

} // namespace

TEST_F(ShakeReport, OpensTheSheetOnlyWhereAndWhenItMay)
{
    struct Case {
        const char *label;
        std::optional<QString> location;
        bool signedIn;
        bool opens;
    };
    // The refused pages are tried with a signed-in user, so the location alone decides. The e-mail
    // action must be recognised despite its query, whereas the first row keeps its query in the
    // screen passed to the sheet.
    const Case cases[] = {
        {"a page of the signed-in user", QStringLiteral("/stock-detail?symbol=NABIL"), true, true},
        {"the sign-in page", QStringLiteral("/login"), true, false},
        {"an e-mail action, with its query", QStringLiteral("/auth/action?mode=verifyEmail"), true, false},
        {"the splash", QStringLiteral("/splash"), true, false},
        {"signing up", QStringLiteral("/signup"), true, false},
        {"nobody signed in", QStringLiteral("/home"), false, false},
        {"no router yet", std::nullopt, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        FeedbackShakeReport report = reportOn(c.location, c.signedIn);
        // The task runs eagerly up to its first real wait, which is why the sheet's state can be
        // checked right after the call.
        auto running = report.report(nullptr); // no picture to take: the sheet opens without one
        EXPECT_EQ(presenter->isOpen(), c.opens);
        if (presenter->isOpen()) {
            EXPECT_EQ(presenter->source(), FeedbackSource::shake);
            EXPECT_EQ(presenter->screen(), *c.location);
            EXPECT_FALSE(presenter->initialImage());
            // Ends the wait inside the report; otherwise waitFor below would have nothing to
            // complete it. In the refused rows the task ends by itself.
            presenter->finish(QStringLiteral("skipped"));
        }
        test::waitFor(std::move(running));
        // The rows share one gate. If it stayed marked as showing, later rows would be refused for
        // that reason and prove nothing about their own.
        EXPECT_FALSE(gate->isShowing());
    }
}

TEST_F(ShakeReport, ASecondShakeWhileASheetIsUp_OpensNothing)
{
    FeedbackShakeReport report = reportOn(QStringLiteral("/home"));
    auto first = report.report(nullptr);
    ASSERT_TRUE(presenter->isOpen());
    EXPECT_TRUE(report.opening());
    // A separate report object, so the refusal can't come from the first one's own opening state;
    // it has to come from what the two share.
    FeedbackShakeReport other = reportOn(QStringLiteral("/watchlist"));
    test::waitFor(other.report(nullptr));
    EXPECT_EQ(presenter->screen(), QStringLiteral("/home")) << "the prompt or sheet already up stays alone";

    presenter->finish(QString());
    test::waitFor(std::move(first));
    EXPECT_FALSE(report.opening());
    EXPECT_FALSE(gate->isShowing());
}

TEST(ShakeSetting, OnlyAStoredTrueTurnsItOn)
{
    QTemporaryDir folder;
    auto store = std::make_shared<SqliteBoxStore>(folder.path());
    // Asking before the box is open gives false instead of failing.
    EXPECT_FALSE(shakeToReportEnabled(store.get())) << "no box";
    test::waitCatching(store->open({QStringLiteral("cache_metadata")}));
    // Just the JSON boolean true counts; the number 1 and the text "true" do not. The true row
    // shows that this box and key are the ones read, so the false results are not mere misses.
    const std::pair<QJsonValue, bool> cases[] = {{QJsonValue(), false}, {QJsonValue(1), false},
        {QJsonValue("true"), false}, {QJsonValue(false), false}, {QJsonValue(true), true}};
    EXPECT_FALSE(shakeToReportEnabled(store.get())) << "no key";
    for (const auto &[value, on] : cases) {
        test::waitCatching(
            store->put(QStringLiteral("cache_metadata"), QStringLiteral("shake_to_report_enabled"), value));
        EXPECT_EQ(shakeToReportEnabled(store.get()), on) << value.toVariant().toString().toStdString();
    }
}

namespace {

// The banner half of the home page's companions, counting what it is asked.
class CountingBanners final : public HomeCompanions {
public:
    void appStarted() override { ++starts; }
    void appForeground() override { ++foregrounds; }
    void appBackground() override { ++backgrounds; }
    QCoro::Task<> showDueBanner() override
    {
        ++dueAsks;
        co_return;
    }
    QCoro::Task<> showBannerAfterReturn(std::chrono::milliseconds away) override
    {
        lastAway = away;
        co_return;
    }
    bool bannerInProgress() const override { return inProgress; }
    int starts = 0, foregrounds = 0, backgrounds = 0, dueAsks = 0;
    std::chrono::milliseconds lastAway {0};
    // Starts as true so that a companion answering a plain false, instead of asking the banners,
    // would be noticed.
    bool inProgress = true;
};

} // namespace

TEST_F(ShakeReport, HomeCompanions_FeedTheCountersAndHandBannersOn)
{
    auto banners = std::make_shared<CountingBanners>();
    FeedbackHomeCompanions companions(tracker, gate, banners);

    companions.appStarted();
    clock->advance(30s);
    companions.appBackground();
    clock->advance(10min);
    companions.appForeground();
    test::waitFor(companions.showDueBanner());
    // Two hours differs from the ten minutes on the clock, which shows that the argument is passed
    // on as given and not measured again.
    test::waitFor(companions.showBannerAfterReturn(std::chrono::hours(2)));

    EXPECT_EQ(tracker->snapshot().totalSessions, 2) << "back after ten minutes: a new session";
    EXPECT_EQ(tracker->snapshot().distinctActiveDays, 1);
    EXPECT_EQ(banners->starts, 1);
    EXPECT_EQ(banners->backgrounds, 1);
    EXPECT_EQ(banners->foregrounds, 1);
    EXPECT_EQ(banners->dueAsks, 1);
    EXPECT_EQ(banners->lastAway, std::chrono::hours(2));
    EXPECT_TRUE(companions.bannerInProgress());

    // By the fake clock the first start was ten and a half minutes ago, so the gate must decline
    // to prompt.
    test::waitFor(companions.maybeShowFeedbackPrompt(false));
    EXPECT_FALSE(presenter->isOpen()) << "installed just now: too new to ask";
}
