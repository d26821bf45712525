#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace tessaron {

// One user's rating of the application, as stored in "app_reviews". Reads
// throw JsonReadError naming the key; dates follow the notes' rule.
struct AppReviewModel {
    QString id;
    QString userId;
    QString userEmail;
    int rating = 0;
    QStringList tags;
    std::optional<QString> feedback;
    QString appVersion;
    QString platform;
    bool isNativeReview = false;
    QDateTime createdAt;

    static AppReviewModel fromJson(const QVariantMap &json, const QDateTime &now);
    // A stored document: its id under "id" over any stored value.
    static AppReviewModel fromFirestore(const QString &id, QVariantMap data, const QDateTime &now);
    QVariantMap toJson() const;
    QString toString() const;
    friend bool operator==(const AppReviewModel &, const AppReviewModel &) = default;
};

size_t qHash(const AppReviewModel &review, size_t seed = 0);

} // namespace tessaron
