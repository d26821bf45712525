#include "standin/core/notificationroutes.h"

#include "standin/core/apiroutes.h"
#include "standin/core/inboxstore.h"
#include "standin/core/tokenverifier.h"

#include <QJsonArray>

namespace tessaron::standin {

namespace {

int integerParam(const Request &request, const QString &name, int fallback, int low, int high)
{
    const QString text = request.queryValue(name);
    if (text.isEmpty())
        return fallback;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        throw ApiError(400, QStringLiteral("invalid %1").arg(name));
    return value;
}

} // namespace

void registerNotificationRoutes(Server &server, const TokenVerifier &verifier, const InboxStore &inbox)
{
    registerApiRoute(server, QStringLiteral("GET"), QStringLiteral("/api/notifications"),
        [&verifier, &inbox](const Request &request) -> QJsonValue {
            const auto claims = verifier.verify(request.bearerToken);
            if (!claims)
                throw ApiError(401, QStringLiteral("unauthenticated"));
            const int limit = integerParam(request, QStringLiteral("limit"), 30, 1, 100);
            const QString cursor = request.queryValue(QStringLiteral("cursor"));
            const InboxStore::Page page
                = inbox.page(claims->uid, limit, cursor.isEmpty() ? std::nullopt : std::optional(cursor));
            return QJsonObject {{QStringLiteral("items"), page.items},
                {QStringLiteral("nextCursor"), page.nextCursor ? QJsonValue(*page.nextCursor) : QJsonValue::Null}};
        });
}

} // namespace tessaron::standin
