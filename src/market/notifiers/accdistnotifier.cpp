/*
 * Loads broker lists page by page and publishes them as loading, success or error states. The
 * public fetch methods each build a Request for startFetch(), which keeps it in m_asked and lets
 * load() drop the old list and run it. loadMore() instead rebuilds its request from the fields
 * saved with the last response. Both paths meet in fetch(), which gets a page, adds broker names
 * and publishes the outcome. A separate small notifier holds a chosen sub-index id.
 */
#include "market/notifiers/accdistnotifier.h"

#include "core/base/errortext.h"
#include "market/repositories/brokerhousesproviders.h"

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
    // An empty response goes back unchanged, with its updatedAt kept.
    if (response.entries.isEmpty())
        return response;
    AccDistResponse enriched = response;
    for (AccDistEntry &entry : enriched.entries) {
        // Names already present are kept, so only unnamed entries are looked up. The id "42" is
        // searched as 42, while "A1" is not a number and its entry stays unnamed.
        if (!entry.brokerName.isEmpty())
            continue;
        bool ok = false;
        const qint64 id = entry.brokerId.toLongLong(&ok);
        if (!ok)
            continue;
        const auto house = houses.constFind(id);
        if (house != houses.cend())
            entry.brokerName = house->name;
    }
    // Cleared for every non-empty response, even when no name was filled in.
    enriched.updatedAt.reset();
    return enriched;
}

AccDistNotifier::AccDistNotifier(std::shared_ptr<AccumulationDistributionRepository> repository,
    Lazy<BrokerHousesByIdNotifier> brokerHouses, QObject *parent)
    : StateNotifier(parent), m_repository(std::move(repository)), m_brokerHouses(std::move(brokerHouses))
{
}

AccDistNotifier::~AccDistNotifier() = default;

void AccDistNotifier::publish(State state)
{
    // The state and the rows are both replaced before notify(), so a listener finds them in step.
    // A state without data empties the rows.
    m_state = std::move(state);
    const std::optional<AccDistResponse> shown = m_state.data();
    m_entries.setRows(shown ? shown->entries : QList<AccDistEntry>());
    notify();
}

QCoro::Task<> AccDistNotifier::fetchAccumulators(
    AccDistTimeframe timeframe, std::optional<AccQtyBand> band, std::optional<QString> sector)
{
    // The Request values go by position: timeframe, band, sector, date, filter type, symbol.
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
    // With an empty symbol, fetchList() falls through to fetchAll(), because the filter type is
    // "all".
    QCoro::Task<> run = startFetch(
        Request {timeframe, std::nullopt, std::move(sector), std::nullopt, AccDistFilterType::all, std::move(symbol)});
    co_await std::move(run);
}

QCoro::Task<> AccDistNotifier::fetchByDate(
    QDate date, AccDistTimeframe timeframe, std::optional<QString> sector, std::optional<QString> symbol)
{
    // The date takes precedence in fetchList(), and the symbol then only narrows that day's list.
    QCoro::Task<> run = startFetch(
        Request {timeframe, std::nullopt, std::move(sector), date, AccDistFilterType::all, std::move(symbol)});
    co_await std::move(run);
}

QCoro::Task<> AccDistNotifier::startFetch(Request request)
{
    // Must be set before load(), which reads the request from here; a later load() repeats the
    // same request.
    m_asked = std::move(request);
    setLoading(true);
    QCoro::Task<> run = load();
    co_await std::move(run);
}

QCoro::Task<> AccDistNotifier::load()
{
    if (!m_asked) {
        // No list was asked for yet: nothing to load again.
        finishWith(error());
        co_return;
    }
    // A new list: earlier requests, and any further page in flight, are void.
    m_lastResponse.reset();
    m_loadingMore = false;
    publish(State::loading());
    // fetch() takes its own copy, so a new request can replace m_asked while this one is under
    // way.
    QCoro::Task<> run = fetch(*m_asked, false);
    co_await std::move(run);
}

QCoro::QmlTask AccDistNotifier::loadMore()
{
    return loadNextPage();
}

QCoro::Task<> AccDistNotifier::loadNextPage()
{
    // Does nothing while a further page is loading, after the last page, or before a list has
    // arrived. Since load() resets m_lastResponse, no further page can start while a new list
    // loads.
    if (m_loadingMore || !m_lastResponse || !m_lastResponse->hasMore)
        co_return;
    m_loadingMore = true;
    notify();
    // These fields were saved together with m_lastResponse, so the page continues that same list.
    QCoro::Task<> run = fetch(Request {m_timeframe, m_band, m_sector, m_date, m_filterType, m_symbol}, true);
    co_await std::move(run);
}

