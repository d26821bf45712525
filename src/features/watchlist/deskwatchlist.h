#pragma once

#include "core/state/gadgetlist.h"
#include "features/watchlist/watchlistmodels.h"
#include "market/models/stockmodel.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include <qcoroqmltask.h>

class QQmlEngine;
class QJSEngine;
Q_MOC_INCLUDE("features/watchlist/watchlistnotifiers.h")
Q_MOC_INCLUDE("market/notifiers/stocknotifier.h")

namespace tessaron {

class StockNotifier;
class WatchlistNotifier;
class SelectedWatchlistIdNotifier;
class WatchlistsNotifier;

// The columns the desktop watchlist sorts by, in header order.
enum class DeskWatchlistCol { stock, ltp, ch, chPct, high, low, prev, vol, turnover, range, alert };
std::optional<DeskWatchlistCol> deskWatchlistColFromName(const QString &name);
QString deskWatchlistColName(DeskWatchlistCol col);

// One stock of the shown list: the item with the live quote of its symbol
// when the stock list has it. Optional figures are null in QML.
struct DeskWatchlistRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString watchlistId MEMBER watchlistId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString sector MEMBER sector)
    Q_PROPERTY(bool live MEMBER live)
    Q_PROPERTY(bool hasPrice MEMBER hasPrice)
    Q_PROPERTY(QVariant ltp READ ltpValue)
    // The LTP the table shows: none without a price.
    Q_PROPERTY(QVariant shownLtp READ shownLtpValue)
    Q_PROPERTY(QVariant change READ changeValue)
    Q_PROPERTY(QVariant changePercent READ changePercentValue)
    Q_PROPERTY(QVariant high READ highValue)
    Q_PROPERTY(QVariant low READ lowValue)
    Q_PROPERTY(QVariant prevClose READ prevCloseValue)
    Q_PROPERTY(QVariant volume READ volumeValue)
    Q_PROPERTY(QVariant turnover READ turnoverValue)
    Q_PROPERTY(QVariant yearPosition READ yearPositionValue)
    Q_PROPERTY(QVariant yearLow READ yearLowValue)
    Q_PROPERTY(QVariant yearHigh READ yearHighValue)
    Q_PROPERTY(bool starred MEMBER starred)
    Q_PROPERTY(bool alertEnabled MEMBER alertEnabled)
    Q_PROPERTY(bool alertActive MEMBER alertActive)
    Q_PROPERTY(bool alertHit MEMBER alertHit)
    Q_PROPERTY(QString alertLabel MEMBER alertLabel)
public:
    QString symbol;
    QString watchlistId;
    QString name;
    QString sector; // empty: none
    bool live = false;
    bool hasPrice = false;
    std::optional<double> ltp;
    std::optional<double> change;
    // Known when the stock is live or the item carries one; none counts as 0
    // where a number is compared.
    std::optional<double> changePercent;
    std::optional<double> high;
    std::optional<double> low;
    std::optional<double> prevClose;
    std::optional<double> volume;
    std::optional<double> turnover;
    std::optional<double> yearPosition;
    std::optional<double> yearLow;
    std::optional<double> yearHigh;
    bool starred = false;
    bool alertEnabled = false;
    bool alertActive = false; // enabled with a kind
    bool alertHit = false;
    QString alertLabel;

    double changePercentOrZero() const { return changePercent.value_or(0); }
    QVariant ltpValue() const { return of(ltp); }
    QVariant shownLtpValue() const { return hasPrice ? of(ltp) : QVariant(); }
    QVariant changeValue() const { return of(change); }
    QVariant changePercentValue() const { return of(changePercent); }
    QVariant highValue() const { return of(high); }
    QVariant lowValue() const { return of(low); }
    QVariant prevCloseValue() const { return of(prevClose); }
    QVariant volumeValue() const { return of(volume); }
    QVariant turnoverValue() const { return of(turnover); }
    QVariant yearPositionValue() const { return of(yearPosition); }
    QVariant yearLowValue() const { return of(yearLow); }
    QVariant yearHighValue() const { return of(yearHigh); }
    bool operator==(const DeskWatchlistRow &) const = default;

private:
    static QVariant of(std::optional<double> value) { return value ? QVariant(*value) : QVariant(); }
};

