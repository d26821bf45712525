// The profile pages' QML tests read a configuration document held in memory
// (an email, a phone number and a WhatsApp number to contact) and hand
// addresses to a recording launcher:
//   import Tessaron.ProfileTesting
//   ProfileFixture.opened   // addresses handed to the launcher, in order
//   ProfileFixture.failNextRead()
#include "core/config/appconfigrepository.h"
#include "core/config/configproviders.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/services/serviceproviders.h"
#include "core/services/urllauncher.h"
#include "fakeclock.h"
#include "qmltestoverrides.h"
#include "recordinglauncher.h"

#include <QtQml/qqml.h>

namespace tessaron {

namespace {

using test::RecordingLauncher;

class ProfileFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList opened READ opened)
public:
    static ProfileFixture &instance()
    {
        static ProfileFixture fixture;
        return fixture;
    }

    QStringList opened() const { return launcher->opened; }
    Q_INVOKABLE void clear() { launcher->opened.clear(); }
    // The next read of the configuration document fails.
    Q_INVOKABLE void failNextRead() { db->failNext(FakeFirestore::Operation::Get, QStringLiteral("unavailable")); }

    test::FakeClock clock;
    std::shared_ptr<FakeFirestore> db = std::make_shared<FakeFirestore>(clock);
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();

private:
    ProfileFixture()
    {
        db->putDocument(QStringLiteral("app_config/settings"),
            {{"contactEmail", "help@tessaron.example"}, {"contactNumber", "01-5550000"},
                {"whatsappNumber", "+977 9800000000"}});
    }
};

const test::QmlTestOverride profile("features/profile", [](ProviderContainer &container) {
    ProfileFixture &fixture = ProfileFixture::instance();
    container.overrideWithValue<AppConfigRepository>(
        appConfigRepositoryProvider, std::make_shared<AppConfigRepository>(fixture.db));
    container.overrideWithValue<UrlLauncher>(urlLauncherProvider, fixture.launcher);
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.ProfileTesting", 1, 0, "ProfileFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "profile_qmltest.moc"
