/*
 * Covers the volume-spike alert from HTTP answers up to the choices offered for a rule. The
 * repository tests talk to a scripted server through AlertServer, while the notifier and provider
 * tests use HeldAlerts, whose calls stay open until the test answers or fails them by index. A
 * notifier starts loading when it is made, and asks for the options first and the rule second, so
 * those tests have to settle the calls in that order. The last tests check plain functions that
 * merge a rule's own values into the offered presets.
 */
#include "features/volume_scanner/volumealert.h"

#include "asynctesting.h"
#include "core/base/detached.h"
#include "core/network/rest/restclient.h"
#include "destroyedinplace.h"
#include "fakeclock.h"
#include "features/auth/signout.h"
#include "heldcalls.h"
#include "logcapture.h"
#include "scriptedhttpserver.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <functional>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Members are built in the order they are declared, and each part needs the one before: the client
// takes the server's address and the clock, the repository takes the client. Reordering them would
// use a member before it exists.
struct AlertServer {
    test::ScriptedHttpServer server;
    test::FakeClock clock;
    RestClient client {{server.baseUrl()}, clock};
    VolumeSpikeAlertRepository repository {client};
};

// Runs the task to its end and turns the outcome into text. Success gives a fixed phrase, so it
// can't be confused with a failure whose message is empty. Exceptions of other types are not
// caught and fail the test.
template <typename T> QString alertFailureOf(QCoro::Task<T> task)
{
    try {
        test::waitFor(std::move(task));
    } catch (const AppException &e) {
        return e.message();
    }
    return QStringLiteral("(no failure)");
}

TEST(VolumeSpikeAlertRepository, GetConfig_ReadsConfigThenItemThenTheBody)
{
    struct Case {
        int status;
        const char *body;
        std::optional<VolumeSpikeConfig> expected;
    };
    // Its other fields keep their defaults, so the cases that expect it also show that absent
    // fields take those defaults.
    VolumeSpikeConfig three;
    three.multiplier = 3.0;
    VolumeSpikeConfig picked;
    // What the untidy item below must become: 10.9 is cut to 10, "2.5" is read as a number, and "
    // SELECTED " is trimmed and lowercased. Symbols are trimmed and uppercased, the empty and null
    // ones dropped, and the number 5 kept as text.
    picked.enabled = true;
    picked.period = 10;
    picked.mode = VolumeSpikeMode::selected;
    picked.symbols = {QStringLiteral("NABIL"), QStringLiteral("5")};
    picked.multiplier = 2.5;
    // The place of the rule is tried in order. A null config gives way to item, but an empty
    // config object counts as present, so its answer is "no rule" and item is not looked at. With
    // neither key the body itself is the rule, unless it is empty. A 404 means no rule rather than
    // a failure. The text "true" does not count as enabled, a period of "ten" falls back to 20 and
    // an unknown mode to all, while a direction is trimmed but keeps its capitals.
    const QList<Case> cases {
        {404, "{}", std::nullopt},
        {200, R"({"config": null, "item": {"multiplier": 3}})", three},
        {200, "{}", std::nullopt},
        {200, R"({"config": {}, "item": {"multiplier": 3}})", std::nullopt},
        {200, R"({"config": [1]})", std::nullopt},
        {200, R"({"multiplier": 3, "enabled": "true"})", three},
        {200, R"({"item": {"enabled": true, "period": 10.9, "multiplier": "2.5", "mode": " SELECTED ",
                  "symbols": [" nabil ", "", null, 5], "direction": " "}})",
            picked},
        {200, R"({"config": {"period": "ten", "mode": "some", "direction": " Bullish "}})",
            VolumeSpikeConfig {false, 2.0, 20, QStringLiteral("Bullish"), VolumeSpikeMode::all, {}}},
    };
    for (const Case &c : cases) {
        // A new server for every case, so no queued answer or open connection reaches the next
        // one.
        AlertServer s;
        s.server.enqueue("/api/alerts/volume-spike", test::ScriptedResponse::json(c.status, c.body));
        EXPECT_EQ(test::waitFor(s.repository.getConfig()), c.expected) << c.body;
    }
}

