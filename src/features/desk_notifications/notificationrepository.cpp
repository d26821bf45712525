/*
 * Fetches one page of notifications over REST and parses it, logging a failure before the caller
 * sees it. A RestFailure comes out as an AppException; other exceptions keep their type.
 */
#include "features/desk_notifications/notificationrepository.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "core/errors/appexception.h"
#include "core/network/rest/replymessage.h"
#include "core/network/rest/restclient.h"

#include <stdexcept>

namespace tessaron {

NotificationRepository::NotificationRepository(std::shared_ptr<RestClient> client) : m_client(std::move(client)) { }

NotificationRepository::~NotificationRepository() = default;

QCoro::Task<NotificationPage> NotificationRepository::fetchNotifications(int limit, std::optional<QString> cursor)
{
    RestQuery query {{QStringLiteral("limit"), QString::number(limit)}};
    // An engaged cursor is sent even when it is empty: limit 20 with cursor "abc" gives limit=20
    // and cursor=abc.
    if (cursor)
        query.append({QStringLiteral("cursor"), *cursor});
    std::optional<AppException> failure;
    try {
        QCoro::Task<RestResponse> call = m_client->get(QStringLiteral("/api/notifications"), std::move(query));
        const RestResponse response = co_await std::move(call);
        // This throw lands in the catch-all below, so a bad reply is logged there and rethrown
        // unchanged.
        if (response.statusCode != 200 || !response.data.isObject())
            throw std::runtime_error(
                ("Failed to fetch notifications: " + replyBodyText(response.body, response.data)).toStdString());
        co_return NotificationPage::fromJson(response.data.toObject());
    } catch (const RestFailure &error) {
        AppLogger::e(QStringLiteral("Error fetching notifications"), errorText(std::current_exception()));
        failure = AppException::fromHttpError(error);
    } catch (...) {
        AppLogger::e(QStringLiteral("Error fetching notifications"), errorText(std::current_exception()));
        throw;
    }
    // Reached only through the RestFailure branch, as success returns and the catch-all rethrows,
    // so failure holds a value here.
    throw *failure;
}

} // namespace tessaron
