// The festive switch for the QML tests of festive decorations:
//   import Tessaron.KitTesting
//   FestiveSeasonFixture.enabled = true
// turns it on as the server would; off (as at start), the switch stays
// loading, as it does wherever remote configuration has not started.
#include "core/config/configproviders.h"

#include <QtQml/qqml.h>

#include "qmltestoverrides.h"

namespace tessaron {

namespace {

// A server that has turned the festive season on.
class FestiveServer final : public RemoteConfigClient {
public:
    QCoro::Task<> setConfigSettings(RemoteConfigSettings) override { co_return; }
    QCoro::Task<> setDefaults(QVariantMap) override { co_return; }
    QCoro::Task<bool> fetchAndActivate() override { co_return true; }
    RemoteConfigValue getValue(const QString &key) const override
    {
        if (key == QLatin1String("dashain_season_enabled"))
            return RemoteConfigValue(QStringLiteral("true"), RemoteConfigSource::Remote);
        return {};
    }
};

const Provider<RemoteConfigClient> festiveServerProvider {
    "festiveServerProvider", [](Ref &) { return std::make_shared<FestiveServer>(); }};

class FestiveSeasonFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
public:
    static FestiveSeasonFixture &instance()
    {
        static FestiveSeasonFixture fixture;
        return fixture;
    }

    bool enabled() const { return m_enabled; }
    void setEnabled(bool on)
    {
        if (on == m_enabled)
            return;
        m_enabled = on;
        // A new service, and a switch read anew by everything that watches it.
        if (container) {
            container->invalidate(remoteConfigServiceProvider);
            container->invalidate(dashainSeasonProvider);
        }
        Q_EMIT enabledChanged();
    }

    ProviderContainer *container = nullptr;

Q_SIGNALS:
    void enabledChanged();

private:
    bool m_enabled = false;
};

const test::QmlTestOverride festiveSeason([](ProviderContainer &container) {
    FestiveSeasonFixture &fixture = FestiveSeasonFixture::instance();
    fixture.container = &container;
    container.overrideProvider(remoteConfigServiceProvider, [](Ref &ref) {
        if (!FestiveSeasonFixture::instance().enabled())
            return std::make_shared<RemoteConfigService>(ref.lazy(remoteConfigFetchClientProvider));
        auto service = std::make_shared<RemoteConfigService>(ref.lazy(festiveServerProvider));
        QCoro::connect(service->init(), service.get(), [] {});
        return service;
    });
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.KitTesting", 1, 0, "FestiveSeasonFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "festiveseason_qmltest.moc"
