#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

class Clock;

// QML's PaperDays: the T+2 day rules on the application's clock, every day a
// Nepal calendar day whatever the device's zone. Dates are Date objects.
class PaperDaysSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PaperDays)
    QML_SINGLETON
public:
    explicit PaperDaysSingleton(std::shared_ptr<Clock> clock, QObject *parent = nullptr);
    ~PaperDaysSingleton() override;
    static PaperDaysSingleton *create(QQmlEngine *engine, QJSEngine *);

    // "Today" on or after the settlement day, else "T+" and the working days left.
    Q_INVOKABLE QString countdownText(const QDateTime &settlementDate) const;
    Q_INVOKABLE int daysUntil(const QDateTime &settlementDate) const;
    // The settlement day (its start) of an order placed at tradeTime (now when invalid).
    Q_INVOKABLE QDateTime settlementDate(const QDateTime &tradeTime = {}) const;
    // The Nepal day "yyyy-MM-dd" of an instant.
    Q_INVOKABLE QString dayKey(const QDateTime &instant) const;
    // "Mon, Jan 5" of a day key or an instant's Nepal day.
    Q_INVOKABLE QString dayLabel(const QVariant &dayOrInstant) const;
    // Nepal date and time of an instant: "Mon, Jan 5, 9:05 AM".
    Q_INVOKABLE QString dateTimeLabel(const QDateTime &instant) const;

private:
    std::shared_ptr<Clock> m_clock;
};

// QML's PaperFormat: amounts given as numbers or texts, read exactly through
// their shortest text; money in the desk's forms, rounded once where shown.
class PaperFormatSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PaperFormat)
    QML_SINGLETON
public:
    using QObject::QObject;

    // Money: "Rs 5,94,812.92", "-Rs 1,65,536.00"; 0 decimals "Rs 1,235"; "-" when unreadable.
    Q_INVOKABLE QString amount(const QVariant &value, int decimals = 2) const;
    // "+Rs 2,766.00" for a gain, "-Rs 55,032.00", "Rs 0.00".
    Q_INVOKABLE QString signedAmount(const QVariant &value) const;
    // In units: "Rs 6.20 L", "-Rs 4.5 K", "Rs 999".
    Q_INVOKABLE QString rupees(const QVariant &value, int decimals = 2) const;
    Q_INVOKABLE QString signedRupees(const QVariant &value, int decimals = 2) const;
    // No grouping: "5043.75", "10" (units, typed amounts).
    Q_INVOKABLE QString fixed(const QVariant &value, int decimals = 2) const;
    // -1, 0 or 1 of the value as shown with `decimals` places.
    Q_INVOKABLE int sign(const QVariant &value, int decimals = 2) const;
    // The confirmation of a placed order.
    Q_INVOKABLE QString orderPlacedText(const QString &type, const QVariant &units, const QString &symbol) const;
};

} // namespace tessaron
