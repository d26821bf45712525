/*
 * Turns fetched IPO issues into rows for one issue type at a time. One notifier keeps the whole
 * collection and builds a tab's rows on request; the other keeps active issues and a growing run
 * of closed ones, and refills its three lists through publish() after a load, a further page or a
 * change of type. A successful load sets the boundary and cursor that later pages continue from.
 */
#include "features/ipo/ipopipelinenotifiers.h"

#include "core/base/clock.h"
#include "market/notifiers/stockproviders.h"

namespace tessaron {

namespace {

// Clamps the index, so -1 gives the first type and an index past the end the last one.
IpoPipelineType typeAt(int index)
{
    const auto &types = ipotype::all();
    return types.value(qBound(0, index, int(types.size()) - 1));
}

QStringList labels()
{
    QStringList out;
    for (IpoPipelineType type : ipotype::all())
        out.append(ipotype::label(type));
    return out;
}

} // namespace

const Provider<IpoPipelineNotifier> ipoPipelineProvider {"ipoPipelineProvider",
    [](Ref &ref) {
        auto repository = ref.watch(ipoPipelineRepositoryProvider);
        auto clock = ref.watch(clockProvider);
        // The stock list is read when a tab is drawn, never waited for.
        std::shared_ptr<StockNotifier> stocks;
        // A stock provider that fails to build leaves the pointer null; the page then still works,
        // with no symbol counted as traded.
        try {
            stocks = ref.watch(stockProvider);
        } catch (...) {
        }
        auto traded = [stocks] {
            QSet<QString> symbols;
            if (stocks) {
                const QList<StockModel> listed = stocks->stocks();
                for (const StockModel &stock : listed)
                    symbols.insert(stock.symbol);
            }
            return symbols;
        };
        // What it watches lives as long as it does.
        return std::make_shared<IpoPipelineNotifier>(*repository, *clock, traded);
    },
    ProviderLifetime::AutoDispose};

IpoPipelineNotifier::IpoPipelineNotifier(
    IpoPipelineRepository &repository, Clock &clock, TradedSymbols traded, QObject *parent)
    : StateNotifier(parent), m_repository(repository), m_clock(clock), m_traded(std::move(traded))
{
    reload();
}

QStringList IpoPipelineNotifier::typeLabels() const
{
    return labels();
}

QVariantList IpoPipelineNotifier::rowsOf(int typeIndex) const
{
    // One reading of the clock serves both the filter and the rows, so they agree even across
    // midnight.
    const QDateTime now = m_clock.now();
    const QSet<QString> traded = m_traded ? m_traded() : QSet<QString>();
    QVariantList out;
    const auto issues = ipolists::pipelineOf(m_issues, typeAt(typeIndex), traded, now);
    for (const IpoIssueRow &row : ipolists::tableRows(issues, QStringLiteral("pipeline"), now))
        out.append(QVariant::fromValue(row));
    return out;
}

// A failed fetch keeps the earlier issues and still reaches finish(); a superseded one touches
// nothing.
QCoro::Task<> IpoPipelineNotifier::load()
{
    auto result = co_await m_call.run(this, m_repository.fetchAll());
    if (!result)
        co_return;
    if (result->ok())
        m_issues = result->value();
    finish(*result);
}

IpoPipelinePaginatedNotifier::IpoPipelinePaginatedNotifier(
    IpoPipelineRepository &repository, Clock &clock, QObject *parent)
    : StateNotifier(parent), m_repository(repository), m_clock(clock)
{
    reload();
}

// Clamped before the comparison, so -1 on the first tab changes nothing. No fetch follows: the
// held issues cover each type.
void IpoPipelinePaginatedNotifier::setTypeIndex(int index)
{
    index = qBound(0, index, int(ipotype::all().size()) - 1);
    if (index == m_typeIndex)
        return;
    m_typeIndex = index;
    publish();
    notify();
}

QStringList IpoPipelinePaginatedNotifier::typeLabels() const
{
    return labels();
}

QCoro::Task<> IpoPipelinePaginatedNotifier::load()
{
    // A refresh supersedes a page still on its way.
    m_moreCall.cancel();
    m_loadingMore = false;
    const QDateTime todayStart = IpoPipelineRepository::nepalDayStart(m_clock.now());
    // Both fetches use the one boundary, so an issue cannot fall in both lists or in neither if
    // midnight passes between them.
    auto active = co_await m_call.run(this, m_repository.fetchActive(todayStart));
    if (!active)
        co_return; // a newer load runs, or the notifier is gone
    if (!active->ok()) {
        finish(*active);
        co_return;
    }
    auto result = co_await m_call.run(this, m_repository.fetchClosed(todayStart, std::nullopt));
    if (!result)
        co_return;
    // Nothing is stored until both fetches have succeeded, so a failure leaves the earlier lists,
    // cursor and boundary as a matching set.
    if (result->ok()) {
        m_todayStart = todayStart;
        m_active = active->value();
        m_closed = result->value().issues;
        m_cursor = result->value().last;
        m_hasMore = result->value().hasMore;
        publish();
    }
    finish(*result);
}

QCoro::QmlTask IpoPipelinePaginatedNotifier::loadMoreClosed()
{
    return loadMoreClosedTask();
}

QCoro::Task<> IpoPipelinePaginatedNotifier::loadMoreClosedTask()
{
    if (!m_hasMore || m_loadingMore || loading())
        co_return;
    m_loadingMore = true;
    notify();
    // The boundary is that of the last load, not today's, so pages fetched after midnight continue
    // the same list.
    auto result = co_await m_moreCall.run(this, m_repository.fetchClosed(m_todayStart, m_cursor));
    // The flag is not lowered here: a load() that cancels this call has lowered it already.
    if (!result)
        co_return;
    m_loadingMore = false;
    if (result->ok()) {
        m_closed.append(result->value().issues);
        if (result->value().last)
            m_cursor = result->value().last;
        m_hasMore = result->value().hasMore;
        publish();
    }
    // A failed page keeps what is shown; the end of the list asks again.
    notify();
}

void IpoPipelinePaginatedNotifier::publish()
{
    const QDateTime now = m_clock.now();
    const IpoIssueLists lists = ipolists::split(m_active, m_closed, typeAt(m_typeIndex), now);
    m_open.setRows(ipolists::rows(lists.open, QStringLiteral("open"), now));
    m_upcoming.setRows(ipolists::rows(lists.upcoming, QStringLiteral("upcoming"), now));
    m_closedRows.setRows(ipolists::rows(lists.closed, QStringLiteral("closed"), now));
}

} // namespace tessaron

#include "moc_ipopipelinenotifiers.cpp"
