#pragma once

#include "core/firebase/documentsnapshot.h"
#include "features/auth/usermodel.h"
#include "features/feedback/feedbackimage.h"
#include "features/feedback/feedbackrecord.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>

#include <qcorotask.h>

namespace tessaron {

class AnalyticsService;
class Clock;
class FirebaseAuth;
class FirebaseStorage;
class Firestore;

class FeedbackSignedOutException : public std::runtime_error {
public:
    FeedbackSignedOutException() : std::runtime_error("Please sign in to send feedback.") { }
};

class FeedbackUploadException : public std::runtime_error {
public:
    FeedbackUploadException()
        : std::runtime_error(
            "Could not upload the screenshot. Check your connection, or remove it and send without it.")
    {
    }
};

// Any other store failure: "Failed to ...: " and the cause.
class FeedbackException : public std::runtime_error {
public:
    explicit FeedbackException(const QString &message) : std::runtime_error(message.toStdString()) { }
    QString message() const { return QString::fromUtf8(what()); }
};

struct FeedbackPageResult {
    static constexpr int PageSize = 20;
    QList<UserFeedbackModel> items; // newest first
    std::optional<DocumentSnapshot> lastDocument;
    bool hasMore = false;
};

struct FeedbackSubmission {
    QString feedbackId;
    UserFeedbackType type = UserFeedbackType::feedback;
    QString title;
    QString message;
    int rating = 0;
    std::optional<QString> screen;
    FeedbackSource source = FeedbackSource::page;
    std::optional<FeedbackImage> image;
    QVariantMap engagement;
    std::optional<UserModel> user;
};

// One document per feedback in "feedback", its screenshot at
// feedback/{uid}/{id}.jpg. A screenshot uploaded for an id whose document
// was not written yet is remembered, and a path whose upload was once
// started is asked for before uploading again, so retries of one feedback
// leave one object. Virtual so that tests hold replies.
class FeedbackRepository {
public:
    static constexpr std::chrono::milliseconds WriteLimit {20000};
    static constexpr std::chrono::milliseconds LookupLimit {20000};
    static constexpr std::chrono::milliseconds UploadLimit {60000};

    FeedbackRepository(Firestore &firestore, FirebaseAuth &auth, FirebaseStorage &storage, Clock &clock,
        std::shared_ptr<AnalyticsService> analytics, std::function<QString()> appVersion = {});
    virtual ~FeedbackRepository() = default;

    virtual QString newFeedbackId();
    virtual QCoro::Task<> submitFeedback(FeedbackSubmission submission);
    virtual QCoro::Task<FeedbackPageResult> fetchFeedbackPage(
        std::optional<DocumentSnapshot> startAfter, std::optional<UserFeedbackStatus> status);
    virtual QCoro::Task<QMap<UserFeedbackStatus, qint64>> getStatusCounts();
    virtual QCoro::Task<> updateStatus(QString id, UserFeedbackStatus status);

    bool hasUploadRecord(const QString &feedbackId) const { return m_uploads.contains(feedbackId); }

protected:
    FeedbackRepository() = default; // a test's fake

private:
    struct Upload {
        QString path;
        QString url;
    };
    QCoro::Task<> submit(FeedbackSubmission submission);
    QCoro::Task<QString> upload(QString path, QByteArray bytes);
    void reportLateRejection(const QString &id, bool hadImage, const QString &cause);

    Firestore *m_firestore = nullptr;
    FirebaseAuth *m_auth = nullptr;
    FirebaseStorage *m_storage = nullptr;
    Clock *m_clock = nullptr;
    std::shared_ptr<AnalyticsService> m_analytics;
    std::function<QString()> m_appVersion;
    QHash<QString, Upload> m_uploads;
    QSet<QString> m_startedPaths;
    // Ids whose document write was once started.
    QSet<QString> m_triedWrites;
};

} // namespace tessaron
