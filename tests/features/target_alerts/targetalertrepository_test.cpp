/*
 * Covers the alert repository, the notifier above it and the provider that hands the notifier out.
 * The repository tests run a real RestClient against a scripted server and look at the requests
 * sent, the failure texts and the log lines. The notifier tests replace the repository with
 * HeldAlerts, whose calls stay open until the test answers them by index, so the steps between a
 * command, its reply and the reload can be checked in a chosen order. Commands post first and
 * reload the list only after the server accepts. The provider test ties loading to sign-out.
 */
#include "features/target_alerts/targetalertnotifier.h"

#include "asynctesting.h"
#include "core/errors/appexception.h"
#include "core/network/rest/restclient.h"
#include "fakeclock.h"
#include "features/auth/signout.h"
#include "heldcalls.h"
#include "logcapture.h"
#include "scriptedhttpserver.h"

#include <QJsonDocument>

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The client takes the server's address while it is being built and the repository takes the
// client, so the members must stay in this order.
struct AlertServer {
    test::ScriptedHttpServer server;
    test::FakeClock clock;
    RestClient client {{server.baseUrl()}, clock};
    TargetAlertRepository repository {client};

    QJsonObject sentBody(qsizetype i) const { return QJsonDocument::fromJson(server.requests().at(i).body).object(); }
};

// Reduces a call to its failure text so that calls with different result types can be compared
// alike; a result is dropped. Success gives a fixed sentence, which a test can compare against
// when it only needs to know that a call failed. AppException is caught first so that message() is
// used, not what().
template <typename T> QString failureOf(QCoro::Task<T> task)
{
    try {
        test::waitFor(std::move(task));
    } catch (const AppException &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(no failure)");
}

Decimal levelPrice(const char *text)
{
    return *Decimal::fromString(QString::fromLatin1(text));
}

// The stock name is derived from the symbol, so NABIL gives NABIL Ltd; the add test's expected
// body relies on this.
TargetAlert stored(const char *id, const char *symbol, TargetAlertType type, std::initializer_list<const char *> prices)
{
    TargetAlert alert;
    alert.id = QString::fromLatin1(id);
    alert.symbol = QString::fromLatin1(symbol);
    alert.stockName = alert.symbol + " Ltd";
    alert.alertType = type;
    for (const char *p : prices)
        alert.priceLevels.append({levelPrice(p), false, std::nullopt});
    return alert;
}

const QByteArray alertsPath = "/api/alerts/target";

TEST(TargetAlertRepository, GetReadsItemsInOrder_AnEmptyReplyIsNoAlerts)
{
    const std::pair<int, const char *> empty[] = {{200, R"({"items":null})"}, {200, "{}"}, {200, ""}};
    for (const auto &[status, body] : empty) {
        AlertServer s;
        s.server.enqueue(alertsPath, test::ScriptedResponse::json(status, body));
        EXPECT_TRUE(test::waitFor(s.repository.getTargetAlerts()).isEmpty()) << body;
    }
    // A 200 whose body is no object is an unusable reply, never "no alerts".
    const std::pair<const char *, QByteArray> unusable[]
        = {{"text/html", "<html><body>Service unavailable</body></html>"}, {"application/json", "[]"}};
    for (const auto &[type, body] : unusable) {
        AlertServer s;
        s.server.enqueue(alertsPath, test::ScriptedResponse::text(200, body, type));
        EXPECT_THROW(test::waitFor(s.repository.getTargetAlerts()), std::exception) << body.constData();
    }
    AlertServer s;
    s.server.enqueue(alertsPath,
        test::ScriptedResponse::json(200,
            R"({"items":[{"id":"b","symbol":"HBL","stockName":"Himalayan","alertType":"stoploss","priceLevels":[{"price":200}],"enabled":false},
                        {"id":"a","symbol":"NABIL","stockName":"Nabil","alertType":"target","priceLevels":[]}]})"));
    // The ids come back as b, a: the server's order is kept, not sorted by id. An empty level list
    // is accepted.
    const auto alerts = test::waitFor(s.repository.getTargetAlerts());
    ASSERT_EQ(alerts.size(), 2);
    EXPECT_EQ(alerts[0].id, "b");
    EXPECT_FALSE(alerts[0].enabled);
    EXPECT_EQ(alerts[1].symbol, "NABIL");
    EXPECT_EQ(s.server.requests().at(0).method, "GET");
}

