#pragma once

#include "core/di/providerwatch.h"
#include "features/chart/candlechartnotifier.h"

#include <QPointer>
#include <QQuickPaintedItem>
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

// The closes of a series as a line, coloured against its baseline: the
// previous close on a one-day range when known, else the first close.
class WsLineChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::CandleChartNotifier *notifier READ notifier WRITE setNotifier NOTIFY notifierChanged)
    Q_PROPERTY(double previousClose READ previousClose WRITE setPreviousClose NOTIFY notifierChanged)
    Q_PROPERTY(QColor gainColor MEMBER m_gain NOTIFY coloursChanged)
    Q_PROPERTY(QColor lossColor MEMBER m_loss NOTIFY coloursChanged)
    Q_PROPERTY(QColor flatColor MEMBER m_flat NOTIFY coloursChanged)
    Q_PROPERTY(QColor lineColor READ lineColor NOTIFY lineColorChanged)
public:
    explicit WsLineChart(QQuickItem *parent = nullptr);

    CandleChartNotifier *notifier() const { return m_notifier; }
    void setNotifier(CandleChartNotifier *notifier);
    double previousClose() const { return m_previousClose; }
    void setPreviousClose(double close);
    QColor lineColor() const;
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void notifierChanged();
    void coloursChanged();
    void lineColorChanged();

private:
    double baseline() const;

    QPointer<CandleChartNotifier> m_notifier;
    double m_previousClose = 0;
    QColor m_gain, m_loss, m_flat;
};

} // namespace tessaron
