/*
 * Feeds a notification inbox with pages answered by hand and checks the rows, labels, filters and
 * signals that result. Each test sets up a fake clock, a held repository, a paginated list on that
 * repository and an inbox on that list. The first fetch is already pending by then, so answering
 * call 0 fills the rows. Times are written as Nepal wall time, because the day groups follow that
 * calendar whatever zone the process runs in.
 */
#include "fakeclock.h"
#include "features/desk_notifications/notificationrepository.h"
#include "features/desk_notifications/paginatednotifications.h"
#include "features/notifications/notificationinbox.h"
#include "heldcalls.h"

#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace tessaron;

namespace {

class HeldPages final : public NotificationRepository {
public:
    HeldPages() : NotificationRepository(nullptr) { }
    // The task stays pending until the test answers it by its index, so the test decides when a
    // page arrives.
    QCoro::Task<NotificationPage> fetchNotifications(int, std::optional<QString>) override { return calls.call(); }
    test::HeldCalls<NotificationPage> calls;
};

AppNotification at(const QString &id, const QString &type, const QDateTime &createdAt, const QString &title = {})
{
    AppNotification n;
    n.id = id;
    n.type = type;
    // An empty title counts as not given: id a then gets "Title a".
    n.title = title.isEmpty() ? QStringLiteral("Title ") + id : title;
    n.body = QStringLiteral("Body ") + id;
    n.createdAt = createdAt;
    return n;
}

// Nepal wall time as an instant.
QDateTime nepal(int y, int m, int d, int h, int min)
{
    // 20700 seconds are 5 h 45 min, Nepal's offset from UTC. Being fixed, it gives the same
    // instants whatever TZ is set to.
    return QDateTime(QDate(y, m, d), QTime(h, min), QTimeZone(20700));
}

// Runs the body with the process in another zone, restoring it after.
class InZone {
public:
    // The old value is read before it is overwritten. TZ belongs to the whole process, so the
    // change reaches beyond this scope's own code while it lasts.
    explicit InZone(const char *zone) : m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // Makes the C library take up the new TZ; its local time could otherwise stay in the old
        // zone.
        tzset();
    }
    ~InZone()
    {
        // Null means TZ was not set, so it is removed again; an empty value would be a different
        // setting.
        if (m_old.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_old);
        tzset();
    }

private:
    QByteArray m_old;
};

// Writes each row as id=day, with a bar after the last row of a day, so one comparison covers
// order, labels and group ends.
QStringList days(const NotificationInbox &inbox)
{
    QStringList out;
    for (const NotificationRow &row : inbox.rowList())
        out.append(row.id + QLatin1Char('=') + row.day + (row.lastOfDay ? QStringLiteral("|") : QString()));
    return out;
}

} // namespace

// Day headers follow Nepal's calendar: the same instants group alike in
// Kathmandu and in a zone whose midnight falls elsewhere.
TEST(NotificationInbox, DayGroups_FollowNepalMidnight_InAnyZone)
{
    for (const char *zone : {"Asia/Kathmandu", "America/New_York", "UTC"}) {
        SCOPED_TRACE(zone);
        InZone in(zone);
        // This instant is 18:25 UTC and 13:25 in New York, both on the day before. Grouping by the
        // process's zone would move the labels in those two runs.
        test::FakeClock clock(nepal(2026, 12, 19, 0, 10)); // ten past midnight in Nepal
        HeldPages pages;
        PaginatedNotifications list(pages);
        NotificationInbox inbox(list, {}, nullptr, {}, clock);
        // Row b is 11 minutes old but lies before midnight, so it is Yesterday. Row c falls
        // exactly on midnight and belongs to the day that starts there. Row e shares today's day
        // and month in another year. Row f comes last in the page, yet joins a under Today and
        // ends that group.
        pages.calls.answer(0,
            NotificationPage {{at(QStringLiteral("a"), QStringLiteral("news"), nepal(2026, 12, 19, 0, 5)),
                                  at(QStringLiteral("b"), QStringLiteral("news"), nepal(2026, 12, 18, 23, 59)),
                                  at(QStringLiteral("c"), QStringLiteral("news"), nepal(2026, 12, 18, 0, 0)),
                                  at(QStringLiteral("d"), QStringLiteral("news"), nepal(2026, 12, 17, 23, 59)),
                                  at(QStringLiteral("e"), QStringLiteral("news"), nepal(2025, 12, 19, 12, 0)),
                                  at(QStringLiteral("f"), QStringLiteral("news"), nepal(2026, 12, 19, 0, 1))},
                std::nullopt});
        EXPECT_EQ(days(inbox),
            (QStringList {QStringLiteral("a=Today"), QStringLiteral("f=Today|"), QStringLiteral("b=Yesterday"),
                QStringLiteral("c=Yesterday|"), QStringLiteral("d=Dec 17, 2026|"), QStringLiteral("e=Dec 19, 2025|")}))
            << "groups keep the order of their first row";
        EXPECT_EQ(inbox.rowList().first().time, QStringLiteral("12:05 AM"));
    }
}

