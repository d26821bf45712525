#pragma once

#include "core/errors/appstate.h"
#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "market/models/marketsummary.h"
#include "market/models/stockmodel.h"

#include <QList>
#include <QPointer>

#include <optional>

namespace tessaron {

class BoxCacheService;
class MarketSummaryStream;
class StockListStream;
class StockRepository;

// The one list of all listed securities. Shows the disk cache at once, then
// follows the market status: while "open" every live list replaces the state;
// otherwise the list of the current market day is shown, from the cache when
// it belongs to that day, else by one fetch, and each settled list is cached
// under the market day. A failed load never replaces a shown list or the
// cache, and a fetch answered after a newer list arrived is dropped. Only an
// answer of the backend is taken as the market day's list: a copy from a
// cache gives way to it and is never stored as that day's.
// QML reads the list as `stocks`, keyed by symbol; error is the last failed
// load's sentence until the next list.
class StockNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from StockWatch")
    Q_PROPERTY(tessaron::GadgetListModel *stocks READ stockRows CONSTANT)
public:
    using State = AppState<QList<StockModel>>;

    StockNotifier(
        StockRepository &repository, BoxCacheService &cache, MarketSummaryStream &summaries, QObject *parent = nullptr);
    ~StockNotifier() override;

    const State &state() const { return m_state; }
    // The success list, else empty.
    QList<StockModel> stocks() const { return m_state.data().value_or(QList<StockModel>()); }
    // Filled at its first read: a tick diffs the whole list into it only once
    // a view or model has asked for it.
    GadgetListModel *stockRows();
    bool isStreamActive() const { return m_streamActive; }
    bool isEmpty() const override { return stocks().isEmpty(); }

protected:
    // Reloads without dropping the shown list: re-attaches the live list
    // while the market is open, else fetches once (and caches under the
    // market day).
    QCoro::Task<> load() override;

private:
    void loadCacheForInstantDisplay();
    void onSummaryChanged();
    void onMarketSummary(const std::optional<MarketSummary> &previous, const MarketSummary &summary);
    void attachStream();
    void detachStream();
    void onLiveList(const QList<StockModel> &stocks, bool cached);
    void onStreamError(const QString &message);
    QCoro::Task<> serveCacheOrFetch(QString asOf);
    // Fetches the whole list, shows it and caches it under a non-empty asOf.
    QCoro::Task<> fetchList(QString asOf, QString failureLog);
    void cacheCurrentStocks(const QString &asOf);
    // Where a shown list came from.
    enum class Source {
        none,
        dayCache, // the disk list of its market day
        streamCache, // the live stream's cached snapshot, of no known day
        backend, // an answer of the backend in this run
    };
    void showList(QList<StockModel> stocks, Source source);
    void showFailure(const QString &message);

    StockRepository &m_repository;
    BoxCacheService &m_cache;
    MarketSummaryStream &m_summaries;
    State m_state = State::loading();
    Source m_source = Source::none;
    GadgetList<StockModel> m_rows {&StockModel::symbol};
    bool m_rowsFollowed = false;
    std::optional<MarketSummary> m_lastSummary;
    QPointer<StockListStream> m_stream;
    QList<QMetaObject::Connection> m_streamConnections;
    bool m_streamActive = false;
    // Every fetch of the list; a live list cancels the one in flight.
    LatestCall m_fetch;
};

} // namespace tessaron
