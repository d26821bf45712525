#pragma once

#include "core/di/providerwatch.h"
#include "features/chart/candlechartnotifier.h"
#include "features/chart/chartstyle.h"

namespace tessaron {

// QML: CandleChartWatch { symbol: "NABIL" } gives value, the symbol's (or an
// index key's) candle chart notifier; an empty symbol names none.
class CandleChartWatch : public SymbolWatchOf<CandleChartNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::CandleChartNotifier *value READ value NOTIFY valueChanged)
public:
    explicit CandleChartWatch(QObject *parent = nullptr) : SymbolWatchOf(candleChartProvider, parent) { }
};

// QML: ChartStyleWatch { id: style } gives style.value.candle, writable.
class ChartStyleWatch : public ProviderWatchOf<ChartStyleNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ChartStyleNotifier *value READ value NOTIFY valueChanged)
public:
    explicit ChartStyleWatch(QObject *parent = nullptr) : ProviderWatchOf(chartStyleProvider, parent) { }
};

} // namespace tessaron
