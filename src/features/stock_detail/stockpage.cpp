/*
 * Combines a fetched stock record with the matching entry of a live list and derives from them
 * what the page shows. Setting a source or the symbol, or a state change in either notifier, leads
 * to update, which recomputes everything from the sources' current state. It then emits signals
 * only for what differs from the stored result. mergeLiveStock and liveStockIn are free functions
 * that hold no state.
 */
#include "features/stock_detail/stockpage.h"

#include "core/base/detached.h"
#include "core/di/providerwatch.h"
#include "core/services/analyticsservice.h"
#include "core/services/serviceproviders.h"
#include "market/notifiers/stockdetailnotifier.h"
#include "market/notifiers/stocknotifier.h"

#include <QQmlEngine>

namespace tessaron {

// With only one side present, that side is the result; with neither, the result is empty. Fields
// not named below keep the document's values.
std::optional<StockModel> mergeLiveStock(
    const std::optional<StockModel> &document, const std::optional<StockModel> &live)
{
    if (!document)
        return live;
    if (!live || !(live->ltp > 0))
        return document;
    // Price and both change figures move together, even when a change is 0, so they describe the
    // same quote. The others are replaced only by a usable value: with a document open of 500 and
    // a live open of 0, the merged open stays 500.
    StockModel merged = *document;
    merged.ltp = live->ltp;
    merged.change = live->change;
    merged.changePercent = live->changePercent;
    const auto positive = [](double &field, double value) {
        if (value > 0)
            field = value;
    };
    positive(merged.previousClose, live->previousClose);
    positive(merged.openPrice, live->openPrice);
    positive(merged.highPrice, live->highPrice);
    positive(merged.lowPrice, live->lowPrice);
    positive(merged.totalTradeValue, live->totalTradeValue);
    if (live->totalTradeQuantity >= 1)
        merged.totalTradeQuantity = live->totalTradeQuantity;
    const auto present = [](auto &field, const auto &value) {
        if (value)
            field = value;
    };
    present(merged.totalTrades, live->totalTrades);
    present(merged.fiftyTwoWeekHigh, live->fiftyTwoWeekHigh);
    present(merged.fiftyTwoWeekLow, live->fiftyTwoWeekLow);
    present(merged.closePrice, live->closePrice);
    present(merged.businessDate, live->businessDate);
    return merged;
}

// The first match wins if the list holds a symbol twice.
std::optional<StockModel> liveStockIn(const QList<StockModel> &stocks, const QString &symbol)
{
    for (const StockModel &stock : stocks) {
        if (stock.symbol.compare(symbol, Qt::CaseInsensitive) == 0)
            return stock;
    }
    return std::nullopt;
}

StockPageState::StockPageState(QObject *parent) : QObject(parent) { }

StockPageState::~StockPageState() = default;

void StockPageState::setDetail(StockDetailNotifier *detail)
{
    if (m_detail == detail)
        return;
    // Drops the old notifier's link first, so a replaced source no longer triggers update. On the
    // first call the connection is still empty and this does nothing.
    disconnect(m_detailLink);
    m_detail = detail;
    // A null source is allowed: it is simply not connected, and the update below recomputes
    // without it.
    if (detail)
        m_detailLink = connect(detail, &StateNotifier::stateChanged, this, &StockPageState::update);
    Q_EMIT sourcesChanged();
    update();
}

void StockPageState::setList(StockNotifier *list)
{
    if (m_list == list)
        return;
    disconnect(m_listLink);
    m_list = list;
    if (list)
        m_listLink = connect(list, &StateNotifier::stateChanged, this, &StockPageState::update);
    Q_EMIT sourcesChanged();
    update();
}

void StockPageState::setSymbol(const QString &symbol)
{
    if (m_symbol == symbol)
        return;
    m_symbol = symbol;
    Q_EMIT sourcesChanged();
    update();
}

bool StockPageState::hasRange() const
{
    // Both optionals are tested before they are dereferenced. Equal high and low count as no
    // range, so a scale between them has a width above zero.
    return m_stock && m_stock->fiftyTwoWeekHigh && m_stock->fiftyTwoWeekLow
        && *m_stock->fiftyTwoWeekHigh > *m_stock->fiftyTwoWeekLow;
}

void StockPageState::retry()
{
    if (m_detail)
        m_detail->refresh();
}

void StockPageState::recordVisit()
{
    if (m_visited)
        return;
    ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this));
    if (!container)
        return;
    // Set only once a container is found, so a call made before this object has a QML engine can
    // be repeated and still records the visit.
    m_visited = true;
    // The service logs and swallows its own failures.
    startDetached(container->read(analyticsServiceProvider)->logStockDetailViewed(m_symbol));
}

void StockPageState::update()
{
    std::optional<StockModel> document;
    bool failed = false;
    bool fetched = false;
    QString error;
    if (m_detail) {
        const auto &state = m_detail->state();
        if (state.isSuccess()) {
            fetched = true;
            // A success may still carry no stock; fetched then stays true while document is empty,
            // which is what makes "notFound" possible.
            document = *state.data();
        } else if (state.template whenOrNull<bool>({.error = [](const ApiError &) { return true; }})) {
            failed = true;
            error = m_detail->error();
        }
    }
    std::optional<StockModel> live;
    bool listLoaded = false;
    if (m_list) {
        const auto &state = m_list->state();
        // An empty list does not count as loaded, so the page keeps waiting instead of reporting
        // "notFound" too early.
        listLoaded = state.isSuccess() && !state.data()->isEmpty();
        if (!m_symbol.isEmpty())
            live = liveStockIn(m_list->stocks(), m_symbol);
    }

    // The order of the tests matters. If the fetch failed but the list has a price, view is
    // "content" and error is empty, while recordView is "error" and recordError keeps the text.
    std::optional<StockModel> merged = mergeLiveStock(document, live);
    QString view;
    if (merged)
        view = QStringLiteral("content");
    else if (failed)
        view = QStringLiteral("error");
    else if (fetched && listLoaded)
        view = QStringLiteral("notFound");
    else
        view = QStringLiteral("loading");

    const QString recordView = failed ? QStringLiteral("error")
        : fetched                     ? QStringLiteral("content")
                                      : QStringLiteral("loading");
    const QString recordError = failed ? error : QString();
    if (view != QLatin1String("error"))
        error.clear(); // the quote stands in: nothing failed that the page shows
    // Both comparisons need the old members and an intact merged value, so they come before the
    // move. The members are all stored before either signal, so a handler reads one consistent new
    // state.
    const bool stockMoved = merged != m_stock;
    const bool faceMoved = view != m_view || error != m_error || stockMoved || recordView != m_recordView
        || recordError != m_recordError;
    m_stock = std::move(merged);
    m_view = view;
    m_error = error;
    m_recordView = recordView;
    m_recordError = recordError;
    if (stockMoved)
        Q_EMIT stockChanged();
    if (faceMoved)
        Q_EMIT changed();
}

} // namespace tessaron

#include "moc_stockpage.cpp"
