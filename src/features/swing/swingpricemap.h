#pragma once

#include "features/swing/swingcardspec.h"
#include "features/swing/swingmodels.h"

#include <QList>
#include <QMetaType>
#include <QSizeF>
#include <QString>

#include <optional>

namespace tessaron {

// A level of the room ladder ("Range top", "Ceiling", "Rising line").
struct LadderLevel {
    Q_GADGET
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString tone READ qmlTone)
    Q_PROPERTY(bool dashed MEMBER dashed)
public:
    double price = 0;
    QString label;
    SwingTone tone = SwingTone::brand;
    bool dashed = false;
    bool operator==(const LadderLevel &) const = default;

private:
    QString qmlTone() const { return toneRole(tone); }
};

// A zone of the room ladder ("Buyers", "Sellers"); strength scales its alphas.
struct LadderBand {
    Q_GADGET
    Q_PROPERTY(double low MEMBER low)
    Q_PROPERTY(double high MEMBER high)
    Q_PROPERTY(QString tone READ qmlTone)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(double strength MEMBER strength)
public:
    double low = 0;
    double high = 0;
    SwingTone tone = SwingTone::brand;
    QString label;
    double strength = 1;
    bool operator==(const LadderBand &) const = default;

private:
    QString qmlTone() const { return toneRole(tone); }
};

// What the room section hands the ladder: the range edges, the nearest
// ceiling and floor, the strongest live trend line and one band per zone.
struct SwingRoomLadder {
    QList<LadderLevel> levels;
    QList<LadderBand> bands;
};
SwingRoomLadder swingRoomLadder(const SwingAnalysis &analysis);

// The vertical price scale of the card's price map or the detail's ladder:
// the prices spanned, the plot's width (the rest is the label column) and
// its top and bottom pixel rows.
struct SwingPriceScale {
    double low = 0; // the price at the bottom row
    double high = 0; // the price at the top row
    double plotWidth = 0;
    double top = 0;
    double bottom = 0;

    // The pixel row of a price; prices outside the scale stick to its edges.
    double y(double price) const;
};

// No positive value among the price and the edges: nothing to draw.
std::optional<SwingPriceScale> swingPriceMapScale(
    double price, const QList<SwingMapLevel> &levels, const QList<SwingMapBand> &bands, QSizeF size);
std::optional<SwingPriceScale> swingLadderScale(
    double price, const QList<LadderLevel> &levels, const QList<LadderBand> &bands, QSizeF size);

// The ladder draws a level only when no earlier kept one lies within 2 px;
// the indexes of the kept levels, in order.
QList<int> swingLadderKeptLevels(const SwingPriceScale &scale, const QList<LadderLevel> &levels);

// One label of a price column: where it wants to sit and its height; place
// sets placedY so that labels keep 3 px apart inside the canvas height (the
// top clamp wins when there is not room for all).
struct SwingColumnLabel {
    double wantY = 0;
    double height = 0;
    double placedY = 0;
    int index = -1; // the caller's item (-1 for the price)
};
// Sorted by wantY, then placed.
QList<SwingColumnLabel> placeSwingColumnLabels(QList<SwingColumnLabel> labels, double canvasHeight);

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::LadderLevel)
Q_DECLARE_METATYPE(tessaron::LadderBand)
