#pragma once

#include "core/di/providerwatch.h"
#include "features/chart/ohlcseries.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

class StateNotifier;

// One idealised candle of a pattern's picture, in fractions of the drawing's
// height from the top (a smaller value is a higher price).
struct SchematicCandle {
    double open;
    double close;
    double high;
    double low;
    bool doji = false;

    bool operator==(const SchematicCandle &) const = default;
};

namespace candlestick {

// The textbook candles of a pattern key (exact match); the default single
// bullish candle for any other key. The lists are shared constants, so the
// same key always gives the same list object.
const QList<SchematicCandle> &previewCandlesFor(const QString &key);

// The gutter chip's price, as the charts' value axis writes it: "1,23,456".
QString shortPrice(double value);

// Which candles a pattern chart shows: at most 18, the pattern's day at the
// 14th place when enough candles follow it, and its `span` candles (1..3)
// ending on that day highlighted. Without a matching day, the latest 18 and
// no highlight.
struct CandleWindow {
    int start = 0;
    int end = 0; // exclusive
    std::optional<int> highlightStart; // within the window
    std::optional<int> highlightEnd; // inclusive
};
// The first candle whose calendar day is the date's; none without a date or a match.
std::optional<int> matchIndex(const QList<OhlcPoint> &candles, const std::optional<QDate> &date);
CandleWindow candleWindow(const QList<OhlcPoint> &candles, const std::optional<QDate> &date, int span);

} // namespace candlestick

// A pattern's textbook candles over a faint baseline in the bias colour.
class CandleSchematicPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString patternKey READ patternKey WRITE setPatternKey NOTIFY inputsChanged)
    Q_PROPERTY(QColor biasColor MEMBER m_biasColor NOTIFY inputsChanged)
    Q_PROPERTY(QColor bullishColor MEMBER m_bullishColor NOTIFY inputsChanged)
    Q_PROPERTY(QColor bearishColor MEMBER m_bearishColor NOTIFY inputsChanged)
    Q_PROPERTY(QColor wickColor MEMBER m_wickColor NOTIFY inputsChanged)
    Q_PROPERTY(int candleCount READ candleCount NOTIFY inputsChanged)
public:
    explicit CandleSchematicPainter(QQuickItem *parent = nullptr);

    const QString &patternKey() const { return m_key; }
    void setPatternKey(const QString &key);
    int candleCount() const { return int(m_candles->size()); }
    void paint(QPainter *painter) override;

signals:
    void inputsChanged();

private:
    QString m_key;
    const QList<SchematicCandle> *m_candles;
    QColor m_biasColor {0x00, 0x9E, 0x72};
    QColor m_bullishColor {0x16, 0xA3, 0x4A};
    QColor m_bearishColor {0xDC, 0x26, 0x26};
    QColor m_wickColor {0x94, 0xA3, 0xB8};
};

// One real candle, its wick over the full height.
class CandleGlyphPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double open MEMBER m_open NOTIFY inputsChanged)
    Q_PROPERTY(double high MEMBER m_high NOTIFY inputsChanged)
    Q_PROPERTY(double low MEMBER m_low NOTIFY inputsChanged)
    Q_PROPERTY(double close MEMBER m_close NOTIFY inputsChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY inputsChanged)
public:
    explicit CandleGlyphPainter(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

signals:
    void inputsChanged();

private:
    double m_open = 0, m_high = 0, m_low = 0, m_close = 0;
    QColor m_color {0x00, 0x9E, 0x72};
};

// The daily candles around a pattern, its candles banded and pinned with its
// name, the last close in the right gutter. Reads the series of a price
// chart notifier (`source`) and picks the window itself.
class CandleChartPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QVariant patternDate READ patternDate WRITE setPatternDate NOTIFY windowChanged)
    Q_PROPERTY(int span READ span WRITE setSpan NOTIFY windowChanged)
    Q_PROPERTY(QString label MEMBER m_label NOTIFY windowChanged)
    Q_PROPERTY(double unit MEMBER m_unit NOTIFY windowChanged) // the design scale of one length unit
    Q_PROPERTY(QColor upColor MEMBER m_up NOTIFY colorsChanged)
    Q_PROPERTY(QColor downColor MEMBER m_down NOTIFY colorsChanged)
    Q_PROPERTY(QColor baselineColor MEMBER m_baseline NOTIFY colorsChanged)
    Q_PROPERTY(QColor dateColor MEMBER m_dateColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor chipColor MEMBER m_chipColor NOTIFY colorsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY windowChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY windowChanged)
    Q_PROPERTY(int usableCount READ usableCount NOTIFY windowChanged)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY windowChanged)
    Q_PROPERTY(bool matched READ matched NOTIFY windowChanged)
    Q_PROPERTY(int highlightStart READ highlightStart NOTIFY windowChanged)
    Q_PROPERTY(int highlightEnd READ highlightEnd NOTIFY windowChanged)
public:
    explicit CandleChartPainter(QQuickItem *parent = nullptr);
    ~CandleChartPainter() override;

    QObject *source() const;
    void setSource(QObject *source);
    QVariant patternDate() const;
    void setPatternDate(const QVariant &date);
    int span() const { return m_span; }
    void setSpan(int span);
    bool loading() const;
    bool failed() const;
    int usableCount() const { return m_usable; }
    int shownCount() const { return int(m_window.size()); }
    bool matched() const { return m_highlightStart.has_value(); }
    int highlightStart() const { return m_highlightStart.value_or(-1); }
    int highlightEnd() const { return m_highlightEnd.value_or(-1); }
    void paint(QPainter *painter) override;

signals:
    void sourceChanged();
    void windowChanged();
    void colorsChanged();

private:
    void rebuild();

    QPointer<StateNotifier> m_source;
    QMetaObject::Connection m_sourceConnection;
    std::optional<QDate> m_date;
    int m_span = 1;
    QString m_label;
    double m_unit = 1.0;
    QList<OhlcPoint> m_window;
    int m_usable = 0;
    std::optional<int> m_highlightStart, m_highlightEnd;
    QColor m_up {0x16, 0xA3, 0x4A};
    QColor m_down {0xDC, 0x26, 0x26};
    QColor m_baseline {0x80, 0x80, 0x80};
    QColor m_dateColor {0x94, 0xA3, 0xB8};
    QColor m_chipColor {0x64, 0x74, 0x8B};
};

// QML: CandleSeriesWatch { symbol: "NABIL" } gives six months of the stock's
// daily candles (priceChartProvider, "1D", "6M") as value, the notifier.
class CandleSeriesWatch : public SymbolWatchBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *value READ value NOTIFY valueChanged)
public:
    explicit CandleSeriesWatch(QObject *parent = nullptr) : SymbolWatchBase(parent) { }
    QObject *value() const { return object(); }

protected:
    void watchSymbol(const QString &symbol) override;
    QString familyName() const override;
};

} // namespace tessaron
