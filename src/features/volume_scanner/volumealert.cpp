/*
 * Fetches, saves and deletes the user's volume-spike rule over REST and holds it as state for the
 * alert sheet. Each request goes through one exchange helper, then a status test; the two reads
 * then go through JSON readers that fill gaps with defaults. A load asks for the options first and
 * the rule second, and fails only when the rule does. A save or delete touches the local state
 * only once the server has accepted it. The sign-out step must be chained before a notifier is
 * made, so that a signed-out user's rule is dropped.
 */
#include "features/volume_scanner/volumealert.h"

#include "core/base/applogger.h"
#include "core/errors/appexception.h"
#include "core/network/rest/replymessage.h"
#include "core/network/rest/restclient.h"
#include "core/network/rest/restfailure.h"
#include "features/auth/signout.h"
#include "market/models/replyrows.h"
#include "market/utils/jsonreaders.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// A status test's failure: its sentence followed by the reply's body.
AppException volumeSpikeFailure(const QString &sentence, const RestResponse &response)
{
    // The kind is unknown whatever the status was; the status code goes along as a separate
    // argument, so it is not lost in the sentence.
    return AppException(
        AppExceptionKind::unknown, sentence + replyBodyText(response.body, response.data), response.statusCode);
}

// One request: the client's own failures become their AppException; both
// kinds are logged under `logLine`.
QCoro::Task<RestResponse> volumeSpikeExchange(QCoro::Task<RestResponse> call, QString logLine)
{
    // Carries the converted failure out of the handler, so that logging and throwing happen after
    // the RestFailure is done with. Any other exception type passes through unconverted and
    // unlogged.
    std::optional<AppException> failure;
    RestResponse response;
    try {
        response = co_await std::move(call);
    } catch (const RestFailure &error) {
        failure = error.appException();
    }
    if (failure) {
        AppLogger::e(logLine, failure->message());
        throw *failure;
    }
    co_return response;
}

// Callers go on to read the reply right below their status test, so this must never return: a
// return would let an error body be parsed as options or as a rule.
[[noreturn]] void volumeSpikeFail(const QString &logLine, const AppException &failure)
{
    AppLogger::e(logLine, failure.message());
    throw failure;
}

// The sign-out routine's step that drops the rule, chained once per
// container onto whatever steps are there already.
struct VolumeSpikeSignOutLink { };

// KeepAlive is what holds the chaining to once: a link disposed and rebuilt along with the
// notifiers would add the same step again each time.
const Provider<VolumeSpikeSignOutLink> volumeSpikeSignOutLinkProvider {"volumeSpikeSignOutLinkProvider",
    [](Ref &ref) {
        // The step gets the container as its argument and captures nothing, so it does not depend
        // on `ref` still being there at sign-out.
        invalidateOnSignOut(ref, [](ProviderContainer &container) { container.invalidate(volumeSpikeAlertProvider); });
        return std::make_shared<VolumeSpikeSignOutLink>();
    },
    ProviderLifetime::KeepAlive};

} // namespace

// Case is ignored, and any text but "selected" means all: "Selected" gives selected, "other" gives
// all. A further mode needs a branch here, in volumeSpikeModeWire and in configFromMap, or it
// silently turns into all.
VolumeSpikeMode volumeSpikeModeFromWire(const QJsonValue &value)
{
    return asString(value).toLower() == u"selected" ? VolumeSpikeMode::selected : VolumeSpikeMode::all;
}

// configToMap hands this spelling to QML and configFromMap compares it exactly, so it has to stay
// in lower case.
QString volumeSpikeModeWire(VolumeSpikeMode mode)
{
    return mode == VolumeSpikeMode::selected ? QStringLiteral("selected") : QStringLiteral("all");
}

// The default multiplier and period come from the member initialisers, 2.0 and 20. Both are among
// these presets, so a new rule starts on chips that exist.
VolumeSpikeOptions VolumeSpikeOptions::builtIn()
{
    VolumeSpikeOptions options;
    options.multiplierPresets = {2.0, 3.0, 5.0};
    options.periodPresets = {7, 10, 20};
    options.directions
        = {{QStringLiteral("all"), QStringLiteral("All")}, {QStringLiteral("bullish"), QStringLiteral("Bullish vol")},
            {QStringLiteral("bearish"), QStringLiteral("Bearish vol")}};
    return options;
}

