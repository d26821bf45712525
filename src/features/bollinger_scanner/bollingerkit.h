#pragma once

#include "features/bollinger_scanner/bollingermodels.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// What the rows of a reply hold, which decides the desktop columns.
struct BollingerRowFacts {
    bool rich = false; // a previous %B or a change
    bool held = false; // held bars
    bool crossed = false; // a crossing into breakout or oversold today
    bool changed = false; // a %B change
    static BollingerRowFacts of(const QList<BollingerStockResult> &rows);
    QVariantMap toVariant() const;
    bool operator==(const BollingerRowFacts &) const = default;
};

// QML's BollingerKit: the scanner's wording and number formats, the same on
// the phone and desktop pages.
class BollingerKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // "Breakout", "Mid cross"; an unknown key capitalised.
    Q_INVOKABLE static QString signalTitle(const QString &key);
    // The phone's accent role: "green", "amber" or "loss".
    Q_INVOKABLE static QString signalTone(const QString &key);
    // The desktop's colour role: "gain", "loss", "amber" or "info".
    Q_INVOKABLE static QString deskSignalTone(const QString &key);
    Q_INVOKABLE static QString signalIcon(const QString &key);
    Q_INVOKABLE static QString signalSubtitle(const QString &key);

    // "—" for 0, else the price: "12,345.60", "-3.20".
    Q_INVOKABLE static QString fmt(double value);
    // 2.0 gives "2", 2.5 gives "2.5".
    Q_INVOKABLE static QString trimDecimal(double value);
    // "1 day", "3 weeks": a live scan counts days.
    Q_INVOKABLE static QString candleUnit(bool isLive, const QString &timeframe, int count);
    Q_INVOKABLE static QString timeframeLabel(const QString &timeframe);
    Q_INVOKABLE static QString crossingLabel(const QString &key, const QString &label);

    // %B as the pages draw it, two decimals (a zero without its sign).
    Q_INVOKABLE static double shownPercentB(double percentB);
    Q_INVOKABLE static QString percentBText(double percentB);
    // The desktop's place of the price, on the value itself: strictly above
    // 1 is above the upper band, strictly below 0 below the lower one.
    Q_INVOKABLE static QString position(double percentB);
    // The preview's phrase: from 1 up above the upper band, from 0 down
    // below the lower one ("trading above the upper band").
    Q_INVOKABLE static QString zonePhrase(double percentB);
    Q_INVOKABLE static QString reading(const QString &signalKey, double percentB);
    // "New" for 0 or 1 held bars, else "4d held".
    Q_INVOKABLE static QString heldBadge(int heldBars);

    // "12 stocks closed above upper band".
    static QString resultTitle(int count, const BollingerScanQuery &query);
    // "20 · 2σ   ±1%   3+ days".
    static QString resultDetail(const BollingerScanQuery &query);
    // "Breakout · 20 · 2σ · near 1%".
    static QString fineTuneLine(const BollingerScanQuery &query);
    // How many fine-tune choices differ from the defaults.
    static int fineTuneCount(const BollingerScanQuery &query, const BollingerDiscovery &discovery);

    // A typed desktop period, whole and within the bounds; null when it
    // changes nothing.
    Q_INVOKABLE static QVariant deskPeriod(const QVariant &typed, int current, int min, int max);
    Q_INVOKABLE static QVariant deskMultiplier(const QVariant &typed, double current, double min, double max);
    // The custom band sheet's refusal, empty when the band is within bounds.
    Q_INVOKABLE static QString customBandError(int period, double multiplier, const QVariantMap &bandSettings);
};

} // namespace tessaron
