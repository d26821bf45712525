#pragma once

#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "features/trending_stocks/trendingrepository.h"

#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace tessaron {

// Everything the trending screens show: the discovery document, the query,
// the last reply, the flags and the sort. It loads the discovery once, then
// the list, and reloads whenever the query changes; only the latest of
// overlapping loads publishes. Kept for the application's life, so the page,
// its sheets and the desktop pages share one.
class TrendingNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from TrendingWatch")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isReloading READ isReloading NOTIFY stateChanged)
    Q_PROPERTY(bool hasResponse READ hasResponse NOTIFY stateChanged)
    Q_PROPERTY(bool hasDiscovery READ hasDiscovery NOTIFY stateChanged)
    Q_PROPERTY(QString sort READ sortKey NOTIFY stateChanged)
    Q_PROPERTY(QString sortLabel READ sortLabel NOTIFY stateChanged)
    Q_PROPERTY(int windowDays READ windowDays NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap query READ queryMap NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap filters READ filtersMap NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap defaults READ defaultsMap NOTIFY stateChanged)
    Q_PROPERTY(QStringList filterKeys READ filterKeys NOTIFY stateChanged)
    Q_PROPERTY(QString presetKey READ presetKey NOTIFY stateChanged)
    Q_PROPERTY(bool isCustomised READ isCustomised NOTIFY stateChanged)
    Q_PROPERTY(int matched READ matched NOTIFY stateChanged)
    Q_PROPERTY(int responseWindowDays READ responseWindowDays NOTIFY stateChanged)
    Q_PROPERTY(int stockCount READ stockCount NOTIFY stateChanged)
    Q_PROPERTY(int responseSerial READ responseSerial NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap pulse READ pulseMap NOTIFY stateChanged)
    Q_PROPERTY(tessaron::GadgetListModel *stocks READ stocks CONSTANT)
public:
    explicit TrendingNotifier(TrendingRepository &repository, QObject *parent = nullptr);
    ~TrendingNotifier() override;

    const std::optional<TrendingDiscovery> &discovery() const { return m_discovery; }
    const TrendingQuery &query() const { return m_query; }
    const std::optional<TrendingResponse> &response() const { return m_response; }
    TrendingSort sort() const { return m_sort; }
    bool isLoading() const { return loading() && !m_response; }
    bool isReloading() const { return loading() && m_response.has_value(); }
    bool hasResponse() const { return m_response.has_value(); }
    bool hasDiscovery() const { return m_discovery.has_value(); }
    bool isEmpty() const override { return !m_response || m_response->stocks.isEmpty(); }

    // A new list of the reply's stocks in the order of the sort; the reply's own list stays.
    static QList<TrendingStock> sortedStocks(const QList<TrendingStock> &stocks, TrendingSort sort);
    QList<TrendingStock> sortedStocks() const;
    // The query differs from the defaults in its gates or limit, or its filters match no preset.
    bool isCustomised() const;

    QCoro::Task<> applyQuery(TrendingQuery query);
    QCoro::Task<> setFilters(QMap<QString, double> filters);
    QCoro::Task<> resetFilters();
    QCoro::Task<> setWindow(int days);
    void setSort(TrendingSort sort);

    // QML's commands.
    Q_INVOKABLE QCoro::QmlTask applyQueryMap(const QVariantMap &query);
    Q_INVOKABLE QCoro::QmlTask setFilterMap(const QVariantMap &filters);
    Q_INVOKABLE QCoro::QmlTask resetAllFilters();
    Q_INVOKABLE QCoro::QmlTask setWindowDays(int days);
    Q_INVOKABLE void setSortKey(const QString &key);
    // The stock as the detail sheet reads it, by symbol; an empty map when not shown.
    Q_INVOKABLE QVariantMap stockMap(const QString &symbol) const;

    QString sortKey() const { return trendingSortKey(m_sort); }
    QString sortLabel() const { return trendingSortLabel(m_sort); }
    int windowDays() const { return m_query.windowDays; }
    QVariantMap queryMap() const;
    QVariantMap filtersMap() const;
    QVariantMap defaultsMap() const;
    QStringList filterKeys() const;
    QString presetKey() const;
    int matched() const { return m_response ? m_response->matched : 0; }
    int responseWindowDays() const { return m_response ? m_response->windowDays : m_query.windowDays; }
    int stockCount() const { return m_response ? int(m_response->stocks.size()) : 0; }
    int responseSerial() const { return m_responseSerial; }
    QVariantMap pulseMap() const;
    GadgetList<TrendingStock> *stocks() { return &m_rows; }

    static TrendingQuery queryFromMap(const QVariantMap &map, const TrendingQuery &fallback);
    static QVariantMap mapOfQuery(const TrendingQuery &query);

protected:
    QCoro::Task<> load() override;

private:
    QCoro::Task<> init();
    TrendingDefaults shownDefaults() const;
    void showRows();

    TrendingRepository &m_repository;
    std::optional<TrendingDiscovery> m_discovery;
    TrendingQuery m_query;
    std::optional<TrendingResponse> m_response;
    TrendingSort m_sort = TrendingSort::score;
    int m_responseSerial = 0;
    GadgetList<TrendingStock> m_rows {&TrendingStock::symbol};
    LatestCall m_discoveryCall;
    LatestCall m_call; // the load counter: only the latest load publishes
};

inline const auto trendingNotifierProvider
    = construct<TrendingNotifier>("trendingNotifierProvider", ProviderLifetime::KeepAlive, trendingRepositoryProvider);

// QML: TrendingWatch { id: trending } gives trending.value, the notifier.
class TrendingWatch : public ProviderWatchOf<TrendingNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::TrendingNotifier *value READ value NOTIFY valueChanged)
public:
    explicit TrendingWatch(QObject *parent = nullptr) : ProviderWatchOf(trendingNotifierProvider, parent) { }
};

} // namespace tessaron
