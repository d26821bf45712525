/*
 * Exercises small helpers around links, navigation and a daily prompt: which addresses are opened,
 * how a page closes itself, when the add-email question is asked, and that activating the deep
 * link service ends at once. The helpers run against in-memory doubles: a launcher that records
 * calls and can refuse or throw, and a box store kept in a map. A fake clock supplies the current
 * time, and a log capture collects the warnings that failures leave behind.
 */
#include "core/services/addemailpromptgate.h"
#include "core/services/closeownroute.h"
#include "core/services/deeplinkservice.h"
#include "core/services/safelaunchurl.h"
#include "core/storage/boxstore.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "logcapture.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// Fails in two ways, by returning false or by throwing. The call is recorded before either, so a
// test sees the attempt even when it fails.
class RecordingLauncher final : public UrlLauncher {
public:
    bool openUrl(const QUrl &url, LaunchMode mode) override
    {
        opened << url.toString();
        modes << mode;
        if (throws)
            throw std::runtime_error("no handler");
        return result;
    }
    QStringList opened;
    QList<LaunchMode> modes;
    bool result = true;
    bool throws = false;
};

// While available is false no box counts as open, so put() refuses and stores nothing, even for a
// box listed in openBoxes.
class MemoryBoxStore final : public BoxStore {
public:
    bool isAvailable() const override { return available; }
    QCoro::Task<bool> open(const QStringList &boxes) override
    {
        // Names are noted even when the store is unavailable; isBoxOpen() checks availability for
        // itself.
        for (const QString &b : boxes)
            openBoxes.insert(b);
        co_return available;
    }
    bool isBoxOpen(const QString &box) const override { return available && openBoxes.contains(box); }
    std::optional<QJsonValue> get(const QString &box, const QString &key) const override
    {
        const auto it = values.find({box, key});
        return it == values.end() ? std::nullopt : std::optional(it->second);
    }
    QCoro::Task<bool> put(const QString &box, const QString &key, const QJsonValue &value) override
    {
        if (!isBoxOpen(box))
            co_return false;
        values[{box, key}] = value;
        co_return true;
    }
    QCoro::Task<bool> remove(const QString &box, const QString &key) override
    {
        // Removing an absent key is a success too.
        values.erase({box, key});
        co_return true;
    }
    QCoro::Task<bool> clear(const QString &) override { co_return true; }

    bool available = true;
    // Open from the start, so the gate can use this box without a test calling open() first.
    QSet<QString> openBoxes {QStringLiteral("cache_metadata")};
    std::map<std::pair<QString, QString>, QJsonValue> values;
};

// Built in the machine's own zone and then converted to UTC, so the day boundary a test sets is
// the local one, whatever that zone is.
QDateTime localTime(int day, int hour, int minute)
{
    return QDateTime(QDate(2025, 3, day), QTime(hour, minute), Qt::LocalTime).toUTC();
}

} // namespace

TEST(SafeLaunchUrlTest, OpensOnlyWebMailAndPhoneAddresses)
{
    struct Case {
        QVariant target;
        bool opened;
        // Tells an address refused beforehand from one the launcher was asked to open.
        bool launcherCalled;
    };
    // Surrounding spaces and an upper-case scheme are accepted. An address without a scheme, a
    // blank or malformed one and a null variant are refused before the launcher is called.
    const QList<Case> cases {
        {QStringLiteral("https://tessaron.example/terms"), true, true},
        {QStringLiteral("  http://tessaron.example  "), true, true},
        {QUrl(QStringLiteral("HTTPS://tessaron.example")), true, true},
        {QStringLiteral("mailto:support@tessaron.example"), true, true},
        {QStringLiteral("tel:+9779801234567"), true, true},
        {QStringLiteral("file:///etc/passwd"), false, false},
        {QStringLiteral("javascript:alert(1)"), false, false},
        {QStringLiteral("ms-settings:privacy"), false, false},
        {QStringLiteral("tessaron.example/terms"), false, false},
        {QStringLiteral(""), false, false},
        {QStringLiteral("   "), false, false},
        {QStringLiteral("http://[::1"), false, false},
        {QVariant(), false, false},
    };
    for (const Case &c : cases) {
        // Launcher and messages are new for each case, so nothing recorded carries over.
        RecordingLauncher launcher;
        QStringList shown;
        const bool opened = safeLaunchUrl(launcher, c.target, [&](const QString &m) { shown << m; });
        EXPECT_EQ(opened, c.opened) << qPrintable(c.target.toString());
        EXPECT_EQ(!launcher.opened.isEmpty(), c.launcherCalled) << qPrintable(c.target.toString());
        EXPECT_EQ(shown, c.opened ? QStringList {} : QStringList {QStringLiteral("Could not open the link.")})
            << qPrintable(c.target.toString());
    }
}

