#include "app/startup/appruntime.h"
#include "app/startup/featurepages.h"
#include "core/base/detached.h"
#include "core/firebase/auth/authproviders.h"
#include "core/firebase/auth/authsessionstore.h"
#include "core/routers/router.h"
#include "core/routers/routerproviders.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "core/ui/tintedsvgprovider.h"
#include "features/device_sessions/deviceidentityservice.h"
#include "features/device_sessions/devicesessiongatecontroller.h"
#include "features/device_sessions/devicesessiongatememory.h"
#include "kits/snackbar/snackbarproviders.h"

#include "asynctesting.h"
#include "offscreenhost.h"
#include "standintest.h"
#include "userfolders.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;

namespace {

// How one start of the application went.
struct Start {
    bool askedForSignIn = false; // the start went to the sign-in page by itself
    QString gateStage; // the device gate's stage once home was asked for
    QString gateError;
    QString deviceId;
    bool noticeRaised = false;
    QString snackBar; // the message the application's bar showed
};

// Puts a keyring in place of the system's, or none for the machine's own.
using Keyring = std::function<void(ProviderContainer &)>;

// The environment of a machine where no session bus can be found: no address,
// no bus in the runtime folder, no display for D-Bus to start one on.
class NoSessionBus {
public:
    NoSessionBus()
    {
        for (const char *name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "XDG_RUNTIME_DIR"})
            m_saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("DISPLAY");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }
    ~NoSessionBus()
    {
        for (const Saved &saved : std::as_const(m_saved)) {
            if (saved.set)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }

private:
    struct Saved {
        const char *name;
        bool set;
        QByteArray value;
    };
    QTemporaryDir m_runtime;
    QList<Saved> m_saved;
};

class KeyringIntegrationTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        // A new device takes a free slot without a code: the installation id
        // is then compared across starts rather than asked for by mail.
        test::StandinProcess::Options options = seededOptions();
        options.extraArguments << QStringLiteral("--new-devices") << QStringLiteral("admit");
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        DeviceSessionGate::forget();
    }
    void TearDown() override
    {
        DeviceSessionGate::forget();
        StandinTest::TearDown();
    }

    // Starts the real application in this profile; where it asks for the
    // sign-in, signs the demo user in and goes home, where the device gate
    // runs. Ends once the gate has settled (or its bound has passed).
    static Start startApplication(const Keyring &keyring)
    {
        Start start;
        test::OffscreenEngineHost host;
        host.qmlEngine().addImageProvider(QString::fromLatin1(TintedSvgProvider::Name), new TintedSvgProvider);
        AppRuntime runtime(
            host, [](ProviderContainer &container) { registerFeaturePages(*container.read(pageRegistryProvider)); });
        ProviderContainer &container = runtime.container();
        if (keyring)
            keyring(container);
        // The bar shows a message for a while only: what it showed counts,
        // however long the start took.
        const auto bar = container.read(appSnackBarProvider);
        bool noticeShown = false;
        const QMetaObject::Connection shown
            = QObject::connect(bar.get(), &AppSnackBar::currentChanged, bar.get(), [&noticeShown, &bar] {
                  noticeShown = noticeShown || bar->message() == QString::fromLatin1(KeyringNotice::Text);
              });
        host.window().show();
        startDetached(runtime.start());

        std::shared_ptr<Router> router = container.read(appRouterProvider);
        const auto at = [&router](const char *path) {
            return !router->entries().isEmpty() && router->top().path == QLatin1String(path);
        };
        start.askedForSignIn = test::waitUntil([&] { return at("/login") || at("/home"); }, 30s) && at("/login");
        if (start.askedForSignIn) {
            auto auth = container.read(restFirebaseAuthProvider);
            test::waitFor(auth->signInWithEmailAndPassword(
                QString::fromLatin1(test::StandinProcess::DemoEmail), test::StandinProcess::demoPassword()));
            test::waitFor(auth->flushSession());
            router->go(QStringLiteral("/home"));
        }

        DeviceSessionGateController *gate = nullptr;
        test::waitUntil(
            [&] {
                gate = host.window().contentItem()->findChild<DeviceSessionGateController *>();
                return gate && gate->stage() != DeviceSessionGateController::Stage::loading
                    && gate->stage() != DeviceSessionGateController::Stage::settling;
            },
            30s);
        if (gate) {
            start.gateStage = gate->stageName();
            start.gateError = gate->errorText();
            start.deviceId = gate->deviceId();
        }
        auto notice = container.read(keyringNoticeProvider);
        start.noticeRaised = notice->raised();
        if (start.noticeRaised) {
            test::waitUntil([&] { return noticeShown; }, 10s);
            start.snackBar = noticeShown ? QString::fromLatin1(KeyringNotice::Text) : bar->message();
        }
        QObject::disconnect(shown);
        // Left by the nested event loops of the waits: deleted while the
        // providers it watches still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return start;
    }

    // Two starts in one profile: both sign in (no session survives) and reach
    // home with one installation id, kept owner-only beside no secret.
    static void expectTwoStartsWithoutKeyring(const Keyring &keyring)
    {
        test::TemporaryUserFolders homes;
        ASSERT_TRUE(homes.isValid());
        const QString notice = QString::fromLatin1(KeyringNotice::Text);

        const Start first = startApplication(keyring);
        EXPECT_TRUE(first.askedForSignIn);
        EXPECT_EQ(first.gateStage, QStringLiteral("active")) << first.gateError.toStdString();
        EXPECT_GE(first.deviceId.size(), 12) << first.deviceId.toStdString();
        EXPECT_TRUE(first.noticeRaised);
        EXPECT_EQ(first.snackBar, notice);

        const OwnerSettingsFile settings;
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        EXPECT_FALSE(QFileInfo(settings.filePath()).permissions() & others) << "the settings file is its owner's only";
        QFile file(settings.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << settings.filePath().toStdString();
        const QJsonObject kept = QJsonDocument::fromJson(file.readAll()).object();
        EXPECT_EQ(kept.value(QLatin1String(InstallationIdKey)).toString(), first.deviceId);
        EXPECT_FALSE(kept.contains(QLatin1String(AuthSessionStore::Key))) << "the session stays out of the file";
        for (auto it = kept.begin(); it != kept.end(); ++it)
            EXPECT_FALSE(it->toString().contains(QLatin1String("refreshToken"))) << it.key().toStdString();

        DeviceSessionGate::forget();
        const Start second = startApplication(keyring);
        EXPECT_TRUE(second.askedForSignIn) << "no session was kept, so the second start asks again";
        EXPECT_EQ(second.gateStage, QStringLiteral("active")) << second.gateError.toStdString();
        EXPECT_EQ(second.deviceId, first.deviceId) << "the installation id is stable across starts";
    }
};