// Lists that are missing from the reply stay empty here and are not filled from builtIn(); the
// choice functions below deal with an empty list when the chips are made.
VolumeSpikeOptions VolumeSpikeOptions::fromJson(const QJsonObject &object)
{
    VolumeSpikeOptions options;
    const QJsonObject presets = asMap(object.value(u"presets"));
    const QJsonValue multipliers = presets.value(u"multiplier");
    const QJsonValue periods = presets.value(u"period");
    if (multipliers.isArray()) {
        // The row count is checked before the first entry is read, here and for each other list of
        // a reply.
        checkReplyRows(multipliers.toArray().size(), QStringLiteral("presets"));
        for (const QJsonValue &entry : multipliers.toArray()) {
            // An entry that gives no number is skipped, so one bad preset costs only itself and
            // not the whole reply.
            if (auto value = asDouble(entry))
                options.multiplierPresets.append(*value);
        }
    }
    if (periods.isArray()) {
        checkReplyRows(periods.toArray().size(), QStringLiteral("presets"));
        for (const QJsonValue &entry : periods.toArray()) {
            if (auto value = asInt(entry))
                options.periodPresets.append(*value);
        }
    }
    const QJsonObject bounds = asMap(object.value(u"bounds"));
    // The two defaults fall back independently: a reply with only the multiplier's default still
    // gets 20 for the period. The fallbacks repeat the member initialisers and should change
    // together with them.
    options.defaultMultiplier = asDouble(asMap(bounds.value(u"multiplier")).value(u"default")).value_or(2.0);
    options.defaultPeriod = asInt(asMap(bounds.value(u"period")).value(u"default")).value_or(20);
    const QJsonValue directions = object.value(u"directions");
    if (directions.isArray()) {
        checkReplyRows(directions.toArray().size(), QStringLiteral("directions"));
        for (const QJsonValue &entry : directions.toArray()) {
            if (auto option = VolumeDirectionOption::fromAny(entry))
                options.directions.append(*option);
        }
    }
    return options;
}

VolumeSpikeConfig VolumeSpikeConfig::fromJson(const QJsonObject &object)
{
    VolumeSpikeConfig config;
    // Only a JSON true switches the rule on; 1, "true" or a missing member reads as off.
    config.enabled = object.value(u"enabled") == QJsonValue(true);
    config.multiplier = asDouble(object.value(u"multiplier")).value_or(2.0);
    config.period = asInt(object.value(u"period")).value_or(20);
    const QString direction = asString(object.value(u"direction"));
    // An empty direction would match none of the offered keys, so it is stored as "all".
    config.direction = direction.isEmpty() ? QStringLiteral("all") : direction;
    config.mode = volumeSpikeModeFromWire(object.value(u"mode"));
    const QJsonValue symbols = object.value(u"symbols");
    if (symbols.isArray()) {
        checkReplyRows(symbols.toArray().size(), QStringLiteral("symbols"));
        for (const QJsonValue &entry : symbols.toArray()) {
            // Symbols are held in upper case, as configFromMap does, so rules from the server and
            // from the editor compare equal. Order and duplicates are kept.
            const QString symbol = asString(entry).toUpper();
            if (!symbol.isEmpty())
                config.symbols.append(symbol);
        }
    }
    return config;
}

// A rule the user is about to create starts enabled, unlike a default-constructed one. Direction,
// mode and symbols keep their member defaults: all, all and none.
VolumeSpikeConfig VolumeSpikeConfig::initial(const VolumeSpikeOptions &options)
{
    VolumeSpikeConfig config;
    config.enabled = true;
    config.multiplier = options.defaultMultiplier;
    config.period = options.defaultPeriod;
    return config;
}

// In mode all the symbols member is still sent, as an empty array. The config itself keeps its
// picks, so after a save they stay in the local state until the next load.
QJsonObject VolumeSpikeConfig::toBody() const
{
    // QJsonObject keeps its keys sorted; the server reads members by name.
    return QJsonObject {{QStringLiteral("enabled"), enabled}, {QStringLiteral("multiplier"), multiplier},
        {QStringLiteral("period"), period}, {QStringLiteral("direction"), direction},
        {QStringLiteral("mode"), volumeSpikeModeWire(mode)},
        {QStringLiteral("symbols"),
            mode == VolumeSpikeMode::selected ? QJsonArray::fromStringList(symbols) : QJsonArray()}};
}

