#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/network/rest/restproviders.h"
#include "core/state/gadgetlist.h"
#include "features/consolidation/consolidationscan.h"
#include "features/scanner_kit/serverscannotifier.h"

#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

class RestClient;

// The box scan over the REST client; failures throw ScanException with the
// sentence to show.
class ConsolidationRepository {
public:
    explicit ConsolidationRepository(RestClient &client) : m_requests(client) { }
    virtual ~ConsolidationRepository() = default;

    // Virtual so that tests hold their replies.
    virtual QCoro::Task<ScanDiscovery> fetchDiscovery();
    virtual QCoro::Task<ScanAnswer> scan(ConsolidationQuery query);

protected:
    ConsolidationRepository() = default; // a test's fake

private:
    std::optional<ScanRequests> m_requests;
};

inline const auto consolidationRepositoryProvider = construct<ConsolidationRepository>(
    "consolidationRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

// The box scan: its discovery, query and answer, and the rows of the band on
// view (the class of the shared notifier). Kept for the application's life.
class ConsolidationNotifier : public ServerScanNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from ConsolidationWatch")
    Q_PROPERTY(int window READ window NOTIFY stateChanged)
    Q_PROPERTY(double maxWidthPct READ maxWidthPct NOTIFY stateChanged)
    // counts["total"] of the answer, 0 without one.
    Q_PROPERTY(int total READ total NOTIFY stateChanged)
    // The phone's strip: the 8 busiest sectors; the desk's rail: the 6 busiest.
    Q_PROPERTY(QVariantList sectorStrip READ sectorStrip NOTIFY stateChanged)
    Q_PROPERTY(QVariantList deskSectors READ deskSectors NOTIFY stateChanged)
    // The latest "toDate" of the answer's rows (a Date), undefined without one.
    Q_PROPERTY(QVariant latestDay READ latestDay NOTIFY stateChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY stateChanged)
public:
    explicit ConsolidationNotifier(ConsolidationRepository &repository, QObject *parent = nullptr);
    ~ConsolidationNotifier() override;

    const ConsolidationQuery &query() const { return m_query; }
    int window() const { return int(m_query.window); }
    double maxWidthPct() const { return m_query.maxWidthPct; }
    int total() const { return answer() ? int(answer()->countFor(QStringLiteral("total"))) : 0; }
    QList<SectorPressure> bySector() const;
    QVariantList sectorStrip() const { return pressureMaps(8); }
    QVariantList deskSectors() const { return pressureMaps(6); }
    QVariant latestDay() const;
    QString summary() const;
    GadgetList<ConsolidationRow> *boxRows() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }

    Q_INVOKABLE void setWindow(int window) { refilter(m_query.window, window); }
    Q_INVOKABLE void setMaxWidthPct(double maxWidthPct) { refilter(m_query.maxWidthPct, maxWidthPct); }
    // The slug of a sector named as the answer writes it; null when the
    // discovery has no such sector.
    Q_INVOKABLE QVariant slugOf(const QString &name) const;
    // The rows of any band (ConsolidationRow values), in the server's order:
    // each band page of the phone shows its own while another is on view.
    Q_INVOKABLE QVariantList rowsOf(const QString &band) const;

protected:
    QCoro::Task<ScanDiscovery> fetchDiscovery() override;
    QCoro::Task<ScanAnswer> fetchScan() override;
    void adoptDefaults(const ScanDiscovery *discovery) override;
    ScanFilters &filters() override { return m_query.filters; }
    GadgetListModel *rowsModel() override { return &m_rows; }
    void showRows() override;

private:
    QVariantList pressureMaps(qsizetype most) const;

    ConsolidationRepository &m_repository;
    ConsolidationQuery m_query = ConsolidationQuery::builtIn();
    GadgetList<ConsolidationRow> m_rows {&ConsolidationRow::symbol};
};

inline const auto consolidationProvider = construct<ConsolidationNotifier>(
    "consolidationProvider", ProviderLifetime::KeepAlive, consolidationRepositoryProvider);

// QML: ConsolidationWatch { id: coil } gives coil.value, the notifier.
class ConsolidationWatch : public ProviderWatchOf<ConsolidationNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ConsolidationNotifier *value READ value NOTIFY valueChanged)
public:
    explicit ConsolidationWatch(QObject *parent = nullptr) : ProviderWatchOf(consolidationProvider, parent) { }
};

} // namespace tessaron