TEST(TargetAlertRepository, OneUnreadableAlertFailsTheWholeList_Logged)
{
    AlertServer s;
    test::LogCapture log;
    s.server.enqueue(alertsPath,
        test::ScriptedResponse::json(200,
            R"({"items":[{"symbol":"A","stockName":"A","alertType":"target","priceLevels":[]},{"stockName":"B","alertType":"target","priceLevels":[]}]})"));
    EXPECT_TRUE(failureOf(s.repository.getTargetAlerts()).contains("\"symbol\""));
    EXPECT_EQ(log.count(QStringLiteral("Error fetching target alerts")), 1);
}

TEST(TargetAlertRepository, StatusFailuresCarryTheOperationPrefixAndTheBody)
{
    const TargetAlert alert = stored("x1", "NABIL", TargetAlertType::target, {"500"});
    struct Case {
        const char *prefix;
        const char *logLine;
        // Takes the repository as an argument because every run below builds its own server and
        // repository.
        std::function<QCoro::Task<>(TargetAlertRepository &)> call;
    };
    // Fetch and add return values, so small coroutines drop the result to give all five operations
    // one type. A coroutine lambda reads its captures from the closure object, not from the
    // coroutine frame, so the closures must outlive the call; this list keeps them alive for the
    // whole test.
    const QList<Case> cases {
        {"Failed to fetch target alerts: ", "Error fetching target alerts",
            [](TargetAlertRepository &r) -> QCoro::Task<> { co_await r.getTargetAlerts(); }},
        {"Failed to add target alert: ", "Error adding target alert",
            [alert](TargetAlertRepository &r) -> QCoro::Task<> { co_await r.addTargetAlert(alert); }},
        {"Failed to update target alert: ", "Error updating target alert",
            [alert](TargetAlertRepository &r) { return r.updateTargetAlert(alert); }},
        {"Failed to toggle target alert: ", "Error toggling target alert",
            [alert](TargetAlertRepository &r) { return r.toggleAlert(alert, false); }},
        {"Failed to delete target alert: ", "Error deleting target alert",
            [](TargetAlertRepository &r) { return r.deleteTargetAlert(QStringLiteral("x1")); }},
    };
    // A gateway's error page is no body to quote: the sentence stands alone.
    const struct {
        test::ScriptedResponse reply;
        const char *quoted;
    } replies[] = {
        {test::ScriptedResponse::json(400, R"({"error":"invalid_alert"})"), R"({"error":"invalid_alert"})"},
        {test::ScriptedResponse::json(409, R"({"error":"invalid_alert"})"), R"({"error":"invalid_alert"})"},
        {test::ScriptedResponse::text(409, "busy, try later"), "busy, try later"},
        {test::ScriptedResponse::text(
             429, "<html><head><title>429</title></head><body><h1>Too Many Requests</h1></body></html>", "text/html"),
            ""},
    };
    for (const Case &c : cases) {
        // Each run has a fresh log, so a count of 1 belongs to that run alone. A delete answered
        // by 409 with plain text reads "Failed to delete target alert: busy, try later"; the HTML
        // page leaves just the prefix.
        for (const auto &r : replies) {
            AlertServer s;
            test::LogCapture log;
            // The wildcard is needed because a delete goes to a path that ends in the id, not to
            // alertsPath.
            s.server.enqueue("*", r.reply);
            EXPECT_EQ(failureOf(c.call(s.repository)), QString::fromLatin1(c.prefix) + QString::fromUtf8(r.quoted))
                << c.prefix << r.reply.status;
            EXPECT_EQ(log.count(QString::fromLatin1(c.logLine)), 1) << c.logLine;
        }
    }
}

TEST(TargetAlertRepository, ClientFailuresBecomeTheirAppException)
{
    // Unlike 400, 409 and 429 above, these statuses give neither the operation prefix nor the
    // body: the failure equals the shared AppException for the status. The log line still names
    // the operation.
    for (const int status : {503, 500, 403}) {
        AlertServer s;
        test::LogCapture log;
        s.server.enqueue("*", test::ScriptedResponse::json(status, "{}"));
        try {
            test::waitFor(s.repository.deleteTargetAlert(QStringLiteral("x1")));
            ADD_FAILURE() << status;
        } catch (const AppException &e) {
            EXPECT_EQ(e, AppException::fromStatusCode(status)) << status;
        }
        EXPECT_EQ(log.count(QStringLiteral("Error deleting target alert")), 1);
    }
}

