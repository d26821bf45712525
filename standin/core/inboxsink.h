#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>

namespace tessaron::standin {

// Where a stand-in service leaves a notification for one user's inbox (the
// notification's fields as "GET /api/notifications" answers them, "id" and
// "createdAt" filled in by the inbox when absent).
using InboxSink = std::function<void(const QString &uid, const QJsonObject &notification)>;

} // namespace tessaron::standin
