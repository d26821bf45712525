/*
 * Checks how feedback records cross between C++ and Firestore, and how usage counters become a
 * score and a summary. One direction builds a record and inspects the map from toFirestore. The
 * other feeds raw maps to fromFirestoreData together with a document id and a reading moment,
 * which stands in for dates that can't be read. Table-driven tests hold one input and its expected
 * results per row, with the label traced so that a failure names its row.
 */
#include "core/firebase/timestamp.h"
#include "features/feedback/feedbackrecord.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Fixed and in UTC, so a date that falls back to the reading moment can be compared exactly,
// without a tolerance.
const QDateTime Now(QDate(2025, 3, 2), QTime(6, 0), Qt::UTC);

// Wraps a date as a Timestamp inside a QVariant, the same form toFirestore gives createdAt, so
// reading is tested with what writing yields.
QVariant stamp(const QDateTime &time)
{
    return QVariant::fromValue(Timestamp::fromDateTime(time));
}

} // namespace

TEST(FeedbackRecord, Document_LeavesOutWhatIsNotSet)
{
    UserFeedbackModel record;
    record.id = QStringLiteral("f1");
    record.userId = QStringLiteral("u1");
    record.title = QStringLiteral("Something is wrong");
    record.createdAt = record.updatedAt = Now;
    record.platform = QStringLiteral("windows");
    record.rating = 2;
    record.source = FeedbackSource::page;
    // These three are set but empty, and must be dropped from the document just like the fields
    // that were never set.
    record.screen = QString();
    record.appVersion = QString();
    record.engagement = QVariantMap();

    const QVariantMap document = record.toFirestore();

    EXPECT_EQ(document.value("source"), QVariant(QStringLiteral("page")));
    EXPECT_EQ(document.value("platform"), QVariant(QStringLiteral("windows")));
    EXPECT_EQ(document.value("rating"), QVariant(2));
    EXPECT_EQ(document.value("message"), QVariant(QString())) << "an empty message is stored as \"\"";
    EXPECT_EQ(document.value("status"), QVariant(QStringLiteral("open")));
    EXPECT_EQ(document.value("type"), QVariant(QStringLiteral("feedback")));
    // The id is absent because it names the document and is not stored in it; a reader passes it
    // to fromFirestoreData separately.
    for (const char *absent :
        {"id", "screen", "imageUrl", "imagePath", "appVersion", "engagement", "adminNote", "resolvedAt"})
        EXPECT_FALSE(document.contains(QLatin1String(absent))) << absent;
    EXPECT_EQ(document.value("createdAt").value<Timestamp>().toDateTime(), Now);
}

