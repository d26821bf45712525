/*
 * Covers the time label of a banner and the list model that shows the banners. The label tests
 * pass both instants in, so no clock is involved. The model tests build the chain of controller,
 * host and list on a fake clock: arrivals are emitted on the controller, the host decides what is
 * shown or leaving, and the list mirrors that as rows. Time passes only through clock.advance(),
 * which makes every expiry exact.
 */
#include "fakeclock.h"
#include "features/desk_notifications/deskbannerlist.h"
#include "features/desk_notifications/desknotificationhost.h"
#include "features/desk_notifications/desknotificationscontroller.h"
#include "features/desk_notifications/desknotificationsettings.h"
#include "kits/desk/deskformat.h"
#include "notificationtesting.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::test;
using namespace std::chrono_literals;

TEST(DeskBannerTime, CountsUpFromNowThenShowsTheClockTimeTodayAndTheDateBefore)
{
    // 23:00 on Jan 4 in the tests' zone (New York).
    const QDateTime now(QDate(2025, 1, 5), QTime(4, 0), Qt::UTC);
    const QDateTime twoHoursAgo = now.addSecs(-2 * 3600);
    const QDateTime yesterday = now.addSecs(-25 * 3600);
    // Minutes are rounded down: 61 seconds give 1m, and 59 minutes 59 seconds still give 59m. From
    // the hour on, the day in Nepal decides: now is 9:45 AM there, so two hours ago is 7:45 AM the
    // same day, while 25 hours ago is the day before and shows a date.
    const struct {
        QDateTime createdAt;
        QString expected;
    } cases[] = {
        {now, "now"},
        {now.addSecs(-59), "now"},
        {now.addSecs(30), "now"}, // a server clock slightly ahead
        {now.addSecs(-61), "1m ago"},
        {now.addSecs(-(59 * 60 + 59)), "59m ago"},
        {twoHoursAgo, "7:45 AM"}, // shown in market time
        {yesterday, DeskFormat::date(yesterday, now)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(deskBannerTime(c.createdAt, now), c.expected) << c.createdAt.toString(Qt::ISODate).toStdString();
    // A bare clock time for yesterday would read as today's.
    EXPECT_NE(deskBannerTime(yesterday, now), DeskFormat::time(yesterday));
}

TEST(DeskBannerTime, SameDayIsNepalsDay_WhateverTheDevicesZone)
{
    // Nepal's midnight lies at 18:15 UTC, between New York's.
    const struct {
        QDateTime createdAt;
        QDateTime now;
        QString expected;
    } cases[] = {
        // 10:45 PM on Jan 4 in Nepal, shown at 1:45 AM on Jan 5: another day
        // there, the same day (Jan 4) in New York.
        {QDateTime(QDate(2025, 1, 4), QTime(17, 0), Qt::UTC), QDateTime(QDate(2025, 1, 4), QTime(20, 0), Qt::UTC),
            "Jan 4"},
        // 8:45 AM and 11:45 AM on Jan 5 in Nepal: the same day there, Jan 4
        // and Jan 5 in New York.
        {QDateTime(QDate(2025, 1, 5), QTime(3, 0), Qt::UTC), QDateTime(QDate(2025, 1, 5), QTime(6, 0), Qt::UTC),
            "8:45 AM"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(deskBannerTime(c.createdAt, c.now), c.expected) << c.createdAt.toString(Qt::ISODate).toStdString();
}

namespace {

// Each object is built on the ones before it, and the members are declared in that order.
// Destruction runs in reverse, so the tester goes before the list, the list before the host and
// the host before the controller, and no object outlives one it was given by reference.
class BannerList : public ::testing::Test {
protected:
    void SetUp() override
    {
        DeskNotificationsHooks hooks;
        hooks.userId = [] { return QStringLiteral("user-1"); };
        // The lambda writes to a member declared before the controller, so the target is still
        // there for as long as the controller may call it.
        hooks.focusNotification = [this](const QString &id) { focused.append(id); };
        controller = std::make_unique<DeskNotificationsController>(
            clock, inbox, std::move(hooks), nullptr, &settings, &toasts);
        host = std::make_unique<DeskNotificationHost>(clock, *controller, &settings, &toasts);
        list = std::make_unique<DeskBannerList>(clock, *host);
        // Checks the model's signals and indexes at every change. In Warning mode an inconsistency
        // is logged and does not by itself fail the test.
        tester = std::make_unique<QAbstractItemModelTester>(
            list.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
    }

    // Emits the controller's signal directly in place of a poll. The ids go in newest first,
    // although all carry the same creation time.
    void announce(const QStringList &ids)
    {
        QList<AppNotification> arrivals;
        for (const QString &id : ids)
            arrivals.append(notification(id, clock.now()));
        emit controller->arrivals(arrivals);
    }
    QVariant at(int row, DeskBannerList::Role role) const { return list->data(list->index(row), role); }
    // Gives the ids from top to bottom, with a trailing "-" on a row that is on its way out: "a-"
    // is still in the model but already dismissed.
    QStringList rows() const
    {
        QStringList ids;
        for (int row = 0; row < list->rowCount(); ++row)
            ids.append(at(row, DeskBannerList::NotificationIdRole).toString()
                + (at(row, DeskBannerList::DismissingRole).toBool() ? "-" : ""));
        return ids;
    }

    FakeClock clock;
    HeldInbox inbox;
    RecordingToasts toasts;
    DeskNotificationSettingsStore settings {nullptr, &toasts};
    QStringList focused;
    std::unique_ptr<DeskNotificationsController> controller;
    std::unique_ptr<DeskNotificationHost> host;
    std::unique_ptr<DeskBannerList> list;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace

TEST_F(BannerList, RowsFollowTheHostOneByOneWithoutResets)
{
    QSignalSpy resets(list.get(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(list.get(), &QAbstractItemModel::rowsInserted);
    announce({"b", "a"});
    EXPECT_EQ(rows(), QStringList({"b", "a"}));
    // Two arrivals in one signal still make two insertions, one for each row.
    EXPECT_EQ(inserted.count(), 2);

    // Two more push the oldest out: it stays as a leaving row, then goes.
    announce({"d", "c"});
    // Three banners stay up, so the fourth makes "a" leave. Its row remains until LeaveDuration
    // has passed, which gives the view time to animate it.
    EXPECT_EQ(rows(), QStringList({"d", "c", "b", "a-"}));
    clock.advance(DeskNotificationHost::LeaveDuration);
    EXPECT_EQ(rows(), QStringList({"d", "c", "b"}));

    list->close("c");
    clock.advance(DeskNotificationHost::LeaveDuration);
    EXPECT_EQ(rows(), QStringList({"d", "b"}));
    // A reset would make a view rebuild all its delegates and lose their running animations.
    EXPECT_EQ(resets.count(), 0);
}

TEST_F(BannerList, ShowsPlainTextsAndPassesHoverAndClicksToTheHost)
{
    // Line breaks, tabs and repeated spaces become single spaces and the ends are trimmed, so the
    // title fits on one line.
    QList<AppNotification> arrivals {notification("n1", clock.now().addSecs(-120), "Big \n\n  gains\ttoday ")};
    emit controller->arrivals(arrivals);
    EXPECT_EQ(at(0, DeskBannerList::TitleRole).toString(), "Big gains today");
    EXPECT_EQ(at(0, DeskBannerList::BodyRole).toString(), "Body of n1");
    EXPECT_EQ(at(0, DeskBannerList::TimeRole).toString(), "2m ago");

    QSignalSpy changed(list.get(), &QAbstractItemModel::dataChanged);
    list->hover("n1", true);
    EXPECT_TRUE(at(0, DeskBannerList::HoveredRole).toBool());
    EXPECT_GE(changed.count(), 1);
    // Twice the normal showing time passes and the banner is not even leaving, because the pointer
    // holds it. Once the pointer is gone, ShownAfterHover is enough to dismiss it.
    clock.advance(DeskNotificationHost::ShownFor * 2);
    EXPECT_EQ(rows(), QStringList({"n1"}));
    list->hover("n1", false);
    clock.advance(DeskNotificationHost::ShownAfterHover);
    EXPECT_EQ(rows(), QStringList({"n1-"}));

    announce({"n2"});
    list->click("n2");
    EXPECT_EQ(focused, QStringList({"n2"}));
    // The clock has not moved since n1 began to leave, so its row is still there below the clicked
    // one. The click both opens n2 and dismisses it.
    EXPECT_EQ(rows(), QStringList({"n2-", "n1-"}));
}
