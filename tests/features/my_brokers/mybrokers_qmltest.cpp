// The directory's QML tests run over canned broker houses and a recording
// launcher and clipboard:
//   import Tessaron.MyBrokersTesting
//   MyBrokersFixture.opened   // addresses handed to the launcher, in order
//   MyBrokersFixture.copied   // texts put on the clipboard, in order
//   MyBrokersFixture.setHouses("empty" | "failing" | "")
#include "core/services/serviceproviders.h"
#include "core/services/urllauncher.h"
#include "features/my_brokers/mybrokers.h"
#include "kits/interface/clipboard.h"
#include "market/repositories/brokerhousesproviders.h"
#include "market/repositories/brokerhousesrepository.h"
#include "qmltestoverrides.h"
#include "recordinglauncher.h"

#include <QJsonObject>
#include <QtQml/qqml.h>

#include <stdexcept>

namespace tessaron {

namespace {

using test::RecordingLauncher;

class RecordingClipboard final : public Clipboard {
public:
    void setText(const QString &text) override { copied.append(text); }
    QStringList copied;
};

// Three active houses (one named with markup, one without phone or terminal)
// and an inactive one; "empty" has none, "failing" fails.
class CannedHouses final : public BrokerHousesRepository {
public:
    CannedHouses() : BrokerHousesRepository(nullptr) { }
    QCoro::Task<QList<BrokerHouse>> fetchAll() override
    {
        // Thrown inside a coroutine, so the task keeps the exception and rethrows it where the
        // task is awaited, not where fetchAll() is called.
        if (mode == QLatin1String("failing"))
            throw std::runtime_error("Broker houses are unavailable");
        QList<BrokerHouse> houses;
        if (mode == QLatin1String("empty"))
            co_return houses;
        // The rows are sorted neither by id nor by name, so a test can tell a sorted list from the
        // order of arrival.
        const QJsonObject rows[] = {
            {{"id", 58}, {"name", "Naasa <b>Securities</b> Co. Ltd."}, {"phone", "01-4440384 (office)"},
                {"tmsUrl", "tms58.example.com"}, {"contactPerson", "Ram Sharma"}, {"isActive", true}},
            {{"id", 1}, {"name", "Kumari Securities Pvt. Ltd."}, {"isActive", true}},
            {{"id", 21}, {"name", "Inactive Capital"}, {"phone", "01-1"}, {"isActive", false}},
            {{"id", 17}, {"name", "Sunrise Capital"}, {"phone", "+977 1 5550000"},
                {"tmsUrl", "https://tms17.example.com"}, {"isActive", true}},
        };
        // House 1 leaves out phone, tmsUrl and contactPerson, so the page sees for them whatever
        // fromJson() makes of absent keys.
        for (const QJsonObject &row : rows)
            houses.append(BrokerHouse::fromJson(row));
        co_return houses;
    }
    QString mode;
};

class MyBrokersFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList opened READ opened)
    Q_PROPERTY(QStringList copied READ copied)
public:
    // One object serves the QML singleton and the containers alike, so recorded entries carry over
    // from one test to the next until clear() runs.
    static MyBrokersFixture &instance()
    {
        static MyBrokersFixture fixture;
        return fixture;
    }

    QStringList opened() const { return launcher->opened; }
    QStringList copied() const { return clipboard->copied; }
    // Takes effect on the next fetch of the houses.
    Q_INVOKABLE void setHouses(const QString &mode)
    {
        // Set before the refresh, because fetchAll() reads the mode when it runs. Without an
        // attached container only the mode is stored.
        houses->mode = mode;
        if (m_container)
            m_container->read(brokerHousesProvider)->refresh();
    }
    // Empties the two recordings and leaves the mode of the houses alone, so a test that changed
    // it has to set it back through setHouses().
    Q_INVOKABLE void clear()
    {
        launcher->opened.clear();
        clipboard->copied.clear();
    }
    // Keeps a plain pointer without owning the container. A later call replaces it, and
    // setHouses() acts on the one attached last, which must still exist then.
    void attach(ProviderContainer &container) { m_container = &container; }

    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    std::shared_ptr<RecordingClipboard> clipboard = std::make_shared<RecordingClipboard>();
    std::shared_ptr<CannedHouses> houses = std::make_shared<CannedHouses>();

private:
    ProviderContainer *m_container = nullptr;
};

const test::QmlTestOverride myBrokers("features/my_brokers", [](ProviderContainer &container) {
    MyBrokersFixture &fixture = MyBrokersFixture::instance();
    fixture.attach(container);
    container.overrideWithValue<UrlLauncher>(urlLauncherProvider, fixture.launcher);
    container.overrideWithValue<Clipboard>(clipboardProvider, fixture.clipboard);
    container.overrideWithValue<BrokerHousesRepository>(brokerHousesRepositoryProvider, fixture.houses);
    // The static initializer registers the singleton once, however often the callback runs for new
    // containers.
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.MyBrokersTesting", 1, 0, "MyBrokersFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "mybrokers_qmltest.moc"
