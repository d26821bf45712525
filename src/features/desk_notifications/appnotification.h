#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

// One notification of the user's inbox on the REST API.
struct AppNotification {
    QString id;
    QString title;
    QString body;
    QString type;
    QJsonObject data;
    std::optional<QString> topic;
    std::optional<QString> userId;
    std::optional<QDateTime> readAt;
    QDateTime createdAt;

    // Throws JsonReadError naming the key for a missing or malformed field.
    static AppNotification fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    bool operator==(const AppNotification &) const = default;
};

// One page of the inbox, newest first as the server sends it.
struct NotificationPage {
    QList<AppNotification> items;
    std::optional<QString> nextCursor;

    // Throws JsonReadError; one malformed notification fails the whole page.
    static NotificationPage fromJson(const QJsonObject &json);
};

} // namespace tessaron
