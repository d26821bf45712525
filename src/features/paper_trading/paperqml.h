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
// their shortest text and rounded half away from zero where shown.
class PaperFormatSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PaperFormat)
    QML_SINGLETON
public:
    using QObject::QObject;

    // Indian grouping: "5,043.75", "-12,34,567.00" (decimals 0 to 6).
    Q_INVOKABLE QString indian(const QVariant &value, int decimals = 2) const;
    // Groups of three: "1,234,567.50".
    Q_INVOKABLE QString grouped(const QVariant &value, int decimals = 2) const;
    // No grouping: "5043.75", "10".
    Q_INVOKABLE QString fixed(const QVariant &value, int decimals = 2) const;
    // -1, 0 or 1 of the value as shown with `decimals` places.
    Q_INVOKABLE int sign(const QVariant &value, int decimals = 2) const;
    // The capital label of an amount: "1L", "2.5L", "75,000".
    Q_INVOKABLE QString lakhs(const QVariant &value) const;
    // The confirmation of a placed order.
    Q_INVOKABLE QString orderPlacedText(const QString &type, const QVariant &units, const QString &symbol) const;
};

} // namespace tessaron