TEST(FeedbackRecord, Reading_BadValuesFallBackAndNeverFail)
{
    struct Case {
        const char *label;
        QVariantMap data;
        std::optional<int> rating;
        UserFeedbackStatus status;
        std::optional<FeedbackSource> source;
    };
    // Ratings are converted, rounded and then range-checked: 4.6 becomes 5 and "3" becomes 3,
    // while 0 and 7 give no rating instead of being clamped. Enumeration texts match by exact
    // case, so "Done" reads as open and "Shake" as no source.
    const Case cases[] = {
        {"a rating of 4.6 rounds", {{"rating", 4.6}}, 5, UserFeedbackStatus::open, std::nullopt},
        {"a rating as text", {{"rating", "3"}}, 3, UserFeedbackStatus::open, std::nullopt},
        {"a rating of 0", {{"rating", 0}}, std::nullopt, UserFeedbackStatus::open, std::nullopt},
        {"a rating of 7", {{"rating", qint64(7)}}, std::nullopt, UserFeedbackStatus::open, std::nullopt},
        {"a rating that is no number", {{"rating", "lots"}}, std::nullopt, UserFeedbackStatus::open, std::nullopt},
        {"an unknown status", {{"status", "archived"}}, std::nullopt, UserFeedbackStatus::open, std::nullopt},
        {"a status in capitals", {{"status", "Done"}}, std::nullopt, UserFeedbackStatus::open, std::nullopt},
        {"done", {{"status", "done"}, {"source", "shake"}}, std::nullopt, UserFeedbackStatus::done,
            FeedbackSource::shake},
        {"an unknown source", {{"source", "Shake"}}, std::nullopt, UserFeedbackStatus::open, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const UserFeedbackModel record = UserFeedbackModel::fromFirestoreData(QStringLiteral("f"), c.data, Now);
        EXPECT_EQ(record.rating, c.rating);
        EXPECT_EQ(record.status, c.status);
        EXPECT_EQ(record.source, c.source);
        EXPECT_EQ(record.type, UserFeedbackType::feedback);
        EXPECT_EQ(record.createdAt, Now) << "no createdAt reads as the reading moment";
        EXPECT_EQ(record.userId, QString());
    }
}

TEST(FeedbackRecord, Reading_DatesTextsAndImages)
{
    const QDateTime sent = Now.addDays(-3);
    // Mixes the forms a field can arrive in: a Timestamp, an ISO text, an explicit null, padded
    // text and blank text. Three days before 2 March 2025, 06:00 UTC, is 27 February, 06:00, so
    // both dates name the same moment by different routes, and neither equals the fallback.
    const QVariantMap data {{"userId", "u1"}, {"type", "featureRequest"}, {"createdAt", stamp(sent)},
        {"updatedAt", "2025-02-27T06:00:00Z"}, {"resolvedAt", QVariant::fromValue(nullptr)},
        {"imageUrl", "  https://x.test/a.jpg "}, {"imagePath", "   "}, {"adminNote", QVariant::fromValue(nullptr)},
        {"engagement", QVariantMap {{"totalTaps", 4}}}, {"screen", "/home"}};

    const UserFeedbackModel record = UserFeedbackModel::fromFirestoreData(QStringLiteral("doc-7"), data, Now);

    EXPECT_EQ(record.id, QStringLiteral("doc-7"));
    EXPECT_EQ(record.type, UserFeedbackType::featureRequest);
    EXPECT_EQ(record.createdAt, sent);
    EXPECT_EQ(record.updatedAt, QDateTime(QDate(2025, 2, 27), QTime(6, 0), Qt::UTC));
    EXPECT_FALSE(record.resolvedAt) << "null resolvedAt stays absent";
    EXPECT_FALSE(record.adminNote);
    EXPECT_EQ(record.imageUrl, QStringLiteral("https://x.test/a.jpg"));
    EXPECT_FALSE(record.imagePath) << "blank after trimming";
    // An assertion that stops the test here, because the next line dereferences the optional.
    ASSERT_TRUE(record.engagement);
    EXPECT_EQ(record.engagement->value("totalTaps"), QVariant(4));
    EXPECT_EQ(record.screen, QStringLiteral("/home"));

    // Neither a text that is no date nor a bare number counts as a date: 42 is not taken as
    // seconds or milliseconds since the epoch.
    const UserFeedbackModel unreadable = UserFeedbackModel::fromFirestoreData(
        QStringLiteral("x"), {{"createdAt", "yesterday"}, {"updatedAt", 42}}, Now);
    EXPECT_EQ(unreadable.createdAt, Now);
    EXPECT_EQ(unreadable.updatedAt, Now);
}

TEST(FeedbackRecord, EnumerationTexts)
{
    // The status text carries its enumeration's name as a prefix, while the type name is the bare
    // value that is also stored.
    EXPECT_EQ(feedbackStatusText(UserFeedbackStatus::open), QStringLiteral("UserFeedbackStatus.open"));
    EXPECT_EQ(feedbackTypeName(UserFeedbackType::featureRequest), QStringLiteral("featureRequest"));
    EXPECT_EQ(feedbackSourceFromString(QStringLiteral("prompt")), FeedbackSource::prompt);
    EXPECT_EQ(feedbackTypeFromString(QStringLiteral("bug")), UserFeedbackType::feedback);
}

TEST(FeedbackEngagementRecord, ScoreAndSummary)
{
    struct Case {
        const char *label;
        FeedbackEngagement engagement;
        int score;
        qint64 averageMs;
    };
    // The engagement values are positional. The average is foreground time over sessions: 1200000
    // ms over 10 gives 120000, and 3600000 over 2 gives 1800000. With no sessions it is 0, so
    // nothing is divided by zero.
    const Case cases[] = {
        {"half of every part", {std::nullopt, 4, 10, 1200000, 60, 0}, 50, 120000},
        {"nothing yet", {}, 0, 0},
        {"every part full, held at 100", {std::nullopt, 30, 2, 3600000, 500, 0}, 100, 1800000},
        {"no sessions: no average, no taps part", {std::nullopt, 8, 0, 5000, 40, 0}, 45, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.engagement.engagementScore(), c.score);
        EXPECT_EQ(c.engagement.averageSessionMs(), c.averageMs);
    }

    // The install moment lies one millisecond short of four days back, so rounding would give 4
    // where truncation gives 3. The 1000400 ms of foreground time become 1000 whole seconds, and
    // over 3 sessions about 333.
    FeedbackEngagement engagement {Now.addMSecs(-(3LL * 86400000 + 86399999)), 4, 3, 1000400, 7, 2};
    const QVariantMap summary = engagement.toSummaryMap(Now);
    EXPECT_EQ(summary.value("daysSinceInstall").toLongLong(), 3) << "whole days, truncated";
    EXPECT_EQ(summary.value("totalForegroundSec").toLongLong(), 1000);
    EXPECT_EQ(summary.value("avgSessionSec").toLongLong(), 333);
    EXPECT_EQ(summary.value("totalSessions").toLongLong(), 3);
    EXPECT_EQ(summary.value("totalTaps").toLongLong(), 7);
    EXPECT_FALSE(summary.contains("sessionTaps"));
    // Pins the number of keys, so a key added to the summary fails here until the test is updated.
    EXPECT_EQ(summary.size(), 7);
}
