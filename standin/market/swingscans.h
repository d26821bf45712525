#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace tessaron::standin {

struct SignalSeries;

// One security's swings over its daily bars (the "/udf/history" bars as of
// the moment asked): the turns of a zigzag, the trend they make, the
// sideways range, buying and selling zones, trendlines, and the moves that
// broke levels, left ranges, crossed lines or shifted the structure. The
// swing scan's rows and the per-stock analysis both come from here.

struct SwingSettings {
    double thresholdPct = 8; // how far the price must turn to make a turn
    int maxBarsSince = 10; // how recent a move must be
    double nearZonePct = 2; // how close counts as at a zone
    double nearLinePct = 3; // how close counts as on a line
};

// A zone's departure must reach this to count.
inline constexpr double kSwingMinDeparturePct = 5;
// Bars analysed: the detail chart's year of candles.
inline constexpr std::size_t kSwingBars = 260;

struct SwingTurn {
    std::size_t at = 0; // the bar of the extreme
    std::size_t confirmedAt = 0; // the bar that turned away far enough
    double price = 0;
    bool high = false;
    QString label; // "HH", "HL", "LH", "LL"; empty for the first of its kind
};

struct SwingRangeRead {
    double top = 0, bottom = 0;
    int touchesTop = 0, touchesBottom = 0;
    std::size_t from = 0, to = 0; // bars
    double widthPct = 0, widthAtr = 0;
};

struct SwingZoneRead {
    bool demand = false;
    double top = 0, bottom = 0;
    std::size_t formedAt = 0;
    double departurePct = 0; // how far the price left it
    int touches = 0; // separate returns into it
    std::optional<std::size_t> brokenAt; // the close through its far edge
    QString status() const
    {
        return brokenAt   ? QStringLiteral("broken")
            : touches > 0 ? QStringLiteral("mitigated")
                          : QStringLiteral("fresh");
    }
};

struct SwingLineRead {
    bool ascending = false;
    std::size_t aAt = 0, bAt = 0;
    double aPrice = 0, bPrice = 0;
    int touches = 0;
    std::optional<std::size_t> brokenAt; // the first close through it after its second turn
    double at(std::size_t bar) const
    {
        return aPrice + (bPrice - aPrice) / double(bAt - aAt) * (double(bar) - double(aAt));
    }
};

struct SwingMove {
    enum class Kind { Swing, Range, Trendline, Structure };
    Kind kind = Kind::Swing;
    bool bullish = false;
    bool failed = false; // closed back, or only poked through
    QString event; // "BOS", "CHOCH", "MSS" for a structure shift
    double level = 0;
    std::size_t levelAt = 0, at = 0;
    double pushPct = 0, volumeRatio = 0, displacementAtr = 0;
    std::optional<SwingRangeRead> range;
    std::optional<SwingLineRead> line;
};

struct SwingAnalysis {
    QString trend; // "uptrend", "downtrend", "sideways", "transition"
    int confirmations = 0;
    std::vector<SwingTurn> turns;
    std::optional<SwingRangeRead> range;
    std::vector<SwingZoneRead> zones; // formed oldest first
    std::vector<SwingLineRead> lines;
    std::vector<SwingMove> moves; // within maxBarsSince, oldest first
    double atr = 0, atrPct = 0;
    std::size_t from = 0; // the first bar analysed
};

SwingAnalysis analyseSwings(const SignalSeries &series, const SwingSettings &settings);

// The wire keys of the sixteen setups, in the app's order.
const QStringList &swingSetupKeys();

// The setups a stock shows, each with its row (rowBase plus the swing
// fields and the signals behind that setup), in the order of swingSetupKeys.
std::vector<std::pair<QString, QJsonObject>> swingRows(
    const SignalSeries &series, const SwingAnalysis &analysis, const SwingSettings &settings, QJsonObject rowBase);

// "/api/swing/symbol/{symbol}"
QJsonObject swingAnalysisJson(const SignalSeries &series, const SwingAnalysis &analysis, const QString &symbol);

} // namespace tessaron::standin
