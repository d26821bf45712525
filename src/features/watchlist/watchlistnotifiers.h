#pragma once

#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "features/watchlist/watchlistmodels.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace tessaron {

class WatchlistRepository;

// The most lists a user keeps; the switcher offers no more.
inline constexpr int kMaxWatchlists = 10;
inline constexpr int kMaxWatchlistNameLength = 30;

// Why a list name is refused, or empty when it is fine; the name is trimmed first.
QString watchlistNameProblem(const QString &name);

// The status filters of the desktop table, in their order.
QStringList watchlistStatusFilters();

// The user's watchlists in the server's order. Every write reloads the list
// from the server; nothing changes before the server has answered.
class WatchlistsNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from WatchlistsWatch")
    Q_PROPERTY(tessaron::GadgetListModel *lists READ listRows CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY stateChanged)
    // {value: id, label: name, icon} per list, for option lists.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY stateChanged)
public:
    explicit WatchlistsNotifier(WatchlistRepository &repository, QObject *parent = nullptr);

    // Absent before the first list arrives and after a failed first load.
    const std::optional<QList<Watchlist>> &watchlists() const { return m_lists; }
    GadgetListModel *listRows() { return &m_rows; }
    int count() const { return m_lists ? int(m_lists->size()) : 0; }
    bool canCreate() const { return m_lists && m_lists->size() < kMaxWatchlists; }
    bool isEmpty() const override { return count() == 0; }
    QVariantList entries() const;

    // The commands answer {"id"} or {"error"} for QML; the C++ forms throw.
    Q_INVOKABLE QCoro::QmlTask create(const QString &name);
    Q_INVOKABLE QCoro::QmlTask rename(const QString &id, const QString &name);
    Q_INVOKABLE QCoro::QmlTask setDefault(const QString &id);
    Q_INVOKABLE QCoro::QmlTask remove(const QString &id);

    // Checks the name and the limit before any request.
    QCoro::Task<Watchlist> createWatchlist(QString name);
    QCoro::Task<> updateWatchlist(QString id, QString name);
    QCoro::Task<> setDefaultWatchlist(QString id);
    QCoro::Task<> deleteWatchlist(QString id);

Q_SIGNALS:
    // A new list of watchlists arrived.
    void listsArrived();

protected:
    QCoro::Task<> load() override;

private:
    QCoro::Task<> reloaded();
    QCoro::Task<QVariantMap> answer(QCoro::Task<QString> id);

    WatchlistRepository &m_repository;
    std::optional<QList<Watchlist>> m_lists;
    GadgetList<Watchlist> m_rows {&Watchlist::id};
    LatestCall m_call;
};

// Which watchlist is selected: in memory only, absent at first; the first
// list of each arriving list while nothing is selected.
class SelectedWatchlistIdNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from SelectedWatchlistWatch")
    Q_PROPERTY(QString selectedId READ selectedIdText WRITE select NOTIFY selectionChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY selectionChanged)
public:
    explicit SelectedWatchlistIdNotifier(WatchlistsNotifier &lists, QObject *parent = nullptr);

    const std::optional<QString> &selectedId() const { return m_id; }
    QString selectedIdText() const { return m_id.value_or(QString()); }
    bool hasSelection() const { return m_id.has_value(); }
    // The selected list as the last list of watchlists has it; absent when
    // that list does not hold the id.
    std::optional<Watchlist> selectedWatchlist() const;
    QString selectedName() const;
    // An empty id clears the selection.
    Q_INVOKABLE void select(const QString &id);
    Q_INVOKABLE void clear();
    // The list to select when `id` goes: the default among the others, else
    // the first other; empty when there is none.
    Q_INVOKABLE QString successorOf(const QString &id) const;

Q_SIGNALS:
    void selectionChanged();

private:
    void onListsArrived();

    WatchlistsNotifier &m_lists;
    std::optional<QString> m_id;
};

