#pragma once

#include "market/models/marketindexmodel.h"
#include "market/models/marketsummary.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

class CandleChartNotifier;
class ChartDataNotifier;
class MarketIndexListStream;
class MarketSummaryStream;
Q_MOC_INCLUDE("features/chart/candlechartnotifier.h")
Q_MOC_INCLUDE("features/home/chartdatanotifier.h")
Q_MOC_INCLUDE("market/repositories/marketindexliststream.h")
Q_MOC_INCLUDE("market/repositories/marketsummarystream.h")

// What the home market header shows for one moment of its inputs.
struct HomeMarketHeaderView {
    std::optional<MarketIndexModel> index; // the header's pick, sorted order
    QString name; // the index's name, or "NEPSE Index"
    QString valueText; // "--" without an index
    QString changeText;
    QString percentText;
    QString changeTone; // "rising", "falling" or "flat"
    QString percentTone;
    QString statusText;
    bool marketOpen = false;
    QString asOfText; // "As of …", or empty
    QStringList menuNames; // the picker's items, sorted

    bool operator==(const HomeMarketHeaderView &) const = default;
};

namespace homemarket {

// The header for the selected key, the two index lists and the latest
// summary; `now` gives the status when the summary has no message.
HomeMarketHeaderView headerView(const QString &selectedKey, const QList<MarketIndexModel> &indices,
    const QList<MarketIndexModel> &sectors, const std::optional<MarketSummary> &summary, const QDateTime &now);

// The key a picker choice selects: the first entry (lists unsorted) with
// that name, else the first entry; none when both lists are empty.
std::optional<QString> choiceKey(
    const QString &name, const QList<MarketIndexModel> &indices, const QList<MarketIndexModel> &sectors);

// The price a live candle takes from the index: only in candle style, while
// the market is open and the index has a value above 0.
std::optional<double> liveTickPrice(
    bool candleStyle, const std::optional<MarketSummary> &summary, const std::optional<MarketIndexModel> &index);

} // namespace homemarket

