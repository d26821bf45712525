#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "features/price_volume/pvarepository.h"
#include "features/scanner_kit/scannotifier.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

// The price-and-volume tool's one state, shared by its phone page and desk
// view and kept for the application's life. The first state loads the
// discovery once the event loop turns, then scans. Every filter command
// stores the query and scans at once; the bucket scans only in live mode (a
// settled reply holds every bucket).
// - A visible scan shows isScanning; a failure drops the reply and shows the
//   error. Only the newest call's reply lands: one for a superseded query is
//   dropped, success or failure alike.
// - A silent scan (the live refresh) keeps what is shown until it succeeds:
//   its failure changes nothing, the scan error included. It is skipped while
//   a visible scan runs, which asks for the same query.
class PvaNotifier : public ScanNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from PvaWatch")
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rowsModel CONSTANT)
    Q_PROPERTY(QString activeBucket READ activeBucket NOTIFY stateChanged)
    Q_PROPERTY(bool hasDiscovery READ hasDiscovery NOTIFY stateChanged)
    Q_PROPERTY(bool hasResponse READ hasResponse NOTIFY stateChanged)
    Q_PROPERTY(bool discoveryFailed READ discoveryFailed NOTIFY stateChanged)
    Q_PROPERTY(bool waiting READ waiting NOTIFY stateChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY stateChanged)
    Q_PROPERTY(QString viewError READ viewError NOTIFY stateChanged)
    Q_PROPERTY(bool isLive READ isLive NOTIFY stateChanged)
    Q_PROPERTY(QVariant sector READ sector NOTIFY stateChanged)
    Q_PROPERTY(QString sort READ sort NOTIFY stateChanged)
    Q_PROPERTY(QString direction READ direction NOTIFY stateChanged)
    Q_PROPERTY(double volMultiplier READ volMultiplier NOTIFY stateChanged)
    Q_PROPERTY(QVariantList sectors READ sectors NOTIFY stateChanged)
    Q_PROPERTY(QStringList sortKeys READ sortKeys NOTIFY stateChanged)
    Q_PROPERTY(QStringList offeredSortKeys READ offeredSortKeys NOTIFY stateChanged)
    Q_PROPERTY(QString shownSort READ shownSort NOTIFY stateChanged)
    Q_PROPERTY(bool responseLive READ responseLive NOTIFY stateChanged)
    Q_PROPERTY(QVariant sessionPace READ sessionPace NOTIFY stateChanged)
    Q_PROPERTY(bool projected READ projected NOTIFY stateChanged)
    Q_PROPERTY(QDateTime fetchedAt READ fetchedAt NOTIFY stateChanged)
    Q_PROPERTY(QDateTime asOfDate READ asOfDate NOTIFY stateChanged)
    Q_PROPERTY(int activeCount READ activeCount NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap counts READ counts NOTIFY stateChanged)
public:
    explicit PvaNotifier(PvaRepository &repository, QObject *parent = nullptr);
    ~PvaNotifier() override;

    const PvaQuery &query() const { return m_query; }
    const std::optional<PvaDiscovery> &discovery() const { return m_discovery; }
    const std::optional<PvaResponse> &response() const { return m_response; }
    GadgetList<PvaRow> *pvaRows() { return &m_rows; }
    GadgetListModel *rowsModel() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }

    const QString &activeBucket() const { return m_activeBucket; }
    bool hasDiscovery() const override { return m_discovery.has_value(); }
    bool hasResponse() const override { return m_response.has_value(); }
    // Nothing to show yet: no reply and no error.
    bool waiting() const { return firstLoad(); }
    bool isLive() const { return m_query.isLive; }
    QVariant sector() const { return m_query.sector ? QVariant(*m_query.sector) : QVariant(); }
    QString sort() const { return m_query.sort; }
    QString direction() const { return m_query.direction; }
    double volMultiplier() const { return m_query.volMultiplier; }
    QVariantList sectors() const;
    QStringList sortKeys() const { return m_discovery ? m_discovery->sortKeys : QStringList(); }
    // What the sort pickers offer: the discovery's keys, else "volumeRatio".
    QStringList offeredSortKeys() const;
    // The query's sort when offered (or without a discovery), else the first offered key.
    QString shownSort() const;
    bool responseLive() const { return m_response && m_response->live; }
    QVariant sessionPace() const;
    // A live reply whose volumes are still a projection (pace below 0.999).
    bool projected() const;
    QDateTime fetchedAt() const;
    QDateTime asOfDate() const;
    int activeCount() const { return countFor(m_activeBucket); }
    // The reply's count of every bucket it counts; bindings read counts[key] ?? 0.
    QVariantMap counts() const;

    // 0 without a reply or a count for the bucket.
    Q_INVOKABLE int countFor(const QString &bucket) const;
    Q_INVOKABLE QCoro::QmlTask loadAndScan();
    Q_INVOKABLE QCoro::QmlTask scan();
    // The live refresh's scan.
    Q_INVOKABLE QCoro::QmlTask scanQuietly();
    Q_INVOKABLE void resetFilters();
    Q_INVOKABLE void setActiveBucket(const QString &bucket);
    Q_INVOKABLE void setLive(bool live);
    // Null or empty for every sector.
    Q_INVOKABLE void setSector(const QVariant &slug);
    Q_INVOKABLE void setSort(const QString &sort);
    Q_INVOKABLE void setDirection(const QString &direction);
    Q_INVOKABLE void flipDirection();
    Q_INVOKABLE void setVolMultiplier(double multiplier);

protected:
    // refresh(): the discovery first when there is none, else a visible scan.
    QCoro::Task<> load() override;
    ScanFlags &scanFlags() override { return m_flags; }

private:
    QCoro::Task<> loadAndScanTask();
    QCoro::Task<> scanTask(bool silent);
    QCoro::Task<> quietScanTask();
    // Keeps the mode: the live query asks for the bucket on view.
    PvaQuery inMode(PvaQuery query) const;
    void changeQuery(PvaQuery query);
    void showRows();

    PvaRepository &m_repository;
    QString m_activeBucket = QStringLiteral("bullishConfirmed");
    std::optional<PvaDiscovery> m_discovery;
    PvaQuery m_query;
    std::optional<PvaResponse> m_response;
    ScanFlags m_flags;
    GadgetList<PvaRow> m_rows {&PvaRow::symbol};
    std::optional<std::pair<PvaQuery, QString>> m_rowsFor; // the query and bucket the rows answer
};

inline const auto pvaProvider
    = construct<PvaNotifier>("pvaProvider", ProviderLifetime::KeepAlive, pvaRepositoryProvider);

// QML: PvaWatch { id: pva } gives pva.value, the notifier.
class PvaWatch : public ProviderWatchOf<PvaNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::PvaNotifier *value READ value NOTIFY valueChanged)
public:
    explicit PvaWatch(QObject *parent = nullptr) : ProviderWatchOf(pvaProvider, parent) { }
};

} // namespace tessaron