TEST(SafeLaunchUrlTest, LauncherFailure_LogsWarningAndShowsTheMessage)
{
    test::LogCapture log;
    RecordingLauncher launcher;
    launcher.throws = true;
    QStringList shown;
    // The exception must not escape: it turns into a false result, the caller's own message and a
    // warning that joins the address and the exception text.
    EXPECT_FALSE(safeLaunchUrl(
        launcher, QStringLiteral("https://tessaron.example/a"), [&](const QString &m) { shown << m; },
        QStringLiteral("Could not open the page.")));
    EXPECT_EQ(shown, QStringList {QStringLiteral("Could not open the page.")});
    EXPECT_EQ(log.warnings, QStringList {QStringLiteral("Could not open https://tessaron.example/a | no handler")});

    launcher.throws = false;
    // Refusing without throwing is a failure as well, and with no message function passed the
    // helper has to manage without one.
    launcher.result = false;
    EXPECT_FALSE(safeLaunchUrl(launcher, QStringLiteral("https://tessaron.example/b")));

    // Cleared so that the comparison covers the refused scheme alone, whose warning carries a
    // fixed reason in place of an exception text.
    log.warnings.clear();
    EXPECT_FALSE(safeLaunchUrl(launcher, QStringLiteral("file:///tmp/run.sh")));
    EXPECT_EQ(
        log.warnings, QStringList {QStringLiteral("Could not open file:///tmp/run.sh | address scheme not allowed")});
}

TEST(SafeLaunchUrlTest, OpenWhatsApp_UsesOnlyTheDigitsInAnExternalApplication)
{
    RecordingLauncher launcher;
    // The plus sign, spaces and hyphen are dropped: +977 980-123 4567 becomes 9779801234567.
    EXPECT_TRUE(openWhatsApp(launcher, QStringLiteral("+977 980-123 4567")));
    EXPECT_EQ(launcher.opened, QStringList {QStringLiteral("https://wa.me/9779801234567")});
    EXPECT_EQ(launcher.modes, QList<LaunchMode> {LaunchMode::externalApplication});

    launcher.result = false;
    QStringList shown;
    EXPECT_FALSE(openWhatsApp(
        launcher, QStringLiteral("01-4411"), [&](const QString &m) { shown << m; },
        QStringLiteral("https://chat.example/")));
    // The digits are appended to the given base as they are, so the leading zero stays: 01-4411
    // gives 014411.
    EXPECT_EQ(launcher.opened.last(), QStringLiteral("https://chat.example/014411"));
    EXPECT_EQ(shown, QStringList {QStringLiteral("Could not open WhatsApp.")});
}

