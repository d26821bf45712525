#pragma once

#include "core/di/providercontainer.h"
#include "core/errors/appstate.h"
#include "core/state/gadgetlist.h"
#include "features/home/livemarketsource.h"
#include "features/home/marketbreadth.h"
#include "market/notifiers/computedvalue.h"
#include "market/notifiers/livenepsesort.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>

#include <optional>

namespace tessaron {

class LiveNepseSort;
class MarketIndexListStream;
class MarketSummaryStream;
class SectorFilter;
class StockNotifier;
struct StockModel;

// One row of the live market table, its cells as shown.
struct LiveNepseRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString ltp MEMBER ltp)
    Q_PROPERTY(QString high MEMBER high)
    Q_PROPERTY(QString low MEMBER low)
    Q_PROPERTY(QString change MEMBER change)
    Q_PROPERTY(QString changePercent MEMBER changePercent)
    Q_PROPERTY(QString quantity MEMBER quantity)
    Q_PROPERTY(bool rising MEMBER rising)
public:
    QString symbol;
    QString ltp;
    QString high;
    QString low;
    QString change;
    QString changePercent;
    QString quantity;
    // Both change cells follow the point change: 0 and above rise; below 0
    // and not-a-number fall.
    bool rising = true;

    static LiveNepseRow of(const StockModel &stock);
    bool operator==(const LiveNepseRow &) const = default;
};

namespace livemarket {

// "Top gainers", "A to Z", "Unsorted", ...
QString sortLabel(const LiveNepseSortState &sort);
// "Loading...", "Live · updates as trades happen", "Last session · <as of>".
QString subtitle(bool stocksLoading, bool marketOpen, const std::optional<QString> &asOf);
// "initial", "loading", "success" or "error".
QString statusOf(const AppState<QList<StockModel>> &state);

} // namespace livemarket

// The live market page: every security under the chosen sector in the chosen
// order, the sector menu, the sort label, the app bar's texts and the breadth
// figures below the table. The sort and the sector are the application's.
class LiveMarketModel : public MarketPageSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(bool live READ live NOTIFY changed)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(int sortColumn READ sortColumn NOTIFY changed)
    Q_PROPERTY(bool ascending READ ascending NOTIFY changed)
    Q_PROPERTY(QString sortLabel READ sortLabel NOTIFY changed)
    Q_PROPERTY(QStringList sectors READ sectors NOTIFY changed)
    Q_PROPERTY(QString shownSector READ shownSector NOTIFY changed)
    Q_PROPERTY(QList<int> breadth READ breadth NOTIFY changed)
public:
    explicit LiveMarketModel(QObject *parent = nullptr);
    ~LiveMarketModel() override;

    // "initial", "loading", "error" or "success": the stock list's state.
    const QString &status() const { return m_status; }
    // "Error: " and the error's text form.
    const QString &errorText() const { return m_errorText; }
    const QString &subtitle() const { return m_subtitle; }
    bool live() const { return m_live; }
    GadgetList<LiveNepseRow> *rows() { return &m_rows; }
    int sortColumn() const { return int(m_sort.column); }
    bool ascending() const { return m_sort.isAscending(); }
    QString sortLabel() const { return livemarket::sortLabel(m_sort); }
    const QStringList &sectors() const { return m_sectors; }
    // The menu's value: the filter when the menu lists it, else "All".
    const QString &shownSector() const { return m_shownSector; }
    // Advanced, declined, unchanged, positive and negative circuit.
    QList<int> breadth() const;

    Q_INVOKABLE void tapColumn(int column);
    Q_INVOKABLE void chooseSector(const QString &sector);
    // Restarts the stock list, then ends after a fixed 500 ms.
    Q_INVOKABLE QCoro::QmlTask refresh();

protected:
    void subscribe(ProviderContainer &container) override;
    void recompute() override;

private:
    ProviderSubscription<StockNotifier> m_stocks;
    ProviderSubscription<ComputedValue<QList<StockModel>>> m_liveStocks;
    ProviderSubscription<ComputedValue<QStringList>> m_availableSectors;
    ProviderSubscription<LiveNepseSort> m_sortNotifier;
    ProviderSubscription<SectorFilter> m_filter;
    ProviderSubscription<MarketSummaryStream> m_summaries;
    ProviderSubscription<MarketIndexListStream> m_indices;

    QString m_status = QStringLiteral("initial");
    QString m_errorText;
    QString m_subtitle;
    bool m_live = false;
    GadgetList<LiveNepseRow> m_rows {&LiveNepseRow::symbol};
    LiveNepseSortState m_sort;
    QStringList m_sectors;
    QString m_shownSector;
    MarketBreadth m_breadth;
};

} // namespace tessaron
