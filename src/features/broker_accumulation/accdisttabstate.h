#pragma once

#include "core/state/gadgetlist.h"
#include "core/state/latestcall.h"
#include "features/broker_accumulation/accdistsource.h"
#include "features/broker_accumulation/accdisttable.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// One tab of the accumulation screen (or the stock page's tab): its inputs
// decide which list of the shared broker-analysis notifier it fetches (a day
// first, then a symbol, then its side), only while it is the active tab. It
// shows its side of the loaded rows, narrowed by the sub-index filter, in its
// own sort. A new set of filters comes with a new tab state.
//   AccDistTabState { side: 1; timeframe: 0; isActive: tabs.current === 1; symbol: "NABIL" }
class AccDistTabState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // 0 accumulation, 1 distribution.
    Q_PROPERTY(int side READ side WRITE setSide NOTIFY inputsChanged)
    // An index into the API's periods ("1D" first).
    Q_PROPERTY(int timeframe READ timeframeIndex WRITE setTimeframeIndex NOTIFY inputsChanged)
    Q_PROPERTY(bool isActive READ isActive WRITE setActive NOTIFY inputsChanged)
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY inputsChanged)
    // A Gregorian day "yyyy-MM-dd", or empty for the period.
    Q_PROPERTY(QString date READ dateText WRITE setDateText NOTIFY inputsChanged)
    Q_PROPERTY(QString sector READ sector WRITE setSector NOTIFY inputsChanged)
    Q_PROPERTY(QStringList headers READ headers NOTIFY inputsChanged)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(int sortColumn READ sortColumn NOTIFY changed)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY changed)
    Q_PROPERTY(bool showsMoreRow READ showsMoreRow NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY inputsChanged)
    Q_PROPERTY(QString emptyHint READ emptyHint NOTIFY inputsChanged)
    Q_PROPERTY(QString dateRange READ dateRange NOTIFY changed)

public:
    using SubIndexMap = AccDistSource::SubIndexMap;

    // From QML: the shared notifiers come from the engine's container.
    explicit AccDistTabState(QObject *parent = nullptr);
    AccDistTabState(
        AccDistNotifier &accDist, AccDistSubIndexFilter &filter, SubIndexMap &subIndexMap, QObject *parent = nullptr);
    ~AccDistTabState() override;

    void classBegin() override { }
    void componentComplete() override;

    int side() const { return m_kind == AccDistTableKind::distribution ? 1 : 0; }
    void setSide(int side);
    int timeframeIndex() const { return m_query.timeframeIndex(); }
    void setTimeframeIndex(int index);
    AccDistTimeframe timeframe() const { return m_query.timeframe; }
    void setTimeframe(AccDistTimeframe timeframe);
    bool isActive() const { return m_active; }
    void setActive(bool active);
    const QString &symbol() const { return m_query.symbol; }
    void setSymbol(const QString &symbol);
    QString dateText() const { return m_query.dateText(); }
    void setDateText(const QString &text);
    void setDate(QDate date);
    const QString &sector() const { return m_query.sector; }
    void setSector(const QString &sector);

    QStringList headers() const { return accdisttable::headers(m_kind); }
    GadgetList<AccDistTableRow> *rows() { return &m_rows; }
    int sortColumn() const;
    bool sortAscending() const { return m_sort.order == AccDistSortOrder::ascending; }
    bool showsMoreRow() const;
    bool ready() const;
    bool loading() const;
    QString error() const;
    bool isEmpty() const { return m_rows.size() == 0; }
    QString emptyText() const;
    QString emptyHint() const;
    QString dateRange() const;

    Q_INVOKABLE void tapHeader(int column);
    Q_INVOKABLE void scrolledNearEnd(double remaining);
    // "Retry": fetches at once.
    Q_INVOKABLE void retry();

Q_SIGNALS:
    void inputsChanged();
    void changed();

private:
    void attach();
    // A fetch at the end of the current frame, if the tab is still active then.
    void scheduleFetch();
    void fetchNow();
    QCoro::Task<> fetch();
    // New rows: their texts once, then the sort.
    enum class Rows { diffed, anew };
    void rebuild();
    void applySort(Rows anew = Rows::diffed);

    AccDistSource m_source;
    AccDistQuery m_query; // its side follows m_kind
    AccDistTableKind m_kind = AccDistTableKind::accumulation;
    bool m_active = false;
    bool m_fetchScheduled = false;
    accdisttable::Sort m_sort;
    QList<AccDistEntry> m_entries; // shown, in the server's order
    QString m_fetchedFor; // the query of the latest fetch that ended
    std::optional<QString> m_rowsFor; // the query, side and sub-index the rows answer
    QList<AccDistTableRow> m_formatted; // their rows, alike
    GadgetList<AccDistTableRow> m_rows {&AccDistTableRow::key};
    LatestCall m_call;
};

} // namespace tessaron
