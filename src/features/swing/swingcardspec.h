#pragma once

#include "features/swing/swingmodels.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantList>

namespace tessaron {

// One fact chip: an icon code point, its text and its accent.
struct SwingCardFact {
    Q_GADGET
    Q_PROPERTY(int icon MEMBER icon)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString tone READ qmlTone)
public:
    int icon = 0;
    QString text;
    SwingTone tone = SwingTone::secondary;
    bool operator==(const SwingCardFact &) const = default;

private:
    QString qmlTone() const { return toneRole(tone); }
};

// A level line of the price map; the key one is the level the row is about.
struct SwingMapLevel {
    Q_GADGET
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString tone READ qmlTone)
    Q_PROPERTY(bool dashed MEMBER dashed)
    Q_PROPERTY(bool isKey MEMBER isKey)
public:
    double price = 0;
    QString label;
    SwingTone tone = SwingTone::brand;
    bool dashed = false;
    bool isKey = false;
    bool operator==(const SwingMapLevel &) const = default;

private:
    QString qmlTone() const { return toneRole(tone); }
};

// A band of the price map (a zone or a range); strength scales its opacity.
struct SwingMapBand {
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
    bool operator==(const SwingMapBand &) const = default;

private:
    QString qmlTone() const { return toneRole(tone); }
};

// How a row shows as a card or a table row: tone, icon, a short title, when,
// what to draw on its price map and two or three fact chips.
struct SwingCardSpec {
    Q_GADGET
    Q_PROPERTY(QString tone READ qmlTone)
    Q_PROPERTY(int icon MEMBER icon)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QVariantList levels READ qmlLevels)
    Q_PROPERTY(QVariantList bands READ qmlBands)
    Q_PROPERTY(QVariantList facts READ qmlFacts)
public:
    SwingTone tone = SwingTone::brand;
    int icon = 0;
    QString title;
    QString subtitle;
    QList<SwingMapLevel> levels;
    QList<SwingMapBand> bands;
    QList<SwingCardFact> facts;

    static constexpr double defaultStrongZoneDeparturePct = 10;
    // The side counts only for shifts, the break type only for breakouts.
    static SwingCardSpec of(const SwingRow &row, SwingSide side, SwingBreakType type,
        double strongZoneDeparturePct = defaultStrongZoneDeparturePct);

    bool operator==(const SwingCardSpec &) const = default;

private:
    QString qmlTone() const { return toneRole(tone); }
    QVariantList qmlLevels() const { return swingQmlList(levels); }
    QVariantList qmlBands() const { return swingQmlList(bands); }
    QVariantList qmlFacts() const { return swingQmlList(facts); }
};

// The setup's icon code point on cards and tags.
int swingSetupIcon(SwingSetup setup);
// The trend's chip word ("Rising") and icon.
QString swingTrendWord(SwingTrend trend);
int swingTrendIcon(SwingTrend trend);

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::SwingCardFact)
Q_DECLARE_METATYPE(tessaron::SwingMapLevel)
Q_DECLARE_METATYPE(tessaron::SwingMapBand)
Q_DECLARE_METATYPE(tessaron::SwingCardSpec)
