/*
 * Runs the engagement tracker on a real SQLite box in a temporary folder and moves time with a
 * fake clock. Tests drive the tracker through start, tap, background and foreground calls, then
 * compare two views: the values written under the cache_metadata keys and the live snapshot, which
 * also holds the running stretch and the session's taps. The box has to be open before the tracker
 * is used, and the last test shows what an unopened one gives.
 */
#include "core/storage/sqliteboxstore.h"
#include "features/feedback/engagementtracker.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "waitcatching.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

class Engagement : public ::testing::Test {
protected:
    // Waits for the box to open, since the tests read keys directly and the tracker records
    // nothing in a closed box.
    void SetUp() override { test::waitCatching(store->open({QStringLiteral("cache_metadata")})); }

    qint64 stored(const char *key) const
    {
        const auto value = store->get(QStringLiteral("cache_metadata"), QString::fromLatin1(key));
        // A missing key reads as -1, so a counter that was never written can't pass for a stored
        // 0.
        return value ? qint64(value->toDouble()) : -1;
    }
    QString storedText(const char *key) const
    {
        const auto value = store->get(QStringLiteral("cache_metadata"), QString::fromLatin1(key));
        return value ? value->toString() : QString();
    }

    // Declared before the store, which needs its path; members are destroyed in reverse order, so
    // the store goes before the folder is deleted.
    QTemporaryDir folder;
    std::shared_ptr<SqliteBoxStore> store = std::make_shared<SqliteBoxStore>(folder.path());
    // 04:00 UTC on a Sunday is 09:45 in Nepal.
    test::FakeClock clock {QDateTime(QDate(2025, 1, 5), QTime(4, 0), Qt::UTC)};
};

} // namespace

TEST_F(Engagement, FirstStart_InstallsOneDayOneSession)
{
    FeedbackEngagementTracker tracker(store, clock);
    tracker.onAppStart();

    EXPECT_EQ(stored("feedback_engagement_installed_at_ms"), clock.now().toMSecsSinceEpoch());
    EXPECT_EQ(storedText("feedback_engagement_last_active_day"), QStringLiteral("2025-01-05"));
    EXPECT_EQ(stored("feedback_engagement_active_days"), 1);
    EXPECT_EQ(stored("feedback_engagement_total_sessions"), 1);

    clock.advance(90s);
    const FeedbackEngagement now = tracker.snapshot();
    EXPECT_EQ(now.totalForegroundMs, 90000) << "the running stretch counts";
    // The clock moved on 90 s after the start, so the install time is now minus 90 s.
    EXPECT_EQ(now.installedAt, clock.now().addSecs(-90));
    // Going to the background ends the running stretch and writes it: the 90 s appear in the
    // stored total, and the next 60 s add nothing.
    tracker.onBackground();
    clock.advance(60s);
    EXPECT_EQ(tracker.snapshot().totalForegroundMs, 90000) << "not while in the background";
    EXPECT_EQ(stored("feedback_engagement_total_fg_ms"), 90000);
}

TEST_F(Engagement, ActiveDays_CountUtcDates)
{
    struct Step {
        const char *label;
        QDateTime at;
        qint64 days;
    };
    const Step steps[] = {
        {"first start", QDateTime(QDate(2025, 1, 5), QTime(4, 0), Qt::UTC), 1},
        {"the same UTC date", QDateTime(QDate(2025, 1, 5), QTime(17, 0), Qt::UTC), 1},
        // 05:30 in Nepal on the 6th is still the 5th in UTC.
        {"just after midnight in Nepal", QDateTime(QDate(2025, 1, 5), QTime(23, 45), Qt::UTC), 1},
        {"the next UTC date", QDateTime(QDate(2025, 1, 6), QTime(0, 15), Qt::UTC), 2},
        {"days later", QDateTime(QDate(2025, 1, 9), QTime(8, 0), Qt::UTC), 3},
    };
    qint64 sessions = 0;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.label);
        clock.setNow(step.at);
        // The tracker is rebuilt for each step while the store stays, so the day count can carry
        // over only through the stored last active day.
        FeedbackEngagementTracker tracker(store, clock); // a new run of the program
        tracker.onAppStart();
        EXPECT_EQ(stored("feedback_engagement_active_days"), step.days);
        // Sessions rise with each run, whereas days rise only with a new UTC date: after the third
        // step there are 3 sessions but 1 day. The gap of three dates before the last step adds
        // one day, not three.
        EXPECT_EQ(stored("feedback_engagement_total_sessions"), ++sessions);
    }
    EXPECT_EQ(stored("feedback_engagement_installed_at_ms"), steps[0].at.toMSecsSinceEpoch()) << "written once";
}

TEST_F(Engagement, ReturnAfterFiveMinutes_StartsANewSession)
{
    FeedbackEngagementTracker tracker(store, clock);
    tracker.onAppStart();
    clock.advance(40s);
    tracker.onMeaningfulTap();
    // Both kinds of tap raise the session's count, giving 2, but onMeaningfulTap() alone raises
    // the stored total, giving 1.
    tracker.countSessionTap();
    tracker.onBackground();

    // One millisecond short of five minutes, so the return goes on with the same session and its
    // taps are kept.
    clock.advance(std::chrono::milliseconds(299999));
    tracker.onForeground();
    EXPECT_EQ(stored("feedback_engagement_total_sessions"), 1) << "299,999 ms away: the same session";
    EXPECT_EQ(tracker.snapshot().sessionTaps, 2);
    clock.advance(20s);
    tracker.onBackground();

    clock.advance(std::chrono::milliseconds(300000));
    tracker.onForeground();
    EXPECT_EQ(stored("feedback_engagement_total_sessions"), 2) << "300,000 ms away: a new one";
    // The last session's time is 40 s before the short absence plus 20 s after it: 60,000 ms. The
    // time away is left out, and the new session has added nothing yet.
    EXPECT_EQ(stored("feedback_engagement_last_session_fg_ms"), 60000);
    EXPECT_EQ(stored("feedback_engagement_total_fg_ms"), 60000);
    const FeedbackEngagement engagement = tracker.snapshot();
    EXPECT_EQ(engagement.sessionTaps, 0);
    EXPECT_EQ(engagement.totalTaps, 1) << "only the tap that is stored";
}

TEST_F(Engagement, WithoutTheBox_NothingIsWrittenOrCounted)
{
    // This store is never opened. The tracker must go through the whole cycle without throwing and
    // still report a default snapshot.
    auto closed = std::make_shared<SqliteBoxStore>(folder.path() + QStringLiteral("/other"));
    FeedbackEngagementTracker tracker(closed, clock);
    tracker.onAppStart();
    tracker.onMeaningfulTap();
    tracker.onBackground();
    tracker.onForeground();
    EXPECT_EQ(tracker.snapshot(), FeedbackEngagement {});
    EXPECT_FALSE(closed->get(QStringLiteral("cache_metadata"), QStringLiteral("feedback_engagement_installed_at_ms")));
}
