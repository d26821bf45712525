#include "features/desk_notifications/desknotificationsproviders.h"
#include "features/desk_notifications/notificationrepository.h"
#include "qmltestoverrides.h"

#include <QDateTime>
#include <QJSEngine>
#include <QJSValue>
#include <QTimeZone>
#include <QtQml/qqml.h>

#include <stdexcept>

namespace {

using namespace tessaron;

// InboxMode.mode, set by the QML test: "" a page of notifications, "empty"
// none, "fail" a failed load.
QJSValue &inboxMode()
{
    static QJSValue mode;
    return mode;
}

// One of several kinds; a title holds markup, which must show as typed.
class CannedInbox : public NotificationRepository {
public:
    CannedInbox() : NotificationRepository(nullptr) { }
    QCoro::Task<NotificationPage> fetchNotifications(int, std::optional<QString>) override
    {
        const QString mode = inboxMode().isObject() ? inboxMode().property("mode").toString() : QString();
        if (mode == QLatin1String("fail"))
            throw std::runtime_error("Failed to fetch notifications: 500");
        NotificationPage page;
        if (mode == QLatin1String("empty"))
            co_return page;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QList<std::tuple<const char *, const char *, const char *, QJsonObject, int>> rows {
            {"target_alert", "NABIL reached Rs 1,200", "Your price alert fired.", QJsonObject {{"symbol", "NABIL"}}, 1},
            {"broadcast", "<b>Bold</b> & news", "Try rsi_filter today.", {}, 2},
            {"ipo_alert", "IPO opens", "An issue opens tomorrow.", {}, 3},
            {"weekly_summary", "Weekly summary", "The week in review.", {}, 30},
            {"market_status", "Market closed", "The market has closed.", {}, 40},
        };
        for (const auto &[type, title, body, data, hoursAgo] : rows) {
            AppNotification n;
            n.id = QString::fromLatin1(type);
            n.type = QString::fromLatin1(type);
            n.title = QString::fromUtf8(title);
            n.body = QString::fromUtf8(body);
            n.data = data;
            n.createdAt = now.addSecs(-3600 * hoursAgo);
            page.items.append(n);
        }
        co_return page;
    }
};

const test::QmlTestOverride cannedInbox("features/notifications", [](ProviderContainer &container) {
    container.overrideWithValue<NotificationRepository>(
        notificationRepositoryProvider, std::make_shared<CannedInbox>());
});

const int inboxModeType = qmlRegisterSingletonType(
    "Tessaron.NotificationsTest", 1, 0, "InboxMode", [](QQmlEngine *, QJSEngine *engine) -> QJSValue {
        inboxMode() = engine->newObject();
        inboxMode().setProperty("mode", QString());
        return inboxMode();
    });

} // namespace
