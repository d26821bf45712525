/*
 * Tests when the feedback prompt may appear and what one showing leaves behind. The rule tests
 * call the eligibility functions with plain values, one table row per case. The gate tests use the
 * real store, tracker and sheet presenter with a fake clock and recorded analytics: a showing
 * opens the sheet, the test closes it through the presenter, and the stored keys and events are
 * then compared. The gate's fixture starts out eligible, so each test has to change just what it
 * is about.
 */
#include "core/storage/sqliteboxstore.h"
#include "features/feedback/engagementtracker.h"
#include "features/feedback/feedbackprompt.h"
#include "features/feedback/feedbacksheetpresenter.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "feedbackfakes.h"
#include "waitcatching.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

constexpr qint64 DayMs = 86400000;

// Nepal wall time (UTC+5:45) as the UTC instant.
QDateTime nepal(int year, int month, int day, int hour, int minute)
{
    // The offset is 5 × 3600 + 45 × 60 = 20,700 s, so 10:00 in Nepal becomes 04:15 UTC.
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::OffsetFromUTC, 20700).toUTC();
}

// 11 January 2025 is a Saturday: no trading.
const QDateTime SaturdayTen = nepal(2025, 1, 11, 10, 0);

// Three active days and two taps are the least that passes, and the install is a day past the
// limit of five. A row can thus break one rule by changing one value.
FeedbackEngagement usedEnough(const QDateTime &now)
{
    FeedbackEngagement engagement;
    engagement.installedAt = now.addMSecs(-6 * DayMs);
    engagement.distinctActiveDays = 3;
    engagement.sessionTaps = 2;
    return engagement;
}

} // namespace

