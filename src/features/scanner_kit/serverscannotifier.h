#pragma once

#include "features/scanner_kit/scannotifier.h"
#include "features/scanner_kit/serverscan.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

namespace tessaron {

class GadgetListModel;

// The state machine of a server scan with a discovery document, a query, an
// answer holding every class's rows and one class on view. A subclass names
// its requests, its query and its rows; the flow is the same for all:
// - The first state loads the discovery; the load runs once the event loop
//   turns, so the first frame shows it (loadAndScan, then a scan).
// - The discovery's defaults replace the query; every filter command stores
//   the new query and scans at once; choosing another class never scans.
// - A failed scan drops the answer; an error is its text without a leading
//   "Exception: ". Only the newest call's answer lands (superseded ones are
//   dropped), and nothing lands once the notifier is gone.
// QML's views: discoveryFailed (no discovery, an error), firstLoad (no answer
// nor scan error yet), refreshing (a scan over an answer), viewError.
class ServerScanNotifier : public ScanNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from the scanner's watch")
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rowsModel CONSTANT)
    Q_PROPERTY(QString activeSignal READ activeSignal NOTIFY stateChanged)
    Q_PROPERTY(bool hasDiscovery READ hasDiscovery NOTIFY stateChanged)
    Q_PROPERTY(bool hasResponse READ hasResponse NOTIFY stateChanged)
    Q_PROPERTY(bool discoveryFailed READ discoveryFailed NOTIFY stateChanged)
    Q_PROPERTY(bool firstLoad READ firstLoad NOTIFY stateChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY stateChanged)
    Q_PROPERTY(QString viewError READ viewError NOTIFY stateChanged)
    Q_PROPERTY(QVariantList sectors READ sectors NOTIFY stateChanged)
    Q_PROPERTY(QStringList sortKeys READ sortKeys NOTIFY stateChanged)
    Q_PROPERTY(QVariant sector READ sector NOTIFY stateChanged)
    Q_PROPERTY(QString sort READ sort NOTIFY stateChanged)
    Q_PROPERTY(QString direction READ direction NOTIFY stateChanged)
    Q_PROPERTY(QVariant date READ date NOTIFY stateChanged)
    Q_PROPERTY(QVariant responseDate READ responseDate NOTIFY stateChanged)
    Q_PROPERTY(QVariant requestedDate READ requestedDate NOTIFY stateChanged)
    Q_PROPERTY(QVariant shownDate READ shownDate NOTIFY stateChanged)
    Q_PROPERTY(bool didFallBack READ didFallBack NOTIFY stateChanged)
    Q_PROPERTY(QString fallBackNotice READ fallBackNotice NOTIFY stateChanged)
    Q_PROPERTY(QDateTime asOf READ asOf NOTIFY stateChanged)
    Q_PROPERTY(int activeCount READ activeCount NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap counts READ counts NOTIFY stateChanged)
    Q_PROPERTY(QString shownSort READ shownSort NOTIFY stateChanged)
public:
    ~ServerScanNotifier() override;

    const std::optional<ScanDiscovery> &discovery() const { return m_discovery; }
    const std::optional<ScanAnswer> &answer() const { return m_answer; }
    const QString &activeSignal() const { return m_activeSignal; }
    bool hasDiscovery() const override { return m_discovery.has_value(); }
    bool hasResponse() const override { return m_answer.has_value(); }
    QVariantList sectors() const;
    QStringList sortKeys() const;
    QVariant sector() const;
    QString sort() const { return queryFilters().sort; }
    QString direction() const { return queryFilters().direction; }
    QVariant date() const;
    QVariant responseDate() const;
    QVariant requestedDate() const;
    // The answer's day, else the query's.
    QVariant shownDate() const;
    bool didFallBack() const { return m_answer && m_answer->didFallBack(); }
    // "No trading on Sat, Mar 8 · showing Fri, Mar 7"; empty unless the server fell back.
    QString fallBackNotice() const;
    // The answer's day (its start in Nepal), else the day asked for, else
    // when it was computed.
    QDateTime asOf() const;
    int activeCount() const { return countFor(m_activeSignal); }

    // The discovery, the query from its defaults, then a scan.
    Q_INVOKABLE QCoro::QmlTask loadAndScan();
    Q_INVOKABLE QCoro::QmlTask scan();
    // No request: the answer holds every class.
    Q_INVOKABLE void setActiveSignal(const QString &signal);
    // Null or empty for every sector.
    Q_INVOKABLE void setSector(const QVariant &slug);
    Q_INVOKABLE void setSort(const QString &sort);
    Q_INVOKABLE void setDirection(const QString &direction);
    Q_INVOKABLE void flipDirection();
    // A Date, a "yyyy-MM-dd" text, or null for the latest trading day.
    Q_INVOKABLE void setDate(const QVariant &day);
    // The discovery's defaults again, or the built-in query without one; the class stays.
    Q_INVOKABLE void resetFilters();
    // 0 without an answer or a count for the class.
    int countFor(const QString &signal) const;
    // The answer's count of every class it counts, empty without one. A
    // property, not a call, so that bindings (counts[key] ?? 0) follow each answer.
    QVariantMap counts() const;
    // The query's sort when the discovery lists it (or lists none, or is not
    // here), else its first key.
    QString shownSort() const;

protected:
    explicit ServerScanNotifier(QString firstSignal, QObject *parent = nullptr);

    virtual QCoro::Task<ScanDiscovery> fetchDiscovery() = 0;
    // One scan of the query as it is now.
    virtual QCoro::Task<ScanAnswer> fetchScan() = 0;
    // The query from a discovery's defaults, or the built-in one for none.
    virtual void adoptDefaults(const ScanDiscovery *discovery) = 0;
    virtual ScanFilters &filters() = 0;
    const ScanFilters &queryFilters() const { return const_cast<ServerScanNotifier *>(this)->filters(); }
    virtual GadgetListModel *rowsModel() = 0;
    // The rows of the class on view, from answer() (none without one).
    virtual void showRows() = 0;

    // After a change of the subclass's own query fields: publish and scan.
    void rescan();
    // One of the subclass's own query fields: store it, then rescan.
    template <typename Field, typename Value> void refilter(Field &field, Value &&value)
    {
        field = std::forward<Value>(value);
        rescan();
    }
    QCoro::Task<> load() override;
    ScanFlags &scanFlags() override { return m_flags; }

private:
    QCoro::Task<> loadAndScanTask();
    QCoro::Task<> scanTask();

    QString m_activeSignal;
    std::optional<ScanDiscovery> m_discovery;
    std::optional<ScanAnswer> m_answer;
    ScanFlags m_flags;
};

} // namespace tessaron
