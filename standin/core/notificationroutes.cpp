#include "standin/core/notificationroutes.h"

#include "core/base/clock.h"
#include "standin/core/apiroutes.h"
#include "standin/core/tokenverifier.h"

#include <QJsonArray>

#include <algorithm>
#include <iterator>

namespace tessaron::standin {

namespace {

struct Seed {
    const char *slug;
    const char *type;
    const char *title;
    const char *body;
    qint64 ageMinutes;
    const char *symbol; // nullptr: none
};

// Newest first, as the real inbox answers.
constexpr Seed Seeds[] = {
    {"market-open", "market_status", "Market is open", "Trading has begun for today's session.", 10, nullptr},
    {"target-nabil", "target_alert", "NABIL reached your target",
        "NABIL traded at Rs 520.00, above your target of Rs 515.00.", 120, "NABIL"},
    {"digest", "news_digest", "Your morning news digest", "Five stories from the market this morning.", 20 * 60,
        nullptr},
    {"ipo", "ipo_alert", "New IPO opens on Sunday", "Applications open at 10:00 and close on Thursday.", 3 * 24 * 60,
        nullptr},
    {"weekly", "weekly_summary", "Your week in the market", "See how your watchlist moved this week.", 6 * 24 * 60,
        nullptr},
};

QJsonObject notificationJson(const Seed &seed, const QString &uid, const QDateTime &anchor)
{
    QJsonObject data;
    if (seed.symbol)
        data.insert(QStringLiteral("symbol"), QLatin1String(seed.symbol));
    return {{QStringLiteral("id"), uid + QLatin1Char('-') + QLatin1String(seed.slug)},
        {QStringLiteral("title"), QLatin1String(seed.title)}, {QStringLiteral("body"), QLatin1String(seed.body)},
        {QStringLiteral("type"), QLatin1String(seed.type)}, {QStringLiteral("data"), data},
        {QStringLiteral("topic"), QJsonValue::Null}, {QStringLiteral("userId"), uid},
        {QStringLiteral("readAt"), QJsonValue::Null},
        {QStringLiteral("createdAt"), anchor.addSecs(-seed.ageMinutes * 60).toString(Qt::ISODateWithMs)}};
}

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

void registerNotificationRoutes(Server &server, const TokenVerifier &verifier, const Clock &clock)
{
    // Fixed for the run, so a notification keeps its time from poll to poll.
    QDateTime anchor = clock.now().toUTC();
    anchor.setTime(QTime(anchor.time().hour(), anchor.time().minute()));
    registerApiRoute(server, QStringLiteral("GET"), QStringLiteral("/api/notifications"),
        [&verifier, anchor](const Request &request) -> QJsonValue {
            const auto claims = verifier.verify(request.bearerToken);
            if (!claims)
                throw ApiError(401, QStringLiteral("unauthenticated"));
            const int limit = integerParam(request, QStringLiteral("limit"), 30, 1, 100);
            const int offset = integerParam(request, QStringLiteral("cursor"), 0, 0, int(std::size(Seeds)));
            QJsonArray items;
            const int end = std::min<int>(offset + limit, int(std::size(Seeds)));
            for (int i = offset; i < end; ++i)
                items.append(notificationJson(Seeds[i], claims->uid, anchor));
            return QJsonObject {{QStringLiteral("items"), items},
                {QStringLiteral("nextCursor"),
                    end < int(std::size(Seeds)) ? QJsonValue(QString::number(end)) : QJsonValue(QJsonValue::Null)}};
        });
}

} // namespace tessaron::standin