// The home index card's view of the market, shared by its header, chart and
// share picture: the selected index, its figures and texts, recomputed when
// the index chart, the index lists or the summary change. In candle style it
// also feeds the index's candles with live values while the market is open.
class HomeMarketModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ChartDataNotifier *chart READ chart WRITE setChart NOTIFY inputsChanged)
    Q_PROPERTY(tessaron::MarketIndexListStream *indices READ indices WRITE setIndices NOTIFY inputsChanged)
    Q_PROPERTY(tessaron::MarketIndexListStream *sectors READ sectors WRITE setSectors NOTIFY inputsChanged)
    Q_PROPERTY(tessaron::MarketSummaryStream *summary READ summary WRITE setSummary NOTIFY inputsChanged)
    Q_PROPERTY(tessaron::CandleChartNotifier *candle READ candle WRITE setCandle NOTIFY candleChanged)
    Q_PROPERTY(bool candleStyle READ candleStyle WRITE setCandleStyle NOTIFY candleStyleChanged)

    // The header.
    Q_PROPERTY(bool hasIndices READ hasIndices NOTIFY changed)
    Q_PROPERTY(bool hasHeaderIndex READ hasHeaderIndex NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString valueText READ valueText NOTIFY changed)
    Q_PROPERTY(QString changeText READ changeText NOTIFY changed)
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed)
    Q_PROPERTY(QString changeTone READ changeTone NOTIFY changed)
    Q_PROPERTY(QString percentTone READ percentTone NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(bool marketOpen READ marketOpen NOTIFY changed)
    Q_PROPERTY(QString asOfText READ asOfText NOTIFY changed)
    Q_PROPERTY(QStringList menuNames READ menuNames NOTIFY changed)

    // The chart: its index, colour and labels.
    Q_PROPERTY(QString chartTone READ chartTone NOTIFY changed)
    // The series the line draws, ending on the value pill's figure while live.
    Q_PROPERTY(QVariantList spots READ spots NOTIFY changed)
    Q_PROPERTY(bool chartRising READ chartRising NOTIFY changed)
    Q_PROPERTY(QStringList timeLabels READ timeLabels NOTIFY changed)
    Q_PROPERTY(QStringList bottomLabels READ bottomLabels NOTIFY changed)
    Q_PROPERTY(QString candleTimeframe READ candleTimeframe NOTIFY changed)

    // The share picture and its message.
    Q_PROPERTY(QString shareName READ shareName NOTIFY changed)
    Q_PROPERTY(bool shareSector READ shareSector NOTIFY changed)
    Q_PROPERTY(QString shareValueText READ shareValueText NOTIFY changed)
    Q_PROPERTY(QString shareChangeText READ shareChangeText NOTIFY changed)
    Q_PROPERTY(bool shareRising READ shareRising NOTIFY changed)
    Q_PROPERTY(QString shareStatusText READ shareStatusText NOTIFY changed)
    Q_PROPERTY(QString shareAsOf READ shareAsOf NOTIFY changed)
    Q_PROPERTY(QString shareChartTone READ shareChartTone NOTIFY changed)
    Q_PROPERTY(QVariantList shareStats READ shareStats NOTIFY changed)
    Q_PROPERTY(QString shareSignature READ shareSignature NOTIFY changed)
    Q_PROPERTY(QString shareText READ shareText NOTIFY changed)
public:
    explicit HomeMarketModel(QObject *parent = nullptr);
    ~HomeMarketModel() override;

    ChartDataNotifier *chart() const;
    void setChart(ChartDataNotifier *chart);
    MarketIndexListStream *indices() const;
    void setIndices(MarketIndexListStream *indices);
    MarketIndexListStream *sectors() const;
    void setSectors(MarketIndexListStream *sectors);
    MarketSummaryStream *summary() const;
    void setSummary(MarketSummaryStream *summary);
    CandleChartNotifier *candle() const;
    void setCandle(CandleChartNotifier *candle);
    bool candleStyle() const { return m_candleStyle; }
    void setCandleStyle(bool candle);

    bool hasIndices() const { return !m_header.menuNames.isEmpty(); }
    bool hasHeaderIndex() const { return m_header.index.has_value(); }
    QString name() const { return m_header.name; }
    QString valueText() const { return m_header.valueText; }
    QString changeText() const { return m_header.changeText; }
    QString percentText() const { return m_header.percentText; }
    QString changeTone() const { return m_header.changeTone; }
    QString percentTone() const { return m_header.percentTone; }
    QString statusText() const { return m_header.statusText; }
    bool marketOpen() const { return m_header.marketOpen; }
    QString asOfText() const { return m_header.asOfText; }
    QStringList menuNames() const { return m_header.menuNames; }

    QString chartTone() const { return m_chartTone; }
    const QVariantList &spots() const { return m_spots; }
    bool chartRising() const { return m_chartTone == QLatin1String("rising"); }
    QStringList timeLabels() const { return m_timeLabels; }
    QStringList bottomLabels() const { return m_bottomLabels; }
    QString candleTimeframe() const;

    QString shareName() const;
    bool shareSector() const;
    QString shareValueText() const;
    QString shareChangeText() const;
    bool shareRising() const;
    QString shareStatusText() const;
    QString shareAsOf() const { return m_asOf; }
    QString shareChartTone() const;
    QVariantList shareStats() const;
    QString shareSignature() const;
    QString shareText() const;

    // A picker choice by name.
    Q_INVOKABLE void chooseName(const QString &name);

    // The latest values of the inputs.
    QList<MarketIndexModel> indexList() const;
    QList<MarketIndexModel> sectorList() const;
    std::optional<MarketSummary> latestSummary() const;

Q_SIGNALS:
    void inputsChanged();
    // Apart from the other inputs: the chart section writes the candles back
    // while it reads the style.
    void candleChanged();
    void candleStyleChanged();
    void changed();

private:
    void rewire();
    void recomputeAfterTheTick();
    void recompute();
    void feedLiveCandle();

    QPointer<ChartDataNotifier> m_chart;
    QPointer<MarketIndexListStream> m_indices;
    QPointer<MarketIndexListStream> m_sectors;
    QPointer<MarketSummaryStream> m_summary;
    QPointer<CandleChartNotifier> m_candle;
    bool m_candleStyle = false;
    QList<QMetaObject::Connection> m_connections;

    HomeMarketHeaderView m_header;
    std::optional<MarketIndexModel> m_chartIndex; // the chart's pick, unsorted order
    QString m_chartTone = QStringLiteral("flat");
    QVariantList m_spots;
    QStringList m_timeLabels;
    QStringList m_bottomLabels;
    // The times and range the labels were made from: a tick rarely adds a time.
    QList<qint64> m_labelTimes;
    QString m_labelCode;
    QString m_asOf;
    // What else the texts read, as last shown.
    std::optional<MarketSummary> m_shownSummary;
    QString m_shownKey;
    QString m_shownCode;
    bool m_computed = false;
    bool m_recomputeQueued = false;
};

} // namespace tessaron
