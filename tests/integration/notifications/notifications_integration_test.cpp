#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/network/rest/coreproviders.h"
#include "core/storage/preferences.h"
#include "core/storage/storageproviders.h"
#include "features/desk_notifications/desknotificationscontroller.h"
#include "features/desk_notifications/desknotificationsproviders.h"

#include "notificationtesting.h"
#include "signedintokens.h"
#include "standintest.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The device's clock set to the stand-in's, which may have been started at
// another moment (TESSARON_STANDIN_NOW): "the last day" is the service's.
class StandinTimeClock final : public Clock {
public:
    explicit StandinTimeClock(qint64 offsetMs) : m_offsetMs(offsetMs) { }
    QDateTime now() const override { return m_system.now().addMSecs(m_offsetMs); }
    // Delays and intervals are durations, which a constant offset does not change, so the timers
    // go to the system clock as they are.
    std::unique_ptr<ClockTimer> singleShot(std::chrono::milliseconds delay, std::function<void()> callback) override
    {
        return m_system.singleShot(delay, std::move(callback));
    }
    std::unique_ptr<ClockTimer> repeating(std::chrono::milliseconds interval, std::function<void()> callback) override
    {
        return m_system.repeating(interval, std::move(callback));
    }

private:
    SystemClock m_system;
    qint64 m_offsetMs;
};

// The providers as start-up leaves them, over the stand-in: the REST client
// signed in with the demo account, throwaway preferences, no real toasts.
class NotificationsIntegrationTest : public test::StandinTest {
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        standin().applyToEnvironment();
        const QJsonObject session = signInDemo();
        ASSERT_FALSE(session.isEmpty());
        tokens->token = session.value(QStringLiteral("idToken")).toString();
        uid = session.value(QStringLiteral("localId")).toString();
        container.overrideWithValue<IdTokenSource>(idTokenSourceProvider, tokens);
        // The lambda reads uid from the fixture when it is called, so the fixture must outlive its
        // use; the container, being a member, does not outlast it.
        container.overrideWithValue(deskNotificationsUserProvider,
            std::make_shared<DeskNotificationsUser>([this] { return std::optional<QString>(uid); }));
        container.overrideWithValue(
            preferencesProvider, std::make_shared<Preferences>(folder.filePath(QStringLiteral("prefs.ini"))));
        container.overrideWithValue<SystemToasts>(deskSystemToastsProvider, toasts);
        const QDateTime standinNow = QDateTime::fromString(standin()
                                                               .request("GET", QStringLiteral("/__standin/market"))
                                                               .json()
                                                               .value(QStringLiteral("now"))
                                                               .toString(),
            Qt::ISODateWithMs);
        ASSERT_TRUE(standinNow.isValid());
        container.overrideWithValue<Clock>(
            clockProvider, std::make_shared<StandinTimeClock>(QDateTime::currentDateTimeUtc().msecsTo(standinNow)));
    }

    std::shared_ptr<test::SignedInTokens> tokens = std::make_shared<test::SignedInTokens>();
    // Shared with the container, so the test can see which toasts the controller asked for.
    std::shared_ptr<test::RecordingToasts> toasts = std::make_shared<test::RecordingToasts>();
    QString uid;
    // Declared before the container and so destroyed after it: the preferences file keeps its
    // folder for as long as the container lives. A new folder for each test also means that no
    // seen time is stored beforehand.
    QTemporaryDir folder;
    ProviderContainer container;
};

} // namespace

TEST_F(NotificationsIntegrationTest, Attach_PollsTheSignedInUsersInbox_AndCountsTheLastDayAsUnread)
{
    ProviderSubscription<DeskNotificationsController> controller = container.subscribe(deskNotificationsProvider);
    controller->attach();
    // A failed poll ends the wait as well, so it shows up in the failure count below instead of as
    // a timeout.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller->latest().isEmpty() || controller->failures() > 0; }, 15000));
    ASSERT_EQ(controller->failures(), 0);

    const QList<AppNotification> &latest = controller->latest();
    ASSERT_FALSE(latest.isEmpty());
    EXPECT_EQ(latest.first().id, uid + QStringLiteral("-market-open"));
    for (const AppNotification &notification : latest)
        EXPECT_EQ(notification.userId, uid) << "only the signed-in user's inbox";
    // The stand-in's inbox: eight within the last day (10 minutes to 22 hours
    // old, with the two digests of today), the rest a day or more.
    EXPECT_EQ(controller->unreadCount(), 8);
    EXPECT_TRUE(toasts->shown.isEmpty()) << "the first page announces nothing";
    // The first poll has stored a seen time under this user's own key, though the eight items
    // still count as unread.
    EXPECT_TRUE(container.read(preferencesProvider)->contains(DeskNotificationsController::seenAtKey(uid)));
    // Pairs with attach() while the container and the providers in it still exist.
    controller->detach();
}
