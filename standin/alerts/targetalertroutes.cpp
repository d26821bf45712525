/*
 * Keeps target and stop-loss alerts per user and tells the owner when a price level is reached. A
 * POST is checked and merged with the alert already held for the same symbol and type, then the
 * user's whole array is written back; GET lists that array and DELETE removes one element by id.
 * Each market tick reads the arrays again, marks the levels that the last price has met and passes
 * a message to the sink. The "triggered" flag in the stored JSON is shared by both paths: the tick
 * sets it, and a POST must preserve it for unchanged prices. A seeding function fills the same
 * folder with demo alerts.
 */
#include "standin/alerts/targetalertroutes.h"

#include "core/base/clock.h"
#include "core/base/decimal.h"
#include "standin/alerts/targetalertstore.h"
#include "standin/core/apiroutes.h"
#include "standin/core/datadir.h"
#include "standin/core/request.h"
#include "standin/core/response.h"
#include "standin/core/server.h"
#include "standin/core/tokenverifier.h"
#include "standin/market/marketdata.h"
#include "standin/market/marketservice.h"
#include "standin/market/marketuniverse.h"

#include <QUuid>

namespace tessaron::standin {

namespace {

// The limit is inclusive, and an empty list is refused as well, so an alert holds 1 to 10 levels.
constexpr int kMaxTargetLevels = 10;

// Never returns, so the code after a failed check can rely on the checked values. addTargetRoute
// turns the throw into the 400 reply.
[[noreturn]] void refuseAlert()
{
    throw ApiError(400, QStringLiteral("invalid_alert"));
}

// Prices are compared exactly: a reply's double through its shortest text.
std::optional<Decimal> exactPrice(const QJsonValue &value)
{
    // Gives none for anything that is not a JSON number, so a price sent as the text "100" is
    // refused.
    return value.isDouble() ? Decimal::fromDouble(value.toDouble()) : std::nullopt;
}

// Stored times are in UTC with milliseconds, whatever zone the given time has.
QString isoTime(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

} // namespace

// Does not touch the store: it answers the merged alert, and the POST handler decides where it
// goes in the array.
QJsonObject storedTargetAlert(const QJsonObject &body, const QJsonArray &kept, const LastPriceOf &lastPrice,
    const QDateTime &now, const QString &newId)
{
    const QJsonValue symbolValue = body.value(QLatin1String("symbol"));
    const QJsonValue typeValue = body.value(QLatin1String("alertType"));
    const QJsonValue levelsValue = body.value(QLatin1String("priceLevels"));
    const QJsonValue enabledValue = body.value(QLatin1String("enabled"));
    const QJsonValue nameValue = body.value(QLatin1String("stockName"));
    // The switch and the name may be left out, but when present they must have the right type; an
    // explicit null is refused.
    if (!symbolValue.isString() || !typeValue.isString() || !levelsValue.isArray()
        || (!enabledValue.isUndefined() && !enabledValue.isBool())
        || (!nameValue.isUndefined() && !nameValue.isString()))
        refuseAlert();
    const QString type = typeValue.toString();
    if (type != QLatin1String("target") && type != QLatin1String("stoploss"))
        refuseAlert();
    // Trimmed and upper-cased before the price lookup and the search for a kept alert, so " abc "
    // finds the alert stored as "ABC".
    const QString symbol = symbolValue.toString().trimmed().toUpper();
    if (symbol.isEmpty())
        refuseAlert();
    // Asked before the levels are examined, so an unlisted symbol with bad levels is answered
    // "unknown_symbol".
    if (!lastPrice(symbol))
        throw ApiError(400, QStringLiteral("unknown_symbol"));
    const QJsonArray levels = levelsValue.toArray();
    if (levels.isEmpty() || levels.size() > kMaxTargetLevels)
        refuseAlert();

    // The alert kept for this symbol and type, if any: its id and its levels' states.
    QJsonObject previous;
    for (const QJsonValue &alert : kept) {
        if (alert[u"symbol"].toString() == symbol && alert[u"alertType"].toString() == type)
            previous = alert.toObject();
    }
    // Prices already taken from this body. 100 and 100.0 are the same price and refused as a
    // repeat, while 100 and 100.01 may stand together.
    QList<Decimal> seen;
    QJsonArray stored;
    for (const QJsonValue &level : levels) {
        const auto price = exactPrice(level[u"price"]);
        // A non-object element gives an undefined price and is refused here with the rest.
        if (!level.isObject() || !price || price->isNegative() || price->isZero() || seen.contains(*price))
            refuseAlert();
        seen.append(*price);
        // Inside this loop the name hides the array parameter; here it is the level to be stored,
        // fresh unless an old one replaces it.
        QJsonObject kept {{QStringLiteral("price"), level[u"price"].toDouble()}, {QStringLiteral("triggered"), false},
            {QStringLiteral("triggeredAt"), QJsonValue::Null}};
        for (const QJsonValue &old : previous.value(QLatin1String("priceLevels")).toArray()) {
            // The old level is taken whole, with its flag and time. If 100 (triggered) and 110
            // were kept and the body asks for 100 and 120, then 100 stays triggered, 110 is gone
            // and 120 starts fresh.
            if (exactPrice(old[u"price"]) == price)
                kept = old.toObject();
        }
        stored.append(kept);
    }
    // Keeping the old id is what lets the POST handler find the element to replace; the new id is
    // used for a pair not held yet.
    const QString id = previous.isEmpty() ? newId : previous.value(QLatin1String("id")).toString();
    // A missing name falls back to the symbol and a missing switch to on, so a POST without
    // "enabled" switches a disabled alert on again. The creation time survives a replacement, the
    // update time does not.
    return {{QStringLiteral("id"), id}, {QStringLiteral("symbol"), symbol},
        {QStringLiteral("stockName"), nameValue.toString(symbol)}, {QStringLiteral("alertType"), type},
        {QStringLiteral("priceLevels"), stored}, {QStringLiteral("enabled"), enabledValue.toBool(true)},
        {QStringLiteral("createdAt"),
            previous.isEmpty() ? QJsonValue(isoTime(now)) : previous.value(QLatin1String("createdAt"))},
        {QStringLiteral("updatedAt"), isoTime(now)}};
}

int checkTargetAlerts(
    TargetAlertStore &store, const LastPriceOf &lastPrice, const QDateTime &now, const InboxSink &sink)
{
    int reached = 0;
    for (const QString &uid : store.users()) {
        QJsonArray alerts = store.read(uid);
        bool changed = false;
        for (qsizetype a = 0; a < alerts.size(); ++a) {
            QJsonObject alert = alerts[a].toObject();
            // A switched-off alert is passed over whole, so levels the price crosses meanwhile
            // stay untriggered and can still be reached after it is switched on. A missing switch
            // counts as on.
            if (!alert.value(QLatin1String("enabled")).toBool(true))
                continue;
            const QString symbol = alert.value(QLatin1String("symbol")).toString();
            const auto ltpValue = lastPrice(symbol);
            const auto ltp = ltpValue ? Decimal::fromDouble(*ltpValue) : std::nullopt;
            // No price for the symbol means no judgement; the alert waits for a later check.
            if (!ltp)
                continue;
            const bool target = alert.value(QLatin1String("alertType")).toString() == QLatin1String("target");
            QJsonArray levels = alert.value(QLatin1String("priceLevels")).toArray();
            for (qsizetype l = 0; l < levels.size(); ++l) {
                QJsonObject level = levels[l].toObject();
                const auto price = exactPrice(level.value(QLatin1String("price")));
                // The flag keeps a level from being told again when the price moves back and forth
                // across it.
                if (!price || level.value(QLatin1String("triggered")).toBool())
                    continue;
                // The price itself counts: a target of 110.00 is reached at 110.00, and a
                // stop-loss of 95.00 at 95.00 but not at 95.05.
                if (target ? *ltp < *price : *ltp > *price)
                    continue;
                level.insert(QStringLiteral("triggered"), true);
                level.insert(QStringLiteral("triggeredAt"), isoTime(now));
                // JSON values are copied out, so the change has to be put back level into array
                // here, and array into alert into list below.
                levels[l] = level;
                changed = true;
                ++reached;
                // Marking and counting happen before this test, so they do not depend on a sink
                // being given.
                if (sink) {
                    const QString word = target ? QStringLiteral("Target") : QStringLiteral("Stoploss");
                    // For a target of 110 and a price of 111.5 the body reads "ABC is at Rs
                    // 111.50, above your target of Rs 110.00."
                    sink(uid,
                        QJsonObject {{QStringLiteral("type"), QStringLiteral("target_alert")},
                            {QStringLiteral("title"), QStringLiteral("%1 %2 hit").arg(symbol, word)},
                            {QStringLiteral("body"),
                                QStringLiteral("%1 is at Rs %2, %3 your %4 of Rs %5.")
                                    .arg(symbol, ltp->toFixed(2),
                                        target ? QStringLiteral("above") : QStringLiteral("below"), word.toLower(),
                                        price->toFixed(2))},
                            {QStringLiteral("data"),
                                QJsonObject {{QStringLiteral("symbol"), symbol},
                                    {QStringLiteral("alertId"), alert.value(QLatin1String("id"))},
                                    {QStringLiteral("alertType"), alert.value(QLatin1String("alertType"))},
                                    {QStringLiteral("price"), price->toDouble()},
                                    {QStringLiteral("ltp"), ltp->toDouble()},
                                    {QStringLiteral("route"), QStringLiteral("/target-alerts")}}}});
                }
            }
            alert.insert(QStringLiteral("priceLevels"), levels);
            alerts[a] = alert;
        }
        // Triggering a level is the one change made here, so a flag is enough to skip needless
        // writes on quiet ticks.
        if (changed)
            store.write(uid, alerts);
    }
    return reached;
}

bool seedDemoTargetAlerts(const DataDir &dataDir, const QString &uid, MarketData &market, const QDateTime &now)
{
    TargetAlertStore store(dataDir.path(QStringLiteral("alerts/target")));
    // One alert of any kind is enough to leave the user's data alone, which makes repeated seeding
    // harmless.
    if (!store.read(uid).isEmpty())
        return true;
    const auto &securities = market.universe().securities();
    // The first two alerts use securities 0 and 1.
    if (securities.size() < 2)
        return false;
    const auto levelAt = [&market](int security, double factor) {
        // Works from the last bar's close, so the security must have at least one bar.
        const double close = rupees(market.bars(security).back().close);
        // With a close of 200, factor 0.98 gives 196.00 and 1.05 gives 210.00. Should the product
        // have no Decimal form, the price falls back to zero.
        return Decimal::fromDouble(close * factor).value_or(Decimal()).rounded(2).toDouble();
    };
    const auto level = [](double price, bool reached, const QDateTime &at) {
        return QJsonObject {{QStringLiteral("price"), price}, {QStringLiteral("triggered"), reached},
            {QStringLiteral("triggeredAt"), reached ? QJsonValue(isoTime(at)) : QJsonValue(QJsonValue::Null)}};
    };
    // Builds the same fields as storedTargetAlert, since the check and the routes read seeded and
    // posted alerts alike. The ids are fixed texts, not generated ones.
    const auto alert = [&](int security, const char *type, QJsonArray levels, const char *id) {
        return QJsonObject {{QStringLiteral("id"), QLatin1String(id)},
            {QStringLiteral("symbol"), securities[security].symbol},
            {QStringLiteral("stockName"), securities[security].companyName},
            {QStringLiteral("alertType"), QLatin1String(type)}, {QStringLiteral("priceLevels"), levels},
            {QStringLiteral("enabled"), true}, {QStringLiteral("createdAt"), isoTime(now)},
            {QStringLiteral("updatedAt"), isoTime(now)}};
    };
    // The flags agree with the last close: the target at 98% lies under it and is marked reached,
    // while those at 105% and 110% are still ahead. The stop-loss levels at 95% and 90% lie below
    // the close and are open.
    QJsonArray alerts {
        alert(0, "target",
            {level(levelAt(0, 0.98), true, now), level(levelAt(0, 1.05), false, now),
                level(levelAt(0, 1.10), false, now)},
            "demo-target"),
        alert(
            1, "stoploss", {level(levelAt(1, 0.95), false, now), level(levelAt(1, 0.90), false, now)}, "demo-stoploss"),
    };
    // Securities 2 and 3 are used here, so a smaller market gets the first two alerts alone.
    if (securities.size() >= 4) {
        // A target whose every level was reached, and one switched off.
        alerts.append(alert(
            2, "target", {level(levelAt(2, 0.90), true, now), level(levelAt(2, 0.95), true, now)}, "demo-target-hit"));
        QJsonObject off = alert(3, "stoploss", {level(levelAt(3, 0.85), false, now)}, "demo-stoploss-off");
        off.insert(QStringLiteral("enabled"), false);
        alerts.append(off);
    }
    // Written in one call, so the answer covers the demo alerts as a whole.
    return store.write(uid, alerts);
}

namespace {

using TargetHandler = std::function<QJsonObject(const Request &, const QString &uid)>;

// The caller's uid from the token, then the handler; refusals as {"error": code}.
void addTargetRoute(
    Server &server, const TokenVerifier &verifier, const char *method, const QString &path, TargetHandler handler)
{
    // The handler is moved into the route, while the verifier is held by reference and must stay
    // alive as long as the route. A missing claim is thrown like other refusals, so the catch
    // below shapes both.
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

TargetAlertService::TargetAlertService(Server &server, MarketService &market, const TokenVerifier &verifier,
    const DataDir &dataDir, Clock &clock, InboxSink sink, QObject *parent)
    : QObject(parent),
      m_market(market),
      m_clock(clock),
      m_sink(std::move(sink)),
      m_store(std::make_shared<TargetAlertStore>(dataDir.path(QStringLiteral("alerts/target"))))
{
    const QString path = QStringLiteral("/api/alerts/target");
    // The route handlers hold the store through this shared pointer and do not capture the
    // service. Market and clock are captured as plain pointers and must outlive the routes.
    const auto store = m_store;
    MarketService *m = &market;
    Clock *c = &clock;
    const LastPriceOf lastPrice = [m](const QString &symbol) -> std::optional<double> {
        const int security = m->data().universe().indexOfSymbol(symbol);
        // A negative index marks an unlisted symbol; the empty answer is what makes a POST fail
        // with "unknown_symbol".
        if (security < 0)
            return std::nullopt;
        return m->quote(security).ltp;
    };
    addTargetRoute(server, verifier, "GET", path, [store](const Request &, const QString &uid) {
        return QJsonObject {{QStringLiteral("items"), store->read(uid)}};
    });
    addTargetRoute(server, verifier, "POST", path, [store, c, lastPrice](const Request &request, const QString &uid) {
        const std::optional<QJsonObject> body = request.jsonObject();
        if (!body)
            refuseAlert();
        QJsonArray alerts = store->read(uid);
        // A UUID is made for each POST but used just when no alert is held for the pair.
        const QJsonObject alert
            = storedTargetAlert(*body, alerts, lastPrice, c->now(), QUuid::createUuid().toString(QUuid::WithoutBraces));
        bool replaced = false;
        for (qsizetype i = 0; i < alerts.size(); ++i) {
            // A match means the id was carried over from a held alert, which is replaced in its
            // place; a fresh UUID matches nothing and the alert is appended.
            if (alerts[i][u"id"].toString() == alert[u"id"].toString()) {
                alerts[i] = alert;
                replaced = true;
            }
        }
        if (!replaced)
            alerts.append(alert);
        // The reply is built after this test, so a caller who gets the item knows the store
        // reported the write as done.
        if (!store->write(uid, alerts))
            throw ApiError(500, QStringLiteral("storage_failed"));
        return QJsonObject {{QStringLiteral("item"), alert}};
    });
    addTargetRoute(server, verifier, "DELETE", path + QStringLiteral("/{id}"),
        [store](const Request &request, const QString &uid) {
            const QString id = request.param(QStringLiteral("id"));
            // Looks through the caller's array alone, so another user's id ends in the same 404 as
            // an unknown one.
            QJsonArray alerts = store->read(uid);
            for (qsizetype i = 0; i < alerts.size(); ++i) {
                if (alerts[i][u"id"].toString() == id) {
                    // Removing inside the loop is fine because both paths from here leave the
                    // handler, and the shifted indexes are not used again.
                    alerts.removeAt(i);
                    if (!store->write(uid, alerts))
                        throw ApiError(500, QStringLiteral("storage_failed"));
                    return QJsonObject {{QStringLiteral("deleted"), true}};
                }
            }
            throw ApiError(404, QStringLiteral("not_found")); // none of the caller's
        });
    // The count that check() answers is not used here; the context object ends the connection with
    // the service.
    connect(&market, &MarketService::ticked, this, [this] { check(); });
}

TargetAlertService::~TargetAlertService() = default;

// Can also be called directly, outside a tick; levels already triggered are not told again.
int TargetAlertService::check()
{
    MarketService *m = &m_market;
    const LastPriceOf lastPrice = [m](const QString &symbol) -> std::optional<double> {
        const int security = m->data().universe().indexOfSymbol(symbol);
        if (security < 0)
            return std::nullopt;
        return m->quote(security).ltp;
    };
    // One reading of the clock serves the whole run, so levels reached together share their
    // "triggeredAt".
    return checkTargetAlerts(*m_store, lastPrice, m_clock.now(), m_sink);
}

} // namespace tessaron::standin

#include "moc_targetalertroutes.cpp"