// The items of the selected watchlist, in the server's order.
class WatchlistNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from WatchlistItemsWatch")
    Q_PROPERTY(tessaron::GadgetListModel *items READ itemRows CONSTANT)
    // The items' symbols, upper-cased, for panes that mark listed stocks.
    Q_PROPERTY(QStringList symbols READ symbols NOTIFY stateChanged)
public:
    WatchlistNotifier(
        WatchlistRepository &repository, SelectedWatchlistIdNotifier &selection, QObject *parent = nullptr);

    const QList<WatchlistItem> &items() const { return m_rows.rows(); }
    GadgetListModel *itemRows() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }
    // The item of a symbol in the list; the later one when two share it.
    std::optional<WatchlistItem> itemFor(const QString &symbol) const;
    QStringList symbols() const;
    Q_INVOKABLE QVariant item(const QString &symbol) const;

    // QML forms: answer an error sentence, empty on success.
    Q_INVOKABLE QCoro::QmlTask add(const QString &symbol, const QString &stockName);
    Q_INVOKABLE QCoro::QmlTask removeItem(const QString &watchlistId, const QString &symbol);
    Q_INVOKABLE QCoro::QmlTask setFavorite(const QString &watchlistId, const QString &symbol, bool isFavorite);
    // A value of NaN is none.
    Q_INVOKABLE QCoro::QmlTask saveAlert(
        const QString &watchlistId, const QString &symbol, bool enabled, const QString &type, double value);

    // False, with nothing sent, when no list is selected. The item goes to
    // the selected list whatever list it names.
    QCoro::Task<bool> addWatchlistItem(WatchlistItem item);
    // The add flow's outcome as the page words it: empty when added.
    QCoro::Task<QString> addSymbol(QString symbol, QString stockName);
    QCoro::Task<> deleteWatchlistItem(QString watchlistId, QString symbol);
    QCoro::Task<> toggleFavorite(QString watchlistId, QString symbol, bool isFavorite);
    QCoro::Task<> updateAlertSettings(
        QString watchlistId, QString symbol, bool enabled, AlertType type, std::optional<Decimal> value);

    // Reloads with the loading state, or quietly keeping the shown items.
    void reloadItems(bool showLoading);

protected:
    QCoro::Task<> load() override;

private:
    void onSelectionChanged();

    WatchlistRepository &m_repository;
    SelectedWatchlistIdNotifier &m_selection;
    std::optional<QString> m_loadedId;
    GadgetList<WatchlistItem> m_rows {&WatchlistItem::key};
    LatestCall m_call;
};

// Every item with its alert on, over all of the user's watchlists.
class AlertNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from StockAlertsWatch")
    Q_PROPERTY(tessaron::GadgetListModel *alerts READ alertRows CONSTANT)
public:
    explicit AlertNotifier(WatchlistRepository &repository, QObject *parent = nullptr);

    const QList<WatchlistItem> &alerts() const { return m_rows.rows(); }
    GadgetListModel *alertRows() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }

    Q_INVOKABLE QCoro::QmlTask saveAlert(
        const QString &watchlistId, const QString &symbol, bool enabled, const QString &type, double value);
    Q_INVOKABLE QCoro::QmlTask removeAlertOf(const QString &watchlistId, const QString &symbol);

    // Puts the stock into the default list (else the first) with its alert;
    // nothing, answering false, when the user has no list.
    QCoro::Task<bool> addAlert(QString symbol, QString stockName, AlertType type, Decimal value);
    // QML: addAlert's sentence; with no watchlist it fails, so that nothing
    // is reported as set.
    Q_INVOKABLE QCoro::QmlTask addAlert(
        const QString &symbol, const QString &stockName, const QString &type, double value);
    QCoro::Task<> updateAlertSettings(
        QString watchlistId, QString symbol, bool enabled, AlertType type, std::optional<Decimal> value);
    QCoro::Task<> removeAlert(QString watchlistId, QString symbol);

protected:
    QCoro::Task<> load() override;

private:
    QCoro::Task<> reloaded();

    WatchlistRepository &m_repository;
    GadgetList<WatchlistItem> m_rows {&WatchlistItem::key};
    LatestCall m_call;
};

} // namespace tessaron
