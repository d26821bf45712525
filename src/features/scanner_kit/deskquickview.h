#pragma once

#include "core/state/gadgetlistmodel.h"
#include "features/scanner_kit/deskstockrows.h"

#include "market/models/stockmodel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

namespace tessaron {

// What the stock quick view shows of one security, apart from the drawing.

// The security of a symbol, compared upper-cased on both sides; none when the
// list does not hold it.
const StockModel *deskQuickStock(const QList<StockModel> &stocks, const QString &symbol);

// The company name, else the security name; empty without a stock.
QString deskQuickName(const StockModel *stock);

// The day's key figures as (label, text) pairs, in order: open, high, low,
// previous close, volume, turnover, and the trades only when known.
QList<std::pair<QString, QString>> deskQuickKeyFigures(const StockModel &stock);

// The 52-week range as (low, high): only with both bounds and high above low.
std::optional<std::pair<double, double>> deskQuickRange(const StockModel &stock);

// A price alert's suggested level: 5 % above the price, to the cent; none
// for a price that is not above zero.
QList<double> deskAlertSuggestions(double price);

// The record the price-alert sheet starts from: the symbol, the name (the
// symbol when empty) as security name, the price as last traded price, and
// nothing else.
StockModel deskAlertStock(const QString &name, const QString &symbol, double price);

// The chart's timeframes as the switch labels them, in order.
QStringList deskQuickTimeframes();
// The segment shown as selected: the timeframe when the switch offers it,
// else the first ("1D").
QString deskQuickSelectedTimeframe(const QString &timeframe);

// The stock quick view's state for QML: set `symbol`, `stocks` (the list of
// securities), `savedSymbols` (the watchlist's upper-cased symbols) and
// `marketStatus`; the rest follows. `published` reports the symbol once
// after the view is complete and again after each change of it (compared
// case-sensitively), a turn of the event loop later and once for all the
// changes of one turn, so linked panes follow.
class DeskQuickViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY symbolChanged)
    Q_PROPERTY(tessaron::GadgetListModel *stocks READ stocks WRITE setStocks NOTIFY stocksChanged)
    Q_PROPERTY(QStringList savedSymbols READ savedSymbols WRITE setSavedSymbols NOTIFY savedSymbolsChanged)
    Q_PROPERTY(QString marketStatus READ marketStatus WRITE setMarketStatus NOTIFY marketStatusChanged)
    Q_PROPERTY(QString timeframe READ timeframe WRITE setTimeframe NOTIFY timeframeChanged)
    Q_PROPERTY(QStringList timeframes READ timeframes CONSTANT)

    Q_PROPERTY(bool found READ found NOTIFY stockChanged)
    Q_PROPERTY(QString name READ name NOTIFY stockChanged)
    Q_PROPERTY(double ltp READ ltp NOTIFY stockChanged)
    Q_PROPERTY(double change READ change NOTIFY stockChanged)
    Q_PROPERTY(double changePercent READ changePercent NOTIFY stockChanged)
    Q_PROPERTY(QString sectorName READ sectorName NOTIFY stockChanged)
    Q_PROPERTY(QVariantList keyFigures READ keyFigures NOTIFY stockChanged)
    Q_PROPERTY(bool hasRange READ hasRange NOTIFY stockChanged)
    Q_PROPERTY(double rangeLow READ rangeLow NOTIFY stockChanged)
    Q_PROPERTY(double rangeHigh READ rangeHigh NOTIFY stockChanged)
    Q_PROPERTY(QVariantList alertSuggestions READ alertSuggestions NOTIFY stockChanged)
    Q_PROPERTY(bool live READ live NOTIFY marketStatusChanged)
    Q_PROPERTY(bool watchlisted READ watchlisted NOTIFY watchlistedChanged)

public:
    explicit DeskQuickViewModel(QObject *parent = nullptr);
    ~DeskQuickViewModel() override;

    QString symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);
    GadgetListModel *stocks() const { return m_stockRows.model(); }
    void setStocks(GadgetListModel *stocks);
    // C++ users give the securities directly.
    void setStockList(QList<StockModel> stocks);
    QStringList savedSymbols() const { return m_savedSymbols; }
    void setSavedSymbols(const QStringList &symbols);
    QString marketStatus() const { return m_marketStatus; }
    void setMarketStatus(const QString &status);
    QString timeframe() const { return m_timeframe; }
    void setTimeframe(const QString &timeframe);
    QStringList timeframes() const { return deskQuickTimeframes(); }

    const StockModel *stock() const { return m_stock ? &*m_stock : nullptr; }
    bool found() const { return m_stock.has_value(); }
    QString name() const { return deskQuickName(stock()); }
    double ltp() const { return m_stock ? m_stock->ltp : 0; }
    double change() const { return m_stock ? m_stock->change : 0; }
    double changePercent() const { return m_stock ? m_stock->changePercent : 0; }
    QString sectorName() const { return m_stock ? m_stock->sectorName : QString(); }
    QVariantList keyFigures() const;
    bool hasRange() const { return m_stock && deskQuickRange(*m_stock).has_value(); }
    double rangeLow() const;
    double rangeHigh() const;
    QVariantList alertSuggestions() const;
    bool live() const { return m_marketStatus == QLatin1String("open"); }
    bool watchlisted() const { return m_savedSymbols.contains(m_symbol.toUpper()); }

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void symbolChanged();
    void stocksChanged();
    void savedSymbolsChanged();
    void marketStatusChanged();
    void timeframeChanged();
    void stockChanged();
    void watchlistedChanged();
    void published(const QString &symbol);

private:
    void findStock();
    void schedulePublish();

    QString m_symbol;
    QList<StockModel> m_stocks;
    std::optional<StockModel> m_stock;
    DeskStockRows m_stockRows {*this, [this](QList<StockModel> stocks) { setStockList(std::move(stocks)); }};
    QStringList m_savedSymbols;
    QString m_marketStatus;
    QString m_timeframe = QStringLiteral("1D");
    bool m_complete = false;
    bool m_publishPending = false;
};

} // namespace tessaron
