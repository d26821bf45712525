#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "features/broker_accumulation/accdisttable.h"
#include "market/models/accqtyband.h"
#include "market/models/marketindexmodel.h"
#include "market/notifiers/accdistproviders.h"

#include <QHash>
#include <QVariantList>

namespace tessaron {

// The slow-accumulation page's state over the shared broker-analysis list:
// period and band (each choice fetches anew from page 1), the local sector
// filter (never fetches), the sort, and the rows shown. The list's loading
// and error are the page's.
class SlowAccumulationNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from SlowAccumulationWatch")
    Q_PROPERTY(int periodIndex READ periodIndex WRITE setPeriodIndex NOTIFY stateChanged)
    Q_PROPERTY(QStringList periodLabels READ periodLabels CONSTANT)
    Q_PROPERTY(int bandIndex READ bandIndex WRITE setBandIndex NOTIFY stateChanged)
    Q_PROPERTY(QStringList bandLabels READ bandLabels CONSTANT)
    Q_PROPERTY(int sector READ sector WRITE setSector NOTIFY stateChanged)
    // [{id, name}], "All" (0) first.
    Q_PROPERTY(QVariantList sectorOptions READ sectorOptions NOTIFY stateChanged)
    Q_PROPERTY(int sortColumn READ sortColumn NOTIFY stateChanged)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY stateChanged)
    Q_PROPERTY(QStringList headers READ headers CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool showsMoreRow READ showsMoreRow NOTIFY stateChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY stateChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY stateChanged)
    Q_PROPERTY(QString dateRange READ dateRange NOTIFY stateChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY stateChanged)
    // The desktop view's: the period as an AccDistTimeframe number, and the
    // shown entries (AccDistEntry values) in the server's order.
    Q_PROPERTY(int timeframe READ timeframeValue NOTIFY stateChanged)
    Q_PROPERTY(QVariantList deskEntries READ deskEntries NOTIFY stateChanged)

public:
    using SubIndexMap = ComputedValue<QHash<QString, qint64>>;
    using SubIndices = ComputedValue<QList<MarketIndexModel>>;

    SlowAccumulationNotifier(
        AccDistNotifier &accDist, SubIndexMap &subIndexMap, SubIndices &subIndices, QObject *parent = nullptr);
    ~SlowAccumulationNotifier() override;

    static const QList<std::optional<AccQtyBand>> &bandOptions();
    static const QList<AccDistTimeframe> &periods();

    int periodIndex() const { return int(periods().indexOf(m_timeframe)); }
    void setPeriodIndex(int index);
    QStringList periodLabels() const;
    int bandIndex() const;
    void setBandIndex(int index);
    QStringList bandLabels() const;
    int sector() const { return m_sector; }
    void setSector(int id);
    QVariantList sectorOptions() const;
    // -1 unsorted, 0 the symbol, then the data columns in header order.
    int sortColumn() const;
    bool sortAscending() const { return m_sort.order == AccDistSortOrder::ascending; }
    QStringList headers() const { return accdisttable::headers(AccDistTableKind::slow); }
    GadgetList<AccDistTableRow> *rows() { return &m_rows; }
    bool showsMoreRow() const;
    bool loadingMore() const { return m_accDist.isLoadingMore(); }
    bool hasMore() const { return m_accDist.hasMore(); }
    QString dateRange() const { return m_accDist.dateRange(); }
    // The list is a success: the table or its empty text shows.
    bool ready() const { return m_accDist.state().isSuccess(); }
    bool isEmpty() const override { return m_rows.size() == 0; }

    // The accumulating entries of the loaded pages in the chosen sector, in
    // the server's order (the desktop view's rows).
    QList<AccDistEntry> sectorEntries() const;
    AccDistTimeframe timeframe() const { return m_timeframe; }
    std::optional<AccQtyBand> band() const { return m_band; }
    int timeframeValue() const { return int(m_timeframe); }
    QVariantList deskEntries() const { return m_deskEntries; }
    // A period of this page by its AccDistTimeframe number; others are ignored.
    Q_INVOKABLE void selectTimeframe(int value);

    Q_INVOKABLE void tapHeader(int column);
    // The table was scrolled to `remaining` pixels from its end.
    Q_INVOKABLE void scrolledNearEnd(double remaining);

protected:
    QCoro::Task<> load() override;

private:
    void follow();
    // New rows: their texts once, then the sort.
    enum class Rows { diffed, anew };
    void rebuild();
    void applySort(Rows anew = Rows::diffed);

    AccDistNotifier &m_accDist;
    SubIndexMap &m_subIndexMap;
    SubIndices &m_subIndices;
    AccDistTimeframe m_timeframe = AccDistTimeframe::oneDay;
    std::optional<AccQtyBand> m_band;
    int m_sector = 0;
    accdisttable::Sort m_sort;
    QList<AccDistEntry> m_entries; // shown, in the server's order
    QList<AccDistTableRow> m_formatted; // their rows, alike
    QVariantList m_deskEntries; // m_entries, for QML
    GadgetList<AccDistTableRow> m_rows {&AccDistTableRow::key};
    QString m_fetchedFor; // the period and band of the latest fetch that ended
    std::optional<QString> m_rowsFor; // and the sector the rows answer
    LatestCall m_call;
};

inline const auto slowAccumulationProvider = construct<SlowAccumulationNotifier>("slowAccumulationProvider",
    ProviderLifetime::AutoDispose, accDistProvider, symbolToSubIndexMapProvider, accDistAvailableSubIndicesProvider);

// QML: SlowAccumulationWatch { id: slow } gives slow.value, the page's state.
class SlowAccumulationWatch : public ProviderWatchOf<SlowAccumulationNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::SlowAccumulationNotifier *value READ value NOTIFY valueChanged)
public:
    explicit SlowAccumulationWatch(QObject *parent = nullptr) : ProviderWatchOf(slowAccumulationProvider, parent) { }
};

} // namespace tessaron
