#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "features/dow_theory/dowrepository.h"
#include "features/scanner_kit/serverscannotifier.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

inline QString providerKey(DowKind kind)
{
    return dowKindKey(kind);
}

// One Dow scan kind: its discovery, query and answer, and the rows of the
// signal type on view. One per kind, kept for the application's life.
class DowNotifier : public ServerScanNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from DowWatch")
    Q_PROPERTY(QString kind READ kindName CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QStringList signalTypes READ signalTypes CONSTANT)
    Q_PROPERTY(int recency READ recency NOTIFY stateChanged)
public:
    DowNotifier(DowKind kind, DowRepository &repository, QObject *parent = nullptr);
    ~DowNotifier() override;

    DowKind dowKind() const { return m_kind; }
    QString kindName() const { return dowKindKey(m_kind); }
    QString title() const { return dowEndpoint(m_kind).title; }
    QStringList signalTypes() const { return dowSignalTypes(m_kind); }
    const DowQuery &query() const { return m_query; }
    int recency() const { return int(m_query.breakoutWithinDays); }
    GadgetList<DowSignal> *signalRows() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }

    // How recent a break must be, in days.
    Q_INVOKABLE void setRecency(int days);

protected:
    QCoro::Task<ScanDiscovery> fetchDiscovery() override;
    QCoro::Task<ScanAnswer> fetchScan() override;
    void adoptDefaults(const ScanDiscovery *discovery) override;
    ScanFilters &filters() override { return m_query.filters; }
    GadgetListModel *rowsModel() override { return &m_rows; }
    void showRows() override;

private:
    DowKind m_kind;
    DowRepository &m_repository;
    DowQuery m_query = DowQuery::builtIn();
    GadgetList<DowSignal> m_rows {&DowSignal::symbol};
    QString m_shownSignal; // the type whose list the rows hold
};

inline const auto dowProvider
    = constructFamily<DowNotifier, DowKind>("dowProvider", ProviderLifetime::KeepAlive, dowRepositoryProvider);

// QML: DowWatch { kind: "level" } gives that kind's notifier as value.
class DowWatch : public ProviderWatchOf<DowNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DowNotifier *value READ value NOTIFY valueChanged)
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
public:
    explicit DowWatch(QObject *parent = nullptr) : ProviderWatchOf(parent) { }
    QString kind() const { return m_kind; }
    void setKind(const QString &kind);

Q_SIGNALS:
    void kindChanged();

private:
    QString m_kind;
};

} // namespace tessaron
