/*
 * Loads the dominance list and single stocks' broker flows over REST, and keeps the flows for
 * reuse. The repository turns replies into rows or contributors and REST failures into readable
 * exceptions. For one stock, control runs from the watch, whose symbol and period form a key,
 * through the provider to the keeper, which hands out a held notifier or makes one. A new notifier
 * starts loading on construction: it asks for the broker names first, then for the two sides of
 * the flow together. Its breakdown is worked out from the loaded flow on request, without another
 * call.
 */
#include "features/broker_dominance/brokerdominancerepository.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/network/rest/restclient.h"
#include "core/network/rest/restfailure.h"
#include "core/network/rest/restrequest.h"
#include "features/broker_dominance/brokerdominancebreakdown.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QLocale>

#include <algorithm>
#include <exception>
#include <utility>

namespace tessaron {

namespace {

const QString bdPath = QStringLiteral("/api/broker-dominance");

// A REST failure as the reads' one exception; a 503 means the server is
// still computing and is not worth a log line.
[[noreturn]] void bdRethrow(const RestFailure &failure, const QString &tag)
{
    // Must be called inside a catch block: std::current_exception() below reads the exception
    // being handled. The 503 test comes before the log call, so that case leaves no log line.
    const auto &reply = failure.response();
    if (reply && reply->statusCode == 503)
        throw BrokerDominanceException(BrokerDominanceRepository::preparingMessage());
    AppLogger::e(tag, failure.message());
    throw BrokerDominanceException(safeErrorMessage(std::current_exception()));
}

// The server's own reason when the body is an object with a non-empty "error": "bad sector"
// becomes "Request rejected: bad sector." Any other body gets the general sentence.
QString bdRejection(const QJsonValue &body)
{
    if (body.isObject()) {
        const QString error = brokerdominance::readText(body.toObject().value(QLatin1String("error")));
        if (!error.isEmpty())
            return QStringLiteral("Request rejected: ") + error + QStringLiteral(".");
    }
    return QStringLiteral("Request rejected by the server.");
}

QString bdStatusMessage(int status)
{
    return QStringLiteral("Failed to load (status=%1).").arg(status);
}

// An absent or null date range gives nullopt, which stays distinct from a text that is present but
// empty.
std::optional<QString> bdDateRange(const QJsonValue &value)
{
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return brokerdominance::readText(value);
}

// One side's reply, or the failure it ended in: both sides are awaited
// before either failure is raised.
struct BdSideReply {
    std::optional<RestResponse> response;
    std::exception_ptr failure;
};

QCoro::Task<BdSideReply> bdSide(QCoro::Task<RestResponse> call)
{
    BdSideReply reply;
    try {
        reply.response = co_await std::move(call);
    } catch (...) {
        reply.failure = std::current_exception();
    }
    co_return reply;
}

// A side's contributors; a 204 has none. Any other reply the client hands
// back that is not a 200 with an object (a 404, a 429, a page of markup)
// fails the read: an empty side would read as a stock nobody traded.
QList<BrokerDominanceContributor> bdFlowSide(const RestResponse &reply, const QHash<qint64, QString> &names)
{
    QList<BrokerDominanceContributor> list;
    if (reply.statusCode == 204)
        return list;
    if (reply.statusCode != 200 || !reply.data.isObject())
        throw BrokerDominanceException(bdStatusMessage(reply.statusCode));
    const QJsonValue content = reply.data.toObject().value(QLatin1String("content"));
    // A 200 whose object lacks a "content" array counts as an empty side, not as a failure.
    if (!content.isArray())
        return list;
    const QJsonArray items = content.toArray();
    for (const QJsonValue &item : items) {
        if (!item.isObject())
            continue;
        const QJsonObject json = item.toObject();
        const qint64 id = brokerdominance::readInteger(json.value(QLatin1String("brokerId")));
        // An id missing from names gets an empty name; the contributor is kept with its id and
        // quantities.
        list.append({QString::number(id), names.value(id),
            brokerdominance::readInteger(json.value(QLatin1String("buyQuantity"))),
            brokerdominance::readInteger(json.value(QLatin1String("sellQuantity")))});
    }
    return list;
}

} // namespace

QString BrokerDominanceRepository::preparingMessage()
{
    return QStringLiteral("Broker data is being prepared. Please try again shortly.");
}

QCoro::Task<BrokerDominanceFetch> BrokerDominanceRepository::fetch(BrokerDominanceGroup group,
    DominanceRatioThreshold threshold, std::optional<QString> sector, std::optional<DominanceSide> side,
    AccDistTimeframe timeframe)
{
    // The C locale keeps a decimal point whatever the user's locale is: a ratio of 2 goes out as
    // "2.0". Side and sector are left out of the query when unset, and an empty sector is treated
    // as unset.
    RestQuery query {{QStringLiteral("duration"), accdisttimeframe::duration(timeframe)},
        {QStringLiteral("group"), QString::number(brokerdominance::size(group))},
        {QStringLiteral("minRatio"), QLocale::c().toString(brokerdominance::number(threshold), 'f', 1)}};
    if (side)
        query.append({QStringLiteral("side"), brokerdominance::wire(*side)});
    if (sector && !sector->isEmpty())
        query.append({QStringLiteral("sector"), *sector});

    RestResponse response;
    try {
        QCoro::Task<RestResponse> call = m_client->get(bdPath, query);
        response = co_await std::move(call);
    } catch (const RestFailure &failure) {
        bdRethrow(failure, QStringLiteral("BrokerDominanceRepository.fetch"));
    }
    // A 400 is handled before the general status check because its body may name the reason, which
    // the status sentence would lose.
    if (response.statusCode == 400)
        throw BrokerDominanceException(bdRejection(response.data));
    if (response.statusCode != 200 || !response.data.isObject())
        throw BrokerDominanceException(bdStatusMessage(response.statusCode));

    const QJsonObject body = response.data.toObject();
    BrokerDominanceFetch result;
    const QJsonValue content = body.value(QLatin1String("content"));
    if (content.isArray()) {
        const QJsonArray items = content.toArray();
        // Items that are not objects are skipped, so one malformed entry does not fail the whole
        // list.
        for (const QJsonValue &item : items) {
            if (item.isObject())
                result.rows.append(BrokerDominanceRow::fromJson(item.toObject()));
        }
    }
    result.dateRange = bdDateRange(body.value(QLatin1String("dateRange")));
    co_return result;
}

QCoro::Task<StockBrokerFlow> BrokerDominanceRepository::fetchStockFlow(
    QHash<qint64, QString> brokerNames, QString symbol, AccDistTimeframe timeframe)
{
    const RestQuery query {{QStringLiteral("duration"), accdisttimeframe::duration(timeframe)},
        {QStringLiteral("symbol"), symbol.toUpper()}, {QStringLiteral("size"), QStringLiteral("200")}};
    // Both start now; the second is not held back by the first.
    QCoro::Task<BdSideReply> accumulation
        = bdSide(m_client->get(QStringLiteral("/api/broker-analysis/accumulation"), query));
    QCoro::Task<BdSideReply> distribution
        = bdSide(m_client->get(QStringLiteral("/api/broker-analysis/distribution"), query));
    const BdSideReply bought = co_await std::move(accumulation);
    const BdSideReply sold = co_await std::move(distribution);
    // The accumulation side is looked at first, so its failure is the one reported when both calls
    // failed. The stored exception is thrown again because bdRethrow() needs it to be the current
    // one; an exception other than RestFailure passes through unchanged.
    for (const auto *side : {&bought, &sold}) {
        if (!side->failure)
            continue;
        try {
            std::rethrow_exception(side->failure);
        } catch (const RestFailure &failure) {
            bdRethrow(failure, QStringLiteral("BrokerDominanceRepository.fetchStockFlow"));
        }
    }

    // Past the loop neither side holds a failure, so bdSide() has set both responses and they can
    // be dereferenced.
    StockBrokerFlow flow;
    flow.accumulation = bdFlowSide(*bought.response, brokerNames);
    flow.distribution = bdFlowSide(*sold.response, brokerNames);
    // The date range comes from the accumulation reply, or from the distribution reply when the
    // first has an empty body, as a 204 does.
    const RestResponse &dated = bought.response->body.isEmpty() ? *sold.response : *bought.response;
    if (dated.data.isObject())
        flow.dateRange = bdDateRange(dated.data.toObject().value(QLatin1String("dateRange")));
    co_return flow;
}

StockBrokerFlowNotifier::StockBrokerFlowNotifier(QString symbol, AccDistTimeframe timeframe,
    std::shared_ptr<BrokerDominanceRepository> repository, std::shared_ptr<Lazy<BrokerHousesByIdNotifier>> houses)
    : m_symbol(std::move(symbol)),
      m_timeframe(timeframe),
      m_repository(std::move(repository)),
      m_houses(std::move(houses))
{
    // The load starts in the body, once the members that fetch() copies have been initialised.
    reload();
}

StockBrokerFlowNotifier::~StockBrokerFlowNotifier() = default;

bool StockBrokerFlowNotifier::isEmpty() const
{
    // True before a flow has loaded as well as for a loaded flow with no contributors; one side
    // with entries is enough to make it false.
    return !value() || (value()->accumulation.isEmpty() && value()->distribution.isEmpty());
}

QCoro::Task<StockBrokerFlow> StockBrokerFlowNotifier::fetch()
{
    // Copies: the notifier may be gone once this has waited.
    const auto repository = m_repository;
    const QString symbol = m_symbol;
    const AccDistTimeframe timeframe = m_timeframe;
    QHash<qint64, QString> names;
    try {
        QCoro::Task<BrokerHousesById> houses = brokerHousesById(*m_houses);
        const BrokerHousesById byId = co_await std::move(houses);
        for (auto it = byId.cbegin(); it != byId.cend(); ++it)
            names.insert(it.key(), it.value().name);
    } catch (...) {
        // Unnamed brokers read "Broker 58"; the flow itself still loads.
    }
    // From the first wait on, only the local copies are used, never a member; the copied shared
    // pointer also keeps the repository alive until the call ends.
    QCoro::Task<StockBrokerFlow> call = repository->fetchStockFlow(std::move(names), symbol, timeframe);
    co_return co_await std::move(call);
}

QVariantMap StockBrokerFlowNotifier::breakdown(int group) const
{
    if (!value())
        return {};
    // An index out of range is clamped, not refused: -3 reads as 0 and 7 as 1.
    const auto chosen = BrokerDominanceGroup(std::clamp(group, 0, 1));
    const auto row = BrokerDominanceRow::fromBrokerFlow(value()->accumulation, chosen, value()->distribution, m_symbol);
    return brokerdominance::brokerDominanceBreakdown(chosen, brokerdominance::dominancePeriodPhrase(m_timeframe), row);
}

void StockBrokerFlowWatch::setSymbol(const QString &symbol)
{
    // Normalised before comparing, so " nabil " after "NABIL" changes nothing and does not restart
    // the watch.
    const QString upper = symbol.trimmed().toUpper();
    if (upper == m_key.symbol)
        return;
    m_key.symbol = upper;
    rewatch();
}

void StockBrokerFlowWatch::setTimeframe(const QString &duration)
{
    // A duration that matches no supported period leaves the key as it was. Once a match is
    // stored, the inequality test keeps the same period from triggering a second rewatch.
    for (const auto candidate : accdisttimeframe::apiSupported()) {
        if (accdisttimeframe::duration(candidate) == duration && candidate != m_key.timeframe) {
            m_key.timeframe = candidate;
            rewatch();
        }
    }
}

void StockBrokerFlowWatch::rewatch()
{
    // With no symbol, unwatch() is called only if a watch was running; std::exchange reads and
    // clears that flag in one step. A period set before the symbol is therefore just stored until
    // a symbol arrives.
    if (!m_key.symbol.isEmpty())
        watch(stockBrokerFlowProvider, m_key);
    else if (std::exchange(m_watching, false))
        unwatch(QStringLiteral("stockBrokerFlowProvider: no symbol (an empty symbol names no member)"));
    m_watching = !m_key.symbol.isEmpty();
    Q_EMIT keyChanged();
}

QString providerKey(const StockBrokerFlowKey &key)
{
    // Trimming and upper-casing here make differently typed symbols share one entry: " nabil" with
    // the one-week period gives "NABIL|1W".
    return key.symbol.trimmed().toUpper() + QLatin1Char('|') + accdisttimeframe::duration(key.timeframe);
}

StockBrokerFlowKeeper::StockBrokerFlowKeeper(
    std::shared_ptr<BrokerDominanceRepository> repository, Lazy<BrokerHousesByIdNotifier> houses, Clock &clock)
    : m_repository(std::move(repository)),
      m_houses(std::make_shared<Lazy<BrokerHousesByIdNotifier>>(std::move(houses))),
      m_clock(clock)
{
}

StockBrokerFlowKeeper::~StockBrokerFlowKeeper() = default;

std::shared_ptr<StockBrokerFlowNotifier> StockBrokerFlowKeeper::obtain(const StockBrokerFlowKey &key)
{
    const QString text = providerKey(key);
    // Released entries go here, not in their timer's own callback.
    m_held.removeIf([](const auto &entry) { return !entry.value().value; });
    // A hit returns the same notifier without renewing its timer, so the keep time counts from
    // creation, not from the last request.
    if (const auto found = m_held.constFind(text); found != m_held.cend())
        return found->value;
    Held held;
    held.value = std::make_shared<StockBrokerFlowNotifier>(
        key.symbol.trimmed().toUpper(), key.timeframe, m_repository, m_houses);
    // The callback looks the entry up by its text because later inserts and removals can
    // invalidate iterators into the hash. It drops only the keeper's reference; a notifier still
    // held elsewhere lives on.
    held.release = m_clock.singleShot(stockBrokerFlowKeepFor, [this, text] {
        if (const auto found = m_held.find(text); found != m_held.end())
            found->value.reset();
    });
    m_held.insert(text, held);
    return held.value;
}

bool StockBrokerFlowKeeper::holds(const StockBrokerFlowKey &key) const
{
    // An entry whose value was released stays in the hash until the next obtain(), so the pointer
    // has to be tested too.
    const auto found = m_held.constFind(providerKey(key));
    return found != m_held.cend() && found->value;
}

} // namespace tessaron

#include "moc_brokerdominancerepository.cpp"