// The row of an item, over its live stock when there is one.
DeskWatchlistRow deskWatchlistRow(const WatchlistItem &item, const StockModel *stock, bool starred);
// The "Show" filter: "Positive", "Negative", "No Change", "No Data",
// "Favorites", "With Alerts"; any other value keeps every row.
bool deskWatchlistStatusMatches(const DeskWatchlistRow &row, const QString &status);
QString deskWatchlistStatusLabel(const QString &status);
// Rows without a key go last in either direction; ties by symbol, A to Z.
void deskWatchlistSort(QList<DeskWatchlistRow> &rows, DeskWatchlistCol col, bool ascending);

// Which optional column groups fit a table `width` wide, in priority order
// ("ch", "vol", "alert", "hl", "prev", "turnover", "range"), what the Stock
// column gets over its 180 and what each numeric column gets over its own.
struct DeskWatchlistFit {
    QStringList groups;
    double stockExtra = 0;
    double extra = 0;
};
DeskWatchlistFit deskWatchlistFit(double width);

// The short label of a stock alert: "Above 500", "Below 450.50", "Moves 5%",
// "Vol 10.0 K"; "Set alert" without a value or a kind.
QString deskAlertShortLabel(AlertType type, std::optional<double> value);
// The freshness chip's text of a market as-of label: its trailing time while
// live, the part before it when closed; none for a blank label.
QString deskAsOfLabel(const QString &asOf, bool live);

// The figures of the strip above the table, over every row of the list.
struct DeskWatchlistStats {
    int total = 0;
    int starred = 0;
    int withAlert = 0;
    int up = 0;
    int down = 0;
    int unchanged = 0;
    std::optional<double> average;
    int best = -1; // row indexes
    int worst = -1;
};
DeskWatchlistStats deskWatchlistStats(const QList<DeskWatchlistRow> &rows);

// The desktop watchlist's rows: the shown list's items over the live stock
// list, filtered by status, sector and text, sorted by a column; stars
// changed here show at once and go back when the server refuses them.
class DeskWatchlistView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::WatchlistNotifier *items READ items WRITE setItems NOTIFY sourcesChanged)
    Q_PROPERTY(tessaron::StockNotifier *stocks READ stocks WRITE setStocks NOTIFY sourcesChanged)
    Q_PROPERTY(tessaron::SelectedWatchlistIdNotifier *selection READ selection WRITE setSelection NOTIFY sourcesChanged)
    // Tells an account without any list from one whose first list is coming.
    Q_PROPERTY(tessaron::WatchlistsNotifier *lists READ lists WRITE setLists NOTIFY sourcesChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY filtersChanged)
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY filtersChanged)
    Q_PROPERTY(QString sector READ sector WRITE setSector NOTIFY filtersChanged)
    Q_PROPERTY(QString sortColumn READ sortColumn NOTIFY filtersChanged)
    Q_PROPERTY(bool ascending READ ascending NOTIFY filtersChanged)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rowModel CONSTANT)
    Q_PROPERTY(QStringList visibleSymbols READ visibleSymbols NOTIFY rowsChanged)
    // The stock the page has selected, and its place among the visible rows
    // (-1: not shown), so the page finds it without reading every symbol.
    Q_PROPERTY(QString selectedSymbol READ selectedSymbol WRITE setSelectedSymbol NOTIFY selectedSymbolChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(int total READ total NOTIFY listChanged)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY rowsChanged)
    // The items shown are the selected list's, loaded completely, or none
    // at all for an account that has no list.
    Q_PROPERTY(bool available READ available NOTIFY listChanged)
    // The items failed to load and none are at hand.
    Q_PROPERTY(bool failed READ failed NOTIFY listChanged)
    Q_PROPERTY(QStringList symbols READ symbols NOTIFY listChanged)
    Q_PROPERTY(QVariantMap stats READ stats NOTIFY statsChanged)
    // {value, label, count} per status value, and per sector (by code order).
    Q_PROPERTY(QVariantList statusOptions READ statusOptions NOTIFY listChanged)
    Q_PROPERTY(QVariantList sectorOptions READ sectorOptions NOTIFY listChanged)