TEST(TargetAlertRepository, AddPostsTheNarrowBodyAndReturnsTheStoredId)
{
    AlertServer s;
    test::LogCapture log;
    s.server.enqueue(alertsPath, test::ScriptedResponse::json(201, R"({"item":{"id":"new-7"}})"));
    // Answers the second add, whose item has no id: a success status is still a failure when there
    // is no id to return.
    s.server.enqueue(alertsPath, test::ScriptedResponse::json(200, R"({"item":{"symbol":"NABIL"}})"));
    TargetAlert alert = stored("", "NABIL", TargetAlertType::stoploss, {"1250.5", "1300"});
    // Set to show that trigger state stays out of the request: the expected body has only a price
    // for each level.
    alert.priceLevels[0].triggered = true;
    EXPECT_EQ(test::waitFor(s.repository.addTargetAlert(alert)), "new-7");
    const auto &request = s.server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path(), alertsPath) << "the path carries no id";
    // QJsonObject writes its keys in alphabetical order, so the compact text can be compared as a
    // whole. No id, trigger state or dates may appear in it.
    EXPECT_EQ(request.body,
        R"({"alertType":"stoploss","enabled":true,"priceLevels":[{"price":1250.5},{"price":1300}],"stockName":"NABIL Ltd","symbol":"NABIL"})");
    EXPECT_EQ(log.withPrefix(QStringLiteral("Target alert added: ")), QStringList {"NABIL (stoploss)"});
    EXPECT_EQ(failureOf(s.repository.addTargetAlert(alert)), "Add target alert: missing id in response");
}

TEST(TargetAlertRepository, SwitchingOffPostsTheFullBodyWithTheLevelsUnchanged)
{
    AlertServer s;
    s.server.enqueue(alertsPath, test::ScriptedResponse::json(200, "{}"));
    const TargetAlert alert = stored("x1", "NABIL", TargetAlertType::target, {"600", "550"});
    test::waitFor(s.repository.toggleAlert(alert, false));
    test::waitFor(s.repository.updateTargetAlert(alert));
    const QJsonObject off = s.sentBody(0);
    EXPECT_EQ(off[u"enabled"], QJsonValue(false));
    EXPECT_EQ(off[u"priceLevels"].toArray().size(), 2);
    EXPECT_EQ(off[u"priceLevels"][0][u"price"].toDouble(), 600);
    EXPECT_FALSE(off.contains(u"id"));
    // The update sends enabled as true because toggling worked on a copy and left the caller's
    // alert as it was.
    EXPECT_EQ(s.sentBody(1)[u"enabled"], QJsonValue(true));
}

TEST(TargetAlertRepository, DeleteSendsTheIdAsOneSegment_404IsDone)
{
    // Slash, question mark and hash are percent-encoded, so the id cannot add a segment, start a
    // query or cut the path. Left raw, ../watchlists would resolve to /api/alerts/watchlists.
    const std::pair<const char *, const char *> ids[] = {
        {"abc123", "/api/alerts/target/abc123"},
        {"a/b", "/api/alerts/target/a%2Fb"},
        {"../watchlists", "/api/alerts/target/..%2Fwatchlists"},
        {"x?y#z", "/api/alerts/target/x%3Fy%23z"},
    };
    for (const auto &[id, target] : ids) {
        AlertServer s;
        test::LogCapture log;
        s.server.enqueue("*", test::ScriptedResponse::json(200, "{}"));
        test::waitFor(s.repository.deleteTargetAlert(QString::fromLatin1(id)));
        EXPECT_EQ(s.server.requests().at(0).target, target);
        EXPECT_EQ(s.server.requests().at(0).method, "DELETE");
        EXPECT_EQ(log.withPrefix(QStringLiteral("Target alert deleted: ")), QStringList {QString::fromLatin1(id)});
    }
    AlertServer s;
    test::LogCapture log;
    s.server.enqueue("*", test::ScriptedResponse::json(404, R"({"error":"not_found"})"));
    test::waitFor(s.repository.deleteTargetAlert(QStringLiteral("gone")));
    EXPECT_EQ(log.count(QStringLiteral("Target alert deleted: ")), 0) << "a 404 logs nothing";
    // Encoding does not help with these: dots are not escaped, so . and .. would still act as path
    // steps, and an empty id would name the whole collection. They are refused before a request is
    // made.
    for (const char *none : {"", ".", ".."}) {
        EXPECT_NE(failureOf(s.repository.deleteTargetAlert(QString::fromLatin1(none))), "(no failure)") << none;
    }
    EXPECT_EQ(s.server.requests().size(), 1) << "an id that names no alert sends nothing";
}

