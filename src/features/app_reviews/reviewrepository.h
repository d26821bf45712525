#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"
#include "features/app_reviews/appreview.h"

#include <QList>
#include <QPair>

#include <stdexcept>

#include <qcorotask.h>

namespace tessaron {

class Clock;
class Firestore;

// A reviews store failure: "Failed to fetch review stats: " and the cause.
class ReviewException : public std::runtime_error {
public:
    explicit ReviewException(const QString &message) : std::runtime_error(message.toStdString()) { }
    QString message() const { return QString::fromUtf8(what()); }
};

// The summary of every review. The distribution always starts with the
// ratings 1 to 5; any other rating follows in the order it first occurs.
struct ReviewStats {
    int total = 0;
    double average = 0.0; // not rounded
    QList<QPair<int, int>> distribution {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    int nativeCount = 0;
    int feedbackCount = 0; // a comment of spaces counts

    static ReviewStats of(const QList<AppReviewModel> &reviews);
    friend bool operator==(const ReviewStats &, const ReviewStats &) = default;
};

// "app_reviews", read only: nothing in the application writes there.
class ReviewRepository {
public:
    ReviewRepository(Firestore &firestore, Clock &clock) : m_firestore(&firestore), m_clock(&clock) { }
    virtual ~ReviewRepository() = default;

    // A full read of the collection each time; one unreadable document
    // fails the whole call.
    virtual QCoro::Task<ReviewStats> getReviewStats();

protected:
    ReviewRepository() = default; // a test's fake

private:
    Firestore *m_firestore = nullptr;
    Clock *m_clock = nullptr;
};

inline const auto reviewRepositoryProvider = construct<ReviewRepository>(
    "reviewRepositoryProvider", ProviderLifetime::AutoDispose, firestoreProvider, clockProvider);

} // namespace tessaron
