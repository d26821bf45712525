#pragma once

#include "core/theme/apptextstyle.h"
#include "features/swing/swingcardspec.h"
#include "features/swing/swingmodels.h"
#include "features/swing/swingpricemap.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>

class QPainter;

namespace tessaron {

// The swing gauges, drawn as pure functions of their inputs and the canvas
// size: each is driven frame by frame by its component's eased progress and
// keeps nothing between frames. Lengths are logical pixels of the canvas;
// their texts ignore the user's text scale.

// The theme colours of the swing tones, read when a gauge paints.
struct SwingToneColors {
    QColor gain;
    QColor loss;
    QColor secondary;
    QColor tertiary;

    QColor of(SwingTone tone) const;
    // AppColors now.
    static SwingToneColors current();
};

// The result card's price map: the price against the levels and bands that
// matter, with the prices in a column on the right.
struct SwingPriceMapLook {
    QColor text;
    QColor line;
    QColor card;
    SwingToneColors tones;
};
void paintSwingPriceMap(QPainter &painter, QSizeF size, double price, const QList<SwingMapLevel> &levels,
    const QList<SwingMapBand> &bands, double progress, const SwingPriceMapLook &look);

// The room tab's tall ladder: the map's sibling with the room above and below
// the price tinted, and levels closer than 2 px to an earlier one dropped.
struct SwingLadderLook {
    QColor card;
    QColor text;
    SwingToneColors tones;
};
void paintSwingLadder(QPainter &painter, QSizeF size, double price, const QList<LadderLevel> &levels,
    const QList<LadderBand> &bands, double progress, const SwingLadderLook &look);

// The trend track: the rail from "Falling" to "Rising", the marker at
// `position` (0 falling, 0.5 the middle, 1 rising) and, for a trend with a
// direction, four pips of which `count` are lit.
struct SwingTrackLook {
    QColor trend;
    QColor line;
    QColor card;
    QColor muted;
};
// Only an up or a down trend has pips.
void paintSwingTrack(
    QPainter &painter, QSizeF size, double position, SwingTrend trend, int count, const SwingTrackLook &look);

// The turns as a staircase drawn left to right by `progress`, the labelled
// ones named once the drawing is nearly done. The newest dot grows in the
// last 14 % of the reveal, so that it too ends at full size.
void paintSwingSteps(QPainter &painter, QSizeF size, const QList<SwingPoint> &points, double progress,
    const QColor &rising, const QColor &falling);
// The word under or over a labelled turn ("higher top"); empty for others.
QString swingStepWord(const std::optional<QString> &label);

// The market lean: one rounded bar split by the counts, opened from the
// middle by `progress`.
void paintSwingLean(QPainter &painter, QSizeF size, const QList<int> &counts, const QList<QColor> &colors,
    double progress, const QColor &track);
// Each class's slot of a bar of the width, its 2 px gap included (none after
// the last class); a class with a count is at least 10 wide.
QList<double> swingLeanSegmentWidths(const QList<int> &counts, double width);
// The class under dx (a gap belongs to the class on its left; beyond the
// bar, the last class with a width); none for an empty bar.
std::optional<int> swingLeanSegmentAt(const QList<int> &counts, double dx, double width);

// Five strength segments filled one after another up to `value` (0 to 1).
void paintSwingSegments(QPainter &painter, QSizeF size, double value, const QColor &color, const QColor &track);

// A single line of a painter, line height 1.0, in the painters' face
// (AppTextStyle.text11Regular unless given) at any size, half sizes too.
class SwingPaintText {
public:
    SwingPaintText(const QString &text, double size, int weight);
    SwingPaintText(const QString &text, double size, int weight, const AppTextStyle &style);

    double width() const { return m_width; }
    double height() const { return m_size; }
    // Drawn with its top left at the point.
    void draw(QPainter &painter, QPointF topLeft, const QColor &colour) const;

private:
    QString m_text;
    double m_size = 0;
    QFont m_font;
    double m_width = 0;
    double m_baseline = 0;
};

// The ease-out-back curve of growing dots (it overshoots past 1).
double swingEaseOutBack(double t);
// The ease-out-cubic curve of every swing reveal.
double swingEaseOutCubic(double t);

} // namespace tessaron
