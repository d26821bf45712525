/*
 * Tests the admin's user list: paging, the two counts, search and the values of one row. A
 * notifier starts reading as soon as it is made and fetches pages and counts through the
 * repository; a search keeps its results in a list of its own, so clearing it brings the paged
 * list back untouched. Most tests wait for the loading or searching flag to drop before they look
 * at rows. Holding and failing operations in the fake Firestore shows that outdated answers are
 * dropped and that each failure can be retried.
 */
#include "features/admin/adminusers.h"

#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"
#include "features/auth/usermodel.h"

#include "asynctesting.h"
#include "fakeclock.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;
using Operation = FakeFirestore::Operation;

namespace {

// Creation dates and the limit for the week's new users are both measured from this moment.
const QDateTime Now = QDateTime(QDate(2026, 3, 15), QTime(6, 0), Qt::UTC);

// Holds the clock, database and repository that most tests share. The paging test makes its own
// database for each case, because it counts queries.
class AdminUsersTest : public ::testing::Test {
protected:
    // User n was created n hours before now: user 0 is the newest.
    void putUsers(int count)
    {
        // Only the uid is padded: user 5 is u005 but named "User 5", which is what the search
        // texts below match.
        for (int n = 0; n < count; ++n)
            putUser(QStringLiteral("u%1").arg(n, 3, 10, QLatin1Char('0')), QStringLiteral("User %1").arg(n),
                QStringLiteral("user%1@example.com").arg(n), Now.addSecs(-3600 * n));
    }
    void putUser(const QString &uid, const QString &name, const QString &email, const QDateTime &created)
    {
        db.putDocument(QStringLiteral("users/") + uid,
            {{"uid", uid}, {"fullName", name}, {"email", email}, {"isEmailVerified", true},
                {"createdAt", QVariant::fromValue(Timestamp::fromDateTime(created))}});
    }
    // Returns a notifier whose first page and counts have both arrived, so a test starts from a
    // settled state and its own query counts aren't mixed with the opening reads.
    std::unique_ptr<AdminUsersNotifier> open()
    {
        auto notifier = std::make_unique<AdminUsersNotifier>(repository);
        test::waitOrFail([&] { return !notifier->loading() && notifier->countsLoaded(); }, 5s);
        return notifier;
    }
    // Keeps the order of the rows, so comparing the result checks the sorting as well as the
    // contents.
    static QStringList uids(const GadgetList<AdminUserRow> &rows)
    {
        QStringList out;
        for (const AdminUserRow &row : rows.rows())
            out << row.uid;
        return out;
    }
    void typed(AdminUsersNotifier &users, const QString &text) { users.setSearchText(text); }

    // The order matters: the database is built on the clock, and the repository on both.
    test::FakeClock clock {Now};
    FakeFirestore db {clock};
    AdminUsersRepository repository {db, clock};
};

} // namespace

// A full page may be the last one, and only another read can tell: 20 users need 2 reads and 40
// need 3, the final one empty. With 19 or 25 the short page itself ends the list.
TEST_F(AdminUsersTest, Paging_TwentyAPage_UntilAShortOne)
{
    const struct {
        int users;
        int reads; // every page asked for, scrolled to the end each time
        bool moreAfterFirst;
    } cases[] = {{0, 1, false}, {19, 1, false}, {20, 2, true}, {25, 2, true}, {40, 3, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.users);
        // A new database for each case lets the number of queries start from zero.
        FakeFirestore fresh(clock);
        AdminUsersRepository store(fresh, clock);
        for (int n = 0; n < c.users; ++n)
            fresh.putDocument(QStringLiteral("users/u%1").arg(n, 3, 10, QLatin1Char('0')),
                {{"uid", QStringLiteral("u%1").arg(n, 3, 10, QLatin1Char('0'))}, {"fullName", "A"}, {"email", "a@b.c"},
                    {"createdAt", QVariant::fromValue(Timestamp::fromDateTime(Now.addSecs(-60 * n)))}});
        AdminUsersNotifier users(store);
        test::waitOrFail([&] { return !users.loading(); }, 5s);
        EXPECT_EQ(users.users()->rows().size(), std::min(c.users, 20));
        EXPECT_EQ(users.hasMore(), c.moreAfterFirst);
        // Five scrolls are more than any case needs. Those after the end must send no query, or
        // the count below would be too high.
        for (int scroll = 0; scroll < 5; ++scroll) {
            users.loadNextPage();
            test::waitOrFail([&] { return !users.loading(); }, 5s);
        }
        EXPECT_EQ(fresh.count(Operation::Query), c.reads);
        EXPECT_FALSE(users.hasMore());
        ASSERT_EQ(users.users()->rows().size(), c.users);
        if (c.users > 0) {
            EXPECT_EQ(users.users()->rows().first().uid, QStringLiteral("u000")) << "newest first";
            EXPECT_EQ(
                users.users()->rows().last().uid, QStringLiteral("u%1").arg(c.users - 1, 3, 10, QLatin1Char('0')));
        }
    }
}