TEST_F(KeyringIntegrationTest, NoSessionBus_SignsInAndReachesHome_AndTheNextStartKeepsTheDevice)
{
    NoSessionBus noBus;
    expectTwoStartsWithoutKeyring({});
}

// A keyring that is there but refuses every call (locked, access denied):
// what it holds is unknown, so nothing reads as "nothing saved" and nothing
// is kept aside in its place. The start asks for the sign-in, the device gate
// says it could not verify the device, and no installation id reaches the
// settings file, where a later start would find it in place of the keyring's.
TEST_F(KeyringIntegrationTest, KeyringThatRefusesEveryCall_AsksForSignIn_TheGateFails_AndNothingIsKeptAside)
{
    test::TemporaryUserFolders homes;
    ASSERT_TRUE(homes.isValid());
    const Start start = startApplication([](ProviderContainer &container) {
        auto refusing = std::make_shared<InMemorySecureStore>();
        refusing->failWith(QStringLiteral("the keyring refused"));
        container.overrideWithValue<SecureStore>(secureStoreProvider, refusing);
    });
    EXPECT_TRUE(start.askedForSignIn);
    EXPECT_EQ(start.gateStage, QStringLiteral("error"));
    EXPECT_EQ(start.gateError, QString::fromLatin1(DeviceSessionFailure::DefaultMessage));
    EXPECT_FALSE(start.noticeRaised) << "the notice says there is no keyring";

    QFile file(OwnerSettingsFile().filePath());
    if (file.open(QIODevice::ReadOnly)) {
        const QJsonObject kept = QJsonDocument::fromJson(file.readAll()).object();
        EXPECT_FALSE(kept.contains(QLatin1String(InstallationIdKey))) << file.fileName().toStdString();
    }
}

} // namespace
