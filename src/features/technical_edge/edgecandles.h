#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

class Capitalization;
class CandlestickHit;
class LastCandle;

// The market capitalisation in the one money style, to one decimal from a
// lakh and in whole rupees below it (no thousands): "Rs 24.6 Cr", "Rs 99,999".
QString edgeMoney(double rupees);

// The capitalization section's readers; they read the map on every call.
std::optional<double> capMarketCap(const Capitalization &cap);
// Floated over listed shares in percent, only when it lies in (0, 100].
std::optional<double> capFloatPct(const Capitalization &cap);
QString capTierLabel(const Capitalization &cap);

// The strip's words: none without a market capitalisation.
struct EdgeCapStrip {
    QString tier;
    QString money;
    QString floatText; // empty without a usable float
    bool thinFloat = false;
    bool operator==(const EdgeCapStrip &) const = default;
};
std::optional<EdgeCapStrip> edgeCapStrip(const Capitalization &cap);

// The last candle's shape in one sentence.
QString edgeShapeReading(const LastCandle &candle);

// Where the drawing puts the body: the top wick ends at bodyTop, the body
// runs bodyHeight below it (at least 2 pixels), in a canvas `height` high.
struct EdgeCandleBox {
    double bodyTop = 0;
    double bodyHeight = 0;
    bool operator==(const EdgeCandleBox &) const = default;
};
EdgeCandleBox edgeCandleBox(double body, double upper, double lower, double height);

// A candlestick hit's score out of 100: "strength", else "confidence";
// fractions up to 1 are scaled.
std::optional<int> edgeHitScore(const CandlestickHit &hit);

// QML's EdgeCandles: the capitalization strip, the last-candle diagram and
// the candlestick list of the tab's candles section.
class EdgeCandles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static EdgeCandles *create(QQmlEngine *, QJSEngine *);

    // { shown, tier, money, floatText, thinFloat }
    Q_INVOKABLE QVariantMap strip(const QVariant &capitalization) const;
    // { shown, bullish, body, upper, lower, sentence, chips: [{ text, tone }] }
    // with tone "candle" or "muted".
    Q_INVOKABLE QVariantMap diagram(const QVariant &lastCandle) const;
    Q_INVOKABLE QVariantMap box(double body, double upper, double lower, double height) const;
    // The first six hits: { label, date, text, tone, score } with tone
    // "gain", "loss" or "muted" and score "" when none.
    Q_INVOKABLE QVariantList hits(const QVariantList &candlestick) const;

private:
    explicit EdgeCandles(QObject *parent = nullptr) : QObject(parent) { }
};

} // namespace tessaron
