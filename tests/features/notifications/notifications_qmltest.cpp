/*
 * Puts a canned inbox in place of the notifications feature's repository for its QML test, and
 * lets that test choose what the inbox answers. QML writes the mode on a singleton object, and the
 * repository reads the same object at each fetch, so one process-wide instance joins the two
 * sides. The mode has to be set before the fetch it should steer.
 */
#include "features/desk_notifications/desknotificationsproviders.h"
#include "features/desk_notifications/notificationrepository.h"
#include "heldcalls.h"
#include "qmltestoverrides.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QTimeZone>
#include <QtQml/qqml.h>

#include <stdexcept>

namespace {

using namespace tessaron;

// InboxMode, set by the QML test: mode "" a page of notifications, "empty"
// none, "fail" a failed load, "holdFirst" a first page that waits, "more" a
// page with a next one that waits; release() answers the waiting calls.
class InboxModeFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString mode MEMBER mode)
public:
    // Waiting calls end with an exception and not with a page, so a held load finishes as a failed
    // one.
    Q_INVOKABLE void release() { held.failWaiting(std::runtime_error("released")); }
    QString mode;
    test::HeldCalls<NotificationPage> held;
};

InboxModeFixture &inboxMode()
{
    // Built on first use, so it is ready for whichever side asks first, the repository or the QML
    // engine, and it outlives both registrations' callbacks.
    static InboxModeFixture fixture;
    return fixture;
}

// One of several kinds; a title holds markup, which must show as typed.
class CannedInbox : public NotificationRepository {
public:
    CannedInbox() : NotificationRepository(nullptr) { }
    QCoro::Task<NotificationPage> fetchNotifications(int, std::optional<QString> cursor) override
    {
        // Copied before the first suspension, so a mode changed while a call waits does not alter
        // that call.
        const QString mode = inboxMode().mode;
        if (mode == QLatin1String("fail"))
            throw std::runtime_error("Failed to fetch notifications: 500");
        // In "more" the first page has no cursor and falls through to the rows below; asking again
        // with "next" waits.
        if (mode == QLatin1String("holdFirst") || (mode == QLatin1String("more") && cursor))
            co_return co_await inboxMode().held.call();
        NotificationPage page;
        if (mode == QLatin1String("more"))
            page.nextCursor = QStringLiteral("next");
        if (mode == QLatin1String("empty"))
            co_return page;
        // Ages count back from the present, so they stay the same on every run: 30 hours is 108000
        // seconds before now.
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
            // The type doubles as the id, so the rows need distinct types to keep their ids
            // unique.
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

const int inboxModeType = qmlRegisterSingletonType<InboxModeFixture>(
    "Tessaron.NotificationsTest", 1, 0, "InboxMode", [](QQmlEngine *, QJSEngine *) -> QObject * {
        // Without this the engine would take ownership of the singleton and delete an object with
        // static storage.
        QQmlEngine::setObjectOwnership(&inboxMode(), QQmlEngine::CppOwnership);
        return &inboxMode();
    });

} // namespace

#include "notifications_qmltest.moc"