TEST(VolumeSpikeAlertRepository, ToBody_SendsPickedSymbolsOnlyWhenSelected)
{
    VolumeSpikeConfig config;
    config.enabled = true;
    config.multiplier = 2.5;
    config.period = 10;
    config.direction = QStringLiteral("bearish");
    config.symbols = {QStringLiteral("NABIL")};
    struct Case {
        VolumeSpikeMode mode;
        const char *modeText;
        QJsonArray symbols;
    };
    // The config holds NABIL in both cases. With the mode all, the body still has its symbols key,
    // but with an empty array.
    for (const Case &c : {Case {VolumeSpikeMode::all, "all", {}},
             Case {VolumeSpikeMode::selected, "selected", {QStringLiteral("NABIL")}}}) {
        config.mode = c.mode;
        const QJsonObject body = config.toBody();
        // QJsonObject returns its keys sorted, so this list is alphabetical. Comparing it whole
        // also catches a key too many.
        EXPECT_EQ(body.keys(), (QStringList {"direction", "enabled", "mode", "multiplier", "period", "symbols"}));
        EXPECT_EQ(body.value(u"mode").toString(), QString::fromLatin1(c.modeText));
        EXPECT_EQ(body.value(u"symbols").toArray(), c.symbols);
        EXPECT_EQ(body.value(u"multiplier").toDouble(), 2.5);
        EXPECT_EQ(body.value(u"period").toInteger(), 10);
        EXPECT_EQ(body.value(u"enabled"), QJsonValue(true));
    }
}

TEST(VolumeSpikeAlertRepository, Writes_SucceedOnlyOnTheirStatuses)
{
    struct Case {
        const char *method;
        int status;
        QString failure; // empty: success
        const char *logged;
    };
    // Success is narrower than 2xx: a PUT answered with 204 fails, and with no body to quote its
    // sentence ends after the colon. A DELETE answered with 404 succeeds, as the rule is gone
    // either way. Statuses 400 and 409 quote the server's body, whereas 500 gives the general
    // message for that status.
    const QList<Case> cases {
        {"PUT", 200, {}, "Volume-spike alert saved: x2.5 (selected, bearish)"},
        {"PUT", 201, {}, "Volume-spike alert saved: x2.5 (selected, bearish)"},
        {"PUT", 204, QStringLiteral("Failed to save volume-spike config: "), "Error saving volume-spike config"},
        {"PUT", 400, QStringLiteral("Failed to save volume-spike config: {\"error\":\"bad\"}"),
            "Error saving volume-spike config"},
        {"DELETE", 200, {}, "Volume-spike alert deleted"},
        {"DELETE", 404, {}, nullptr},
        {"DELETE", 409, QStringLiteral("Failed to delete volume-spike config: {\"error\":\"bad\"}"),
            "Error deleting volume-spike config"},
        {"DELETE", 500, AppException::fromStatusCode(500).message(), "Error deleting volume-spike config"},
    };
    VolumeSpikeConfig config;
    config.multiplier = 2.5;
    config.direction = QStringLiteral("bearish");
    config.mode = VolumeSpikeMode::selected;
    for (const Case &c : cases) {
        AlertServer s;
        test::LogCapture log;
        // A 204 can't carry a body. The others all send the error JSON, even with 200 and 201,
        // which shows that the status alone decides.
        s.server.enqueue("/api/alerts/volume-spike",
            c.status == 204 ? test::ScriptedResponse::text(204, "")
                            : test::ScriptedResponse::json(c.status, R"({"error":"bad"})"));
        const bool put = QByteArray(c.method) == "PUT";
        const QString failure
            = put ? alertFailureOf(s.repository.putConfig(config)) : alertFailureOf(s.repository.deleteConfig());
        EXPECT_EQ(failure, c.failure.isEmpty() ? QStringLiteral("(no failure)") : c.failure) << c.method << c.status;
        EXPECT_EQ(s.server.requests().at(0).method, QByteArray(c.method));
        // A case without an expected line demands an empty log, not merely the absence of one
        // message.
        if (c.logged)
            EXPECT_EQ(log.count(QString::fromLatin1(c.logged)), 1) << c.method << c.status;
        else
            EXPECT_TRUE(log.lines.isEmpty()) << c.method << c.status << ": nothing to delete is no news";
    }
}

