#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "features/scanner_kit/serverscannotifier.h"
#include "features/strong_trend/strongrepository.h"

#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// One sector of the answer's "By sector" ranking, matched to a discovery
// sector by display name or slug (none: the entry cannot be chosen).
struct StrongSectorRank {
    SectorMomentum counts;
    std::optional<QString> slug;
    bool operator==(const StrongSectorRank &) const = default;
};
// The sectors with any stock, largest total first (ties in reply order), at most six.
QList<StrongSectorRank> strongSectorRanking(const QList<SectorMomentum> &bySector, const QList<ScanSector> &sectors);

// The strong trend scan: its discovery, query and answer, and the rows of
// the class on view ("strongUptrend" first). Kept for the application's life.
class StrongTrendNotifier : public ServerScanNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from StrongTrendWatch")
    Q_PROPERTY(QVariant proximity READ proximityValue NOTIFY stateChanged)
    Q_PROPERTY(QStringList proximityKinds READ proximityKinds NOTIFY stateChanged)
    // { sector, total, up, down, slug (null: not choosable) } of strongSectorRanking.
    Q_PROPERTY(QVariantList sectorRanking READ sectorRanking NOTIFY stateChanged)
public:
    explicit StrongTrendNotifier(StrongTrendRepository &repository, QObject *parent = nullptr);
    ~StrongTrendNotifier() override;

    const StrongQuery &query() const { return m_query; }
    GadgetList<StrongRow> *strongRows() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }
    QVariant proximityValue() const { return m_query.proximity ? QVariant(*m_query.proximity) : QVariant(); }
    QStringList proximityKinds() const;
    QVariantList sectorRanking() const;

    // Null or empty for any kind.
    Q_INVOKABLE void setProximity(const QVariant &kind) { refilter(m_query.proximity, scanChoiceOf(kind)); }

protected:
    QCoro::Task<ScanDiscovery> fetchDiscovery() override;
    QCoro::Task<ScanAnswer> fetchScan() override;
    void adoptDefaults(const ScanDiscovery *discovery) override;
    ScanFilters &filters() override { return m_query.filters; }
    GadgetListModel *rowsModel() override { return &m_rows; }
    void showRows() override;

private:
    StrongTrendRepository &m_repository;
    StrongQuery m_query = StrongQuery::builtIn();
    GadgetList<StrongRow> m_rows {&StrongRow::symbol};
};

inline const auto strongTrendProvider
    = construct<StrongTrendNotifier>("strongTrendProvider", ProviderLifetime::KeepAlive, strongTrendRepositoryProvider);

// QML: StrongTrendWatch { id: strong } gives the notifier as strong.value.
class StrongTrendWatch : public ProviderWatchOf<StrongTrendNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::StrongTrendNotifier *value READ value NOTIFY valueChanged)
public:
    explicit StrongTrendWatch(QObject *parent = nullptr) : ProviderWatchOf(strongTrendProvider, parent) { }
};

} // namespace tessaron
