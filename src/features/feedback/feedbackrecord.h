#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tessaron {

enum class UserFeedbackType { feedback, featureRequest };
enum class UserFeedbackStatus { open, done, closed };
enum class FeedbackSource { page, prompt, shake };

// Stored by name; an unknown or missing name reads as the first value, or no
// source. The text form is the enumeration's name, a dot and the value's.
QString feedbackTypeName(UserFeedbackType type);
QString feedbackStatusName(UserFeedbackStatus status);
QString feedbackSourceName(FeedbackSource source);
UserFeedbackType feedbackTypeFromString(const QString &name);
UserFeedbackStatus feedbackStatusFromString(const QString &name);
std::optional<FeedbackSource> feedbackSourceFromString(const QString &name);
QString feedbackStatusText(UserFeedbackStatus status);
// The labels people read: "Open", "Feature Request", "Shake to report".
QString feedbackStatusLabel(UserFeedbackStatus status);
QString feedbackTypeLabel(UserFeedbackType type);
QString feedbackSourceLabel(FeedbackSource source);

// The first `limit` UTF-16 units of the text.
QString clipFeedbackText(const QString &text, int limit);

// One feedback as the "feedback" collection keeps it; the id is the
// document's and never stored inside it.
struct UserFeedbackModel {
    static constexpr int EmailLimit = 320;
    static constexpr int NameLimit = 200;
    static constexpr int TitleLimit = 120;
    static constexpr int MessageLimit = 2000;
    static constexpr int VersionLimit = 40;
    static constexpr int ScreenLimit = 500;

    QString id;
    QString userId;
    QString userEmail;
    QString userName;
    UserFeedbackType type = UserFeedbackType::feedback;
    QString title;
    QString message;
    UserFeedbackStatus status = UserFeedbackStatus::open;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QString> adminNote;
    std::optional<QDateTime> resolvedAt;
    std::optional<QString> appVersion;
    std::optional<QString> platform;
    std::optional<QVariantMap> engagement;
    std::optional<int> rating;
    std::optional<QString> screen;
    std::optional<FeedbackSource> source;
    std::optional<QString> imageUrl;
    std::optional<QString> imagePath;

    // The document: times as Timestamps, empty optional texts left out.
    QVariantMap toFirestore() const;
    // Never fails: bad values fall back (texts empty, dates `now`, rating absent).
    static UserFeedbackModel fromFirestoreData(const QString &id, const QVariantMap &data, const QDateTime &now);
    friend bool operator==(const UserFeedbackModel &, const UserFeedbackModel &) = default;
};

// The engagement counters a feedback carries, as the device counted them.
struct FeedbackEngagement {
    std::optional<QDateTime> installedAt; // UTC
    qint64 distinctActiveDays = 0;
    qint64 totalSessions = 0;
    qint64 totalForegroundMs = 0;
    qint64 totalTaps = 0;
    qint64 sessionTaps = 0; // not part of the summary

    qint64 daysSinceInstall(const QDateTime &now) const;
    qint64 averageSessionMs() const;
    // 0 to 100: active days 0.45, average session 0.35, taps per session 0.2.
    int engagementScore() const;
    // The map stored under "engagement"; whole numbers only.
    QVariantMap toSummaryMap(const QDateTime &now) const;
    friend bool operator==(const FeedbackEngagement &, const FeedbackEngagement &) = default;
};

} // namespace tessaron
