#pragma once

#include "core/state/gadgetlist.h"
#include "core/state/latestcall.h"
#include "features/broker_accumulation/accdistsource.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The data of the desktop accumulation/distribution tool over the shared
// broker-analysis notifier: its inputs pick the list to fetch (a day first,
// then a stock, then the side), the rows are that side's entries inside the
// chosen sub-index, in the server's order, and further pages come from a
// scroll near the end or "Load more", one at a time.
//   AccDistDeskState { distributors: false; timeframe: 0; symbol: ""; date: ""; sector: "" }
class AccDistDeskState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool distributors READ distributors WRITE setDistributors NOTIFY inputsChanged)
    // An index into the API's periods ("1D" first).
    Q_PROPERTY(int timeframe READ timeframeIndex WRITE setTimeframeIndex NOTIFY inputsChanged)
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY inputsChanged)
    // A Gregorian day "yyyy-MM-dd", or empty for the period.
    Q_PROPERTY(QString date READ dateText WRITE setDateText NOTIFY inputsChanged)
    Q_PROPERTY(QString sector READ sector WRITE setSector NOTIFY inputsChanged)
    // AccDistEntry rows keyed "symbol|brokerId".
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY changed)
    // Initial or loading: neither success nor error.
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool success READ success NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    // More pages wait on the server; never while a sub-index narrows the rows.
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY changed)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY changed)
    Q_PROPERTY(QString dateRange READ dateRange NOTIFY changed)

public:
    using SubIndexMap = AccDistSource::SubIndexMap;
    static constexpr double nearEnd = 200;

    // From QML: the shared notifiers come from the engine's container.
    explicit AccDistDeskState(QObject *parent = nullptr);
    AccDistDeskState(
        AccDistNotifier &accDist, AccDistSubIndexFilter &filter, SubIndexMap &subIndexMap, QObject *parent = nullptr);
    ~AccDistDeskState() override;

    void classBegin() override { }
    void componentComplete() override;

    bool distributors() const { return m_query.distributors; }
    void setDistributors(bool distributors);
    int timeframeIndex() const { return m_query.timeframeIndex(); }
    void setTimeframeIndex(int index);
    const QString &symbol() const { return m_query.symbol; }
    void setSymbol(const QString &symbol);
    QString dateText() const { return m_query.dateText(); }
    void setDateText(const QString &text);
    const QString &sector() const { return m_query.sector; }
    void setSector(const QString &sector);

    GadgetList<AccDistEntry> *rows() { return &m_rows; }
    int count() const { return int(m_rows.size()); }
    bool loading() const { return !success() && !failed(); }
    bool success() const;
    bool failed() const;
    bool hasMore() const;
    bool loadingMore() const { return m_loadingMore; }
    QString dateRange() const;

    // The list of the inputs from its first page, at once.
    Q_INVOKABLE void fetch();
    // The next page, unless one loads or there is none.
    Q_INVOKABLE void loadMore();
    // A scroll of the table: `remaining` pixels left to its end.
    Q_INVOKABLE void scrolled(double remaining);

Q_SIGNALS:
    void inputsChanged();
    // A new fetch of other inputs: the page drops its selection.
    void refetched();
    void changed();

private:
    void attach();
    void inputChanged();
    void scheduleFetch();
    QCoro::Task<> fetchList();
    void rebuild();

    AccDistSource m_source;
    AccDistQuery m_query;
    bool m_complete = false;
    bool m_fetchScheduled = false;
    bool m_loadingMore = false;
    GadgetList<AccDistEntry> m_rows {[](const AccDistEntry &entry) { return entry.symbol + u'|' + entry.brokerId; }};
    QString m_fetchedFor; // the query of the latest fetch that ended
    std::optional<QString> m_rowsFor; // the query, side and sub-index the rows answer
    LatestCall m_call;
};

} // namespace tessaron