TEST(FeedbackPromptRules, EachRuleInOrder)
{
    struct Case {
        const char *label;
        QDateTime now;
        // Lets a row alter its own config and engagement before the decision; rows with nothing to
        // alter use the empty function below.
        std::function<void(FeedbackPromptConfig &, FeedbackEngagement &)> change;
        qint64 declines = 0;
        bool marketLive = false;
        // Days before the row's own time; left empty, it means that this has never happened.
        std::optional<qint64> promptDaysAgo;
        std::optional<qint64> sentDaysAgo;
        const char *reason;
    };
    const auto none = [](FeedbackPromptConfig &, FeedbackEngagement &) {};
    // Some rows break two rules to pin down which is checked first. "switched off" and "two
    // declines" also have the market live, yet report their own reason. The hour window takes in
    // its start and leaves out its end: 09:00 passes and 21:00 does not. The time limits are met
    // on the exact day, at 5, 30 and 90 days.
    const Case cases[] = {
        {"used enough, Saturday 10:00", SaturdayTen, none, 0, false, {}, {}, "eligible"},
        {"08:59 in Nepal", nepal(2025, 1, 11, 8, 59), none, 0, false, {}, {}, "outside_hour_window"},
        {"09:00 in Nepal", nepal(2025, 1, 11, 9, 0), none, 0, false, {}, {}, "eligible"},
        {"20:59 in Nepal", nepal(2025, 1, 11, 20, 59), none, 0, false, {}, {}, "eligible"},
        {"21:00 in Nepal", nepal(2025, 1, 11, 21, 0), none, 0, false, {}, {}, "outside_hour_window"},
        {"the market live", SaturdayTen, none, 0, true, {}, {}, "market_live"},
        {"switched off", SaturdayTen, [](auto &c, auto &) { c.enabled = false; }, 0, true, {}, {}, "disabled"},
        {"two declines", SaturdayTen, none, 2, true, {}, {}, "declined_too_often"},
        {"declines without a limit", SaturdayTen, [](auto &c, auto &) { c.maxDeclines = 0; }, 9, false, {}, {},
            "eligible"},
        {"exactly five days old", SaturdayTen,
            [](auto &, auto &e) { e.installedAt = SaturdayTen.addMSecs(-5 * DayMs); }, 0, false, {}, {}, "eligible"},
        {"a millisecond younger", SaturdayTen,
            [](auto &, auto &e) { e.installedAt = SaturdayTen.addMSecs(-5 * DayMs + 1); }, 0, false, {}, {}, "too_new"},
        {"no install time", SaturdayTen, [](auto &, auto &e) { e.installedAt.reset(); }, 0, false, {}, {}, "too_new"},
        {"two active days", SaturdayTen, [](auto &, auto &e) { e.distinctActiveDays = 2; }, 0, false, {}, {},
            "too_few_active_days"},
        {"one page this session", SaturdayTen, [](auto &, auto &e) { e.sessionTaps = 1; }, 0, false, {}, {},
            "not_enough_activity"},
        {"sent 89 days ago", SaturdayTen, none, 0, false, {}, 89, "sent_recently"},
        {"sent 90 days ago", SaturdayTen, none, 0, false, {}, 90, "eligible"},
        {"asked 10 days ago", SaturdayTen, none, 0, false, 10, {}, "asked_recently"},
        {"asked 30 days ago", SaturdayTen, none, 0, false, 30, {}, "eligible"},
        {"a window to midnight", nepal(2025, 1, 11, 23, 59), [](auto &c, auto &) { c.windowEndHour = 24; }, 0, false,
            {}, {}, "eligible"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh default config for each row, so one row's change can't leak into the next.
        FeedbackPromptConfig config;
        // Built from the row's own time, so the install is six days old in every row unless the
        // row changes it.
        FeedbackEngagement engagement = usedEnough(c.now);
        c.change(config, engagement);
        auto ago = [&c](std::optional<qint64> days) {
            // Turns a count of days into an instant; for 89 that is 89 × 86,400,000 ms before the
            // row's time.
            return days ? std::optional<QDateTime>(c.now.addMSecs(-*days * DayMs)) : std::nullopt;
        };
        const FeedbackPromptDecision decision = FeedbackPromptEligibility::decide(
            config, c.declines, engagement, c.marketLive, ago(c.promptDaysAgo), ago(c.sentDaysAgo), c.now);
        EXPECT_EQ(decision.reason, QString::fromLatin1(c.reason));
        // The flag and the reason must agree: the prompt shows for "eligible" and for no other
        // reason.
        EXPECT_EQ(decision.shouldShow, decision.reason == QLatin1String("eligible"));
    }
}

TEST(FeedbackPromptRules, MarketLiveByTheNepalClock)
{
    // The rows check the edges of the trading hours, with 14:59 still live and 15:00 not, and the
    // weekend, where Friday and Saturday noon are both closed.
    struct Case {
        const char *label;
        QDateTime at;
        bool live;
    };
    // 5 January 2025 is a Sunday, a trading day.
    const Case cases[] = {
        {"Sunday 11:30", nepal(2025, 1, 5, 11, 30), true},
        {"Sunday 10:59", nepal(2025, 1, 5, 10, 59), false},
        {"Sunday 14:59", nepal(2025, 1, 5, 14, 59), true},
        {"Sunday 15:00", nepal(2025, 1, 5, 15, 0), false},
        {"Thursday 12:00", nepal(2025, 1, 9, 12, 0), true},
        {"Friday 12:00", nepal(2025, 1, 10, 12, 0), false},
        {"Saturday 12:00", nepal(2025, 1, 11, 12, 0), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(FeedbackPromptEligibility::isMarketLiveByClock(c.at), c.live);
    }
    // 00:10 on Sunday in Nepal is 18:25 on Saturday in UTC, so the weekday has to be taken after
    // the change to Nepal time.
    EXPECT_TRUE(FeedbackPromptEligibility::isNepalTradingWeekday(nepal(2025, 1, 5, 0, 10)));
    // 23:00 UTC on Thursday is already Friday in Nepal.
    EXPECT_FALSE(FeedbackPromptEligibility::isNepalTradingWeekday(QDateTime(QDate(2025, 1, 9), QTime(23, 0), Qt::UTC)));
}

namespace {

class PromptGate : public ::testing::Test {
protected:
    // Gives the gate the same history as usedEnough(): installed six days ago, active on three
    // days, two taps. The first two are stored values and can be written directly. The session's
    // taps live in the tracker, so they have to be counted there.
    void SetUp() override
    {
        test::waitCatching(store->open({QStringLiteral("cache_metadata")}));
        put("feedback_engagement_installed_at_ms", clock.now().toMSecsSinceEpoch() - 6 * DayMs);
        put("feedback_engagement_active_days", 3);
        tracker->countSessionTap();
        tracker->countSessionTap();
    }

    void put(const char *key, const QJsonValue &value)
    {
        // Waits for the write, so that a gate call right after it reads the new value.
        test::waitCatching(store->put(QStringLiteral("cache_metadata"), QString::fromLatin1(key), value));
    }
    std::optional<QJsonValue> stored(const char *key) const
    {
        // An absent key comes back empty and not as 0, which lets a test tell "never written" from
        // "reset".
        return store->get(QStringLiteral("cache_metadata"), QString::fromLatin1(key));
    }

    // Runs one showing and closes its sheet with the given answer.
    std::optional<FeedbackPromptResult> showAndClose(
        QCoro::Task<std::optional<FeedbackPromptResult>> showing, const QString &answer, bool sent = false)
    {
        // The showing was started by the caller and must have opened its sheet already, before
        // anything waits for the task.
        EXPECT_TRUE(presenter->isOpen());
        // The submission is noted while the sheet is still open, as finish() ends the showing and
        // the closing report uses these values: an image, no text, a rating of 4.
        if (sent)
            presenter->noteSubmission(true, false, 4);
        presenter->finish(answer);
        return test::waitFor(std::move(showing));
    }

    QTemporaryDir folder;
    // The order of these members matters: the tracker is built from the store and the clock, and
    // the gate from all of those above it, so each has to be declared before it is used.
    std::shared_ptr<SqliteBoxStore> store = std::make_shared<SqliteBoxStore>(folder.path());
    test::FakeClock clock {SaturdayTen};
    std::shared_ptr<FeedbackEngagementTracker> tracker = std::make_shared<FeedbackEngagementTracker>(store, clock);
    std::shared_ptr<FeedbackSheetPresenter> presenter = std::make_shared<FeedbackSheetPresenter>();
    std::shared_ptr<test::RecordingAnalytics> events = std::make_shared<test::RecordingAnalytics>();
    // The config callback returns the defaults, and the last callback names the screen that is
    // used when a showing doesn't give one.
    FeedbackPromptGate gate {{store, tracker, presenter, test::analyticsOver(events, clock),
                                 [] { return FeedbackPromptConfig {}; }, [] { return QStringLiteral("/home"); }},
        clock};
};

} // namespace

TEST_F(PromptGate, Declines_StopTheAutomaticPromptUntilAFeedbackIsSent)
{
    // "skipped" is an explicit answer and the empty one is a sheet closed without any. The second
    // yields no result, yet both count as a decline.
    for (const char *answer : {"skipped", ""}) {
        SCOPED_TRACE(answer);
        ASSERT_EQ(gate.evaluate(false).reason, QStringLiteral("eligible"));
        const auto result = showAndClose(gate.maybeShow(false), QString::fromLatin1(answer));
        EXPECT_EQ(result.has_value(), *answer != 0);
        EXPECT_FALSE(gate.isShowing());
        EXPECT_EQ(presenter->screen(), QString()) << "the request is forgotten once closed";
        // 31 days is past the 30-day pause, so "asked_recently" can't hide the rule under test in
        // the next round.
        clock.advance(std::chrono::milliseconds(31 * DayMs));
    }
    EXPECT_EQ(stored("feedback_prompt_decline_streak")->toInt(), 2);
    EXPECT_EQ(stored("feedback_prompt_count")->toInt(), 2);
    // The same instant as after two rounds, 2 × 31 days. The pause has run out, so the declines
    // alone now stop the prompt.
    clock.setNow(SaturdayTen.addMSecs(62 * DayMs));
    EXPECT_EQ(gate.evaluate(false).reason, QStringLiteral("declined_too_often"));

    // Sending clears the streak but starts the 90-day pause, so the prompt stays away for a
    // different reason.
    test::waitFor(gate.recordSubmitted());
    EXPECT_EQ(stored("feedback_prompt_decline_streak")->toInt(), 0);
    EXPECT_EQ(gate.evaluate(false).reason, QStringLiteral("sent_recently"));
}

TEST_F(PromptGate, Showing_IsCountedAndReported)
{
    // The task stays unfinished while the sheet is open, which lets the test look at the gate and
    // the presenter in between.
    auto showing = gate.maybeShow(false);
    EXPECT_TRUE(gate.isShowing());
    EXPECT_EQ(presenter->source(), FeedbackSource::prompt);
    EXPECT_EQ(presenter->screen(), QStringLiteral("/home"));
    // A second showing ends at once without a result and leaves the first one's sheet open for the
    // close below.
    EXPECT_FALSE(test::waitFor(gate.showNow(QStringLiteral("shake")))) << "one sheet at a time";

    EXPECT_EQ(showAndClose(std::move(showing), QStringLiteral("submitted"), true), FeedbackPromptResult::submitted);
    // JSON numbers are doubles, and a time in milliseconds is small enough to be held exactly, so
    // equality is fine here.
    EXPECT_EQ(stored("feedback_prompt_last_prompt_at")->toDouble(), double(clock.now().toMSecsSinceEpoch()));
    // The key is absent altogether: a submission that comes through the sheet doesn't count a
    // decline first.
    EXPECT_FALSE(stored("feedback_prompt_decline_streak")) << "a sent feedback is no decline";
    // The analytics call isn't part of what the showing returns, so the test waits for the event
    // itself.
    test::waitUntil([this] { return events->names().contains(QStringLiteral("feedback_prompt_closed")); });
    ASSERT_TRUE(events->names().contains(QStringLiteral("feedback_prompt_shown")));
    const QVariantMap closed = events->events.last().second;
    EXPECT_EQ(closed.value("outcome").toString(), QStringLiteral("submitted"));
    EXPECT_EQ(closed.value("rating").toInt(), 4);
    EXPECT_EQ(closed.value("has_image").toInt(), 1);
    EXPECT_EQ(closed.value("has_text").toInt(), 0);
}

TEST_F(PromptGate, ShakeShowing_MovesTheLastPromptButIsNoDecline)
{
    // The second argument says that the gate didn't ask on its own; skipping such a sheet leaves
    // the decline streak unwritten.
    auto showing = gate.showNow(QStringLiteral("shake"), false, FeedbackImage {QByteArray("jpeg")},
        QStringLiteral("/stock-detail?symbol=NABIL"), FeedbackSource::shake);
    EXPECT_EQ(presenter->screen(), QStringLiteral("/stock-detail?symbol=NABIL"));
    ASSERT_TRUE(presenter->initialImage());
    showAndClose(std::move(showing), QStringLiteral("skipped"));
    EXPECT_FALSE(stored("feedback_prompt_decline_streak"));

    clock.advance(std::chrono::milliseconds(10 * DayMs));
    // The shake moved the time of the last prompt, so the automatic one is held back at 10 days
    // and free again at 10 + 20 = 30.
    EXPECT_EQ(gate.evaluate(false).reason, QStringLiteral("asked_recently"));
    clock.advance(std::chrono::milliseconds(20 * DayMs));
    EXPECT_EQ(gate.evaluate(false).reason, QStringLiteral("eligible"));
}

TEST_F(PromptGate, NotEligible_SkipsWithItsReason_OlderInteractionCounts)
{
    // This key holds ISO text, unlike the millisecond number under feedback_prompt_last_prompt_at.
    // Three days is well within the 30-day pause, so the gate must be able to read this form too.
    put("feedback_prompt_last_interaction_at", SaturdayTen.addDays(-3).toString(Qt::ISODate));
    EXPECT_FALSE(test::waitFor(gate.maybeShow(false)));
    EXPECT_FALSE(presenter->isOpen());
    // The showing ends without a sheet, and its report is waited for separately.
    test::waitUntil([this] { return !events->events.isEmpty(); });
    EXPECT_EQ(events->events.last().first, QStringLiteral("feedback_prompt_skipped"));
    EXPECT_EQ(events->events.last().second.value("reason").toString(), QStringLiteral("asked_recently"));
    EXPECT_EQ(events->events.last().second.value("trigger").toString(), QStringLiteral("home_return"));

    // The recent interaction is still stored, so this also shows that the market rule comes before
    // the pause.
    EXPECT_EQ(gate.evaluate(true).reason, QStringLiteral("market_live"));
}

TEST_F(PromptGate, MarketLive_FromTheStatusOrTheClock)
{
    // An "open" status is enough even on a Saturday. Any other status, or none, leaves the answer
    // to the clock, as the lines below show.
    EXPECT_TRUE(gate.isMarketLive(QStringLiteral("open")));
    EXPECT_FALSE(gate.isMarketLive(QStringLiteral("closed"))) << "Saturday";
    clock.setNow(nepal(2025, 1, 5, 11, 30));
    EXPECT_TRUE(gate.isMarketLive(QStringLiteral("closed"))) << "Sunday in trading hours";
    EXPECT_TRUE(gate.isMarketLive(std::nullopt));
}

TEST_F(PromptGate, WithoutTheBox_TooNewAndNothingRecorded)
{
    // Never opened, so the gate finds no install time, which counts as too new, and the submission
    // can't be written.
    auto closed = std::make_shared<SqliteBoxStore>(folder.path() + QStringLiteral("/none"));
    auto bare = std::make_shared<FeedbackEngagementTracker>(closed, clock);
    // Neither analytics nor a screen callback is given; evaluating and recording have to work
    // without them.
    FeedbackPromptGate lonely({closed, bare, presenter, nullptr, [] { return FeedbackPromptConfig {}; }, {}}, clock);
    EXPECT_EQ(lonely.evaluate(false).reason, QStringLiteral("too_new"));
    test::waitFor(lonely.recordSubmitted());
    EXPECT_FALSE(closed->get(QStringLiteral("cache_metadata"), QStringLiteral("feedback_prompt_last_submitted_at")));

    // Throws an int and not a std::exception, so a handler for standard exceptions alone would let
    // it through. The fixture's history meets the default rules, which is why falling back to them
    // reads as eligible.
    FeedbackPromptGate broken(
        {store, tracker, presenter, nullptr, []() -> FeedbackPromptConfig { throw 1; }, {}}, clock);
    EXPECT_EQ(broken.evaluate(false).reason, QStringLiteral("eligible")) << "the defaults";
}
