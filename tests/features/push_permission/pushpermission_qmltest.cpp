// The permission sheet's QML tests run over a push platform in a chosen
// state and a nudge policy with no history:
//   import Tessaron.PushPermissionTesting
//   PushPermissionFixture.reset("notAsked" | "denied" | "permanentlyDenied" | "granted")
//   PushPermissionFixture.state   // the platform's state now
#include "core/di/providercontainer.h"
#include "core/storage/boxstore.h"
#include "core/storage/storageproviders.h"
#include "features/push_permission/permissionguard.h"
#include "qmltestoverrides.h"

#include <QHash>
#include <QJsonValue>
#include <QtQml/qqml.h>

namespace tessaron {

namespace {

// Forwards to a scripted platform that a test may replace.
class SwitchablePushPlatform final : public PushPlatform {
public:
    QCoro::Task<MessagingAuthorization> authorization() override { return current->authorization(); }
    QCoro::Task<MessagingAuthorization> requestPermission() override { return current->requestPermission(); }
    QCoro::Task<SystemPermission> systemPermission() override { return current->systemPermission(); }
    QCoro::Task<bool> openAppSettings() override { return current->openAppSettings(); }
    QCoro::Task<> deleteToken() override { return current->deleteToken(); }
    QCoro::Task<> unsubscribeFromTopic(QString topic) override { return current->unsubscribeFromTopic(topic); }

    // The forwards look this pointer up at call time, so replacing it changes what later calls
    // answer while holders of the outer object keep a valid platform.
    std::shared_ptr<ScriptedPushPlatform> current = std::make_shared<ScriptedPushPlatform>(QStringLiteral("notAsked"));
};

// The box store in memory, "cache_metadata" open.
class SheetBoxStore final : public BoxStore {
public:
    bool isAvailable() const override { return true; }
    QCoro::Task<bool> open(const QStringList &) override { co_return true; }
    // Fixed whatever open() was given: another box name reads as closed even after open() has
    // answered true.
    bool isBoxOpen(const QString &box) const override { return box == u"cache_metadata"; }
    std::optional<QJsonValue> get(const QString &box, const QString &key) const override
    {
        // Box and key are joined into one string, so the deny count lies under
        // "cache_metadata/notif_nudge_deny_count".
        const auto it = values.constFind(box + u'/' + key);
        return it == values.constEnd() ? std::nullopt : std::optional(*it);
    }
    QCoro::Task<bool> put(const QString &box, const QString &key, const QJsonValue &value) override
    {
        values.insert(box + u'/' + key, value);
        co_return true;
    }
    QCoro::Task<bool> remove(const QString &box, const QString &key) override
    {
        values.remove(box + u'/' + key);
        co_return true;
    }
    QCoro::Task<bool> clear(const QString &) override
    {
        // The box name is ignored and the values of all boxes go.
        values.clear();
        co_return true;
    }
    QHash<QString, QJsonValue> values;
};

// Gives QML tests a handle on the same platform and store objects that the overridden providers
// hand out, so a reset from QML reaches the code under test.
class PushPermissionFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString state READ state)
public:
    static PushPermissionFixture &instance()
    {
        // Built on first use and kept until the process ends, because the QML registration holds a
        // bare pointer to it.
        static PushPermissionFixture fixture;
        return fixture;
    }
    QString state() const { return platform->current->state(); }
    // A new platform state and no nudge history.
    Q_INVOKABLE void reset(const QString &state)
    {
        // Only the inner script is exchanged. Replacing the outer platform or the store object
        // instead would leave a container that already holds them on the old state.
        platform->current = std::make_shared<ScriptedPushPlatform>(state);
        store->values.clear();
    }
    Q_INVOKABLE int denyCount() const
    {
        // Reads the stored value directly rather than through the nudge service; a count not yet
        // written, as after reset(), gives 0.
        const auto value = store->get(QStringLiteral("cache_metadata"), QStringLiteral("notif_nudge_deny_count"));
        return value ? value->toInt() : 0;
    }

    std::shared_ptr<SwitchablePushPlatform> platform = std::make_shared<SwitchablePushPlatform>();
    std::shared_ptr<SheetBoxStore> store = std::make_shared<SheetBoxStore>();
};

const test::QmlTestOverride pushPermission("features/push_permission", [](ProviderContainer &container) {
    PushPermissionFixture &fixture = PushPermissionFixture::instance();
    container.overrideWithValue<PushPlatform>(pushPlatformProvider, fixture.platform);
    container.overrideWithValue<BoxStore>(boxStoreProvider, fixture.store);
    // The static local makes the registration run once per process, however often this override is
    // applied to a container; the type name is registered for the same fixture object.
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.PushPermissionTesting", 1, 0, "PushPermissionFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "pushpermission_qmltest.moc"
