/*
 * Loads the accumulation and distribution list page by page, fills in broker names and publishes
 * the outcome as one state. The public fetch methods build a Request for startFetch, which voids
 * older work and passes it to fetch; loadMore rebuilds the Request from the stored parameters and
 * goes straight to fetch. There runFetch picks the repository call and awaits the names, and the
 * result is published if the notifier still exists and m_generation is unchanged. A small QObject
 * with the chosen sub-index id follows at the end.
 */
#include "features/notifiers/accdistnotifier.h"

#include "core/base/errortext.h"

#include <QPointer>

namespace tessaron {

QString toString(AccDistFilterType type)
{
    switch (type) {
    case AccDistFilterType::all: return QStringLiteral("AccDistFilterType.all");
    case AccDistFilterType::accumulators: return QStringLiteral("AccDistFilterType.accumulators");
    case AccDistFilterType::distributors: return QStringLiteral("AccDistFilterType.distributors");
    }
    return {};
}

AccDistResponse enrichAccDistWithBrokerNames(const AccDistResponse &response, const QHash<qint64, BrokerHouse> &houses)
{
    if (response.entries.isEmpty())
        return response;
    AccDistResponse enriched = response;
    for (AccDistEntry &entry : enriched.entries) {
        if (!entry.brokerName.isEmpty())
            continue;
        // toLongLong gives 0 for text that is no number, so ok decides and not the value: "58"
        // looks up house 58, while "A58" leaves the name empty.
        bool ok = false;
        const qint64 id = entry.brokerId.toLongLong(&ok);
        if (!ok)
            continue;
        const auto house = houses.constFind(id);
        if (house != houses.cend())
            entry.brokerName = house->name;
    }
    // Cleared on this path even if no name was filled in; the early return for an empty list
    // leaves updatedAt as it came.
    enriched.updatedAt.reset();
    return enriched;
}

AccDistNotifier::AccDistNotifier(
    std::shared_ptr<AccumulationDistributionRepository> repository, BrokerHousesLookup brokerHouses, QObject *parent)
    : QObject(parent), m_repository(std::move(repository)), m_brokerHouses(std::move(brokerHouses))
{
}

AccDistNotifier::~AccDistNotifier() = default;

void AccDistNotifier::setState(State state)
{
    if (state == m_state)
        return;
    m_state = std::move(state);
    Q_EMIT stateChanged();
}

QString AccDistNotifier::errorMessage() const
{
    return m_state.when([] { return QString(); }, [] { return QString(); },
        [](const AccDistResponse &) { return QString(); }, [](const ApiError &error) { return error.message; });
}

QCoro::Task<> AccDistNotifier::fetchAccumulators(
    AccDistTimeframe timeframe, std::optional<AccQtyBand> band, std::optional<QString> sector)
{
    QCoro::Task<> run = startFetch(
        Request {timeframe, std::move(band), std::move(sector), std::nullopt, AccDistFilterType::accumulators, {}});
    co_await std::move(run);
}

QCoro::Task<> AccDistNotifier::fetchDistributors(AccDistTimeframe timeframe, std::optional<QString> sector)
{
    QCoro::Task<> run = startFetch(
        Request {timeframe, std::nullopt, std::move(sector), std::nullopt, AccDistFilterType::distributors, {}});
    co_await std::move(run);
}

QCoro::Task<> AccDistNotifier::fetchBySymbol(AccDistTimeframe timeframe, std::optional<QString> sector, QString symbol)
{
    QCoro::Task<> run = startFetch(
        Request {timeframe, std::nullopt, std::move(sector), std::nullopt, AccDistFilterType::all, std::move(symbol)});
    co_await std::move(run);
}

QCoro::Task<> AccDistNotifier::fetchByDate(
    QDate date, AccDistTimeframe timeframe, std::optional<QString> sector, std::optional<QString> symbol)
{
    QCoro::Task<> run = startFetch(
        Request {timeframe, std::nullopt, std::move(sector), date, AccDistFilterType::all, std::move(symbol)});
    co_await std::move(run);
}

QCoro::Task<> AccDistNotifier::startFetch(Request request)
{
    // A new list: earlier requests, and any further page in flight, are void.
    const quint64 generation = ++m_generation;
    m_lastResponse.reset();
    m_loadingMore = false;
    setState(State::loading());
    QCoro::Task<> run = fetch(std::move(request), false, generation);
    co_await std::move(run);
}

QCoro::Task<> AccDistNotifier::loadMore()
{
    if (m_loadingMore || !m_lastResponse || !m_lastResponse->hasMore)
        co_return;
    // The generation is read, not raised: a further page belongs to the current list, and a later
    // startFetch makes it stale.
    const quint64 generation = m_generation;
    m_loadingMore = true;
    Q_EMIT stateChanged();
    QPointer<AccDistNotifier> self(this);
    QCoro::Task<> run
        = fetch(Request {m_timeframe, m_band, m_sector, m_date, m_filterType, m_symbol}, true, generation);
    co_await std::move(run);
    // A reply has already cleared the flag in fetch, so this serves a page that threw. After a
    // newer startFetch the flag belongs to that request and must be left alone. self is tested
    // first because the notifier may be gone.
    if (self && generation == m_generation && m_loadingMore) {
        m_loadingMore = false;
        Q_EMIT stateChanged();
    }
}

QCoro::Task<> AccDistNotifier::fetch(Request request, bool more, quint64 generation)
{
    QPointer<AccDistNotifier> self(this);
    std::optional<AccDistResponse> response;
    QString failure;
    try {
        QCoro::Task<AccDistResponse> run = runFetch(request, more);
        response = co_await std::move(run);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    // self must be tested before m_generation is read, since the await may outlive the notifier.
    // For example, request 4 is waiting when request 5 starts; its reply finds 4 != 5 and is
    // dropped.
    if (!self || generation != m_generation)
        co_return;
    // An exception leaves m_lastResponse and the stored parameters as they were, so after a failed
    // further page loadMore can ask for the same page again.
    if (!response) {
        setState(State::error(ApiError {QStringLiteral("EXCEPTION"), failure, {}, {}}));
        co_return;
    }
    // The parameters are stored together with the reply they belong to, so loadMore repeats the
    // request behind the rows it extends. While a new list loads, timeframe() and filterType()
    // still describe the previous reply.
    m_lastResponse = response;
    m_timeframe = request.timeframe;
    m_symbol = request.symbol;
    m_sector = request.sector;
    m_date = request.date;
    m_band = request.band;
    m_filterType = request.filterType;
    // Cleared before setState, so a listener woken by the new state already sees isLoadingMore as
    // false.
    if (more)
        m_loadingMore = false;
    if (response->success)
        setState(State::success(*response));
    else
        setState(State::error(ApiError {
            QStringLiteral("FETCH_ERROR"), response->error.value_or(QStringLiteral("Failed to fetch data")), {}, {}}));
}

QCoro::Task<AccDistResponse> AccDistNotifier::runFetch(Request request, bool more)
{
    const QList<AccDistEntry> earlier = more && m_lastResponse ? m_lastResponse->entries : QList<AccDistEntry>();
    int page = 1;
    std::optional<QString> cursor;
    if (more && m_lastResponse && m_lastResponse->lastDocId) {
        cursor = m_lastResponse->lastDocId;
        bool ok = false;
        // The cursor doubles as a page number: "3" asks for page 3, and text that is no int falls
        // back to page 1. fetchAll gets the cursor text itself.
        const int number = cursor->toInt(&ok);
        page = ok ? number : 1;
    }
    const QString symbol = request.symbol.value_or(QString());
    AccDistFilter filter;
    filter.sector = request.sector.value_or(QString());
    if (request.band) {
        filter.minAccQty = request.band->minQty;
        filter.maxAccQty = request.band->maxQty;
    }
    const std::shared_ptr<AccumulationDistributionRepository> repository = m_repository;
    // The order of the tests decides the call: a date wins over a symbol, and a symbol over the
    // filter type. This is a plain lambda that returns a task and runs at once, so its captures by
    // reference do not outlive the locals.
    QCoro::Task<AccDistResponse> call = [&]() -> QCoro::Task<AccDistResponse> {
        if (request.date)
            return repository->fetchByDate(*request.date, request.timeframe, page, symbol, filter, earlier);
        if (!symbol.isEmpty())
            return repository->fetchBySymbol(request.timeframe, symbol, filter);
        if (request.filterType == AccDistFilterType::accumulators)
            return repository->fetchAccumulators(
                request.timeframe, filter, page, AccumulationDistributionRepository::PageSize, earlier);
        if (request.filterType == AccDistFilterType::distributors)
            return repository->fetchDistributors(request.timeframe, filter, page, earlier);
        return repository->fetchAll(request.timeframe, more ? cursor : std::nullopt, earlier);
    }();
    // The notifier may be gone once the page is in: keep what the next step needs.
    const BrokerHousesLookup brokerHouses = m_brokerHouses;
    AccDistResponse response = co_await std::move(call);
    QCoro::Task<AccDistResponse> named = enrichBrokerNames(std::move(response), brokerHouses);
    AccDistResponse enriched = co_await std::move(named);
    co_return enriched;
}

// Static, with the lookup taken by value, so it needs nothing from a notifier that may be gone. If
// the lookup throws, houses stays empty and the response is returned as it came.
QCoro::Task<AccDistResponse> AccDistNotifier::enrichBrokerNames(
    AccDistResponse response, BrokerHousesLookup brokerHouses)
{
    if (response.entries.isEmpty())
        co_return response;
    std::optional<QHash<qint64, BrokerHouse>> houses;
    try {
        QCoro::Task<QHash<qint64, BrokerHouse>> lookup = brokerHouses();
        houses = co_await std::move(lookup);
    } catch (...) {
        // Names stay empty without the broker houses.
    }
    if (!houses)
        co_return response;
    co_return enrichAccDistWithBrokerNames(response, *houses);
}

AccDistSubIndexFilter::AccDistSubIndexFilter(QObject *parent) : QObject(parent) { }
AccDistSubIndexFilter::~AccDistSubIndexFilter() = default;

void AccDistSubIndexFilter::setState(int subIndexId)
{
    if (subIndexId == m_state)
        return;
    m_state = subIndexId;
    Q_EMIT stateChanged();
}

} // namespace tessaron
