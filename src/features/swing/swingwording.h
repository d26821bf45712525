#pragma once

#include "features/chart/candleseries.h"
#include "features/swing/swingmodels.h"
#include "features/swing/swingpricemap.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

// The swing pages' own words: headlines, titles, empty states and the
// meters' verdicts, as pure functions of what the pages show.

// The market pulse's headline from the trend counts.
QString swingPulseVerdict(qint64 up, qint64 sideways, qint64 unsettled, qint64 down);
// "12 rising, 3 sideways, 2 unsettled, 5 falling".
QString swingPulseDescription(qint64 up, qint64 sideways, qint64 unsettled, qint64 down);
// The desktop table's title: "12 stocks near a buying zone", "1 failed move".
QString swingDeskTitle(SwingSetup setup, qint64 count);

// What the list shows when no row is left.
struct SwingEmptyCopy {
    QString title;
    QString body;
    bool operator==(const SwingEmptyCopy &) const = default;
};
// `count` is the answer's count of the setup.
SwingEmptyCopy swingEmptyCopy(bool sectorChosen, SwingSetup setup, qint64 count);

// The verdict of a stock's trend: "Climbing steadily" from three confirmations.
QString swingVerdictTitle(SwingTrend trend, int confirmations);
int swingVerdictIcon(SwingTrend trend);

// The results header's short name of an order.
QString swingSortWord(SwingSort sort);

// The move card's meters.
QString swingVolumeWord(double ratio);
QString swingDayMoveWord(double atrs);
// The range card's tag from its touches in all: "Well tested" above 7.
QString swingRangeHoldWord(int touches);
QString swingRetestedText(int touches);

// The day's change in percent: from the last two closes when the previous
// one is above 0, else the row's change, else none.
std::optional<double> swingDayChange(const QList<Candle> &candles, std::optional<double> rowChange);

// The learn sheet's explainers, section by section, the section in focus
// first: { key, label, setups: [{ key, title, icon, tone, line, detail }] }.
QVariantList swingLearnSections(std::optional<SwingSection> focus);

// The location of a stock's swing detail; an empty name or list is left out.
QString swingDetailLocation(const QString &symbol, const QString &companyName, const QString &from);

// The Lucide icon name of a code point; empty for none.
QString swingGlyphName(int codePoint);

// QML's SwingWords, over the functions above; keys are wire keys.
class SwingWords : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // counts: [rising, sideways, unsettled, falling].
    Q_INVOKABLE QString pulseVerdict(const QVariantList &counts) const;
    Q_INVOKABLE QString pulseDescription(const QVariantList &counts) const;
    Q_INVOKABLE QString deskTitle(const QString &setup, int count) const;
    // { title, body }
    Q_INVOKABLE QVariantMap emptyCopy(bool sectorChosen, const QString &setup, int count) const;
    Q_INVOKABLE QString verdictTitle(const QString &trend, int confirmations) const;
    Q_INVOKABLE int verdictIcon(const QString &trend) const;
    Q_INVOKABLE QString sortWord(const QString &sort) const;
    Q_INVOKABLE QString volumeWord(double ratio) const { return swingVolumeWord(ratio); }
    Q_INVOKABLE QString dayMoveWord(double atrs) const { return swingDayMoveWord(atrs); }
    Q_INVOKABLE QString rangeHoldWord(int touches) const { return swingRangeHoldWord(touches); }
    Q_INVOKABLE QString retestedText(int touches) const { return swingRetestedText(touches); }
    // series: a CandleSeries (or nothing); rowChange a number or null. A number or null.
    Q_INVOKABLE QVariant dayChange(const QVariant &series, const QVariant &rowChange) const;
    Q_INVOKABLE QVariantList learnSections(const QString &focus) const;
    // The room ladder of an analysis: { levels, bands }.
    Q_INVOKABLE QVariantMap roomLadder(const QVariant &analysis) const;
    Q_INVOKABLE QString glyph(int codePoint) const { return swingGlyphName(codePoint); }
    // The swing detail of a stock; an empty name or list is left out.
    Q_INVOKABLE QString detailLocation(const QString &symbol, const QString &companyName, const QString &from) const;
};

} // namespace tessaron