TEST(VolumeSpikeAlertRepository, Options_ReadTheirListsTolerantly)
{
    AlertServer s;
    // Bad entries are dropped one by one: "2" is read as a number and "x" skipped. A period preset
    // that isn't a list gives no presets at all. Defaults may be text, and 15.5 is cut to 15. A
    // direction given as a bare key gets a label made for it, and the number 3 is left out.
    s.server.enqueue("/api/alerts/volume-spike/options", test::ScriptedResponse::json(200, R"({
        "presets": {"multiplier": ["2", "x", 4], "period": "7"},
        "bounds": {"multiplier": {"default": "3", "min": 1}, "period": {"default": 15.5}},
        "directions": ["bullish", {"key": "all", "label": "Any"}, 3]})"));
    const VolumeSpikeOptions options = test::waitFor(s.repository.getOptions());
    EXPECT_EQ(options.multiplierPresets, (QList<double> {2.0, 4.0}));
    EXPECT_TRUE(options.periodPresets.isEmpty());
    EXPECT_EQ(options.defaultMultiplier, 3.0);
    EXPECT_EQ(options.defaultPeriod, 15);
    EXPECT_EQ(options.directions, (QList<VolumeDirectionOption> {{"bullish", "Bullish vol"}, {"all", "Any"}}));

    // With nothing from the server, a first rule still comes out complete. It starts enabled,
    // unlike a rule read from a body that lacks the field.
    const VolumeSpikeOptions bare = VolumeSpikeOptions::fromJson({});
    EXPECT_EQ(VolumeSpikeConfig::initial(bare),
        (VolumeSpikeConfig {true, 2.0, 20, QStringLiteral("all"), VolumeSpikeMode::all, {}}));

    AlertServer refused;
    refused.server.enqueue("/api/alerts/volume-spike/options", test::ScriptedResponse::json(400, R"({"e":1})"));
    EXPECT_EQ(alertFailureOf(refused.repository.getOptions()),
        QStringLiteral("Failed to fetch volume-spike options: {\"e\":1}"));
}

// A gateway's error page in place of the server's answer: the failure is the
// operation's sentence alone, never the page's markup.
TEST(VolumeSpikeAlertRepository, AGatewayPageAsTheFailureBody_IsLeftOutOfTheSentence)
{
    const QByteArray page = "<!DOCTYPE html><html><body><h1>429 Too Many Requests</h1><hr><center>nginx</center>"
                            "</body></html>";
    // The four operations return tasks of different types, so each is wrapped to give only its
    // failure text, and one loop can run them all.
    const struct {
        const char *path;
        std::function<QString(VolumeSpikeAlertRepository &)> failure;
        const char *sentence;
    } cases[] = {
        {"/api/alerts/volume-spike/options",
            [](VolumeSpikeAlertRepository &r) { return alertFailureOf(r.getOptions()); },
            "Failed to fetch volume-spike options: "},
        {"/api/alerts/volume-spike", [](VolumeSpikeAlertRepository &r) { return alertFailureOf(r.getConfig()); },
            "Failed to fetch volume-spike config: "},
        {"/api/alerts/volume-spike",
            [](VolumeSpikeAlertRepository &r) { return alertFailureOf(r.putConfig(VolumeSpikeConfig {})); },
            "Failed to save volume-spike config: "},
        {"/api/alerts/volume-spike", [](VolumeSpikeAlertRepository &r) { return alertFailureOf(r.deleteConfig()); },
            "Failed to delete volume-spike config: "},
    };
    for (const auto &c : cases) {
        AlertServer s;
        // The same kind of refusal with a JSON body is quoted after the colon; here the sentence
        // must stop at the colon.
        s.server.enqueue(c.path, test::ScriptedResponse::text(429, page, "text/html"));
        EXPECT_EQ(c.failure(s.repository), QString::fromLatin1(c.sentence)) << c.sentence;
    }
}

// Leaves each call unanswered until the test settles it with answer or fail. Calls of one kind are
// numbered from 0 in the order they were made, so a reload's reads have index 1. This lets a test
// look at the state in the middle of a load or save.
class HeldAlerts : public VolumeSpikeAlertRepository {
public:
    QCoro::Task<VolumeSpikeOptions> getOptions() override { return options.call(); }
    QCoro::Task<std::optional<VolumeSpikeConfig>> getConfig() override { return configs.call(); }
    QCoro::Task<> putConfig(VolumeSpikeConfig config) override
    {
        put.append(config);
        return puts.call();
    }
    QCoro::Task<> deleteConfig() override { return deletes.call(); }

    test::HeldCalls<VolumeSpikeOptions> options;
    test::HeldCalls<std::optional<VolumeSpikeConfig>> configs;
    test::HeldCalls<void> puts;
    test::HeldCalls<void> deletes;
    QList<VolumeSpikeConfig> put;
};

TEST(VolumeSpikeAlertNotifier, Load_ReadsOptionsFirst_AndTheirFailureIsNotAnError)
{
    HeldAlerts alerts;
    VolumeSpikeAlertNotifier notifier(alerts);
    // The constructor has already started the load; no call from the test is needed.
    EXPECT_TRUE(notifier.loading());
    EXPECT_EQ(alerts.configs.count(), 0) << "options first, then the rule";
    // The rule is requested only once the options have settled, whether read or failed. Until this
    // line runs there is no configs call 0 to answer.
    alerts.options.fail(0, AppException::ofKind(AppExceptionKind::server, 500));
    alerts.configs.answer(0, std::optional<VolumeSpikeConfig>());
    EXPECT_FALSE(notifier.loading());
    EXPECT_TRUE(notifier.error().isEmpty());
    EXPECT_TRUE(notifier.loaded());
    // The failed read leaves the built-in options in place, so the page can still offer choices.
    EXPECT_EQ(notifier.options(), VolumeSpikeOptions::builtIn());
    EXPECT_FALSE(notifier.config());
}