// The desktop list and detail write dates the desktop's way; its day headers
// keep the same groups, "Today" and "Yesterday" as on the phone.
TEST(NotificationInbox, DesktopDates_UseTheDesktopsFormat)
{
    test::FakeClock clock(nepal(2026, 12, 19, 12, 0));
    HeldPages pages;
    PaginatedNotifications list(pages);
    NotificationInbox inbox(list, {}, nullptr, {}, clock);
    pages.calls.answer(0,
        NotificationPage {{at(QStringLiteral("today"), QStringLiteral("news"), nepal(2026, 12, 19, 9, 5)),
                              at(QStringLiteral("yesterday"), QStringLiteral("news"), nepal(2026, 12, 18, 21, 30)),
                              at(QStringLiteral("thisYear"), QStringLiteral("news"), nepal(2026, 12, 5, 14, 0)),
                              at(QStringLiteral("lastYear"), QStringLiteral("news"), nepal(2025, 12, 5, 8, 0))},
            std::nullopt});
    const QList<NotificationRow> rows = inbox.rowList();
    // Stops the test on another count, since the loop below indexes the four expected entries by
    // row.
    ASSERT_EQ(rows.size(), 4);
    // Dates in the clock's year leave the year out, and the last entry, a year earlier, shows it.
    // dateTime spells the date out even where the day header says Today or Yesterday.
    const struct {
        QString deskDay, deskTime, dateTime;
    } expected[] = {
        {QStringLiteral("Today"), QStringLiteral("9:05 AM"), QStringLiteral("Sat, Dec 19, 9:05 AM")},
        {QStringLiteral("Yesterday"), QStringLiteral("9:30 PM"), QStringLiteral("Fri, Dec 18, 9:30 PM")},
        {QStringLiteral("Sat, Dec 5"), QStringLiteral("2:00 PM"), QStringLiteral("Sat, Dec 5, 2:00 PM")},
        {QStringLiteral("Fri, Dec 5, 2025"), QStringLiteral("8:00 AM"), QStringLiteral("Fri, Dec 5, 2025, 8:00 AM")},
    };
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].id.toStdString());
        EXPECT_EQ(rows[i].deskDay, expected[i].deskDay);
        EXPECT_EQ(rows[i].deskTime, expected[i].deskTime);
        EXPECT_EQ(rows[i].dateTime, expected[i].dateTime);
    }
    // The phone's time pads the hour to two digits, where the desktop's 9:05 AM does not.
    EXPECT_EQ(rows[0].time, QStringLiteral("09:05 AM")) << "the phone keeps its own";
}

