/*
 * Tests how an admin pages through app reviews, from the query up to what the page shows. The
 * repository tests run against a fake Firestore with a fixed clock and follow the cursor from page
 * to page. The notifier tests put held fakes in place of both repositories: a read stays pending
 * until the test answers or fails it by its index, counted from 0 in the order the reads were
 * asked for. That makes late answers, failures and repeated reads happen in an exact order,
 * without waiting.
 */
#include "features/admin/adminreviews.h"

#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "heldcalls.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// The fake clock starts here and review dates count back from it, so the results don't depend on
// the day the tests run.
const QDateTime ReviewsNow = QDateTime(QDate(2026, 3, 15), QTime(6, 0), Qt::UTC);

// Review n was made n minutes before now, rated by the table.
void putReviews(FakeFirestore &db, int count, const std::function<int(int)> &ratingOf)
{
    // The number is padded to three digits (n = 7 gives r007), so up to 1000 reviews sorting by id
    // gives the same order as newest first. The paging test relies on this.
    for (int n = 0; n < count; ++n)
        db.putDocument(QStringLiteral("app_reviews/r%1").arg(n, 3, 10, QLatin1Char('0')),
            {{"userId", "u"}, {"userEmail", QStringLiteral("r%1@example.com").arg(n)}, {"rating", ratingOf(n)},
                {"appVersion", "0.1.0"}, {"platform", "windows"},
                {"createdAt", QVariant::fromValue(Timestamp::fromDateTime(ReviewsNow.addSecs(-60 * n)))}});
}

// Stands in for the paged query: it notes which rating was asked for and leaves the answer to the
// test.
class HeldPages : public AdminReviewsRepository {
public:
    QCoro::Task<Page> page(std::optional<DocumentSnapshot>, std::optional<int> rating) override
    {
        // No filter is noted as 0, so a list of {0, 1} means one read of all ratings followed by
        // one of rating 1.
        ratings.append(rating.value_or(0));
        return calls.call();
    }
    // Reads still unanswered at the end of a test are failed here rather than left waiting for an
    // answer that can't come.
    ~HeldPages() override { calls.failWaiting(std::runtime_error("gone")); }
    QList<int> ratings;
    test::HeldCalls<Page> calls;
};

class HeldStats : public ReviewRepository {
public:
    QCoro::Task<ReviewStats> getReviewStats() override { return calls.call(); }
    ~HeldStats() override { calls.failWaiting(std::runtime_error("gone")); }
    test::HeldCalls<ReviewStats> calls;
};

// Builds a page in which every document read was also readable, so read equals the number of rows.
// The prefix shows later which answer a row came from: "one" gives one0, one1.
AdminReviewsRepository::Page reviewPage(const QString &prefix, int count)
{
    AdminReviewsRepository::Page page;
    for (int i = 0; i < count; ++i) {
        AppReviewModel review;
        review.id = prefix + QString::number(i);
        review.rating = 4;
        page.reviews.append(review);
    }
    page.read = count;
    return page;
}

} // namespace

// A short page is the only sign of the end, so 20 reviews take two reads (20, then 0) and 45 take
// three (20, 20, 5).
TEST(AdminReviewsRepository, PagesOfTwentyNewestFirst_OfOneRatingOrAll)
{
    test::FakeClock clock {ReviewsNow};
    const struct {
        int reviews;
        int rating; // 0: all
        QList<int> pageSizes; // read until a short page
    } cases[] = {
        {0, 0, {0}}, {19, 0, {19}}, {20, 0, {20, 0}}, {45, 0, {20, 20, 5}}, {45, 3, {15}}, {45, 2, {15}}, {45, 5, {0}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.reviews << " reviews, rating " << c.rating);
        FakeFirestore db(clock);
        // Ratings run 1, 2, 3, 1, ... so 45 reviews hold 15 of each and none rated 5.
        putReviews(db, c.reviews, [](int n) { return 1 + n % 3; });
        AdminReviewsRepository store(db, clock);
        std::optional<DocumentSnapshot> cursor;
        QList<int> sizes;
        QStringList order;
        for (;;) {
            const auto page
                = test::waitFor(store.page(cursor, c.rating ? std::optional<int>(c.rating) : std::nullopt), 5s);
            sizes << page.read;
            for (const AppReviewModel &review : page.reviews) {
                order << review.id;
                if (c.rating) {
                    EXPECT_EQ(review.rating, c.rating);
                }
            }
            // The next read starts after this page's last document; without it a full first page
            // would come back again and again and the loop wouldn't end.
            cursor = page.last;
            if (page.read < AdminReviewsRepository::PageSize)
                break;
        }
        EXPECT_EQ(sizes, c.pageSizes);
        QStringList sorted = order;
        // Sorting the padded ids gives the expected date order, over the joined pages and not just
        // within one.
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(order, sorted) << "newest first";
    }
}