QCoro::Task<> AccDistNotifier::fetch(Request request, bool more)
{
    // Named steps: GCC 12 mishandles temporaries around co_await.
    std::optional<AccDistResponse> earlier;
    // Copied, not moved, because a failed page must leave m_lastResponse in place for another try.
    if (more)
        earlier = m_lastResponse;
    QCoro::Task<AccDistResponse> list = fetchList(m_repository, request, std::move(earlier));
    auto page = co_await m_call.run(this, std::move(list));
    // Without a result nothing is changed, not even m_loadingMore; load() clears that flag when it
    // starts a new list.
    if (!page)
        co_return;
    if (!page->ok()) {
        // The kept request stays as it was.
        m_loadingMore = false;
        // A failed further page ends here too. The published state becomes an error, but
        // m_lastResponse stays, so loadMore() can ask for the same page again.
        publish(State::error(ApiError {QStringLiteral("EXCEPTION"), errorText(page->failure()), {}, {}}));
        finish(*page);
        co_return;
    }
    AccDistResponse response = std::move(page->value());
    if (!response.entries.isEmpty()) {
        // Without the broker houses the names stay empty.
        QCoro::Task<BrokerHousesById> lookup = brokerHousesById(m_brokerHouses);
        // The coroutine can be suspended a second time here, so the result is checked again before
        // any field is written.
        auto houses = co_await m_call.run(this, std::move(lookup));
        if (!houses)
            co_return;
        if (houses->ok())
            response = enrichAccDistWithBrokerNames(response, houses->value());
    }
    // Nothing suspends from here on, so the response and the request values that belong to it
    // change together. This copy also lets the response be moved into the state below.
    m_lastResponse = response;
    m_timeframe = request.timeframe;
    m_symbol = request.symbol;
    m_sector = request.sector;
    m_date = request.date;
    m_band = request.band;
    m_filterType = request.filterType;
    m_loadingMore = false;
    if (response.success) {
        publish(State::success(std::move(response)));
        finishWith({});
        co_return;
    }
    // "FETCH_ERROR" marks an answer that reports its own failure, "EXCEPTION" a call that threw.
    const QString message = response.error.value_or(QStringLiteral("Failed to fetch data"));
    publish(State::error(ApiError {QStringLiteral("FETCH_ERROR"), message, {}, {}}));
    finishWith(message);
}

// The repository comes in as a shared_ptr by value, so the coroutine holds its own share until it
// ends.
QCoro::Task<AccDistResponse> AccDistNotifier::fetchList(std::shared_ptr<AccumulationDistributionRepository> repository,
    Request request, std::optional<AccDistResponse> earlier)
{
    // The earlier entries are handed to the paged calls along with the page to load.
    const QList<AccDistEntry> entries = earlier ? earlier->entries : QList<AccDistEntry>();
    int page = 1;
    std::optional<QString> cursor;
    // lastDocId serves in two ways: as text it is the cursor for fetchAll(), and as a number it is
    // the page for the other paged calls. "3" asks for page 3 as it stands, with nothing added;
    // "abc" gives page 1. Without an earlier response the page is 1 and there is no cursor.
    if (earlier && earlier->lastDocId) {
        cursor = earlier->lastDocId;
        bool ok = false;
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
    // The lambda only picks the call and is no coroutine itself, so its captured references are
    // used just while it runs, at once. The order decides: a date wins over a symbol, and a symbol
    // over the filter type.
    QCoro::Task<AccDistResponse> call = [&]() -> QCoro::Task<AccDistResponse> {
        if (request.date)
            return repository->fetchByDate(*request.date, request.timeframe, page, symbol, filter, entries);
        // This call takes neither a page nor the earlier entries.
        if (!symbol.isEmpty())
            return repository->fetchBySymbol(request.timeframe, symbol, filter);
        if (request.filterType == AccDistFilterType::accumulators)
            return repository->fetchAccumulators(
                request.timeframe, filter, page, AccumulationDistributionRepository::PageSize, entries);
        if (request.filterType == AccDistFilterType::distributors)
            return repository->fetchDistributors(request.timeframe, filter, page, entries);
        return repository->fetchAll(request.timeframe, earlier ? cursor : std::nullopt, entries);
    }();
    // Awaited here instead of being passed on, so that symbol, filter and entries stay alive in
    // this frame until the call is done.
    AccDistResponse response = co_await std::move(call);
    co_return response;
}

AccDistSubIndexFilter::AccDistSubIndexFilter(QObject *parent) : StateNotifier(parent) { }
AccDistSubIndexFilter::~AccDistSubIndexFilter() = default;

void AccDistSubIndexFilter::setState(int subIndexId)
{
    // Choosing the same id again notifies nobody.
    if (subIndexId == m_state)
        return;
    m_state = subIndexId;
    notify();
}

QCoro::Task<> AccDistSubIndexFilter::load()
{
    // There is nothing to fetch, so the load ends at once without an error.
    finishWith({});
    co_return;
}

} // namespace tessaron

#include "moc_accdistnotifier.cpp"
