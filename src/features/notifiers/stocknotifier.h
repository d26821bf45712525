#pragma once

#include "core/errors/appstate.h"
#include "features/models/marketsummary.h"
#include "features/models/stockmodel.h"
#include "features/notifiers/stockliststatus.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

#include <qcorotask.h>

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
// cache.
class StockNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(tessaron::StockListStatus status READ status NOTIFY stateChanged)
public:
    using State = AppState<QList<StockModel>>;
    // Read at each use.
    using RepositoryAccess = std::function<std::shared_ptr<StockRepository>()>;

    StockNotifier(RepositoryAccess repository, std::shared_ptr<BoxCacheService> cache,
        std::shared_ptr<MarketSummaryStream> summaries, QObject *parent = nullptr);
    ~StockNotifier() override;

    const State &state() const { return m_state; }
    // The success list, else empty.
    QList<StockModel> stocks() const { return m_state.data().value_or(QList<StockModel>()); }
    StockListStatus status() const;
    bool isStreamActive() const { return m_streamActive; }

    // Reloads without showing loading: re-attaches the live list while the
    // market is open, else fetches once (and caches under the market day).
    QCoro::Task<> refresh();
    // refresh() for QML (pull-to-refresh).
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void stateChanged();

private:
    void loadCacheForInstantDisplay();
    void onSummaryChanged();
    void onMarketSummary(const std::optional<MarketSummary> &previous, const MarketSummary &summary);
    void attachStream();
    void detachStream();
    void onLiveList(const QList<StockModel> &stocks);
    void onStreamError(const QString &message);
    QCoro::Task<> serveCacheOrFetch(QString asOf);
    void cacheCurrentStocks(const QString &asOf);
    void showList(QList<StockModel> stocks);
    void showFailure(const QString &message);

    RepositoryAccess m_repository;
    std::shared_ptr<BoxCacheService> m_cache;
    std::shared_ptr<MarketSummaryStream> m_summaries;
    State m_state = State::loading();
    QString m_failureMessage;
    std::optional<MarketSummary> m_lastSummary;
    QPointer<StockListStream> m_stream;
    QList<QMetaObject::Connection> m_streamConnections;
    bool m_streamActive = false;
};

} // namespace tessaron