public:
    explicit DeskWatchlistView(QObject *parent = nullptr);
    ~DeskWatchlistView() override;

    WatchlistNotifier *items() const;
    void setItems(WatchlistNotifier *items);
    StockNotifier *stocks() const;
    void setStocks(StockNotifier *stocks);
    SelectedWatchlistIdNotifier *selection() const;
    void setSelection(SelectedWatchlistIdNotifier *selection);
    WatchlistsNotifier *lists() const;
    void setLists(WatchlistsNotifier *lists);
    const QString &query() const { return m_query; }
    void setQuery(const QString &query);
    const QString &status() const { return m_status; }
    void setStatus(const QString &status);
    const QString &sector() const { return m_sector; }
    void setSector(const QString &sector);
    QString sortColumn() const { return deskWatchlistColName(m_col); }
    bool ascending() const { return m_ascending; }
    GadgetListModel *rowModel() { return &m_rows; }
    const QList<DeskWatchlistRow> &visibleRows() const { return m_rows.rows(); }
    const QList<DeskWatchlistRow> &allRows() const { return m_all; }
    const QStringList &visibleSymbols() const { return m_visibleSymbols; }
    const QString &selectedSymbol() const { return m_selectedSymbol; }
    void setSelectedSymbol(const QString &symbol);
    int selectedIndex() const { return m_selectedIndex; }
    int total() const { return int(m_all.size()); }
    int visibleCount() const { return int(m_rows.size()); }
    bool available() const { return m_available; }
    bool failed() const { return m_failed; }
    const QStringList &symbols() const { return m_symbols; }
    const QVariantMap &stats() const { return m_stats; }
    const QVariantList &statusOptions() const { return m_statusOptions; }
    const QVariantList &sectorOptions() const { return m_sectorOptions; }

    // The same column flips the order; another starts ascending for the
    // stock and the alert, descending for the figures.
    Q_INVOKABLE void sortBy(const QString &column);
    Q_INVOKABLE void clearFilters();
    // The star flips at once and is saved; a refusal puts it back and the
    // task answers the refusal's sentence (empty when saved).
    Q_INVOKABLE QCoro::QmlTask toggleStar(const QString &symbol);
    QCoro::Task<QString> toggleStarTask(QString symbol);
    // Reads the sources again (tests, and after a source's change).
    enum class Rows { diffed, anew };
    void rebuild(Rows rows = Rows::diffed);

Q_SIGNALS:
    void sourcesChanged();
    void filtersChanged();
    // The visible rows' order or count.
    void rowsChanged();
    void selectedSymbolChanged();
    void selectedIndexChanged();
    // The list's stocks, counts and options (not on a price tick).
    void listChanged();
    void statsChanged();

private:
    void connectSources();
    QVariantMap computeStats() const;
    QVariantList computeStatusOptions() const;
    QVariantList computeSectorOptions() const;

    QPointer<WatchlistNotifier> m_items;
    QPointer<StockNotifier> m_stocks;
    QPointer<SelectedWatchlistIdNotifier> m_selection;
    QPointer<WatchlistsNotifier> m_lists;
    QList<QMetaObject::Connection> m_connections;
    QString m_query;
    QString m_status = QStringLiteral("All Status");
    QString m_sector;
    DeskWatchlistCol m_col = DeskWatchlistCol::chPct;
    bool m_ascending = false;
    QHash<QString, bool> m_starOverrides;
    std::optional<QString> m_loadedId;
    QString m_loggedError;
    bool m_available = false;
    bool m_failed = false;
    QList<DeskWatchlistRow> m_all;
    // Kept per rebuild, so QML reads them without copies and hears of a
    // change only when there is one: a live tick changes prices, rarely these.
    QStringList m_visibleSymbols;
    QString m_selectedSymbol;
    int m_selectedIndex = -1;
    QStringList m_symbols;
    QVariantMap m_stats;
    QVariantList m_statusOptions;
    QVariantList m_sectorOptions;
    GadgetList<DeskWatchlistRow> m_rows {&DeskWatchlistRow::symbol};
};

// QML: DeskWatchlistKit.fit(width), .alertShortLabel(type, value), .asOfLabel(asOf, live).
class DeskWatchlistKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // {groups, stockExtra, extra}
    Q_INVOKABLE QVariantMap fit(double width) const;
    // A null or NaN value is none; the type is the wire name.
    Q_INVOKABLE QString alertShortLabel(const QString &type, const QVariant &value) const;
    Q_INVOKABLE QString asOfLabel(const QString &asOf, bool live) const;
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::DeskWatchlistRow)