// The page counts documents read apart from reviews it could turn into cards. Judging the end by
// the cards would take 19 for a short page and stop too early.
TEST(AdminReviewsRepository, AnUnreadableReviewCostsOnlyItsCard)
{
    test::FakeClock clock {ReviewsNow};
    FakeFirestore db(clock);
    putReviews(db, 20, [](int) { return 5; });
    // Replaces one of the twenty with a rating that is text. It keeps a creation date, so a query
    // ordered by date still returns it.
    db.putDocument(QStringLiteral("app_reviews/r005"),
        {{"userId", "u"}, {"rating", "five"}, {"createdAt", QVariant::fromValue(Timestamp::fromDateTime(ReviewsNow))}});
    AdminReviewsRepository store(db, clock);
    const auto page = test::waitFor(store.page(std::nullopt, std::nullopt), 5s);
    EXPECT_EQ(page.read, 20) << "a full page: more may follow";
    EXPECT_EQ(page.reviews.size(), 19);
}

// Starting asks for all ratings (read 0) and the filter asks again (read 1), while the first is
// still open.
TEST(AdminReviewsNotifier, ReadsNothingUntilStarted_AndAnOlderReadNeverJoinsTheNewerFilter)
{
    auto pages = std::make_shared<HeldPages>();
    auto stats = std::make_shared<HeldStats>();
    AdminReviewsNotifier reviews(pages, stats);
    EXPECT_EQ(pages->calls.count() + stats->calls.count(), 0);
    reviews.start();
    reviews.setRatingFilter(1);
    EXPECT_EQ(pages->ratings, (QList<int> {0, 1}));
    pages->calls.answer(1, reviewPage(QStringLiteral("one"), 2));
    // The older read answers last, with a full page. Had it been accepted, there would be 20 more
    // rows and hasMore would be true.
    pages->calls.answer(0, reviewPage(QStringLiteral("all"), 20));
    ASSERT_EQ(reviews.reviews()->size(), 2);
    EXPECT_EQ(reviews.reviews()->rows().first().id, QStringLiteral("one0"));
    EXPECT_FALSE(reviews.hasMore());
    EXPECT_FALSE(reviews.loading());
    EXPECT_EQ(stats->calls.count(), 1) << "the figures always describe every review";
}

// A failed first page leaves hasMore true, since nothing showed that the list had ended, and retry
// asks for that page again as read 1.
TEST(AdminReviewsNotifier, AFailedRead_ClearsItsFlag_AndRetries)
{
    auto pages = std::make_shared<HeldPages>();
    auto stats = std::make_shared<HeldStats>();
    AdminReviewsNotifier reviews(pages, stats);
    reviews.start();
    pages->calls.fail(0, std::runtime_error("unavailable"));
    EXPECT_FALSE(reviews.loading());
    EXPECT_FALSE(reviews.pageError().isEmpty());
    EXPECT_TRUE(reviews.hasMore());
    reviews.retry();
    pages->calls.answer(1, reviewPage(QStringLiteral("r"), 3));
    EXPECT_EQ(reviews.reviews()->size(), 3);
    EXPECT_TRUE(reviews.pageError().isEmpty());
}

TEST(AdminReviewsNotifier, Figures_AverageToOneDecimal_BarsBySharesOfAll)
{
    auto pages = std::make_shared<HeldPages>();
    auto stats = std::make_shared<HeldStats>();
    AdminReviewsNotifier reviews(pages, stats);
    EXPECT_EQ(reviews.average(), QStringLiteral("0.0"));
    reviews.start();
    // With a total of 0 a plain division would give NaN, which fails the comparison with 0.0
    // below.
    stats->calls.answer(0, ReviewStats {});
    EXPECT_TRUE(reviews.statsLoaded());
    EXPECT_EQ(reviews.average(), QStringLiteral("0.0"));
    for (const QVariant &bar : reviews.distribution())
        EXPECT_EQ(bar.toMap().value(QStringLiteral("share")).toDouble(), 0.0) << "no reviews: every bar empty";

    ReviewStats some;
    some.total = 4;
    // 4 + 4 + 5 = 13 over the three rated reviews, 4.33..., shown as 4.3.
    some.average = 13.0 / 3.0;
    // Key 0 holds one review outside the five bars, yet it counts in the total. The shares are
    // therefore 1/4 and 2/4 and add up to 0.75, not 1.
    some.distribution = {{1, 0}, {2, 0}, {3, 0}, {4, 2}, {5, 1}, {0, 1}};
    some.feedbackCount = 2;
    // Asks for the figures and for the first page again, even though the page read from start was
    // never answered.
    reviews.refresh();
    stats->calls.answer(1, some);
    EXPECT_EQ(reviews.average(), QStringLiteral("4.3"));
    EXPECT_EQ(reviews.feedbackCount(), 2);
    QList<int> ratings;
    QList<double> shares;
    for (const QVariant &bar : reviews.distribution()) {
        ratings << bar.toMap().value(QStringLiteral("rating")).toInt();
        shares << bar.toMap().value(QStringLiteral("share")).toDouble();
    }
    EXPECT_EQ(ratings, (QList<int> {5, 4, 3, 2, 1}));
    EXPECT_EQ(shares, (QList<double> {0.25, 0.5, 0.0, 0.0, 0.0}));
    EXPECT_EQ(pages->ratings.size(), 2) << "the list starts again after the figures";
}
