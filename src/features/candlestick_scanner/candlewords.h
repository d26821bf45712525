#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// What a pattern means in plain words, and how many candles it spans.
struct CandlestickPatternInsight {
    QString headline;
    QString explanation;
    int candles = 1;
};

namespace candlestick {

std::optional<CandlestickPatternInsight> insightFor(const QString &key);

} // namespace candlestick

// The candlestick scanner's wording, shared by the phone and desktop layouts.
class CandleWords : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static CandleWords *create(QQmlEngine *, QJSEngine *) { return new CandleWords; }

    // {headline, explanation, candles}, or an empty map for a key without one.
    Q_INVOKABLE static QVariantMap insight(const QString &key);
    // The insight's candle count, 1 without one.
    Q_INVOKABLE static int candleSpan(const QString &key);
    // "1 candle", "3 candles".
    Q_INVOKABLE static QString candleCount(int count);
    // "Textbook" from 80, "Strong" from 60, "Fair" from 40, else "Loose".
    Q_INVOKABLE static QString grade(const QVariant &strength);
    // The information card's text: the description, the insight's, else a sentence of the bias.
    Q_INVOKABLE static QString patternText(const QVariantMap &definition);
    // The detail sheet's "What this means".
    Q_INVOKABLE static QString meaning(const QString &key, const QString &patternName, const QString &biasLabel);
    // The bias colour of the theme in force; `dark` only makes bindings follow the theme.
    Q_INVOKABLE static QColor biasColor(const QString &bias, bool dark = false);
    Q_INVOKABLE static QString biasLabel(const QString &bias);
    Q_INVOKABLE static QString biasIcon(const QString &bias);
    Q_INVOKABLE static QString formatName(const QString &key);
    // "Bullish engulfing".
    Q_INVOKABLE static QString sentence(const QString &text);
    // Nepal-time day of a date: "Mar 5" (`year`: "Mar 5, 2025"); "" without one.
    Q_INVOKABLE static QString day(const QVariant &date, bool year = false);
    // "Mar 5" this year, else "Mar 5, 2024"; "-" without a date.
    Q_INVOKABLE static QString recentDay(const QVariant &date);
    // The forming banner's line: "64% of the session. These shapes can change before the 3:00 PM close."
    Q_INVOKABLE static QString formingLine(const QString &sessionLabel);
    // The app bar's "About this scanner" text.
    Q_INVOKABLE static QString explainer();
};

} // namespace tessaron
