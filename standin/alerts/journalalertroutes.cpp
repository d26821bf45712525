/*
 * Stores price alerts attached to journal ids and tells their owner when a price is reached. A PUT
 * body is checked and merged with the set the id already holds, then written into the user's array
 * of sets; DELETE takes one set out and a hook route lists them. On each market tick the arrays
 * are read back, compared with last prices, and written again where something changed. The
 * "reached" flags and the trailing peak live in the stored JSON, so both the PUT path and the tick
 * path have to carry them forward or a message would be sent twice.
 */
#include "standin/alerts/journalalertroutes.h"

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

#include <QSet>

#include <algorithm>

namespace tessaron::standin {

namespace {

// The limit is inclusive: 20 levels pass, 21 are refused. An empty array passes too, so a set may
// consist of a trailing gap alone.
constexpr int kMaxJournalLevels = 20;
const QString Above = QStringLiteral("above");
const QString Below = QStringLiteral("below");
const QString TrailingKey = QStringLiteral("trailing");

// Being noreturn, it lets callers dereference a checked optional right after the refusal. The
// throw becomes a 400 reply in addJournalRoute and a false in seedJournalAlertSet.
[[noreturn]] void refuseJournalAlert()
{
    throw ApiError(400, QStringLiteral("invalid_alert"));
}

// Prices are compared exactly: a reply's double through its shortest text.
std::optional<Decimal> exactLevelPrice(const QJsonValue &value)
{
    // A missing, null or text value gives none, so a stored "trailingGap" of null reads back as no
    // gap.
    return value.isDouble() ? Decimal::fromDouble(value.toDouble()) : std::nullopt;
}

// Zero and negative numbers give none as well, which lets callers refuse them with the same test
// as a non-number.
std::optional<Decimal> positivePrice(const QJsonValue &value)
{
    const auto price = exactLevelPrice(value);
    return price && *price > Decimal() ? price : std::nullopt;
}

// Converted to UTC first, so 09:15:00.250 at +05:30 is stored as 03:45:00.250Z.
QString journalAlertTime(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QString folderOf(const DataDir &dataDir)
{
    return dataDir.path(QStringLiteral("alerts/journal"));
}

// Seeding and the service both build their store here, so they work on the same folder.
std::shared_ptr<TargetAlertStore> storeOf(const DataDir &dataDir)
{
    return std::make_shared<TargetAlertStore>(folderOf(dataDir), QStringLiteral("journal alerts"));
}

// Answers the first match or -1. putSet replaces at this index instead of appending, which keeps
// one set per id.
qsizetype indexOfJournal(const QJsonArray &sets, const QString &journalId)
{
    for (qsizetype i = 0; i < sets.size(); ++i) {
        if (sets[i][u"journalId"].toString() == journalId)
            return i;
    }
    return -1;
}

// With no match the answer is an empty object; its price reads as none and so never equals a
// checked price.
QJsonObject keptLevel(const QJsonObject &kept, const QString &key)
{
    for (const QJsonValue &level : kept.value(QLatin1String("levels")).toArray()) {
        if (level[u"key"].toString() == key)
            return level.toObject();
    }
    return {};
}

// The price is the threshold that was met: a level's own price, or the computed stop for the
// trailing key.
QJsonObject notification(const QString &symbol, const QJsonObject &set, const QString &key, const QString &title,
    const QString &body, Decimal price, Decimal ltp)
{
    return {{QStringLiteral("type"), QStringLiteral("journal_alert")}, {QStringLiteral("title"), title},
        {QStringLiteral("body"), body},
        {QStringLiteral("data"),
            QJsonObject {{QStringLiteral("symbol"), symbol}, {QStringLiteral("journalId"), set[u"journalId"]},
                {QStringLiteral("key"), key}, {QStringLiteral("price"), price.toDouble()},
                {QStringLiteral("ltp"), ltp.toDouble()},
                {QStringLiteral("route"), QStringLiteral("/trading-journal")}}}};
}

// One set against the price; answers how many of its keys were reached.
int checkSet(QJsonObject &set, Decimal ltp, const QDateTime &now, const std::function<void(QJsonObject)> &tell)
{
    // Edits the set in place but does not store it; checkJournalAlerts writes it back.
    int reached = 0;
    const QString symbol = set.value(QLatin1String("symbol")).toString();
    QJsonArray levels = set.value(QLatin1String("levels")).toArray();
    for (qsizetype l = 0; l < levels.size(); ++l) {
        QJsonObject level = levels[l].toObject();
        const auto price = exactLevelPrice(level.value(QLatin1String("price")));
        // Skipping a reached level is what keeps its message to one, even if the price moves away
        // and returns.
        if (!price || level.value(QLatin1String("reached")).toBool())
            continue;
        const bool above = level.value(QLatin1String("direction")).toString() == Above;
        // Equality counts as reached: for "above" 100.00, a price of 99.95 is passed over and
        // 100.00 is taken. Both sides are Decimal, so no rounding error shifts the boundary.
        if (above ? ltp < *price : ltp > *price)
            continue;
        level.insert(QStringLiteral("reached"), true);
        level.insert(QStringLiteral("reachedAt"), journalAlertTime(now));
        // The level is a copy, so it has to go back into the array, and the array back into the
        // set after the loop.
        levels[l] = level;
        ++reached;
        const QString label = level.value(QLatin1String("label")).toString();
        // The texts are filled with one multi-argument arg() call, which substitutes in a single
        // pass; a "%1" inside a user's label is therefore left as text.
        tell(notification(symbol, set, level.value(QLatin1String("key")).toString(),
            QStringLiteral("%1 %2 reached").arg(symbol, label),
            QStringLiteral("%1 is at Rs %2, %3 your %4 of Rs %5.")
                .arg(symbol, ltp.toFixed(2), above ? Above : Below, label, price->toFixed(2)),
            *price, ltp));
    }
    set.insert(QStringLiteral("levels"), levels);

    // Leaving here once the stop was hit freezes the peak and stop at the values that triggered
    // it.
    const auto gap = exactLevelPrice(set.value(QLatin1String("trailingGap")));
    if (!gap || set.value(QLatin1String("trailingReached")).toBool())
        return reached;
    const auto kept = exactLevelPrice(set.value(QLatin1String("peak")));
    // With no peak kept, the first price seen becomes the peak. With a gap of 5, prices 100, 108,
    // 104, 103 give stops 95, 103, 103, 103, and the last price hits.
    const Decimal peak = kept ? std::max(*kept, ltp) : ltp;
    const Decimal stop = peak - *gap;
    set.insert(QStringLiteral("peak"), peak.toDouble());
    set.insert(QStringLiteral("trailingStop"), stop.toDouble());
    // The stored gap is positive, so a price that sets a new peak lies above its own stop and
    // cannot hit it in the same check.
    if (ltp > stop)
        return reached;
    set.insert(QStringLiteral("trailingReached"), true);
    set.insert(QStringLiteral("trailingReachedAt"), journalAlertTime(now));
    tell(notification(symbol, set, TrailingKey, QStringLiteral("%1 trailing stop hit").arg(symbol),
        QStringLiteral("%1 is at Rs %2, Rs %3 below its peak of Rs %4.")
            .arg(symbol, ltp.toFixed(2), gap->toFixed(2), peak.toFixed(2)),
        stop, ltp));
    // The stop counts as one more key beside the levels.
    return reached + 1;
}

using JournalHandler = std::function<QJsonObject(const Request &, const QString &uid)>;

// The caller's uid from the token, then the handler; refusals as {"error": code}.
void addJournalRoute(
    Server &server, const TokenVerifier &verifier, const char *method, const QString &path, JournalHandler handler)
{
    // The verifier is held by reference and must outlive the route. Handlers report refusals by
    // throwing ApiError; other exceptions are not caught here.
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

// Replaces (or adds) the id's set in the user's sets; answers the stored set.
QJsonObject putSet(TargetAlertStore &store, const QString &uid, const QString &journalId, const QJsonObject &body,
    const QDateTime &now)
{
    // The user's whole array is read, changed at one place and written back.
    QJsonArray sets = store.read(uid);
    const qsizetype at = indexOfJournal(sets, journalId);
    // A refused body throws here, before the array is touched, so the set held earlier stays as it
    // was. A new id passes an empty object as its past.
    const QJsonObject set = storedJournalAlertSet(journalId, body, at < 0 ? QJsonObject() : sets[at].toObject(), now);
    if (at < 0)
        sets.append(set);
    else
        sets[at] = set;
    if (!store.write(uid, sets))
        throw ApiError(500, QStringLiteral("storage_failed"));
    return set;
}

} // namespace

// Builds the set afresh from checked fields, so extra fields in the body are dropped, then copies
// over the state that still applies. The symbol is not looked up in the market here.
QJsonObject storedJournalAlertSet(
    const QString &journalId, const QJsonObject &body, const QJsonObject &kept, const QDateTime &now)
{
    const QJsonValue symbolValue = body.value(QLatin1String("symbol"));
    const QJsonValue nameValue = body.value(QLatin1String("stockName"));
    const QJsonValue levelsValue = body.value(QLatin1String("levels"));
    const QJsonValue gapValue = body.value(QLatin1String("trailingGap"));
    if (!symbolValue.isString() || !nameValue.isString() || !levelsValue.isArray())
        refuseJournalAlert();
    // " abc " is kept as "ABC"; the comparison with the kept symbol relies on this form.
    const QString symbol = symbolValue.toString().trimmed().toUpper();
    const QJsonArray levels = levelsValue.toArray();
    if (symbol.isEmpty() || levels.size() > kMaxJournalLevels)
        refuseJournalAlert();
    const auto gap = positivePrice(gapValue);
    // Leaving the gap out means no trailing stop. Once present it must be a positive number, so
    // null, 0 and text are refused.
    if (!gapValue.isUndefined() && !gap)
        refuseJournalAlert();
    // False for a new id, since the empty kept symbol cannot equal a symbol already checked to be
    // non-empty.
    const bool sameSymbol = kept.value(QLatin1String("symbol")).toString() == symbol;

    QSet<QString> keys;
    QJsonArray stored;
    for (const QJsonValue &level : levels) {
        const QString key = level[u"key"].toString();
        const QString direction = level[u"direction"].toString();
        const auto price = positivePrice(level[u"price"]);
        // Reading fields of a non-object element gives undefined values, so the reads above do no
        // harm and the element is refused here. Keys must be unique because keptLevel looks up the
        // past state by key.
        if (!level.isObject() || !level[u"key"].isString() || key.isEmpty() || keys.contains(key)
            || !level[u"label"].isString() || !price || (direction != Above && direction != Below))
            refuseJournalAlert();
        keys.insert(key);
        QJsonObject entry {{QStringLiteral("key"), key}, {QStringLiteral("label"), level[u"label"].toString()},
            {QStringLiteral("price"), level[u"price"].toDouble()}, {QStringLiteral("direction"), direction},
            {QStringLiteral("reached"), false}, {QStringLiteral("reachedAt"), QJsonValue::Null}};
        // A level the user left as it was stays told.
        const QJsonObject old = keptLevel(kept, key);
        // Moving a level from 100 to 101, or turning its direction, makes it fresh and able to be
        // told again.
        if (sameSymbol && exactLevelPrice(old[u"price"]) == price && old[u"direction"].toString() == direction) {
            entry.insert(QStringLiteral("reached"), old[u"reached"].toBool());
            entry.insert(QStringLiteral("reachedAt"), old[u"reachedAt"]);
        }
        stored.append(entry);
    }

    QJsonObject set {{QStringLiteral("journalId"), journalId}, {QStringLiteral("symbol"), symbol},
        {QStringLiteral("stockName"), nameValue.toString()}, {QStringLiteral("levels"), stored},
        {QStringLiteral("trailingGap"), gap ? QJsonValue(gap->toDouble()) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("peak"), QJsonValue::Null}, {QStringLiteral("trailingStop"), QJsonValue::Null},
        {QStringLiteral("trailingReached"), false}, {QStringLiteral("trailingReachedAt"), QJsonValue::Null},
        {QStringLiteral("updatedAt"), journalAlertTime(now)}};
    // With gap 5 and peak 108, a PUT that repeats gap 5 keeps the stop at 103; gap 6 clears both,
    // and the next price starts a new peak. A stop already hit likewise stays hit until gap or
    // symbol changes.
    if (gap && sameSymbol && exactLevelPrice(kept.value(QLatin1String("trailingGap"))) == gap) {
        for (const char *field : {"peak", "trailingStop", "trailingReached", "trailingReachedAt"})
            set.insert(QLatin1String(field), kept.value(QLatin1String(field)));
    }
    return set;
}

int checkJournalAlerts(
    TargetAlertStore &store, const LastPriceOf &lastPrice, const QDateTime &now, const InboxSink &sink)
{
    int reached = 0;
    for (const QString &uid : store.users()) {
        QJsonArray sets = store.read(uid);
        // A snapshot for the comparison below: checkSet inserts fields even when their values are
        // unchanged, so only a comparison shows whether a write is needed.
        const QJsonArray before = sets;
        for (qsizetype s = 0; s < sets.size(); ++s) {
            QJsonObject set = sets[s].toObject();
            const auto ltpValue = lastPrice(set.value(QLatin1String("symbol")).toString());
            const auto ltp = ltpValue ? Decimal::fromDouble(*ltpValue) : std::nullopt;
            // Without a price the set is left untouched, its peak included.
            if (!ltp)
                continue;
            // The count does not depend on the sink: with none given, keys are still marked
            // reached.
            reached += checkSet(set, *ltp, now, [&](const QJsonObject &told) {
                if (sink)
                    sink(uid, told);
            });
            sets[s] = set;
        }
        // A peak that rose is kept too, so the stop trails across restarts.
        if (sets != before)
            store.write(uid, sets);
    }
    return reached;
}

bool seedJournalAlertSet(
    const DataDir &dataDir, const QString &uid, const QString &journalId, const QJsonObject &body, const QDateTime &now)
{
    const auto store = storeOf(dataDir);
    // A set already held is not overwritten, so seeding again keeps its reached flags and peak.
    if (indexOfJournal(store->read(uid), journalId) >= 0)
        return true;
    try {
        putSet(*store, uid, journalId, body, now);
        return true;
    } catch (const ApiError &) {
        // Covers a refused body as well as a failed write.
        return false;
    }
}

JournalAlertService::JournalAlertService(Server &server, MarketService &market, const TokenVerifier &verifier,
    const DataDir &dataDir, Clock &clock, InboxSink sink, QObject *parent)
    : QObject(parent), m_market(market), m_clock(clock), m_sink(std::move(sink)), m_store(storeOf(dataDir))
{
    const QString path = QStringLiteral("/api/alerts/journal/{id}");
    // The handlers capture the shared store, not the service, so the store lives as long as the
    // routes do. The clock is a plain pointer and must outlive them.
    const auto store = m_store;
    Clock *c = &clock;
    addJournalRoute(server, verifier, "PUT", path, [store, c](const Request &request, const QString &uid) {
        const std::optional<QJsonObject> body = request.jsonObject();
        if (!body)
            refuseJournalAlert();
        // The id comes from the path, and the reply carries the stored set with its merged state.
        return QJsonObject {
            {QStringLiteral("item"), putSet(*store, uid, request.param(QStringLiteral("id")), *body, c->now())}};
    });
    addJournalRoute(server, verifier, "DELETE", path, [store](const Request &request, const QString &uid) {
        // The search runs over the caller's own array, so an id held by another user gives the
        // same 404 as an unknown one.
        QJsonArray sets = store->read(uid);
        const qsizetype at = indexOfJournal(sets, request.param(QStringLiteral("id")));
        if (at < 0)
            throw ApiError(404, QStringLiteral("not_found")); // none of the caller's
        sets.removeAt(at);
        if (!store->write(uid, sets))
            throw ApiError(500, QStringLiteral("storage_failed"));
        return QJsonObject {{QStringLiteral("deleted"), true}};
    });
    // Takes the uid from the query instead of a token, so it is registered without addJournalRoute
    // and builds its own error reply.
    server.addRoute(QStringLiteral("GET"), QStringLiteral("/__standin/alerts/journal"), [store](const Request &r) {
        const QString uid = r.queryValue(QStringLiteral("uid"));
        if (uid.isEmpty())
            return Response::json(400, QJsonObject {{QStringLiteral("error"), QStringLiteral("missing_uid")}});
        return Response::json(QJsonObject {{QStringLiteral("items"), store->read(uid)}});
    });
    // Passing this as context ends the connection when the service is destroyed.
    connect(&market, &MarketService::ticked, this, [this] { check(); });
}

JournalAlertService::~JournalAlertService() = default;

int JournalAlertService::check()
{
    MarketService *m = &m_market;
    const LastPriceOf lastPrice = [m](const QString &symbol) -> std::optional<double> {
        const int security = m->data().universe().indexOfSymbol(symbol);
        // A symbol the market does not list has no price, so its set stays stored and unchecked.
        if (security < 0)
            return std::nullopt;
        return m->quote(security).ltp;
    };
    // The time is read once, so keys reached in one run carry the same timestamp.
    return checkJournalAlerts(*m_store, lastPrice, m_clock.now(), m_sink);
}

} // namespace tessaron::standin

#include "moc_journalalertroutes.cpp"
