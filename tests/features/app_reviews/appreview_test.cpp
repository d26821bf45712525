/*
 * Checks how stored app reviews are read and how they add up to statistics. Reading is strict
 * about the fields a review needs and lenient about tags, feedback, the native flag and the date,
 * which may be absent. The statistics tests put documents into a fake store and read them back
 * through the repository, so each document passes through the same model. One unreadable document
 * therefore fails the whole figure instead of being skipped.
 */
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"
#include "features/app_reviews/reviewrepository.h"
#include "market/models/jsonreaderror.h"

#include "asynctesting.h"
#include "fakeclock.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Starts from a complete, valid review and applies the changes on top. An invalid QVariant,
// written {} in the tables, removes the field, so a case can tell an absent field from one with a
// wrong value.
QVariantMap review(QVariantMap extra = {})
{
    QVariantMap json {{"id", "r1"}, {"userId", "u1"}, {"userEmail", "u1@example.com"}, {"rating", 4},
        {"tags", QVariantList {"Fast", "Accurate"}}, {"feedback", "Good"}, {"appVersion", "1.2.0"},
        {"platform", "windows"}, {"isNativeReview", true}, {"createdAt", "2025-01-05T04:00:00.000Z"}};
    for (auto it = extra.cbegin(); it != extra.cend(); ++it) {
        if (it.value().isValid())
            json.insert(it.key(), it.value());
        else
            json.remove(it.key());
    }
    return json;
}

// A fixed reading moment, well after the stored date, so a date that fell back to it cannot be
// mistaken for the stored one.
const QDateTime Now(QDate(2025, 3, 1), QTime(6, 0), Qt::UTC);

} // namespace

TEST(AppReviewModel, Reading_ToleratesWhatThePartLeavesOptional)
{
    struct Case {
        const char *name;
        QVariantMap change;
        int rating;
        QStringList tags;
        std::optional<QString> feedback;
        bool native;
        QDateTime createdAt;
    };
    // The same instant as the createdAt text in review().
    const QDateTime stored(QDate(2025, 1, 5), QTime(4, 0), Qt::UTC);
    const QList<Case> cases {
        {"as stored", {}, 4, {"Fast", "Accurate"}, QStringLiteral("Good"), true, stored},
        {"a fraction cut toward zero", {{"rating", 4.7}}, 4, {"Fast", "Accurate"}, QStringLiteral("Good"), true,
            stored},
        {"absent tags, feedback and flag", {{"tags", {}}, {"feedback", {}}, {"isNativeReview", {}}}, 4, {},
            std::nullopt, false, stored},
        {"a stored timestamp", {{"createdAt", QVariant::fromValue(Timestamp::fromDateTime(stored.addDays(1)))}}, 4,
            {"Fast", "Accurate"}, QStringLiteral("Good"), true, stored.addDays(1)},
        {"no date is the reading moment", {{"createdAt", {}}}, 4, {"Fast", "Accurate"}, QStringLiteral("Good"), true,
            Now},
    };
    // The reading moment is passed in rather than taken from the system clock, so the case without
    // a date has an exact answer.
    for (const Case &c : cases) {
        const AppReviewModel model = AppReviewModel::fromJson(review(c.change), Now);
        EXPECT_EQ(model.rating, c.rating) << c.name;
        EXPECT_EQ(model.tags, c.tags) << c.name;
        EXPECT_EQ(model.feedback, c.feedback) << c.name;
        EXPECT_EQ(model.isNativeReview, c.native) << c.name;
        EXPECT_EQ(model.createdAt, c.createdAt) << c.name;
    }
}

TEST(AppReviewModel, Reading_FailsOnAnyOtherShape)
{
    // Each case spoils one field of a valid review, so the exception can be put down to that
    // field. A date may be absent, but a text that does not parse is an error and does not fall
    // back to the reading moment.
    const QList<std::pair<const char *, QVariantMap>> cases {
        {"no id", {{"id", {}}}},
        {"a numeric e-mail", {{"userEmail", 7}}},
        {"no platform", {{"platform", {}}}},
        {"no rating", {{"rating", {}}}},
        {"a rating as text", {{"rating", "5"}}},
        {"a tag that is not text", {{"tags", QVariantList {"Fast", 3}}}},
        {"tags that are not a list", {{"tags", "Fast"}}},
        {"a flag as text", {{"isNativeReview", "true"}}},
        {"a date text that does not parse", {{"createdAt", "yesterday"}}},
    };
    for (const auto &[name, change] : cases)
        EXPECT_THROW(AppReviewModel::fromJson(review(change), Now), JsonReadError) << name;
}

