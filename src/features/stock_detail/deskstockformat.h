#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

class Clock;

// Texts the desktop stock page's tabs share.
namespace deskstockformat {
// A backend date or date-time text as DeskFormat.date shows it ("Jul 15",
// "Jul 15, 2023"); blank gives "-", a text that is no ISO date comes back
// trimmed (Bikram Sambat dates with slashes, free text).
QString isoDate(const QString &text, const QDateTime &now);
// The same dates as DeskFormat.day shows them ("Mon, Jul 15"); any other text
// comes back as received.
QString isoDay(const QString &text, const QDateTime &now);
// Amounts of a thousand million and more in whole crores ("Rs 1,235 Cr"),
// others as DeskFormat.rupees.
QString bigRupees(std::optional<double> amount);
// A company announcement's source and date, "NEPSE  ·  Jul 15"; either part
// is left out when empty, both give "".
QString newsMeta(const QString &source, const QString &displayDate, const QDateTime &now);
// The left part of a two-sided bar in thousandths: left / (left + right),
// rounded, kept within 1..999 so that neither side vanishes; 500 with no total.
int splitShare(double left, double right);
// The buyers' part of a book in percent with one decimal ("75.0"), and the
// sellers' ("25.0"); 50.0 each with no orders.
QString buyersPercent(qint64 buy, qint64 sell);
QString sellersPercent(qint64 buy, qint64 sell);
} // namespace deskstockformat

// QML: DeskStockFormat.deskIsoDate(text), .isoDay(text), .bigRupees(amount),
// .newsMeta(source, date);
// the current year is read from the application's clock.
class DeskStockFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    ~DeskStockFormat() override;
    static DeskStockFormat *create(QQmlEngine *engine, QJSEngine *);

    // null and undefined read as blank.
    Q_INVOKABLE QString deskIsoDate(const QVariant &text) const;
    Q_INVOKABLE QString isoDay(const QString &text) const;
    Q_INVOKABLE QString bigRupees(const QVariant &amount) const;
    Q_INVOKABLE QString newsMeta(const QString &source, const QString &displayDate) const;
    Q_INVOKABLE int splitShare(double left, double right) const { return deskstockformat::splitShare(left, right); }
    Q_INVOKABLE QString buyersPercent(qint64 buy, qint64 sell) const
    {
        return deskstockformat::buyersPercent(buy, sell);
    }
    Q_INVOKABLE QString sellersPercent(qint64 buy, qint64 sell) const
    {
        return deskstockformat::sellersPercent(buy, sell);
    }

private:
    explicit DeskStockFormat(std::shared_ptr<Clock> clock);
    std::shared_ptr<Clock> m_clock;
};

} // namespace tessaron
