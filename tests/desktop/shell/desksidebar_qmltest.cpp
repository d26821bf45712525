// The Trading Desk and the signed-in user for the sidebar's QML tests:
//   import Tessaron.DeskShellTesting
//   DeskSidebarFixture.reset()                        // no pins, nobody signed in
//   DeskSidebarFixture.pin("Floorsheet Analyzer", "table")
//   DeskSidebarFixture.signIn("Sita Sharma", "sita@example.np", "")
// initCalls and toggled record what the sidebar asked of the desk.
#include "desktop/shell/desksidebaraccount.h"
#include "desktop/shell/desktradingdesk.h"

#include <QtQml/qqml.h>

#include "qmltestoverrides.h"

namespace tessaron {

namespace {

// Stands in for the desk with the real fixed tools in front, so QML tests see the usual first
// entries; only the pins are held here, in plain fields the fixture writes directly.
class FakeTradingDesk final : public DeskTradingDesk {
    Q_OBJECT
public:
    void init() override
    {
        ++initCalls;
        emit recorded();
    }
    QList<DeskTool> items() const override { return deskTradingDeskFixedItems() + pinned; }
    // This only removes: a title that is not pinned is still recorded and still signals, but
    // nothing is added. recorded() updates the fixture's properties, itemsChanged() tells users of
    // the desk to read items() again.
    void togglePin(const QString &title) override
    {
        toggled.append(title);
        pinned.removeIf([&](const DeskTool &tool) { return tool.title == title; });
        emit recorded();
        emit itemsChanged();
    }

    QList<DeskTool> pinned;
    int initCalls = 0;
    QStringList toggled;

Q_SIGNALS:
    void recorded();
};

class DeskSidebarFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(int initCalls READ initCalls NOTIFY recorded)
    Q_PROPERTY(QStringList toggled READ toggled NOTIFY recorded)
public:
    // One fixture serves the whole process, created on first use. Pins, counters and the user
    // therefore carry over from one test to the next until reset() is called.
    static DeskSidebarFixture &instance()
    {
        static DeskSidebarFixture fixture;
        return fixture;
    }

    std::shared_ptr<FakeTradingDesk> desk = std::make_shared<FakeTradingDesk>();
    std::shared_ptr<DeskSidebarAccount> account = std::make_shared<DeskSidebarAccount>();

    int initCalls() const { return desk->initCalls; }
    QStringList toggled() const { return desk->toggled; }

    // The fields are cleared directly, which signals nothing, so both signals have to be sent by
    // hand or QML would keep showing the old values.
    Q_INVOKABLE void reset()
    {
        desk->pinned.clear();
        desk->initCalls = 0;
        desk->toggled.clear();
        emit desk->itemsChanged();
        account->setUser(std::nullopt);
        emit recorded();
    }
    // Adds the tool without going through togglePin, so toggled holds only what the sidebar asked
    // for. Pinning a title twice lists it twice, and one togglePin removes both.
    Q_INVOKABLE void pin(const QString &title, const QString &icon)
    {
        DeskTool tool;
        tool.title = title;
        tool.icon = icon;
        desk->pinned.append(tool);
        emit desk->itemsChanged();
    }
    Q_INVOKABLE void signIn(const QString &name, const QString &email, const QString &photoUrl)
    {
        account->setUser(DeskAccountUser {name, email, photoUrl});
    }

Q_SIGNALS:
    void recorded();

private:
    // The desk is already made here, because member initialisers run before the constructor body.
    // Signal is chained to signal, so each record of the desk refreshes the QML properties.
    DeskSidebarFixture() { connect(desk.get(), &FakeTradingDesk::recorded, this, &DeskSidebarFixture::recorded); }
};

const test::QmlTestOverride deskSidebar([](ProviderContainer &container) {
    DeskSidebarFixture &fixture = DeskSidebarFixture::instance();
    container.overrideWithValue<DeskTradingDesk>(deskTradingDeskProvider, fixture.desk);
    container.overrideWithValue<DeskSidebarAccount>(deskSidebarAccountProvider, fixture.account);
    // A static local registers the type once, even if the callback runs for several containers.
    // QML keeps the pointer it is given, which is why the fixture has to be a long-lived static.
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.DeskShellTesting", 1, 0, "DeskSidebarFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "desksidebar_qmltest.moc"
