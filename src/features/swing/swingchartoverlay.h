#pragma once

#include "features/chart/candlechartoverlay.h"
#include "features/chart/candleseries.h"
#include "features/swing/swingmodels.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

struct CandleChartGeometry;

// Which parts of the swing drawing the chart shows (SwingKit.initialLayers
// gives a list's opening set).
struct SwingChartLayers {
    bool turns = true;
    bool zones = true;
    bool lines = true;
    bool moves = true;
    bool oldZones = false;

    bool operator==(const SwingChartLayers &) const = default;
};

struct SwingChartColors {
    QColor rise;
    QColor fall;
    QColor muted;
    QColor card;
};

// One stock's swing analysis placed over its daily candles: the bar of every
// analysis date, the read-out notes of each bar, the prices the scale must
// keep in view and the drawing behind and above the candles. Built once;
// the indexes are made in the constructor.
class SwingChartDrawing {
public:
    SwingChartDrawing(SwingAnalysis analysis, QList<Candle> candles, SwingChartLayers layers,
        std::optional<double> keyLevel, SwingChartColors colors);

    // The bar of a date: its own day, else the latest trading day before it
    // (a date after the last candle is the last bar); none before the first.
    std::optional<int> indexOf(std::optional<QDate> date) const;
    QList<double> pinnedPrices(int first, int end) const;
    QStringList notesAt(int index) const { return m_notes.value(index); }
    void paintBehind(QPainter &painter, const CandleChartGeometry &geometry) const;
    void paintAbove(QPainter &painter, const CandleChartGeometry &geometry) const;

    // A trend line's price at a bar, through its two anchors in bar space.
    std::optional<double> lineAt(const SwingTrendline &line, int index) const;
    const QList<SwingEvent> &moves() const { return m_moves; }

private:
    // What a frame draws, placed on bars once: frames only map them to pixels.
    struct PlacedZone {
        SwingZone zone;
        int start = 0;
        std::optional<int> end; // a faded zone's last bar
    };
    struct PlacedLine {
        SwingTrendline line;
        int a = 0;
        int b = 0;
        int end = 0;
        double endValue = 0;
    };
    struct PlacedTurn {
        int bar = 0;
        double price = 0;
        bool isHigh = false;
        bool higher = false;
        bool lower = false;
    };
    struct PlacedMove {
        SwingEvent move;
        int bar = 0; // the break's
        int start = 0; // the level's
    };

    bool inFocus(double price) const;
    void place();

    SwingAnalysis m_analysis;
    QList<Candle> m_candles;
    SwingChartLayers m_layers;
    std::optional<double> m_keyLevel;
    SwingChartColors m_colors;
    QHash<int, int> m_byDay;
    QList<int> m_days;
    QList<SwingEvent> m_moves;
    QHash<int, QStringList> m_notes;

    QList<PlacedZone> m_oldZones;
    QList<PlacedZone> m_activeZones;
    std::optional<std::pair<int, int>> m_rangeBars;
    QList<PlacedLine> m_lines;
    QList<PlacedTurn> m_turns;
    QList<PlacedMove> m_drawnMoves; // the newest few, newest first
    // What the scale may pin, judged against the last traded price.
    std::optional<double> m_pinAbove;
    std::optional<double> m_pinBelow;
    QList<double> m_pinHere;
    QList<PlacedLine> m_liveLines;
    QList<std::pair<int, double>> m_moveLevels; // every break's bar and level
};

// QML: the chart's overlay of an analysis over its candles.
//   SwingChartOverlay { analysis: detail.analysis; series: candles.series; keyLevel: 512.5
//                       turns: true; zones: true; lines: true; moves: false; oldZones: false }
// Any change builds the drawing anew and tells the chart.
class SwingChartOverlay : public CandleChartOverlay {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant analysis READ analysis WRITE setAnalysis NOTIFY inputsChanged)
    Q_PROPERTY(QVariant series READ series WRITE setSeries NOTIFY inputsChanged)
    Q_PROPERTY(QVariant keyLevel READ keyLevel WRITE setKeyLevel NOTIFY inputsChanged)
    Q_PROPERTY(bool turns READ turns WRITE setTurns NOTIFY inputsChanged)
    Q_PROPERTY(bool zones READ zones WRITE setZones NOTIFY inputsChanged)
    Q_PROPERTY(bool lines READ lines WRITE setLines NOTIFY inputsChanged)
    Q_PROPERTY(bool moves READ moves WRITE setMoves NOTIFY inputsChanged)
    Q_PROPERTY(bool oldZones READ oldZones WRITE setOldZones NOTIFY inputsChanged)
    Q_PROPERTY(QColor riseColor MEMBER m_rise WRITE setRiseColor NOTIFY inputsChanged)
    Q_PROPERTY(QColor fallColor MEMBER m_fall WRITE setFallColor NOTIFY inputsChanged)
    Q_PROPERTY(QColor mutedColor MEMBER m_muted WRITE setMutedColor NOTIFY inputsChanged)
    Q_PROPERTY(QColor cardColor MEMBER m_card WRITE setCardColor NOTIFY inputsChanged)
public:
    explicit SwingChartOverlay(QObject *parent = nullptr);
    ~SwingChartOverlay() override;

    QVariant analysis() const { return QVariant::fromValue(m_analysis); }
    void setAnalysis(const QVariant &analysis);
    QVariant series() const { return QVariant::fromValue(m_series); }
    void setSeries(const QVariant &series);
    QVariant keyLevel() const;
    void setKeyLevel(const QVariant &level);
    bool turns() const { return m_layers.turns; }
    void setTurns(bool on) { setLayer(m_layers.turns, on); }
    bool zones() const { return m_layers.zones; }
    void setZones(bool on) { setLayer(m_layers.zones, on); }
    bool lines() const { return m_layers.lines; }
    void setLines(bool on) { setLayer(m_layers.lines, on); }
    bool moves() const { return m_layers.moves; }
    void setMoves(bool on) { setLayer(m_layers.moves, on); }
    bool oldZones() const { return m_layers.oldZones; }
    void setOldZones(bool on) { setLayer(m_layers.oldZones, on); }
    void setRiseColor(const QColor &color) { setColor(m_rise, color); }
    void setFallColor(const QColor &color) { setColor(m_fall, color); }
    void setMutedColor(const QColor &color) { setColor(m_muted, color); }
    void setCardColor(const QColor &color) { setColor(m_card, color); }

    QList<double> pinnedPrices(int first, int end) const override;
    QStringList notesAt(int index) const override;
    void paintBehind(QPainter *painter, const CandleChartGeometry &geometry) const override;
    void paintAbove(QPainter *painter, const CandleChartGeometry &geometry) const override;

    const SwingChartDrawing &drawing() const;

Q_SIGNALS:
    void inputsChanged();

private:
    void setLayer(bool &layer, bool on);
    void setColor(QColor &member, const QColor &color);
    void rebuild();

    SwingAnalysis m_analysis;
    CandleSeries m_series;
    std::optional<double> m_keyLevel;
    SwingChartLayers m_layers;
    QColor m_rise;
    QColor m_fall;
    QColor m_muted;
    QColor m_card;
    std::optional<SwingChartDrawing> m_drawing;
};

} // namespace tessaron