// Leaving the page while its options are read: the notifier goes with it,
// and the rule is never asked for through what it left behind.
TEST(VolumeSpikeAlertNotifier, APageLeftWhileItsOptionsAreRead_AsksNothingMore)
{
    HeldAlerts alerts;
    test::DestroyedInPlace<VolumeSpikeAlertNotifier> notifier(alerts);
    // The order is the point of the test: the options call is still open when the notifier is
    // destroyed, and its answer arrives afterwards.
    notifier.destroy();
    alerts.options.answer(0, VolumeSpikeOptions::builtIn());
    EXPECT_EQ(alerts.configs.count(), 0);
    EXPECT_TRUE(notifier.untouched());
}

TEST(VolumeSpikeAlertNotifier, SaveInError_StoresThenReloadsBoth_SaveLoaded_KeepsTheRule)
{
    HeldAlerts alerts;
    VolumeSpikeAlertNotifier notifier(alerts);
    alerts.options.answer(0, VolumeSpikeOptions::builtIn());
    // The options were read, so this failure is the rule's own. Unlike an options failure it
    // becomes the notifier's error, with the exception's message unchanged.
    alerts.configs.fail(
        0, AppException(AppExceptionKind::unknown, QStringLiteral("Failed to fetch volume-spike config: x")));
    EXPECT_EQ(notifier.error(), QStringLiteral("Failed to fetch volume-spike config: x"));

    VolumeSpikeConfig rule = VolumeSpikeConfig::initial(VolumeSpikeOptions::builtIn());
    // The save is started without waiting for it, because it can't finish before the held put is
    // answered on the next line.
    startDetached(notifier.save(rule));
    alerts.puts.answer(0);
    EXPECT_EQ(alerts.options.count(), 2) << "saved in error: both documents are read again";
    // The reload runs in the same order as the first load, now at index 1 for both kinds. The
    // error goes away once the rule has been read again.
    alerts.options.answer(1, VolumeSpikeOptions::builtIn());
    alerts.configs.answer(1, std::optional(rule));
    EXPECT_EQ(notifier.config(), rule);
    EXPECT_TRUE(notifier.error().isEmpty());

    // The state is now loaded, so the save takes the other path: after the put succeeds the rule
    // is kept directly and no read follows, hence the options count staying at 2.
    rule.multiplier = 5;
    startDetached(notifier.save(rule));
    alerts.puts.answer(1);
    EXPECT_EQ(alerts.options.count(), 2) << "a loaded state takes the saved rule as it is";
    EXPECT_EQ(notifier.config(), rule);

    // The first removal fails and must leave the rule alone. The second is a new call, index 1,
    // and only its success clears the rule.
    startDetached(notifier.remove());
    alerts.deletes.fail(0, AppException(AppExceptionKind::unknown, QStringLiteral("Failed to delete")));
    EXPECT_EQ(notifier.config(), rule) << "a failed delete changes nothing";
    startDetached(notifier.remove());
    alerts.deletes.answer(1);
    EXPECT_FALSE(notifier.config());
}

TEST(VolumeSpikeAlertNotifier, SaveRule_SettlesWithTheFailuresSentence)
{
    HeldAlerts alerts;
    VolumeSpikeAlertNotifier notifier(alerts);
    alerts.options.answer(0, VolumeSpikeOptions::builtIn());
    alerts.configs.answer(0, std::optional<VolumeSpikeConfig>());
    // Maps from QML are cleaned like server bodies: " nabil " becomes NABIL and the empty symbol
    // is dropped.
    const VolumeSpikeConfig rule = VolumeSpikeAlertNotifier::configFromMap({{"enabled", true}, {"multiplier", 3.0},
        {"period", 10}, {"direction", "bullish"}, {"mode", "selected"}, {"symbols", QStringList {" nabil ", ""}}});
    EXPECT_EQ(rule.symbols, QStringList {QStringLiteral("NABIL")});
    // Going to a map and back must lose nothing, since a rule is handed over in that form.
    EXPECT_EQ(VolumeSpikeAlertNotifier::configFromMap(VolumeSpikeAlertNotifier::configToMap(rule)), rule);
    startDetached(notifier.save(rule));
    alerts.puts.fail(
        0, AppException(AppExceptionKind::unknown, QStringLiteral("Failed to save volume-spike config: no")));
    EXPECT_FALSE(notifier.config()) << "the state is left as it was";
}

