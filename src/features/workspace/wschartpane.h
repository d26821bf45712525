#pragma once

#include "core/di/providerwatch.h"
#include "features/chart/candlechartnotifier.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// A chart pane's candles, one notifier per symbol and range ("NABIL|oneWeek"):
// two panes on the same symbol and range share it; another range loads anew.
extern const ProviderFamily<CandleChartNotifier, QString> wsCandlesProvider;

// QML: WsCandlesWatch { symbol: pane.symbol + "|" + pane.tf } gives value.
class WsCandlesWatch : public SymbolWatchOf<CandleChartNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::CandleChartNotifier *value READ value NOTIFY valueChanged)
public:
    explicit WsCandlesWatch(QObject *parent = nullptr);
};

// The closes of a pane's series as the shared line chart draws them: the
// points and their times, the previous close as the reference on a one-day
// range when known, and the colour against the baseline (that previous
// close, else the first close).
class WsLineSeries : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::CandleChartNotifier *notifier READ notifier WRITE setNotifier NOTIFY notifierChanged)
    Q_PROPERTY(double previousClose READ previousClose WRITE setPreviousClose NOTIFY seriesChanged)
    Q_PROPERTY(QColor gainColor MEMBER m_gain NOTIFY seriesChanged)
    Q_PROPERTY(QColor lossColor MEMBER m_loss NOTIFY seriesChanged)
    Q_PROPERTY(QColor flatColor MEMBER m_flat NOTIFY seriesChanged)
    Q_PROPERTY(QVariantList points READ points NOTIFY seriesChanged)
    Q_PROPERTY(QVariantList timestamps READ timestamps NOTIFY seriesChanged)
    Q_PROPERTY(double reference READ reference NOTIFY seriesChanged)
    Q_PROPERTY(QColor lineColor READ lineColor NOTIFY seriesChanged)
public:
    explicit WsLineSeries(QObject *parent = nullptr);

    CandleChartNotifier *notifier() const { return m_notifier; }
    void setNotifier(CandleChartNotifier *notifier);
    double previousClose() const { return m_previousClose; }
    void setPreviousClose(double close);
    QVariantList points() const;
    QVariantList timestamps() const;
    // The previous close on a one-day range when known, else 0 (none).
    double reference() const;
    QColor lineColor() const;

Q_SIGNALS:
    void notifierChanged();
    void seriesChanged();

private:
    QPointer<CandleChartNotifier> m_notifier;
    double m_previousClose = 0;
    QColor m_gain, m_loss, m_flat;
};

} // namespace tessaron