TEST(NotificationInbox, Filter_RowsCountsAndTheCaughtUpFooter)
{
    test::FakeClock clock(nepal(2026, 12, 19, 12, 0));
    HeldPages pages;
    PaginatedNotifications list(pages);
    NotificationInbox inbox(list, {}, nullptr, {}, clock);
    QList<AppNotification> items;
    // 37 news rows and the five of other types below make 42, more than the 30 the footer needs.
    for (int i = 0; i < 37; ++i)
        items.append(at(QString::number(i), QStringLiteral("news"), nepal(2026, 12, 19, 11, 0)));
    for (const char *type : {"ipo_alert", "ipo_pipeline", "weekly_summary", "premium", "tradeable_stock"})
        items.append(at(QString::fromLatin1(type), QString::fromLatin1(type), nepal(2026, 12, 19, 10, 0)));
    pages.calls.answer(0, NotificationPage {items, std::nullopt});
    EXPECT_TRUE(inbox.caughtUp());

    inbox.setFilter(3); // IPO
    ASSERT_EQ(inbox.rowList().size(), 2);
    EXPECT_TRUE(inbox.caughtUp()) << "the footer counts the whole list, not the filtered rows";
    QList<int> counts;
    for (const QVariant &f : inbox.filters())
        counts.append(f.toMap().value(QStringLiteral("count")).toInt());
    // The counts cover the whole list although filter 3 is active: 42 in total, the two ipo types
    // at index 3 and two rows at index 5. The news rows count in the total alone.
    EXPECT_EQ(counts, (QList<int> {42, 0, 0, 2, 0, 2}));

    inbox.setFilter(4); // Bulk
    // No type in the list belongs here, so the rows are empty, while the label still names the
    // chosen filter.
    EXPECT_TRUE(inbox.rowList().isEmpty());
    EXPECT_EQ(inbox.filterLabel(), QStringLiteral("Bulk"));

    HeldPages short29;
    PaginatedNotifications shortList(short29);
    NotificationInbox shortInbox(shortList, {}, nullptr, {}, clock);
    // 29 and 30 rows lie on either side of the limit. Neither page has a next cursor, so the row
    // count alone makes the difference.
    short29.calls.answer(0, NotificationPage {items.mid(0, 29), std::nullopt});
    EXPECT_FALSE(shortInbox.caughtUp()) << "fewer than a page: no footer";
    HeldPages exactly30;
    PaginatedNotifications fullList(exactly30);
    NotificationInbox fullInbox(fullList, {}, nullptr, {}, clock);
    exactly30.calls.answer(0, NotificationPage {items.mid(0, 30), std::nullopt});
    EXPECT_TRUE(fullInbox.caughtUp());
}

// Another filter lays the rows out afresh, so a view starts at its first row;
// a refreshed list under the same filter keeps the view in place.
TEST(NotificationInbox, ANewFilterResetsTheRows_ARefreshedListDoesNot)
{
    test::FakeClock clock(nepal(2026, 12, 19, 12, 0));
    HeldPages pages;
    PaginatedNotifications list(pages);
    NotificationInbox inbox(list, {}, nullptr, {}, clock);
    QList<AppNotification> items;
    for (int i = 0; i < 6; ++i)
        items.append(at(QString::number(i), i % 2 ? QStringLiteral("news") : QStringLiteral("ipo_alert"),
            nepal(2026, 12, 19, 11, i)));
    pages.calls.answer(0, NotificationPage {items, std::nullopt});
    // Attached after the first page has arrived, so filling the list is not counted.
    QSignalSpy resets(inbox.rows(), &QAbstractItemModel::modelReset);
    inbox.setFilter(3); // IPO
    inbox.setFilter(0);
    EXPECT_EQ(resets.count(), 2);
    // Starts a second fetch, which is why the answer below goes to call 1.
    list.refreshList();
    // The ids stay the same and one title changes, so the refresh has something to update without
    // a row coming or going.
    items[1].title = QStringLiteral("Read again");
    pages.calls.answer(1, NotificationPage {items, std::nullopt});
    EXPECT_EQ(resets.count(), 2) << "a refresh is no new list";
    const auto changed = std::find_if(inbox.rowList().cbegin(), inbox.rowList().cend(),
        [](const NotificationRow &row) { return row.id == QStringLiteral("1"); });
    ASSERT_NE(changed, inbox.rowList().cend());
    // Shows that the refresh did reach the rows; the unchanged reset count would also hold if it
    // had done nothing.
    EXPECT_EQ(changed->title, QStringLiteral("Read again"));
}