TEST(VolumeSpikeAlertProvider, SignOut_DropsTheRule_AfterTheStepsAlreadyThere)
{
    ProviderContainer container;
    auto alerts = std::make_shared<HeldAlerts>();
    container.overrideWithValue<VolumeSpikeAlertRepository>(volumeSpikeAlertRepositoryProvider, alerts);
    int earlier = 0;
    // Set before the alert provider is first made. The provider adds its own step around the one
    // it finds, so a step assigned later would replace the provider's.
    container.read(signOutStepsProvider)->invalidateUserProviders = [&earlier] { ++earlier; };

    // Makes the provider, which builds a notifier and so asks for the options the first time.
    auto watch = container.subscribe(volumeSpikeAlertProvider);
    EXPECT_EQ(alerts->options.count(), 1);
    container.read(signOutStepsProvider)->invalidateUserProviders();
    EXPECT_EQ(earlier, 1) << "the step already there still runs";
    // The sign-out dropped the old state, and this read makes a new notifier, whose load is the
    // second options call.
    container.read(volumeSpikeAlertProvider);
    EXPECT_EQ(alerts->options.count(), 2) << "the next reader loads the next user's rule";

    auto later = container.subscribe(volumeSpikeAlertProvider);
    container.read(signOutStepsProvider)->invalidateUserProviders();
    EXPECT_EQ(earlier, 2) << "chained once, however often the rule is made";
}

} // namespace

TEST(VolumeSpikeAlertChoices, MultiplierChipsMergeTheRulesOwnIntoThePresets)
{
    struct Case {
        QList<double> presets;
        double current;
        QList<double> expected;
    };
    // The result is sorted and free of duplicates: 5, 2, 3, 2 with a rule of 3 gives 2, 3, 5.
    // Without presets the built-in 2, 3, 5, 10 are used, and a rule of 7.5 is then fitted in
    // between 5 and 10.
    const QList<Case> cases {
        {{2.0, 3.0, 5.0}, 2.5, {2.0, 2.5, 3.0, 5.0}},
        {{5.0, 2.0, 3.0, 2.0}, 3.0, {2.0, 3.0, 5.0}},
        {{}, 2.0, {2.0, 3.0, 5.0, 10.0}},
        {{}, 7.5, {2.0, 3.0, 5.0, 7.5, 10.0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(volumeAlertMultiplierChoices(c.presets, c.current), c.expected) << c.current;
}

TEST(VolumeSpikeAlertChoices, MultiplierLabelIsWholeNearAWholeNumber)
{
    // The decimal is dropped only just above a whole number: 2.04 reads 2, but 2.96, equally close
    // to 3 from below, keeps its decimal and reads 3.0.
    const QList<std::pair<double, const char *>> cases {
        {2.0, "2× normal"}, {2.5, "2.5× normal"}, {2.04, "2× normal"}, {2.96, "3.0× normal"}, {10.0, "10× normal"}};
    for (const auto &[value, label] : cases)
        EXPECT_EQ(volumeAlertMultiplierLabel(value), QString::fromUtf8(label)) << value;
}

TEST(VolumeSpikeAlertChoices, PeriodChipsKeepDuplicatesAndAddTheRulesOwn)
{
    struct Case {
        QList<qint64> presets;
        qint64 current;
        QList<qint64> expected;
    };
    // Periods differ from multipliers in two ways: a preset given twice stays twice, and without
    // presets there is no built-in list, only the rule's own period. That period is added when it
    // is absent, and the result is sorted.
    const QList<Case> cases {
        {{7, 10, 20}, 14, {7, 10, 14, 20}},
        {{20, 10, 10}, 10, {10, 10, 20}},
        {{}, 20, {20}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(volumeAlertPeriodChoices(c.presets, c.current), c.expected) << c.current;
}

TEST(VolumeSpikeAlertChoices, DirectionKeysFollowTheOptionsElseTheThreeBuiltIn)
{
    // Given options replace the built-in keys entirely, in their own order; bearish isn't added
    // back when the options leave it out.
    EXPECT_EQ(volumeAlertDirectionKeys({}), (QStringList {"all", "bullish", "bearish"}));
    EXPECT_EQ(volumeAlertDirectionKeys({{"all", "All"}, {"bullish", "Up"}}), (QStringList {"all", "bullish"}));
}
