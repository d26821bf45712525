#pragma once

#include "core/state/gadgetlist.h"
#include "core/state/loadphase.h"
#include "market/models/stockmodel.h"

#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QQuickItem;
Q_MOC_INCLUDE(<QQuickItem>)
Q_MOC_INCLUDE("market/notifiers/stocknotifier.h")

namespace tessaron {

class StockNotifier;

// The stocks a query finds, at most `limit` (none below 0): those whose
// symbol starts with it, shortest symbol first, then by symbol, followed by
// those whose symbol or names contain it, in list order. A blank query finds
// nothing.
QList<StockModel> deskMatchStocks(const QList<StockModel> &stocks, const QString &query, int limit = 8);
// The picker's list: every stock by symbol without a query (blanks count as
// none), else all the matches above.
QList<StockModel> deskStockPickerMatches(const QList<StockModel> &stocks, const QString &query);
// The name shown for a stock: its security name, else its company name,
// else its symbol.
QString deskStockDisplayName(const StockModel &stock);

// The desk stock picker's list over the live stock list of `source`: the
// matches of `query` and the highlighted row, which the arrow keys move.
class DeskStockPickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::StockNotifier *source READ source WRITE setSource NOTIFY sourceChanged)
    // A list of its own in place of the source's (rows of StockModel).
    Q_PROPERTY(tessaron::GadgetListModel *stockRows READ stockRows WRITE setStockRows NOTIFY sourceChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // Above 0, the autocomplete's list: at most this many matches, none
    // without a query, and a highlight that wraps around.
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY queryChanged)
    Q_PROPERTY(tessaron::GadgetListModel *results READ results CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY resultsChanged)
    Q_PROPERTY(int highlight READ highlight NOTIFY highlightChanged)
    // No stocks yet: "Loading prices" rather than "No stock matches".
    Q_PROPERTY(bool noStocks READ noStocks NOTIFY resultsChanged)
    // The stock list's phase ("loading", "failed", "empty", "filled"): a
    // failed list is never read as one without the query's stock.
    Q_PROPERTY(QString phase READ phaseName NOTIFY resultsChanged)
public:
    explicit DeskStockPickerModel(QObject *parent = nullptr);
    ~DeskStockPickerModel() override;

    StockNotifier *source() const;
    void setSource(StockNotifier *source);
    GadgetListModel *stockRows() const;
    void setStockRows(GadgetListModel *rows);
    // The list as it stands (tests, or the source's stocks).
    void setStocks(const QList<StockModel> &stocks);
    const QString &query() const { return m_query; }
    // A new query highlights the first row.
    void setQuery(const QString &query);
    GadgetList<StockModel> *results() { return &m_results; }
    int count() const { return m_results.size(); }
    int highlight() const { return m_highlight; }
    bool noStocks() const { return m_stocks.isEmpty(); }
    // The source's; a list of its own has no failure and loads until it holds a row.
    LoadPhase phase() const;
    QString phaseName() const { return loadPhaseName(phase()); }

    int limit() const { return m_limit; }
    void setLimit(int limit);

    // By a step, kept within the rows (wrapping around with a limit);
    // nothing without rows.
    Q_INVOKABLE void move(int step);
    // A row under the pointer; out of range is ignored.
    Q_INVOKABLE void highlightAt(int index);
    // The highlighted stock (a StockModel), or null without rows.
    Q_INVOKABLE QVariant highlighted() const;
    // Of a row's stock (empty for anything else).
    Q_INVOKABLE QString displayName(const QVariant &stock) const;

Q_SIGNALS:
    void sourceChanged();
    void queryChanged();
    void resultsChanged();
    void highlightChanged();

private:
    enum class Rows { diffed, anew };
    void readSource();
    void refilter(Rows rows = Rows::diffed);
    void setHighlight(int highlight);

    QPointer<StockNotifier> m_source;
    QPointer<GadgetListModel> m_stockRows;
    QMetaObject::Connection m_connection;
    QList<QMetaObject::Connection> m_rowConnections;
    QList<StockModel> m_stocks;
    QString m_query;
    GadgetList<StockModel> m_results {&StockModel::symbol};
    int m_highlight = 0;
    int m_limit = 0;
};

// Opens the desktop stock picker over the window of the given item:
//   DeskStockPickers.showDeskStockPicker(page, "Check a stock").then(stock => ...)
// The promise settles with the chosen StockModel, or undefined when the
// picker is closed without a choice (close button, Escape, the barrier).
class DeskStockPickers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit DeskStockPickers(QQmlEngine &engine, QObject *parent = nullptr);
    static DeskStockPickers *create(QQmlEngine *engine, QJSEngine *);

    Q_INVOKABLE QJSValue showDeskStockPicker(QQuickItem *context, const QString &title);

private:
    QPointer<QQmlEngine> m_engine;
};

} // namespace tessaron