// 604800 seconds are seven days. The user made one second inside that limit counts and the one
// exactly on it doesn't, so two of the four are new.
TEST_F(AdminUsersTest, Counts_TheWeekIsStrictlyLaterThanSevenDaysAgo)
{
    putUser("now", "Now", "now@example.com", Now);
    putUser("inside", "Inside", "inside@example.com", Now.addSecs(-604800 + 1));
    putUser("boundary", "Boundary", "boundary@example.com", Now.addSecs(-604800));
    putUser("older", "Older", "older@example.com", Now.addDays(-8));
    const auto users = open();
    EXPECT_EQ(users->total(), 4);
    EXPECT_EQ(users->newThisWeek(), 2);
}

TEST_F(AdminUsersTest, Search_AnyCase_NameThenAddress_OnlyTheNewestHundred)
{
    putUsers(110); // u000 ... u109, the last ten beyond the window
    // The name doesn't contain "alias@", so this user can only be found by address, and only if
    // the case is ignored there too.
    putUser("mail", "Somebody", "Hidden.Alias@Example.com", Now.addSecs(30));
    const auto users = open();
    const struct {
        const char *text;
        QStringList found;
    } cases[] = {
        {"USER 10", {"u010"}}, // "User 10" only: u100 ... u109 are past the newest 100
        {"user 10", {"u010"}},
        {"alias@", {"mail"}},
        {"ER 5", {"u005", "u050", "u051", "u052", "u053", "u054", "u055", "u056", "u057", "u058", "u059"}},
        {"nobody", {}},
    };
    for (const auto &c : cases) {
        typed(*users, QString::fromLatin1(c.text));
        test::waitOrFail([&] { return !users->searching(); }, 5s);
        // A search without matches is still active, which tells an empty result from a search that
        // was cleared.
        EXPECT_TRUE(users->searchActive()) << c.text;
        EXPECT_EQ(uids(*users->results()), c.found) << c.text;
    }

    // Emptied: the paged list again, as it was, and paging goes on.
    const QStringList paged = uids(*users->users());
    typed(*users, {});
    EXPECT_FALSE(users->searchActive());
    EXPECT_EQ(uids(*users->users()), paged);
    users->loadNextPage();
    test::waitOrFail([&] { return !users->loading(); }, 5s);
    // The first twenty rows and twenty more: paging went on from where it stood before the search.
    EXPECT_EQ(users->users()->rows().size(), 40);
}

TEST_F(AdminUsersTest, Search_EveryChangeReads_AndShowsOnlyTheLatestText)
{
    putUsers(5);
    putUser("ali", "Ali", "ali@example.com", Now.addSecs(10));
    putUser("bob", "Bob", "bob@example.com", Now.addSecs(20));
    const auto users = open();
    const int before = db.count(Operation::Query);

    // Each keystroke reads the newest users at once, with no pause first.
    int reads = before;
    for (const char *text : {"a", "al", "ali"}) {
        typed(*users, QString::fromLatin1(text));
        // Checked straight after the text is set, without waiting, so a delay before the read
        // would fail here.
        EXPECT_EQ(db.count(Operation::Query), ++reads) << text;
    }
    test::waitOrFail([&] { return !users->searching(); }, 5s);
    EXPECT_EQ(db.count(Operation::Query), before + 3);
    EXPECT_EQ(uids(*users->results()), QStringList {"ali"});

    // An earlier search answering last never replaces a later one.
    db.hold();
    typed(*users, "bo");
    typed(*users, "ali");
    // Both earlier searches must have reached the database before the third is typed, or there
    // would be no outdated answers to drop.
    test::waitOrFail([&] { return db.pendingOperations() == 2; }, 5s);
    typed(*users, "bob");
    // Lets the held reads answer; what comes back for "bo" and "ali" must not touch the results
    // for "bob".
    db.release();
    test::waitOrFail([&] { return !users->searching(); }, 5s);
    EXPECT_EQ(uids(*users->results()), QStringList {"bob"});
    EXPECT_EQ(users->searchText(), QStringLiteral("bob"));
}

