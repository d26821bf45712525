#pragma once

#include "features/stock_detail/stockchartdata.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

class CandleChartNotifier;
class MarketSummaryStream;
class StockChartNotifier;
class StockNotifier;

// The readings of the overview's price chart panel.
namespace deskchartpanel {

// The header's change in line style: the day's change on 1D, else first to
// last price; 0 against a first price that is not positive.
double lineChange(StockChartTimeframe timeframe, const QList<double> &prices, std::optional<double> dayChangePercent);
// "blue" for a flat line, "gain" or "loss": by the day's change on 1D (none
// or not a number reads as a fall), else by the last price against the first.
QString lineTone(StockChartTimeframe timeframe, const QList<double> &prices, std::optional<double> dayChange);
// The header's change in candle style: the day's change on 1D, else the
// first candle's open to the last candle's close.
double candleChange(
    StockChartTimeframe timeframe, double firstOpen, double lastClose, std::optional<double> dayChangePercent);

} // namespace deskchartpanel

// The overview's "Price chart" panel over the page's timeframe: what the
// header and the line show in either style, the candle timeframe both data
// sets follow, and the live ticks fed to the candles in candle style while
// the market is open. It keeps no timeframe of its own.
class DeskStockChartPanelModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString symbol MEMBER m_symbol NOTIFY inputsChanged)
    Q_PROPERTY(QString timeframe MEMBER m_timeframe NOTIFY inputsChanged)
    Q_PROPERTY(tessaron::StockChartNotifier *chart READ chart WRITE setChart NOTIFY inputsChanged)
    Q_PROPERTY(tessaron::CandleChartNotifier *candle READ candle WRITE setCandle NOTIFY inputsChanged)
    Q_PROPERTY(tessaron::StockNotifier *stocks READ stocks WRITE setStocks NOTIFY inputsChanged)
    Q_PROPERTY(tessaron::MarketSummaryStream *summary READ summary WRITE setSummary NOTIFY inputsChanged)
    Q_PROPERTY(bool candleStyle MEMBER m_candleStyle NOTIFY inputsChanged)
    // The page's merged stock: change and changePercent (numbers, or null).
    Q_PROPERTY(QVariant dayChange MEMBER m_dayChange NOTIFY inputsChanged)
    Q_PROPERTY(QVariant dayChangePercent MEMBER m_dayChangePercent NOTIFY inputsChanged)

    Q_PROPERTY(QString candleTimeframe READ candleTimeframe NOTIFY inputsChanged)
    // "loading", "error", "empty" or "data", in the shown style.
    Q_PROPERTY(QString lineView READ lineView NOTIFY changed)
    Q_PROPERTY(QString candleView READ candleView NOTIFY changed)
    // The header pill's percent in the shown style; null without a chart.
    Q_PROPERTY(QVariant change READ change NOTIFY changed)
    Q_PROPERTY(QString lineTone READ lineTone NOTIFY changed)
public:
    explicit DeskStockChartPanelModel(QObject *parent = nullptr);
    ~DeskStockChartPanelModel() override;

    StockChartNotifier *chart() const;
    void setChart(StockChartNotifier *chart);
    CandleChartNotifier *candle() const;
    void setCandle(CandleChartNotifier *candle);
    StockNotifier *stocks() const;
    void setStocks(StockNotifier *stocks);
    MarketSummaryStream *summary() const;
    void setSummary(MarketSummaryStream *summary);

    QString candleTimeframe() const;
    QString lineView() const;
    QString candleView() const;
    QVariant change() const;
    QString lineTone() const;

    // Tells both data sets of a timeframe the page chose: nothing for the
    // panel's own. The page stores the choice itself.
    Q_INVOKABLE void select(const QString &timeframe);
    // After a frame: each data set back on the panel's timeframe when it
    // loaded another and is not loading.
    Q_INVOKABLE void follow();

Q_SIGNALS:
    void inputsChanged();
    void changed();

private:
    StockChartTimeframe selected() const;
    QList<double> prices() const;
    void onStocks();

    QString m_symbol;
    QString m_timeframe = QStringLiteral("1D");
    QPointer<StockChartNotifier> m_chart;
    QPointer<CandleChartNotifier> m_candle;
    QPointer<StockNotifier> m_stocks;
    QPointer<MarketSummaryStream> m_summary;
    bool m_candleStyle = false;
    QVariant m_dayChange;
    QVariant m_dayChangePercent;
};

} // namespace tessaron