// The repository with every call held: the test answers each one.
class HeldAlerts : public TargetAlertRepository {
public:
    // None of these overrides is a coroutine: the argument is recorded and the held task returned,
    // so sent and deleted are filled before any answer.
    QCoro::Task<QList<TargetAlert>> getTargetAlerts() override { return lists.call(); }
    QCoro::Task<QString> addTargetAlert(TargetAlert alert) override
    {
        sent.append(alert);
        return adds.call();
    }
    QCoro::Task<> updateTargetAlert(TargetAlert alert) override
    {
        sent.append(alert);
        return writes.call();
    }
    QCoro::Task<> toggleAlert(TargetAlert alert, bool enabled) override
    {
        sent.append(alert.withEnabled(enabled));
        return writes.call();
    }
    QCoro::Task<> deleteTargetAlert(QString id) override
    {
        deleted.append(id);
        return writes.call();
    }

    test::HeldCalls<QList<TargetAlert>> lists;
    test::HeldCalls<QString> adds;
    // Updates, toggles and deletes share this queue, so the index given to answer() counts across
    // all three kinds.
    test::HeldCalls<void> writes;
    QList<TargetAlert> sent;
    QStringList deleted;
};

AppException badRequest()
{
    return AppException(AppExceptionKind::unknown, QStringLiteral("Failed to add target alert: {}"), 400);
}

// Another status lays the shown alerts out afresh, so a view starts at its
// first row; a reload under the same status is diffed.
TEST(TargetAlertNotifier, ANewStatusResetsTheShownRows_AReloadDoesNot)
{
    HeldAlerts repository;
    TargetAlertNotifier notifier(repository);
    TargetAlert paused = stored("b", "NABIL", TargetAlertType::target, {"1300"});
    paused.enabled = false;
    const TargetAlert first = stored("a", "HBL", TargetAlertType::target, {"200"});
    const TargetAlert last = stored("c", "UPPER", TargetAlertType::stoploss, {"300"});
    // Building the notifier already starts the first load, so list call 0 is waiting here and
    // refresh() makes call 1.
    repository.lists.answer(0, {first, paused, last});
    // Watched only from here, so resets caused by the first load are not counted.
    QSignalSpy resets(notifier.shownModel(), &QAbstractItemModel::modelReset);
    notifier.setStatus(QStringLiteral("active"));
    EXPECT_EQ(notifier.shownModel()->size(), 2);
    EXPECT_EQ(resets.count(), 1);
    // The returned task can be dropped: a QCoro task starts at once and runs on without its
    // handle.
    notifier.refresh();
    TargetAlert moved = last;
    moved.priceLevels = stored("c", "UPPER", TargetAlertType::stoploss, {"310"}).priceLevels;
    repository.lists.answer(1, {first, paused, moved});
    EXPECT_EQ(notifier.shownModel()->rows().last(), moved);
    EXPECT_EQ(resets.count(), 1) << "a reload is no new list";
}

