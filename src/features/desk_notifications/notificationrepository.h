#pragma once

#include "features/desk_notifications/appnotification.h"

#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class RestClient;

// Reads pages of the signed-in user's inbox from "/api/notifications".
class NotificationRepository {
public:
    explicit NotificationRepository(std::shared_ptr<RestClient> client);
    virtual ~NotificationRepository();

    // Throws std::runtime_error "Failed to fetch notifications: " with the
    // reply for a status other than 200 or a body that is not an object, the call's AppException for a failed
    // call, JsonReadError for a malformed page; every failure is logged first. Virtual so that tests can serve pages of
    // their own.
    virtual QCoro::Task<NotificationPage> fetchNotifications(int limit, std::optional<QString> cursor = {});

private:
    std::shared_ptr<RestClient> m_client;
};

} // namespace tessaron
