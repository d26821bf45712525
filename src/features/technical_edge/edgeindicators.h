#pragma once

#include "features/technical_edge/edgeseries.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

class BollingerRead;
class EmaRead;
class IndicatorSeries;
class LiveRead;
class MacdRead;
class RsiRead;

// One indicator row's words. tone is "loss", "gain", "neutral" (secondary
// text) or "muted" (no value); change is set only on a live RSI row.
struct EdgeIndicatorRow {
    QString title;
    QString value;
    QString tone;
    QString status;
    QString interpretation;
    QString warning;
    bool live = false;
    std::optional<double> change;
    bool operator==(const EdgeIndicatorRow &) const = default;
};

// The RSI and Bollinger rows prefer the live section's read while the market
// is live and the read has its figure; the period stays the settled one.
EdgeIndicatorRow edgeRsiRow(const RsiRead &settled, const std::optional<LiveRead> &live);
EdgeIndicatorRow edgeMacdRow(const MacdRead &read);
EdgeIndicatorRow edgeBollRow(const BollingerRead &settled, const std::optional<LiveRead> &live);
EdgeIndicatorRow edgeEmaRow(const EmaRead &read);
// What the rows chart: the RSI and MACD lists from ten values, the Bollinger
// lists (cut to their newest shared length) from ten closes and ten upper
// values; an empty list or none draws no chart.
struct EdgeIndicatorCharts {
    QList<double> rsi, macd;
    std::optional<EdgeBandSeries> band;
};
EdgeIndicatorCharts edgeIndicatorCharts(const std::optional<IndicatorSeries> &series);

// A live change worth showing (at least 0.05 either way): "+1.3", "-0.3".
QString edgeChangeText(const std::optional<double> &change);

// QML's EdgeIndicators: the indicator grid's rows of a document, in the
// order RSI, MACD, Bollinger, EMA: { kind, title, value, tone, status,
// interpretation, warning, live, changeText, changeTone, chart } where
// chart is a list of values (RSI, MACD), { upper, middle, lower, close }
// (Bollinger) or missing.
class EdgeIndicators : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static EdgeIndicators *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE QVariantList rows(const QVariant &document) const;

private:
    explicit EdgeIndicators(QObject *parent = nullptr) : QObject(parent) { }
};

} // namespace tessaron