QList<double> volumeAlertMultiplierChoices(const QList<double> &presets, double current)
{
    QList<double> values = presets.isEmpty() ? QList<double> {2.0, 3.0, 5.0, 10.0} : presets;
    values.append(current);
    // unique() drops only equal neighbours, so the sort has to come first: {5, 2, 2} with 2.5
    // becomes {2, 2, 2.5, 5} and then {2, 2.5, 5}.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

QString volumeAlertMultiplierLabel(double value)
{
    // The distance is taken from the whole number towards zero: 3.02 is 0.02 off and gives "3",
    // 2.5 is 0.5 off and gives "2.5".
    const double whole = std::trunc(value);
    const QString number
        = std::abs(value - whole) < 0.05 ? QString::number(qint64(whole)) : QString::number(value, 'f', 1);
    return number + QStringLiteral("× normal");
}

// Only the rule's own period is tested for being there: {20, 7, 7} with 10 gives {7, 7, 10, 20},
// and with 20 gives {7, 7, 20}. An empty list leaves the rule's period as the one choice.
QList<qint64> volumeAlertPeriodChoices(const QList<qint64> &presets, qint64 current)
{
    QList<qint64> values = presets;
    if (!values.contains(current))
        values.append(current);
    std::sort(values.begin(), values.end());
    return values;
}

QStringList volumeAlertDirectionKeys(const QList<VolumeDirectionOption> &directions)
{
    // With no directions offered the editor would have nothing to pick, hence the fixed three.
    // Offered keys keep the reply's order.
    if (directions.isEmpty())
        return {QStringLiteral("all"), QStringLiteral("bullish"), QStringLiteral("bearish")};
    QStringList keys;
    for (const auto &option : directions)
        keys.append(option.key);
    return keys;
}

QCoro::Task<VolumeSpikeOptions> VolumeSpikeAlertRepository::getOptions()
{
    const QString log = QStringLiteral("Error fetching volume-spike options");
    const RestResponse response
        = co_await volumeSpikeExchange(m_client->get(QStringLiteral("/api/alerts/volume-spike/options")), log);
    // A 200 whose body is not an object fails as well, since there is nothing to read options
    // from; load() then uses the built-in ones.
    if (response.statusCode != 200 || !response.data.isObject())
        volumeSpikeFail(log, volumeSpikeFailure(QStringLiteral("Failed to fetch volume-spike options: "), response));
    co_return VolumeSpikeOptions::fromJson(response.data.toObject());
}

QCoro::Task<std::optional<VolumeSpikeConfig>> VolumeSpikeAlertRepository::getConfig()
{
    const QString log = QStringLiteral("Error fetching volume-spike config");
    const RestResponse response
        = co_await volumeSpikeExchange(m_client->get(QStringLiteral("/api/alerts/volume-spike")), log);
    // Has to come before the general status test, which would turn the normal case of no rule into
    // an error.
    if (response.statusCode == 404)
        co_return std::nullopt;
    if (response.statusCode != 200)
        volumeSpikeFail(log, volumeSpikeFailure(QStringLiteral("Failed to fetch volume-spike config: "), response));
    // The rule may be the body itself or sit under "config" or "item"; when both members hold
    // something, "config" wins.
    QJsonValue rule = response.data;
    if (rule.isObject()) {
        const QJsonObject body = rule.toObject();
        const QJsonValue config = body.value(u"config");
        const QJsonValue item = body.value(u"item");
        if (!config.isUndefined() && !config.isNull())
            rule = config;
        else if (!item.isUndefined() && !item.isNull())
            rule = item;
    }
    // An empty object would otherwise be read as a rule made up of defaults, one the user never
    // created.
    if (!rule.isObject() || rule.toObject().isEmpty())
        co_return std::nullopt;
    co_return VolumeSpikeConfig::fromJson(rule.toObject());
}

// The rule is taken by value because the log line reads it again after the reply, when the
// caller's own object may be gone.
QCoro::Task<> VolumeSpikeAlertRepository::putConfig(VolumeSpikeConfig config)
{
    const QString log = QStringLiteral("Error saving volume-spike config");
    const RestResponse response
        = co_await volumeSpikeExchange(m_client->put(QStringLiteral("/api/alerts/volume-spike"), config.toBody()), log);
    // 201 answers a PUT that created the rule, 200 one that replaced it.
    if (response.statusCode != 200 && response.statusCode != 201)
        volumeSpikeFail(log, volumeSpikeFailure(QStringLiteral("Failed to save volume-spike config: "), response));
    AppLogger::i(QStringLiteral("Volume-spike alert saved: x%1 (%2, %3)")
                     .arg(volumeReal(config.multiplier), volumeSpikeModeWire(config.mode), config.direction));
}

QCoro::Task<> VolumeSpikeAlertRepository::deleteConfig()
{
    const QString log = QStringLiteral("Error deleting volume-spike config");
    const RestResponse response
        = co_await volumeSpikeExchange(m_client->del(QStringLiteral("/api/alerts/volume-spike")), log);
    // A rule that is already gone counts as deleted, so removing it twice is no error.
    if (response.statusCode == 404)
        co_return;
    if (response.statusCode != 200)
        volumeSpikeFail(log, volumeSpikeFailure(QStringLiteral("Failed to delete volume-spike config: "), response));
    AppLogger::i(QStringLiteral("Volume-spike alert deleted"));
}

std::shared_ptr<VolumeSpikeAlertNotifier> makeVolumeSpikeAlertNotifier(Ref &ref)
{
    // Read for its effect alone: the first read in a container chains the sign-out step. Doing it
    // before the notifier is made means this function never hands out a rule that sign-out would
    // miss.
    ref.read(volumeSpikeSignOutLinkProvider);
    // The notifier keeps a bare reference to the repository, so the repository must live at least
    // as long as the notifier does.
    return detail::makeKeeping<VolumeSpikeAlertNotifier>(
        Injected<VolumeSpikeAlertRepository>(ref.watch(volumeSpikeAlertRepositoryProvider)));
}

VolumeSpikeAlertNotifier::VolumeSpikeAlertNotifier(VolumeSpikeAlertRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
    // The members, m_fetch among them, are built before this body runs, so the load can use them
    // at once.
    reload();
}

QCoro::Task<> VolumeSpikeAlertNotifier::load()
{
    // The options only fill the editor's chips: without them the built-in ones do.
    auto options = co_await m_fetch.run(this, m_repository.getOptions());
    if (!options)
        co_return; // a newer load runs, or the notifier is gone
    // Both requests share m_fetch, so a newer load overtakes this one at either step. Nothing is
    // stored until both have answered, and options and rule therefore change together.
    auto result = co_await m_fetch.run(this, m_repository.getConfig());
    if (!result)
        co_return;
    if (result->ok()) {
        m_options = options->ok() ? options->value() : VolumeSpikeOptions::builtIn();
        // The value may be none: loaded without a rule is a different state from not loaded.
        m_config = result->value();
        m_loaded = true;
    } else {
        // The old rule is dropped on failure so that it is not shown as current; the options stay
        // as they were.
        m_loaded = false;
        m_config.reset();
    }
    finish(*result);
}

QCoro::Task<> VolumeSpikeAlertNotifier::save(VolumeSpikeConfig config)
{
    // Writes have a LatestCall of their own, so a save does not cancel a running load, while a
    // later save or remove overtakes this one. An overtaken save ends quietly, without touching
    // the state.
    auto result = co_await m_write.run(this, m_repository.putConfig(config));
    if (!result)
        co_return;
    if (!result->ok())
        std::rethrow_exception(result->failure());
    // With a finished load behind it the accepted rule can be shown directly. Otherwise a load
    // still running may have read the rule from before the save, so a new one is started and
    // overtakes it.
    if (m_loaded && !loading()) {
        m_config = config;
        notify();
        co_return;
    }
    setLoading(true);
    co_await load();
}

QCoro::Task<> VolumeSpikeAlertNotifier::remove()
{
    auto result = co_await m_write.run(this, m_repository.deleteConfig());
    if (!result)
        co_return;
    if (!result->ok())
        std::rethrow_exception(result->failure());
    if (m_loaded && !loading()) {
        m_config.reset();
        notify();
    }
}

QCoro::Task<QString> VolumeSpikeAlertNotifier::sentenceOf(QCoro::Task<> task)
{
    // Every exception type is caught and turned into text, so a failure reaches QML as a value and
    // not as a throw.
    std::exception_ptr failure;
    try {
        co_await std::move(task);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return QString();
    QString text = safeErrorMessage(failure);
    // The prefix is exactly 11 characters, colon and space included; the user sees just the
    // sentence after it.
    if (text.startsWith(u"Exception: "))
        text.remove(0, 11);
    co_return text;
}

QCoro::QmlTask VolumeSpikeAlertNotifier::saveRule(const QVariantMap &rule)
{
    // The map is converted before the request starts, so the task never reads QML's map later on.
    return sentenceOf(save(configFromMap(rule)));
}

QCoro::QmlTask VolumeSpikeAlertNotifier::removeRule()
{
    return sentenceOf(remove());
}

// The fallbacks 2.0, 20 and "all" stand in for absent keys only. An absent "enabled" gives a
// disabled rule.
VolumeSpikeConfig VolumeSpikeAlertNotifier::configFromMap(const QVariantMap &rule)
{
    VolumeSpikeConfig config;
    config.enabled = rule.value(QStringLiteral("enabled")).toBool();
    config.multiplier = rule.value(QStringLiteral("multiplier"), 2.0).toDouble();
    config.period = rule.value(QStringLiteral("period"), 20).toLongLong();
    config.direction = rule.value(QStringLiteral("direction"), QStringLiteral("all")).toString();
    config.mode = rule.value(QStringLiteral("mode")).toString() == u"selected" ? VolumeSpikeMode::selected
                                                                               : VolumeSpikeMode::all;
    for (const QVariant &symbol : rule.value(QStringLiteral("symbols")).toList()) {
        // Typed symbols are trimmed as well: " abc " becomes "ABC", and a blank one is left out.
        const QString text = symbol.toString().trimmed().toUpper();
        if (!text.isEmpty())
            config.symbols.append(text);
    }
    return config;
}

// Uses the same keys as configFromMap, so QML can take this map, change it and hand it back to
// saveRule.
QVariantMap VolumeSpikeAlertNotifier::configToMap(const VolumeSpikeConfig &config)
{
    return {{QStringLiteral("enabled"), config.enabled}, {QStringLiteral("multiplier"), config.multiplier},
        {QStringLiteral("period"), int(config.period)}, {QStringLiteral("direction"), config.direction},
        {QStringLiteral("mode"), volumeSpikeModeWire(config.mode)}, {QStringLiteral("symbols"), config.symbols}};
}

QVariant VolumeSpikeAlertNotifier::qmlConfig() const
{
    // Without a rule QML gets an invalid variant, which it sees as undefined.
    return m_config ? QVariant(configToMap(*m_config)) : QVariant();
}

QVariantList VolumeSpikeAlertNotifier::multiplierChoices(double current) const
{
    QVariantList out;
    // The value goes out unrounded beside its label: 2.46 is labelled "2.5× normal", yet picking
    // it keeps 2.46.
    for (const double value : volumeAlertMultiplierChoices(m_options.multiplierPresets, current))
        out.append(QVariantMap {
            {QStringLiteral("value"), value}, {QStringLiteral("label"), volumeAlertMultiplierLabel(value)}});
    return out;
}

QVariantList VolumeSpikeAlertNotifier::periodChoices(int current) const
{
    QVariantList out;
    for (const qint64 value : volumeAlertPeriodChoices(m_options.periodPresets, current)) {
        out.append(QVariantMap {{QStringLiteral("value"), int(value)},
            {QStringLiteral("label"), QStringLiteral("Last %1 days").arg(value)}});
    }
    return out;
}

QStringList VolumeSpikeAlertNotifier::directionKeys() const
{
    return volumeAlertDirectionKeys(m_options.directions);
}

// The presets as held, without the rule's own multiplier that multiplierChoices() adds.
QVariantList VolumeSpikeAlertNotifier::multiplierPresets() const
{
    QVariantList out;
    for (const double value : m_options.multiplierPresets)
        out.append(value);
    return out;
}

QVariantList VolumeSpikeAlertNotifier::periodPresets() const
{
    QVariantList out;
    for (const qint64 value : m_options.periodPresets)
        out.append(int(value));
    return out;
}

// Unlike directionKeys() this has no fallback, so an empty list from the server stays empty.
QVariantList VolumeSpikeAlertNotifier::directions() const
{
    QVariantList out;
    for (const auto &option : m_options.directions)
        out.append(QVariantMap {{QStringLiteral("key"), option.key}, {QStringLiteral("label"), option.label}});
    return out;
}

} // namespace tessaron

#include "moc_volumealert.cpp"
