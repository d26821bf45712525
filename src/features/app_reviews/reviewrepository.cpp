/*
 * Loads the stored reviews from Firestore and sums them up. The repository turns the documents
 * into models and passes the list to ReviewStats::of, which does the counting without any I/O.
 * Failures on the way are passed through raisedAs, which is given ReviewException as the type to
 * raise.
 */
#include "features/app_reviews/reviewrepository.h"

#include "core/base/clock.h"
#include "core/firebase/cloudfailure.h"
#include "core/firebase/firestore.h"

#include <algorithm>

namespace tessaron {

ReviewStats ReviewStats::of(const QList<AppReviewModel> &reviews)
{
    ReviewStats stats;
    // Without reviews the average stays 0.0; the division below would be 0 by 0.
    if (reviews.isEmpty())
        return stats;
    qint64 sum = 0;
    for (const AppReviewModel &review : reviews) {
        sum += review.rating;
        // Ratings 5, 5, 0 and 4 give 4:1 and 5:2 in the preset buckets, a new 0:1 after them, and
        // an average of 14 / 4 = 3.5.
        auto bucket = std::find_if(stats.distribution.begin(), stats.distribution.end(),
            [&](const QPair<int, int> &entry) { return entry.first == review.rating; });
        if (bucket == stats.distribution.end())
            stats.distribution.append({review.rating, 1});
        else
            ++bucket->second;
        if (review.isNativeReview)
            ++stats.nativeCount;
        if (review.feedback && !review.feedback->isEmpty())
            ++stats.feedbackCount;
    }
    stats.total = int(reviews.size());
    stats.average = double(sum) / double(stats.total);
    return stats;
}

QCoro::Task<ReviewStats> ReviewRepository::getReviewStats()
{
    // The lambda captures nothing and takes its pointers as parameters: parameters are copied into
    // the coroutine frame, while captures would stay in the lambda object.
    auto work = [](Firestore *firestore, Clock *clock) -> QCoro::Task<ReviewStats> {
        const QuerySnapshot snapshot = co_await firestore->collection(QStringLiteral("app_reviews")).get();
        QList<AppReviewModel> reviews;
        // One reading of the clock serves every document, so they are all read against the same
        // moment.
        const QDateTime now = clock->now();
        for (const DocumentSnapshot &document : snapshot.documents())
            reviews.append(AppReviewModel::fromFirestore(document.id(), document.data(), now));
        co_return ReviewStats::of(reviews);
    };
    co_return co_await raisedAs<ReviewException>(work(m_firestore, m_clock),
        QStringLiteral("Error fetching review stats"), QStringLiteral("Failed to fetch review stats: "));
}

} // namespace tessaron
