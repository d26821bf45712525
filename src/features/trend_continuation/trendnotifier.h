#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "features/scanner_kit/serverscannotifier.h"
#include "features/trend_continuation/trendrepository.h"

#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The trend scan: its discovery, query and answer, and the rows of the class
// on view. One for the application's life, so a page opened again shows the
// last filters and answer at once.
class TrendNotifier : public ServerScanNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from TrendWatch")
    Q_PROPERTY(int minSwingPct READ minSwingPct NOTIFY stateChanged)
    Q_PROPERTY(int lookbackDays READ lookbackDays NOTIFY stateChanged)
public:
    explicit TrendNotifier(TrendRepository &repository, QObject *parent = nullptr);
    ~TrendNotifier() override;

    const TrendQuery &query() const { return m_query; }
    int minSwingPct() const { return int(m_query.minSwingPct); }
    int lookbackDays() const { return int(m_query.lookbackDays); }
    GadgetList<TrendRow> *trendRows() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }

    Q_INVOKABLE void setMinSwingPct(int percent) { refilter(m_query.minSwingPct, percent); }
    Q_INVOKABLE void setLookbackDays(int days) { refilter(m_query.lookbackDays, days); }

protected:
    QCoro::Task<ScanDiscovery> fetchDiscovery() override;
    QCoro::Task<ScanAnswer> fetchScan() override;
    void adoptDefaults(const ScanDiscovery *discovery) override;
    ScanFilters &filters() override { return m_query.filters; }
    GadgetListModel *rowsModel() override { return &m_rows; }
    void showRows() override;

private:
    TrendRepository &m_repository;
    TrendQuery m_query = TrendQuery::builtIn();
    GadgetList<TrendRow> m_rows {&TrendRow::symbol};
};

inline const auto trendProvider
    = construct<TrendNotifier>("trendProvider", ProviderLifetime::KeepAlive, trendRepositoryProvider);

// QML: TrendWatch { id: trend } gives trend.value, the notifier.
class TrendWatch : public ProviderWatchOf<TrendNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::TrendNotifier *value READ value NOTIFY valueChanged)
public:
    explicit TrendWatch(QObject *parent = nullptr) : ProviderWatchOf(trendProvider, parent) { }
};

} // namespace tessaron
