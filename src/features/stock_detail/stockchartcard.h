#pragma once

#include "features/stock_detail/stockchartdata.h"
#include "kits/desk/deskaxis.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

class CandleChartNotifier;
class MarketSummaryStream;
class StockChartNotifier;
class StockNotifier;
struct MarketSummary;
struct StockModel;

namespace stockchartcard {

// The candle timeframe label ("1D") a period of the price line maps to.
QString candleTimeframeLabel(StockChartTimeframe timeframe);

// The price a live candle takes from the stock list: only in candle style,
// while the market is open, for the first stock of the symbol with a
// positive price.
std::optional<double> liveTickPrice(bool candleStyle, const std::optional<MarketSummary> &summary,
    const QList<StockModel> &stocks, const QString &symbol);

// "Rs 512.50" under the point's label, when it has one.
QString tooltipText(const QStringList &labels, int index, double price);

} // namespace stockchartcard

// The information tab's price chart card: what its line chart draws from the
// stock's price line (axis, colour, bottom labels, tooltip), the period both
// the line and the candle chart follow, and the live ticks fed to the candle
// chart while the market is open.
class StockChartCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY inputsChanged)
    Q_PROPERTY(tessaron::StockChartNotifier *chart READ chart WRITE setChart NOTIFY inputsChanged)
    Q_PROPERTY(tessaron::CandleChartNotifier *candle READ candle WRITE setCandle NOTIFY inputsChanged)
    Q_PROPERTY(tessaron::StockNotifier *stocks READ stocks WRITE setStocks NOTIFY inputsChanged)
    Q_PROPERTY(tessaron::MarketSummaryStream *summary READ summary WRITE setSummary NOTIFY inputsChanged)
    Q_PROPERTY(bool candleStyle READ candleStyle WRITE setCandleStyle NOTIFY inputsChanged)
    Q_PROPERTY(bool festive READ festive WRITE setFestive NOTIFY inputsChanged)
    // The page's stock's change of the day; undefined while there is no stock.
    Q_PROPERTY(QVariant stockChange READ stockChange WRITE setStockChange NOTIFY inputsChanged)

    Q_PROPERTY(QString timeframe READ timeframeText NOTIFY changed)
    Q_PROPERTY(QStringList timeframes READ timeframeTexts CONSTANT)
    Q_PROPERTY(QString candleTimeframe READ candleTimeframe NOTIFY changed)
    Q_PROPERTY(QVariantList spots READ spots NOTIFY changed)
    Q_PROPERTY(double minY READ minY NOTIFY changed)
    Q_PROPERTY(double maxY READ maxY NOTIFY changed)
    Q_PROPERTY(double interval READ interval NOTIFY changed)
    // The value axis: round steps inside minY..maxY, and their labels.
    Q_PROPERTY(QList<double> tickValues READ tickValues NOTIFY changed)
    Q_PROPERTY(int bottomInterval READ bottomInterval NOTIFY changed)
    Q_PROPERTY(QString tone READ tone NOTIFY changed)
    Q_PROPERTY(QStringList bottomTexts READ bottomTexts NOTIFY changed)
    // On 1D the x values of round clock times to label ("11:00", "12:00");
    // empty: the labels go by bottomInterval and bottomTexts.
    Q_PROPERTY(QList<double> bottomValues READ bottomValues NOTIFY changed)
    Q_PROPERTY(bool showKite READ showKite NOTIFY changed)
public:
    explicit StockChartCardModel(QObject *parent = nullptr);
    ~StockChartCardModel() override;

    const QString &symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);
    StockChartNotifier *chart() const;
    void setChart(StockChartNotifier *chart);
    CandleChartNotifier *candle() const;
    void setCandle(CandleChartNotifier *candle);
    StockNotifier *stocks() const;
    void setStocks(StockNotifier *stocks);
    MarketSummaryStream *summary() const;
    void setSummary(MarketSummaryStream *summary);
    bool candleStyle() const { return m_candleStyle; }
    void setCandleStyle(bool candle);
    bool festive() const { return m_festive; }
    void setFestive(bool festive);
    QVariant stockChange() const { return m_stockChange ? QVariant(*m_stockChange) : QVariant(); }
    void setStockChange(const QVariant &change);

    StockChartTimeframe selected() const { return m_timeframe; }
    QString timeframeText() const { return stockChartTimeframeText(m_timeframe); }
    static QStringList timeframeTexts();
    QString candleTimeframe() const { return stockchartcard::candleTimeframeLabel(m_timeframe); }
    QVariantList spots() const { return m_spots; }
    double minY() const { return m_bounds.lower; }
    double maxY() const { return m_bounds.upper; }
    double interval() const { return m_bounds.interval; }
    QList<double> tickValues() const;
    const DeskAxis &axis() const { return m_axis; }
    int bottomInterval() const { return m_bottomInterval; }
    const QString &tone() const { return m_tone; }
    const QStringList &bottomTexts() const { return m_bottomTexts; }
    const QList<double> &bottomValues() const { return m_bottomValues; }
    bool showKite() const { return m_showKite; }

    // Nothing for the selected period; else both charts are told, whichever shows.
    Q_INVOKABLE void selectTimeframe(const QString &text);
    Q_INVOKABLE QString tooltip(int index, double price) const;
    // The bottom label at x: a round time of bottomValues, else bottomTexts'.
    Q_INVOKABLE QString bottomTitle(double x) const;
    // The label of a tick of the axis; another value gets the axis' form too.
    Q_INVOKABLE QString tickLabel(double value) const;

Q_SIGNALS:
    void inputsChanged();
    void changed();

private:
    void recompute();
    void onStocks();
    std::optional<double> dayChange() const;

    QString m_symbol;
    QPointer<StockChartNotifier> m_chart;
    QPointer<CandleChartNotifier> m_candle;
    QPointer<StockNotifier> m_stocks;
    QPointer<MarketSummaryStream> m_summary;
    bool m_candleStyle = false;
    bool m_festive = false;
    std::optional<double> m_stockChange;
    StockChartTimeframe m_timeframe = StockChartTimeframe::d1;
    QVariantList m_spots;
    stockchart::ValueBounds m_bounds;
    DeskAxis m_axis;
    int m_bottomInterval = 1;
    QString m_tone = QStringLiteral("info");
    QStringList m_bottomTexts;
    QList<double> m_bottomValues;
    QStringList m_bottomValueTexts;
    bool m_showKite = false;
};

} // namespace tessaron