TEST(TargetAlertNotifier, AddStoresThenReloads_AFailureLeavesTheListAndDoesNotReload)
{
    HeldAlerts repository;
    TargetAlertNotifier notifier(repository);
    const TargetAlert existing = stored("a", "HBL", TargetAlertType::target, {"200"});
    repository.lists.answer(0, {existing});

    // The add is posted before addAlert() first suspends, so what was sent can be checked while
    // the reply is still held.
    auto adding = notifier.addAlert(QStringLiteral("NABIL"), QStringLiteral("Nabil"), TargetAlertType::target,
        {levelPrice("1250.5"), levelPrice("1300")});
    ASSERT_EQ(repository.sent.size(), 1);
    EXPECT_EQ(repository.sent[0].id, QString());
    EXPECT_TRUE(repository.sent[0].enabled);
    EXPECT_EQ(repository.sent[0].priceLevels,
        (QList<PriceLevel> {{levelPrice("1250.5"), false, std::nullopt}, {levelPrice("1300"), false, std::nullopt}}));
    EXPECT_FALSE(notifier.loading()) << "nothing changes before the server answers";
    // The reply resumes the command, which asks for the list again: that is list call 1, answered
    // below, and alerts() then shows the server's list.
    repository.adds.answer(0, QStringLiteral("b"));
    EXPECT_TRUE(notifier.loading());
    const TargetAlert added = stored("b", "NABIL", TargetAlertType::target, {"1250.5", "1300"});
    repository.lists.answer(1, {existing, added});
    test::waitFor(std::move(adding));
    EXPECT_EQ(notifier.alerts(), (QList<TargetAlert> {existing, added}));

    auto failing
        = notifier.addAlert(QStringLiteral("X"), QStringLiteral("X"), TargetAlertType::stoploss, {levelPrice("1")});
    repository.adds.fail(1, badRequest());
    try {
        test::waitFor(std::move(failing));
        ADD_FAILURE() << "the failure reaches the caller";
    } catch (const AppException &e) {
        EXPECT_TRUE(e.message().startsWith("Failed to add target alert: "));
    }
    EXPECT_FALSE(notifier.loading());
    EXPECT_EQ(repository.lists.waiting(), 0) << "no reload";
    EXPECT_EQ(notifier.alerts().size(), 2);
}

TEST(TargetAlertNotifier, UpdateKeepsAnExactlyEqualTriggeredLevel)
{
    TargetAlert alert = stored("a", "NABIL", TargetAlertType::stoploss, {"100", "90"});
    alert.priceLevels[0].triggered = true;
    alert.priceLevels[0].triggeredAt = QDateTime(QDate(2025, 3, 2), QTime(5, 0), Qt::UTC);
    // The new prices set the result's order and length, and 90 falls away because it is not among
    // them. A price that equals a triggered level by value takes over that level with its time;
    // the others start untriggered.
    const auto levels = mergedLevels(alert, {levelPrice("120"), levelPrice("100.00"), levelPrice("100.001")});
    ASSERT_EQ(levels.size(), 3);
    EXPECT_EQ(levels[0], (PriceLevel {levelPrice("120"), false, std::nullopt}));
    EXPECT_EQ(levels[1], alert.priceLevels[0]) << "100.00 is the triggered 100";
    EXPECT_FALSE(levels[2].triggered) << "100.001 is another level";

    HeldAlerts repository;
    TargetAlertNotifier notifier(repository);
    repository.lists.answer(0, {alert});
    // The write is left unanswered, as only the alert sent matters: 100 keeps its trigger and 120
    // is new.
    auto updating = notifier.updatePriceLevels(alert, {levelPrice("100"), levelPrice("120")});
    ASSERT_EQ(repository.sent.size(), 1);
    EXPECT_EQ(repository.sent[0].priceLevels.size(), 2);
    EXPECT_TRUE(repository.sent[0].priceLevels[0].triggered);
    EXPECT_EQ(repository.sent[0].id, "a");
}

TEST(TargetAlertNotifier, TheNewestReloadWins_AnOlderReplyBringsNothingBack)
{
    HeldAlerts repository;
    TargetAlertNotifier notifier(repository);
    const TargetAlert a = stored("a", "NABIL", TargetAlertType::target, {"1"});
    const TargetAlert b = stored("b", "HBL", TargetAlertType::target, {"2"});
    repository.lists.answer(0, {a, b});

    auto first = notifier.deleteAlert(QStringLiteral("a"));
    auto second = notifier.deleteAlert(QStringLiteral("b"));
    EXPECT_EQ(repository.deleted, (QStringList {"a", "b"})) << "each command posts at once";
    // Each accepted delete starts its own reload, list calls 1 and 2. Call 2 is answered first
    // with nothing; call 1 then brings a list that still holds b, and taking it would show a
    // deleted alert again.
    repository.writes.answer(0);
    repository.writes.answer(1);
    repository.lists.answer(2, {}); // the second reload: both gone
    repository.lists.answer(1, {b}); // the first reload answers late
    test::waitFor(std::move(first));
    test::waitFor(std::move(second));
    EXPECT_TRUE(notifier.alerts().isEmpty()) << "the older answer does not bring b back";
    EXPECT_TRUE(notifier.isEmpty());
    EXPECT_FALSE(notifier.loading());
}

