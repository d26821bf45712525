/*
 * Serves the signed-in caller's one volume alert rule: reading, replacing and deleting it, plus
 * the limits and choices an editor needs. Routes are added through addAlertRoute, which turns the
 * bearer token into a uid before the handler runs and turns a thrown ApiError into a JSON reply. A
 * PUT body passes through alertRuleOf, which checks it against the market's symbols and fills in
 * defaults, and the result is both stored and sent back. The handlers share one VolumeAlertStore,
 * while the verifier and the market service are only referred to, so both must outlive the
 * server's routes.
 */
#include "standin/market/volumealertroutes.h"

#include "standin/core/apiroutes.h"
#include "standin/core/datadir.h"
#include "standin/core/request.h"
#include "standin/core/response.h"
#include "standin/core/server.h"
#include "standin/core/tokenverifier.h"
#include "standin/market/marketservice.h"
#include "standin/market/volumealertstore.h"

#include <QJsonArray>

#include <cmath>
#include <memory>

namespace tessaron::standin {

namespace {

// Both ends of each range are allowed. alertRuleOf enforces these limits and alertOptions
// publishes them, so a change here reaches the check and the editor together.
constexpr double kAlertMinMultiplier = 1.5, kAlertMaxMultiplier = 20;
constexpr int kAlertMinPeriod = 5, kAlertMaxPeriod = 100, kAlertMaxSymbols = 100;

// Throws for addAlertRoute to catch, so "period" reaches the client as status 400 with
// "invalid_period". Being noreturn matters: alertRuleOf dereferences the body right after its
// check.
[[noreturn]] void refuseRule(const char *field)
{
    throw ApiError(400, QStringLiteral("invalid_") + QLatin1String(field));
}

// The stored form of a PUT body; 400 "invalid_<field>" for anything malformed.
QJsonObject alertRuleOf(const Request &request, const MarketData &data)
{
    const std::optional<QJsonObject> body = request.jsonObject();
    if (!body)
        refuseRule("rule");
    // An absent field is undefined and gets its default at the end. An explicit null is not
    // undefined, so it is refused here and in the number checks below.
    const QJsonValue enabled = body->value(QLatin1String("enabled"));
    if (!enabled.isUndefined() && !enabled.isBool())
        refuseRule("enabled");
    const QJsonValue multiplier = body->value(QLatin1String("multiplier"));
    if (!multiplier.isUndefined()
        && (!multiplier.isDouble() || multiplier.toDouble() < kAlertMinMultiplier
            || multiplier.toDouble() > kAlertMaxMultiplier))
        refuseRule("multiplier");
    const QJsonValue period = body->value(QLatin1String("period"));
    // JSON numbers are doubles, so wholeness is tested by hand: 20.0 passes and 7.5 is refused.
    // Without this test, toInt(20) below would quietly turn 7.5 into 20.
    if (!period.isUndefined()
        && (!period.isDouble() || period.toDouble() != std::floor(period.toDouble())
            || period.toDouble() < kAlertMinPeriod || period.toDouble() > kAlertMaxPeriod))
        refuseRule("period");
    const QString direction = body->value(QLatin1String("direction")).toString(QStringLiteral("all"));
    if (direction != QLatin1String("all") && direction != QLatin1String("bullish")
        && direction != QLatin1String("bearish"))
        refuseRule("direction");
    const QString mode = body->value(QLatin1String("mode")).toString(QStringLiteral("all"));
    if (mode != QLatin1String("all") && mode != QLatin1String("selected"))
        refuseRule("mode");
    const QJsonValue symbolsValue = body->value(QLatin1String("symbols"));
    if (!symbolsValue.isUndefined() && !symbolsValue.isArray())
        refuseRule("symbols");
    QJsonArray symbols;
    // Symbols are trimmed and upper-cased before the lookup and the duplicate test, so " abc" and
    // "ABC" become one entry. One unknown symbol refuses the whole list. An absent list gives an
    // empty array and skips the loop.
    for (const QJsonValue entry : symbolsValue.toArray()) {
        const QString symbol = entry.toString().trimmed().toUpper();
        if (!entry.isString() || data.universe().indexOfSymbol(symbol) < 0)
            refuseRule("symbols");
        if (!symbols.contains(symbol))
            symbols.append(symbol);
    }
    // The limit counts distinct symbols, so 100 pass and 101 are refused, in either mode. Mode
    // "selected" also needs at least one.
    if (symbols.size() > kAlertMaxSymbols || (mode == QLatin1String("selected") && symbols.isEmpty()))
        refuseRule("symbols");
    // An empty object {} becomes enabled, multiplier 2.0, period 20, direction and mode "all", no
    // symbols. In mode "all" a submitted list is still checked above but then dropped.
    return {{QStringLiteral("enabled"), enabled.toBool(true)}, {QStringLiteral("multiplier"), multiplier.toDouble(2.0)},
        {QStringLiteral("period"), period.toInt(20)}, {QStringLiteral("direction"), direction},
        {QStringLiteral("mode"), mode},
        {QStringLiteral("symbols"), mode == QLatin1String("selected") ? symbols : QJsonArray()}};
}

// The defaults 2.0 and 20 are written out again in alertRuleOf, and the direction keys must be
// strings it accepts, so change both places together.
QJsonObject alertOptions()
{
    return {{QStringLiteral("presets"),
                QJsonObject {{QStringLiteral("multiplier"), QJsonArray {2.0, 3.0, 5.0}},
                    {QStringLiteral("period"), QJsonArray {7, 10, 20}}}},
        {QStringLiteral("bounds"),
            QJsonObject {{QStringLiteral("multiplier"),
                             QJsonObject {{QStringLiteral("min"), kAlertMinMultiplier},
                                 {QStringLiteral("max"), kAlertMaxMultiplier}, {QStringLiteral("default"), 2.0}}},
                {QStringLiteral("period"),
                    QJsonObject {{QStringLiteral("min"), kAlertMinPeriod}, {QStringLiteral("max"), kAlertMaxPeriod},
                        {QStringLiteral("default"), 20}}}}},
        {QStringLiteral("directions"),
            QJsonArray {QJsonObject {{QStringLiteral("key"), QStringLiteral("all")},
                            {QStringLiteral("label"), QStringLiteral("All")}},
                QJsonObject {{QStringLiteral("key"), QStringLiteral("bullish")},
                    {QStringLiteral("label"), QStringLiteral("Bullish vol")}},
                QJsonObject {{QStringLiteral("key"), QStringLiteral("bearish")},
                    {QStringLiteral("label"), QStringLiteral("Bearish vol")}}}}};
}

using AlertHandler = std::function<QJsonObject(const Request &, const QString &uid)>;

// The caller's uid from the token, then the handler; refusals as {"error": code}.
void addAlertRoute(
    Server &server, const TokenVerifier &verifier, const char *method, const QString &path, AlertHandler handler)
{
    // The lambda runs per request, long after this function has returned, so it owns the handler
    // but holds the verifier by reference.
    server.addRoute(QLatin1String(method), path, [&verifier, handler = std::move(handler)](const Request &request) {
        try {
            const auto claims = verifier.verify(request.bearerToken);
            if (!claims)
                throw ApiError(401, QStringLiteral("unauthenticated"));
            return Response::json(handler(request, claims->uid));
        } catch (const ApiError &error) {
            return Response::json(error.status(), QJsonObject {{QStringLiteral("error"), error.message()}});
        }
    });
}

} // namespace

void registerVolumeAlertRoutes(
    Server &server, MarketService &market, const TokenVerifier &verifier, const DataDir &dataDir)
{
    // Shared ownership keeps the store alive after this function returns, since the GET, PUT and
    // DELETE lambdas each hold a copy of the pointer.
    const auto store = std::make_shared<VolumeAlertStore>(dataDir.path(QStringLiteral("alerts/volume-spike")));
    const QString path = QStringLiteral("/api/alerts/volume-spike");
    MarketService *m = &market;
    addAlertRoute(server, verifier, "GET", path, [store](const Request &, const QString &uid) {
        const std::optional<QJsonObject> rule = store->read(uid);
        if (!rule)
            throw ApiError(404, QStringLiteral("not_found"));
        return QJsonObject {{QStringLiteral("config"), *rule}};
    });
    addAlertRoute(server, verifier, "PUT", path, [store, m](const Request &request, const QString &uid) {
        // Checking comes before writing, so a refused body leaves the stored rule untouched.
        const QJsonObject rule = alertRuleOf(request, m->data());
        if (!store->write(uid, rule))
            throw ApiError(500, QStringLiteral("storage_failed"));
        return QJsonObject {{QStringLiteral("config"), rule}};
    });
    addAlertRoute(server, verifier, "DELETE", path, [store](const Request &, const QString &uid) {
        if (!store->remove(uid))
            throw ApiError(404, QStringLiteral("not_found"));
        return QJsonObject {{QStringLiteral("deleted"), true}};
    });
    // The options are the same for every caller, yet still go through the token check.
    addAlertRoute(server, verifier, "GET", path + QStringLiteral("/options"),
        [](const Request &, const QString &) { return alertOptions(); });
}

} // namespace tessaron::standin