TEST(CloseOwnRouteTest, PopsTheTopPageOrRemovesAPageBeneath)
{
    QStringList actions;
    bool top = true;
    OwnRouteAccess route;
    route.isMounted = [] { return true; };
    route.hasRoute = [] { return true; };
    route.isActive = [] { return true; };
    route.hasNavigator = [] { return true; };
    // Reads top at the time of the call, so one route object serves both as the top page and as a
    // page beneath.
    route.isCurrent = [&] { return top; };
    route.pop = [&](const QVariant &r) { actions << QStringLiteral("pop ") + r.toString(); };
    route.remove = [&](const QVariant &r) { actions << QStringLiteral("remove ") + r.toString(); };

    EXPECT_TRUE(closeOwnRoute(route, QStringLiteral("saved")));
    top = false;
    EXPECT_TRUE(closeOwnRoute(route));
    // The second call passed no result, so the text after remove is empty.
    EXPECT_EQ(actions, (QStringList {QStringLiteral("pop saved"), QStringLiteral("remove ")}));

    // Each condition in turn is made false on a copy. The copy's pop and remove still write to the
    // same actions, so a size that stays at 2 shows that neither ran.
    for (auto test : {&OwnRouteAccess::isMounted, &OwnRouteAccess::hasRoute, &OwnRouteAccess::isActive,
             &OwnRouteAccess::hasNavigator}) {
        OwnRouteAccess broken = route;
        broken.*test = [] { return false; };
        EXPECT_FALSE(closeOwnRoute(broken));
    }
    EXPECT_EQ(actions.size(), 2);
}

TEST(AddEmailPromptGateTest, AsksOnlySignedInUsersWithoutAnAddress)
{
    MemoryBoxStore store;
    test::FakeClock clock;
    AddEmailPromptGate gate(store, clock);
    // No value means nobody is signed in, so nothing is asked. A text that is present but blank, a
    // null QString included, counts as a user without an address.
    EXPECT_FALSE(gate.shouldPrompt(std::nullopt));
    EXPECT_FALSE(gate.shouldPrompt(QStringLiteral("ram@example.com")));
    EXPECT_TRUE(gate.shouldPrompt(QStringLiteral("   ")));
    EXPECT_TRUE(gate.shouldPrompt(QString()));
}

TEST(AddEmailPromptGateTest, Skip_LastsUntilTheEndOfTheLocalDay)
{
    MemoryBoxStore store;
    // One minute before local midnight, so the skip has to end after a minute and not after 24
    // hours.
    test::FakeClock clock(localTime(9, 23, 59));
    AddEmailPromptGate gate(store, clock);

    test::waitFor(gate.recordSkip());
    // The stored date is the local one, even where UTC is already on another day.
    EXPECT_EQ(store.get(QStringLiteral("cache_metadata"), QStringLiteral("add_email_skip_date")),
        QJsonValue(QStringLiteral("2025-03-09")));
    EXPECT_FALSE(gate.shouldPrompt(QString()));

    clock.setNow(localTime(10, 0, 0));
    EXPECT_TRUE(gate.shouldPrompt(QString()));

    test::waitFor(gate.recordSkip());
    EXPECT_FALSE(gate.shouldPrompt(QString()));
    // The clock has not moved since the second skip, so the prompt returns only because the skip
    // was cleared.
    test::waitFor(gate.clearSkip());
    EXPECT_TRUE(gate.shouldPrompt(QString()));
}

TEST(AddEmailPromptGateTest, UnavailableStore_WarnsAndAlwaysAsks)
{
    test::LogCapture log;
    MemoryBoxStore store;
    store.available = false;
    test::FakeClock clock;
    AddEmailPromptGate gate(store, clock);

    test::waitFor(gate.recordSkip());
    EXPECT_TRUE(gate.shouldPrompt(QString()));
    EXPECT_TRUE(store.values.empty());
    // The two gate calls leave two warnings in total. The size is asserted first, since the loop
    // would pass on an empty list.
    ASSERT_EQ(log.warnings.size(), 2);
    for (const QString &line : log.warnings)
        EXPECT_TRUE(line.startsWith(QStringLiteral("AddEmailPromptGate: cache_metadata not available | ")));
}

// Start-up awaits the activation between two log lines: it must end at once.
TEST(PlatformStubsTest, DeepLinkService_SubscribesToNothing)
{
    DeepLinkService service;
    const QCoro::Task<> activation = service.activate();
    // Asked directly and not waited for, because waiting would hide an activation that ends late.
    EXPECT_TRUE(activation.isReady()) << "the activation waited for something";
    EXPECT_FALSE(service.hasSubscription());
}
