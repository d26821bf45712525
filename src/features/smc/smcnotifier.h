#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "features/scanner_kit/scannotifier.h"
#include "features/smc/smcrepository.h"

#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

namespace tessaron {

class Clock;

// Everything one concept shows.
struct SmcState : ScanFlags {
    SmcConcept kind = SmcConcept::structure;
    std::optional<SmcDiscovery> discovery;
    SmcQuery query; // the query of the next scan
    std::optional<SmcResponse> response;
};

// One concept's discovery, query and last result for the life of the
// container. The discovery's arrival starts the first scan; afterwards a
// filter change re-scans 300 ms after the last change. Of overlapping scans
// the newest one's answer is the one kept, whichever lands last.
// StateNotifier's loading and error are the discovery's.
class SmcNotifier : public ScanNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from SmcWatch")
    Q_PROPERTY(QString concept READ conceptName CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool hasDiscovery READ hasDiscovery NOTIFY stateChanged)
    Q_PROPERTY(bool hasResponse READ hasResponse NOTIFY stateChanged)
    // The response's counts by bucket key ({} before the first answer).
    Q_PROPERTY(QVariantMap counts READ counts NOTIFY stateChanged)
    // The concept's count: null without a response, the rows without
    // counts, else the sum of the counts of the concept's buckets.
    Q_PROPERTY(QVariant total READ total NOTIFY stateChanged)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY stateChanged)
    // The query; the optional ones are null when unset.
    Q_PROPERTY(QVariant sector READ sector NOTIFY stateChanged)
    Q_PROPERTY(QVariant bucket READ bucket NOTIFY stateChanged)
    Q_PROPERTY(QVariant bias READ bias NOTIFY stateChanged)
    Q_PROPERTY(QString sort READ sort NOTIFY stateChanged)
    Q_PROPERTY(QString direction READ direction NOTIFY stateChanged)
    Q_PROPERTY(bool freshOnly READ freshOnly NOTIFY stateChanged)
    // The discovery's options: sectors as {slug, displayName}.
    Q_PROPERTY(QVariantList sectors READ sectors NOTIFY stateChanged)
    Q_PROPERTY(QStringList biases READ biases NOTIFY stateChanged)
public:
    static constexpr std::chrono::milliseconds scanPause {300};

    SmcNotifier(SmcConcept kind, SmcRepository &repository, Clock &clock, QObject *parent = nullptr);
    ~SmcNotifier() override;

    const SmcState &state() const { return m_state; }
    GadgetList<SmcRow> *rows() { return &m_rows; }
    bool isEmpty() const override { return !m_state.response || m_state.response->rows.isEmpty(); }

    QCoro::Task<> loadDiscoveryTask();
    QCoro::Task<> scanTask();

    // Commands. Every setter changes the query now and re-scans once a scan
    // has been applied.
    Q_INVOKABLE QCoro::QmlTask loadDiscovery();
    Q_INVOKABLE QCoro::QmlTask scan();
    // Pull-to-refresh and retry.
    Q_INVOKABLE QCoro::QmlTask refreshScan();
    // null or "" clears.
    Q_INVOKABLE void setSector(const QVariant &sector);
    Q_INVOKABLE void setBucket(const QVariant &bucket);
    Q_INVOKABLE void setBias(const QVariant &bias);
    Q_INVOKABLE void setSort(const QString &sort);
    Q_INVOKABLE void setDirection(const QString &direction);
    Q_INVOKABLE void setFreshOnly(bool freshOnly);
    // Sort and direction back to the discovery's defaults, the freshness
    // switch off; sector, bucket and bias stay.
    Q_INVOKABLE void resetExtras();

    SmcConcept kind() const { return m_state.kind; }
    QString conceptName() const { return smcConceptName(m_state.kind); }
    QString title() const { return smcTitle(m_state.kind); }
    QString icon() const { return smcIcon(m_state.kind); }
    bool hasDiscovery() const override { return m_state.discovery.has_value(); }
    bool hasResponse() const override { return m_state.response.has_value(); }
    QVariantMap counts() const;
    QVariant total() const;
    int rowCount() const { return m_state.response ? int(m_state.response->rows.size()) : 0; }
    QVariant sector() const;
    QVariant bucket() const;
    QVariant bias() const;
    QString sort() const { return m_state.query.sort; }
    QString direction() const { return m_state.query.direction; }
    bool freshOnly() const { return m_state.query.freshOnly; }
    QVariantList sectors() const;
    QStringList biases() const;

protected:
    // refresh(): the discovery again, then a scan when one had been applied.
    QCoro::Task<> load() override;
    ScanFlags &scanFlags() override { return m_state; }

private:
    void setQuery(SmcQuery query);
    void setResponse(std::optional<SmcResponse> response);
    // The delayed re-scan, once a scan has been applied.
    void liveScan();

    SmcRepository &m_repository;
    Clock &m_clock;
    SmcState m_state;
    GadgetList<SmcRow> m_rows {&SmcRow::symbol};
    std::optional<SmcQuery> m_rowsFor; // the query the rows answer
};

// One notifier per concept, kept for the container's life.
inline const auto smcProvider = constructFamily<SmcNotifier, SmcConcept>(
    "smcProvider", ProviderLifetime::KeepAlive, smcRepositoryProvider, clockProvider);

// QML: SmcWatch { concept: "orderBlocks" } gives that concept's notifier as value.
class SmcWatch : public ProviderWatchOf<SmcNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::SmcNotifier *value READ value NOTIFY valueChanged)
    Q_PROPERTY(QString concept READ conceptName WRITE setConceptName NOTIFY conceptChanged)
public:
    explicit SmcWatch(QObject *parent = nullptr) : ProviderWatchOf(parent) { }
    QString conceptName() const { return m_concept; }
    void setConceptName(const QString &name);

Q_SIGNALS:
    void conceptChanged();

private:
    QString m_concept;
};

// Whether a concept's notifier has been made, without making it (the
// desktop page's count badges of concepts opened before).
class SmcOpenedConcepts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE bool exists(const QString &name) const;
};

} // namespace tessaron