TEST(AppReviewModel, Json_RoundTrips_TextFormAndEqualityOverEveryField)
{
    // The data carries an id of its own to show that the document's id wins over it.
    const AppReviewModel model = AppReviewModel::fromFirestore("doc-id", review({{"id", "stored-id"}}), Now);
    EXPECT_EQ(model.id, "doc-id") << "the document id replaces a stored one";
    EXPECT_EQ(AppReviewModel::fromJson(model.toJson(), Now), model);
    // The type is checked directly, because a QVariant holding 4.0 would still compare equal to
    // one holding 4.
    EXPECT_EQ(model.toJson().value("rating").metaType().id(), QMetaType::Int);
    EXPECT_EQ(model.toString(),
        "AppReviewModel(id: doc-id, userId: u1, userEmail: u1@example.com, rating: 4, tags: [Fast, Accurate], "
        "feedback: Good, appVersion: 1.2.0, platform: windows, isNativeReview: true, "
        "createdAt: 2025-01-05T04:00:00.000Z)");

    AppReviewModel reordered = model;
    reordered.tags = {"Accurate", "Fast"};
    EXPECT_NE(reordered, model) << "tags compare in order";
    // Equal models must give equal hashes, or lookups in hashed containers would miss them.
    AppReviewModel same = model;
    EXPECT_EQ(qHash(same), qHash(model));
}

namespace {

// The store is built on the fake Firestore, which is built on the clock, so the three members must
// stay in this order.
class ReviewStore : public ::testing::Test {
protected:
    // The id is taken out of the data because the document path already carries it. The rating
    // goes in after the extras, so it wins over a rating given there, and being a QVariant it can
    // also hold a wrong type.
    void put(const QString &id, QVariant rating, QVariantMap extra = {})
    {
        QVariantMap json = review(extra);
        json.remove("id");
        json.insert("rating", rating);
        firestore.putDocument("app_reviews/" + id, json);
    }
    ReviewStats stats() { return test::waitFor(store.getReviewStats()); }

    test::FakeClock clock;
    FakeFirestore firestore {clock};
    ReviewRepository store {firestore, clock};
};

} // namespace

TEST_F(ReviewStore, NoReviews_GiveZerosWithAllFiveRatings)
{
    const ReviewStats s = stats();
    EXPECT_EQ(s.total, 0);
    EXPECT_EQ(s.average, 0.0);
    // Ratings 1 to 5 are listed even at zero, in a list whose order is part of the check.
    EXPECT_EQ(s.distribution, (QList<QPair<int, int>> {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
    EXPECT_EQ(s.nativeCount, 0);
    EXPECT_EQ(s.feedbackCount, 0);
}

TEST_F(ReviewStore, Figures_AverageUnrounded_OddRatingsAfterTheFive_CommentsOfSpacesCount)
{
    // The four documents vary the flag and the comment separately, so the two counts come from
    // different documents.
    put("a", 5, {{"isNativeReview", {}}});
    put("b", 4, {{"feedback", {}}});
    put("c", 4, {{"feedback", ""}, {"isNativeReview", false}});
    put("d", 0, {{"feedback", " "}});
    const ReviewStats s = stats();
    EXPECT_EQ(s.total, 4);
    // The rating of 0 counts like the others: 5 + 4 + 4 + 0 = 13 over 4 reviews, or 3.25. Leaving
    // it out would give 13 / 3.
    EXPECT_DOUBLE_EQ(s.average, 13.0 / 4.0);
    // The 0 has no place among the five, so it gets an entry of its own after them and the counts
    // still add up to the total.
    EXPECT_EQ(s.distribution, (QList<QPair<int, int>> {{1, 0}, {2, 0}, {3, 0}, {4, 2}, {5, 1}, {0, 1}}));
    EXPECT_EQ(s.nativeCount, 2) << "b and d; a has no flag, c says false";
    EXPECT_EQ(s.feedbackCount, 2) << "a's comment and d's single space";
}

TEST_F(ReviewStore, ThreeReviews_AverageIsNotRounded)
{
    put("a", 5);
    put("b", 4);
    put("c", 4);
    const ReviewStats s = stats();
    EXPECT_EQ(s.total, 3);
    // 13 / 3 is 4.333 and so on, a value that rounding to any number of decimals would change.
    EXPECT_DOUBLE_EQ(s.average, 13.0 / 3.0);
    EXPECT_EQ(s.distribution, (QList<QPair<int, int>> {{1, 0}, {2, 0}, {3, 0}, {4, 2}, {5, 1}}));
}

TEST_F(ReviewStore, OneUnreadableDocumentOrAStoreFailure_FailsTheWholeCall)
{
    put("a", 5);
    put("b", "five");
    // Caught by hand because the message is checked as well as the type. The FAIL() line is
    // reached only if no exception was thrown.
    try {
        stats();
        FAIL() << "expected a failure";
    } catch (const ReviewException &error) {
        EXPECT_TRUE(error.message().startsWith("Failed to fetch review stats: ")) << error.message().toStdString();
    }
    // With the unreadable document gone, the next failure can come only from the store. Its own
    // text follows the prefix, without the error code.
    firestore.removeDocument("app_reviews/b");
    firestore.failNext(FakeFirestore::Operation::Query, "permission-denied", "no access");
    try {
        stats();
        FAIL() << "expected a failure";
    } catch (const ReviewException &error) {
        EXPECT_EQ(error.message(), "Failed to fetch review stats: no access");
    }
}