TEST(NotificationInbox, Open_AsksForTheTablesTarget_OrTheDetail)
{
    test::FakeClock clock(nepal(2026, 12, 19, 12, 0));
    HeldPages pages;
    PaginatedNotifications list(pages);
    // The second argument supplies the listed symbols. There is one here, and it appears in the
    // broadcast's title, which is how that notification gets its link.
    NotificationInbox inbox(
        list, [] { return QSet<QString> {QStringLiteral("NABIL")}; }, nullptr,
        [] { return QStringLiteral("/portfolio"); }, clock);
    AppNotification alert = at(QStringLiteral("t"), QStringLiteral("target_alert"), clock.now());
    AppNotification broadcast
        = at(QStringLiteral("b"), QStringLiteral("broadcast"), clock.now(), QStringLiteral("<b>NABIL</b> & more"));
    AppNotification portfolio = at(QStringLiteral("p"), QStringLiteral("portfolio"), clock.now());
    AppNotification news = at(QStringLiteral("n"), QStringLiteral("news"), clock.now(), QStringLiteral("Rates held"));
    // With this route and url, opening the row emits newsRequested, carrying the data and the
    // title, instead of a push or a detail.
    news.data = QJsonObject {{QStringLiteral("route"), QStringLiteral("webview")},
        {QStringLiteral("url"), QStringLiteral("https://news.example.org/1")}};
    AppNotification digest = at(QStringLiteral("d"), QStringLiteral("news_digest"), clock.now());
    // The body serves as the digest: newsRecapRequested passes it on together with the creation
    // time.
    digest.body = QStringLiteral("1. Banks lead");
    pages.calls.answer(0, NotificationPage {{alert, broadcast, portfolio, news, digest}, std::nullopt});
    QSignalSpy pushes(&inbox, &NotificationInbox::pushRequested);
    QSignalSpy details(&inbox, &NotificationInbox::detailRequested);
    QSignalSpy newsOpened(&inbox, &NotificationInbox::newsRequested);
    QSignalSpy recaps(&inbox, &NotificationInbox::newsRecapRequested);
    inbox.open(QStringLiteral("n"));
    inbox.open(QStringLiteral("d"));
    ASSERT_EQ(newsOpened.count(), 1);
    EXPECT_EQ(newsOpened.at(0).at(0).toMap().value(QStringLiteral("url")).toString(),
        QStringLiteral("https://news.example.org/1"));
    EXPECT_EQ(newsOpened.at(0).at(2).toString(), QStringLiteral("Rates held"));
    ASSERT_EQ(recaps.count(), 1);
    EXPECT_EQ(recaps.at(0).at(0).toString(), QStringLiteral("1. Banks lead"));
    EXPECT_EQ(recaps.at(0).at(1).toDateTime(), clock.now());

    inbox.open(QStringLiteral("t"));
    inbox.open(QStringLiteral("b"));
    inbox.open(QStringLiteral("p"));
    // An id that is not in the list emits nothing, so these four calls give two pushes and one
    // detail.
    inbox.open(QStringLiteral("unknown"));
    ASSERT_EQ(pushes.count(), 2);
    EXPECT_EQ(pushes.at(0).at(0).toString(), QStringLiteral("/target-alerts"));
    EXPECT_EQ(pushes.at(1).at(0).toString(), QStringLiteral("/portfolio"));
    ASSERT_EQ(details.count(), 1);
    EXPECT_EQ(details.at(0).at(0).toString(), QStringLiteral("b"));

    const QVariantMap sheet = inbox.sheet(QStringLiteral("b"));
    EXPECT_EQ(sheet.value(QStringLiteral("linkLabel")).toString(), QStringLiteral("View NABIL"));
    // The server's markup is escaped; the symbol's link is the only markup.
    const QString titleHtml = sheet.value(QStringLiteral("titleHtml")).toString();
    EXPECT_TRUE(titleHtml.contains(QStringLiteral("&lt;b&gt;"))) << titleHtml.toStdString();
    EXPECT_TRUE(titleHtml.contains(QStringLiteral("&amp; more"))) << titleHtml.toStdString();
    // Each bold tag has to come with a link. One let through from the server's title would make
    // the first count the larger.
    EXPECT_EQ(titleHtml.count(QStringLiteral("<b>")), titleHtml.count(QStringLiteral("<a ")))
        << titleHtml.toStdString();
    // The plain title keeps the text as received; escaping applies to titleHtml.
    EXPECT_EQ(sheet.value(QStringLiteral("title")).toString(), QStringLiteral("<b>NABIL</b> & more"));
    const QVariantMap row = inbox.row(QStringLiteral("b"));
    EXPECT_EQ(row.value(QStringLiteral("actionLabel")).toString(), QString());
    EXPECT_EQ(row.value(QStringLiteral("symbol")).toString(), QStringLiteral("NABIL"))
        << "one listed symbol: the desktop's link and quote";

    // The sheet's link leaves through pushRequested as well, which makes it the third push after
    // the two from open.
    inbox.openLink(sheet.value(QStringLiteral("linkHref")).toString());
    ASSERT_EQ(pushes.count(), 3);
    EXPECT_TRUE(pushes.at(2).at(0).toString().startsWith(QStringLiteral("/stock-detail")));
}
