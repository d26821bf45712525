#pragma once

#include "core/di/providerwatch.h"
#include "features/chart/ohlcseries.h"
#include "features/scanner_kit/statesourcelink.h"
#include "features/strong_trend/strongrows.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

// A candle with all four prices.
struct StrongCandle {
    QDate date;
    double open = 0;
    double high = 0;
    double low = 0;
    double close = 0;
};
// The points with open, high, low and close, in series order.
QList<StrongCandle> strongCompleteCandles(const QList<OhlcPoint> &points);
// The candle nearest a day in whole days (the first of equally near ones);
// none for a text that does not read or no dated candle.
std::optional<int> strongCandleForDate(const QList<StrongCandle> &candles, const QString &day);

// What the run chart draws on a canvas at one progress, in drawing order.
struct StrongCandlePlan {
    struct Body {
        QRectF rect;
        QLineF wick;
        bool rising = true;
    };
    struct Marker {
        QPointF at;
        QString label;
        StrongSwingTone tone = StrongSwingTone::first;
        bool above = false; // highs write their label above the point
    };
    double plotWidth = 0;
    double top = 0;
    double plotHeight = 0;
    double scaleTop = 0;
    double scaleBottom = 0;
    QString topPrice; // the scale's ends, at the right of the plot's top and bottom
    QString bottomPrice;
    QList<double> grid;
    QList<Body> bodies;
    bool overlay = false; // from progress 0.55 on
    QList<QPointF> zigzag;
    QList<double> levels; // the last high, then the last low
    QList<Marker> markers;
    QString firstDay;
    QString lastDay;

    bool isEmpty() const { return bodies.isEmpty(); }
};
// Margins are the scaled right (42), top (14) and bottom (18) gutters.
StrongCandlePlan strongCandlePlan(const QList<StrongCandle> &candles, const StrongRow &row, const QSizeF &size,
    double progress, double right = 42, double top = 14, double bottom = 18);

// The small two-leg drawing of a row's runs: the lows, then the highs.
struct StrongPreviewPlan {
    QList<QPointF> lows;
    QList<QPointF> highs;
};
StrongPreviewPlan strongPreviewPlan(
    const QList<StrongPivot> &highs, const QList<StrongPivot> &lows, const QSizeF &size, double progress);

// Six months of daily candles with the row's swings on them. Its source is
// a price series' notifier (StrongSeriesWatch's value).
class StrongRunChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QVariant row READ row WRITE setRow NOTIFY rowChanged)
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(QColor gainColor MEMBER m_gain NOTIFY coloursChanged)
    Q_PROPERTY(QColor lossColor MEMBER m_loss NOTIFY coloursChanged)
    Q_PROPERTY(QColor gridColor MEMBER m_grid NOTIFY coloursChanged)
    Q_PROPERTY(QColor labelColor MEMBER m_label NOTIFY coloursChanged)
    Q_PROPERTY(QColor levelColor MEMBER m_level NOTIFY coloursChanged)
    Q_PROPERTY(QColor ringColor MEMBER m_ring NOTIFY coloursChanged)
    Q_PROPERTY(QColor mutedColor MEMBER m_muted NOTIFY coloursChanged)
    Q_PROPERTY(double rightMargin MEMBER m_right NOTIFY coloursChanged)
    Q_PROPERTY(double topMargin MEMBER m_top NOTIFY coloursChanged)
    Q_PROPERTY(double bottomMargin MEMBER m_bottom NOTIFY coloursChanged)
    // "loading", "failed", "short" (under two complete candles) or "chart".
    Q_PROPERTY(QString body READ body NOTIFY bodyChanged)
public:
    explicit StrongRunChart(QQuickItem *parent = nullptr);

    QObject *source() const;
    void setSource(QObject *source);
    QVariant row() const { return QVariant::fromValue(m_row); }
    void setRow(const QVariant &row);
    double progress() const { return m_progress; }
    void setProgress(double progress);
    QString body() const { return m_body; }
    const QList<StrongCandle> &candles() const { return m_candles; }
    void setCandles(QList<StrongCandle> candles); // a bench's own series

    void paint(QPainter *painter) override;

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

Q_SIGNALS:
    void sourceChanged();
    void rowChanged();
    void progressChanged();
    void coloursChanged();
    void bodyChanged();

private:
    void readSource();
    // What the frames of a reveal share, painted once per series, row, size
    // and look: every candle, and the swings with their labels and axis.
    void paintCandles(QPainter &p, const StrongCandlePlan &plan) const;
    void paintOverlay(QPainter &p, const StrongCandlePlan &plan) const;
    void dropLayers();
    // The candles shown at a progress, and whether the swings show: a step
    // of progress that keeps both draws nothing new.
    std::pair<qsizetype, bool> shownAt(double progress) const;

    StateSourceLink m_source;
    StrongRow m_row;
    QList<StrongSwingLabel> m_sequence;
    QList<StrongCandle> m_candles;
    double m_progress = 1;
    QString m_body = QStringLiteral("loading");
    QColor m_gain {0x16, 0xA3, 0x4A};
    QColor m_loss {0xDC, 0x26, 0x26};
    QColor m_grid {0x80, 0x80, 0x80};
    QColor m_label {0x94, 0xA3, 0xB8};
    QColor m_level = QColor::fromRgba(0xFFC98F0A);
    QColor m_ring {0xFF, 0xFF, 0xFF};
    QColor m_muted {0x94, 0xA3, 0xB8};
    double m_right = 42;
    double m_top = 14;
    double m_bottom = 18;
    QImage m_candleLayer;
    QImage m_overlayLayer;
};

// The run preview of a card and of the desk's "Run" column.
class StrongRunPreview : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant row READ row WRITE setRow NOTIFY rowChanged)
    Q_PROPERTY(QColor color MEMBER m_colour NOTIFY colorChanged)
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
public:
    explicit StrongRunPreview(QQuickItem *parent = nullptr);

    QVariant row() const { return QVariant::fromValue(m_row); }
    void setRow(const QVariant &row);
    double progress() const { return m_progress; }
    void setProgress(double progress);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void rowChanged();
    void colorChanged();
    void progressChanged();

private:
    StrongRow m_row;
    QList<StrongPivot> m_highs;
    QList<StrongPivot> m_lows;
    QColor m_colour {0x16, 0xA3, 0x4A};
    double m_progress = 1;
};

// QML: StrongSeriesWatch { symbol: "NABIL" } gives six months of daily
// candles (priceChartProvider, "1D", "6M") as value, the notifier.
class StrongSeriesWatch : public SymbolWatchBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *value READ value NOTIFY valueChanged)
public:
    explicit StrongSeriesWatch(QObject *parent = nullptr) : SymbolWatchBase(parent) { }
    QObject *value() const { return object(); }

protected:
    void watchSymbol(const QString &symbol) override;
    QString familyName() const override;
};

} // namespace tessaron