TEST(TargetAlertNotifier, AFailedReloadIsTheErrorState_RefreshRecovers)
{
    HeldAlerts repository;
    TargetAlertNotifier notifier(repository);
    repository.lists.fail(0, AppException::fromStatusCode(503));
    EXPECT_EQ(notifier.error(), AppException::fromStatusCode(503).message());
    // The error is cleared and loading set as soon as the refresh starts, before a reply.
    auto refreshing = notifier.refresh();
    EXPECT_TRUE(notifier.loading());
    EXPECT_TRUE(notifier.error().isEmpty());
    repository.lists.answer(1, {stored("a", "NABIL", TargetAlertType::target, {"1"})});
    EXPECT_FALSE(notifier.loading());
    EXPECT_EQ(notifier.alerts().size(), 1);
}

TEST(TargetAlertNotifier, ACommandOutlivingTheNotifierTouchesNothing)
{
    HeldAlerts repository;
    auto notifier = std::make_unique<TargetAlertNotifier>(repository);
    repository.lists.answer(0, {});
    auto toggling = notifier->toggleAlert(stored("a", "NABIL", TargetAlertType::target, {"1"}), true);
    // Destroys the notifier while its toggle waits for the reply. The command resumes afterwards,
    // so it must find out that its notifier is gone before it asks for a reload, and still finish
    // without an error.
    notifier.reset();
    repository.writes.answer(0);
    test::waitFor(std::move(toggling));
    EXPECT_EQ(repository.lists.waiting(), 0) << "no reload once gone";
}

TEST(TargetAlertNotifier, QmlCommandsSettleWithTheSentence_PricesReadExactly)
{
    HeldAlerts repository;
    TargetAlertNotifier notifier(repository);
    // toggle() takes only an id and finds the alert in the loaded list, so the list has to be
    // answered first.
    repository.lists.answer(0, {stored("a", "NABIL", TargetAlertType::target, {"1"})});
    // Prices may arrive as text or as a number; both must end up as the exact decimal that was
    // meant.
    notifier.add(QStringLiteral("HBL"), QStringLiteral("Himalayan"), QStringLiteral("stoploss"),
        {QStringLiteral("0.1"), 1300.25});
    ASSERT_EQ(repository.sent.size(), 1);
    EXPECT_EQ(repository.sent[0].alertType, TargetAlertType::stoploss);
    EXPECT_EQ(repository.sent[0].priceLevels[0].price, levelPrice("0.1"));
    EXPECT_EQ(repository.sent[0].priceLevels[1].price, levelPrice("1300.25"));
    notifier.toggle(QStringLiteral("a"), false);
    ASSERT_EQ(repository.sent.size(), 2);
    EXPECT_FALSE(repository.sent[1].enabled);
    // None of these throws or posts: the id is not loaded, the type has the wrong case, and 1e3 is
    // refused although it is a number in exponent form.
    notifier.toggle(QStringLiteral("missing"), true);
    notifier.add(QStringLiteral("HBL"), QStringLiteral("H"), QStringLiteral("TARGET"), {1});
    notifier.add(QStringLiteral("HBL"), QStringLiteral("H"), QStringLiteral("target"), {QStringLiteral("1e3")});
    EXPECT_EQ(repository.sent.size(), 2) << "an unknown alert, type or price sends nothing";
}

TEST(TargetAlertProvider, SignOut_DropsTheAlerts_AfterTheStepsAlreadyThere)
{
    ProviderContainer container;
    auto alerts = std::make_shared<HeldAlerts>();
    container.overrideWithValue<TargetAlertRepository>(targetAlertRepositoryProvider, alerts);
    int earlier = 0;
    // Set before the alerts provider is first used, because that provider adds its own step to the
    // function it finds here.
    container.read(signOutStepsProvider)->invalidateUserProviders = [&earlier] { ++earlier; };

    auto watch = container.subscribe(targetAlertProvider);
    EXPECT_EQ(alerts->lists.count(), 1);
    container.read(signOutStepsProvider)->invalidateUserProviders();
    EXPECT_EQ(earlier, 1) << "the step already there still runs";
    // Reading after the sign-out builds the notifier anew, and building it starts another load.
    container.read(targetAlertProvider);
    EXPECT_EQ(alerts->lists.count(), 2) << "the next reader loads the next user's alerts";

    auto later = container.subscribe(targetAlertProvider);
    container.read(signOutStepsProvider)->invalidateUserProviders();
    EXPECT_EQ(earlier, 2) << "chained once, however often the alerts are made";
}

} // namespace