// The page, the counts and the search each keep an error of their own. One retry covers the page
// and the counts, and during a search it repeats the search.
TEST_F(AdminUsersTest, FailedReads_ShowAnError_ClearTheirFlag_AndRetry)
{
    putUsers(25);
    // Both failures are set up before the notifier is made, since its opening reads are the ones
    // to fail.
    db.failNext(Operation::Query, "unavailable", "the service is unavailable");
    db.failNext(Operation::Count, "unavailable", "the service is unavailable");
    auto users = std::make_unique<AdminUsersNotifier>(repository);
    test::waitOrFail([&] { return !users->loading() && !users->countsError().isEmpty(); }, 5s);
    EXPECT_FALSE(users->pageError().isEmpty());
    EXPECT_FALSE(users->countsLoaded());
    EXPECT_TRUE(users->users()->rows().isEmpty());
    // Nothing was read, so the end of the list isn't known and more must stay possible.
    EXPECT_TRUE(users->hasMore());

    users->retry();
    test::waitOrFail([&] { return !users->loading() && users->countsLoaded(); }, 5s);
    EXPECT_TRUE(users->pageError().isEmpty());
    EXPECT_EQ(users->users()->rows().size(), 20);
    EXPECT_EQ(users->total(), 25);

    db.failNext(Operation::Query, "unavailable", "the service is unavailable");
    typed(*users, "user");
    test::waitOrFail([&] { return !users->searching(); }, 5s);
    EXPECT_FALSE(users->searchError().isEmpty());
    users->retry();
    test::waitOrFail([&] { return !users->searching() && users->searchActive(); }, 5s);
    EXPECT_TRUE(users->searchError().isEmpty());
    // All 25 names contain "user". That is more than a page of 20, so search results aren't cut to
    // the page size.
    EXPECT_EQ(users->results()->rows().size(), 25);
}

TEST_F(AdminUsersTest, AnUnreadableUser_IsSkipped_NotThePage)
{
    putUsers(20);
    // A number in place of the name makes the user unreadable. The creation date is the one it
    // had, so it keeps its place in the page.
    db.putDocument("users/u005",
        {{"uid", "u005"}, {"fullName", 7}, {"email", "x@example.com"},
            {"createdAt", QVariant::fromValue(Timestamp::fromDateTime(Now.addSecs(-5 * 3600)))}});
    const auto users = open();
    EXPECT_EQ(users->users()->rows().size(), 19);
    EXPECT_FALSE(uids(*users->users()).contains("u005"));
    EXPECT_TRUE(users->hasMore()) << "a full page was read";
}

TEST_F(AdminUsersTest, RefreshWhileAPageLoads_DropsThatPage)
{
    putUsers(25);
    const auto users = open();
    db.hold();
    users->loadNextPage();
    users->refresh(); // the second page is still held, then a new first one
    // At least two, because the refresh may have other reads waiting beside the new first page.
    test::waitOrFail([&] { return db.pendingOperations() >= 2; }, 5s);
    db.release();
    test::waitOrFail([&] { return !users->loading() && users->countsLoaded(); }, 5s);
    // Loading has already ended, so this gives a late second page time to arrive. If it were
    // added, there would be 25 rows and not 20.
    test::settle();
    EXPECT_EQ(users->users()->rows().size(), 20);
    EXPECT_EQ(users->users()->rows().first().uid, QStringLiteral("u000"));
}

TEST(AdminUserRowTest, PhotoAddress_OnlyAnAbsoluteWebAddress)
{
    const struct {
        std::optional<QString> address;
        QString usable;
    } cases[] = {
        {std::nullopt, ""},
        {"", ""},
        {"   ", ""},
        {"ftp://example.com/a.png", ""},
        {"/images/a.png", ""},
        {"images/a.png", ""},
        {"https:///a.png", ""},
        {"javascript:alert(1)", ""},
        {"  https://example.com/a.png  ", "https://example.com/a.png"},
        {"http://example.com/a.png", "http://example.com/a.png"},
        {"HTTPS://Example.com/a.png", "HTTPS://Example.com/a.png"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AdminUserRow::usablePhotoUrl(c.address), c.usable) << c.address.value_or("(none)").toStdString();
}

TEST(AdminUserRowTest, Row_InitialAndDatesInNepalTime)
{
    UserModel user;
    user.uid = "u1";
    user.fullName = "ram";
    // 18:30 UTC on 31 Dec is 00:15 on 1 Jan in Nepal.
    user.createdAt = QDateTime(QDate(2025, 12, 31), QTime(18, 30), Qt::UTC);
    // The first letter is made upper case ("ram" gives R) and an empty name gives "?". The user
    // has no last login, so that reads "N/A".
    const AdminUserRow row = AdminUserRow::from(user);
    EXPECT_EQ(row.initial, "R");
    EXPECT_EQ(row.joined, "Jan 1, 2026");
    EXPECT_EQ(row.lastLogin, "N/A");
    user.fullName.clear();
    EXPECT_EQ(AdminUserRow::from(user).initial, "?");
}
