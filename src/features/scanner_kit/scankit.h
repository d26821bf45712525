#pragma once

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QJSValue>
#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

class Clock;

// The application's clock as the QML of this engine sees it (the system
// clock outside the application).
std::shared_ptr<Clock> scanKitClock(const QQmlEngine *engine);

// QML's ScanKit: the scanner kit's rules and wording for its components and
// the scanner pages. Numbers come as numbers, null or undefined; dates as
// Date objects or null; "today" is the Nepal date of the application's clock.
class ScanKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString liveValue READ liveValue CONSTANT)
    Q_PROPERTY(QString settledValue READ settledValue CONSTANT)
public:
    ~ScanKit() override;
    static ScanKit *create(QQmlEngine *engine, QJSEngine *);

    static QString liveValue();
    static QString settledValue();

    // The columns (each with `width` below 0 when flexible, and `priority`)
    // that fit the width, in their order.
    Q_INVOKABLE QVariantList fitColumns(double width, const QJSValue &columns, double minFlexWidth = 190) const;

    Q_INVOKABLE QString pct1(const QVariant &value) const;
    Q_INVOKABLE QString plainPct(const QVariant &value) const;
    Q_INVOKABLE QString signedPct(double value) const;
    // "+1.23%", "-0.50%": formatPercentage.
    Q_INVOKABLE QString formatPercentage(double value) const;
    Q_INVOKABLE QString price(const QVariant &value) const;
    // A price in full: "Rs 1,23,456.70", "Rs 980.00".
    Q_INVOKABLE QString rupees(double price) const;
    // "Mar 5", other texts as they came: scanDayLabel.
    Q_INVOKABLE QString dayLabel(const QString &text) const;
    Q_INVOKABLE QString isoDay(const QVariant &text) const;
    Q_INVOKABLE QString daysAgo(const QVariant &days) const;
    Q_INVOKABLE QString monthFirst(const QString &text) const;
    Q_INVOKABLE QString sentence(const QString &text) const;
    Q_INVOKABLE QString sentenceCase(const QString &text) const;
    Q_INVOKABLE QColor tone(const QColor &colour) const;
    Q_INVOKABLE QColor toneC(const QColor &colour) const;

    // A number's place on a scale, 0 to 1; a scale of no length divides by 1.
    Q_INVOKABLE static double scalePlace(double value, double min, double max);

    // The desktop status pill's label (Nepal time).
    Q_INVOKABLE QString freshnessLabel(bool live, bool marketOpen, const QVariant &asOf) const;
    // The live result line's freshness text, empty for none.
    Q_INVOKABLE QString liveFreshnessLabel(
        const QVariant &marketDate, const QVariant &fetchedAt, bool isLive, bool marketOpen) const;
    Q_INVOKABLE QString countNoun(int count, const QString &noun) const;
    Q_INVOKABLE QString timeframeSelected(bool isLive, const QString &timeframe, const QStringList &timeframes) const;

    // The trading-day dialog's range from today's Nepal date:
    // { earliest, latest, initial } as "yyyy-MM-dd".
    Q_INVOKABLE QVariantMap tradingDayRange(const QVariant &initial) const;
    Q_INVOKABLE bool isTradingDay(const QVariant &day) const;
    // "yyyy-MM-dd" of a day; a Date is read as the Nepal day it falls on.
    Q_INVOKABLE QString dayKey(const QVariant &day) const;
    // The desk day ("Fri, Mar 7") of a "yyyy-MM-dd" key or a Date.
    Q_INVOKABLE QString dayText(const QVariant &day) const;

private:
    explicit ScanKit(std::shared_ptr<Clock> clock);
    QDateTime now() const;
    std::shared_ptr<Clock> m_clock;
};

} // namespace tessaron
