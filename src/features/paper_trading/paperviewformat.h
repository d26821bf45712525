#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

class Decimal;

// The number and date texts of the paper-trading pages. Amounts are read
// exactly (a double through its shortest text) and rounded half away from
// zero, so a figure shows the same on every page. Dates are Nepal time.
namespace paperformat {

// `decimals` places in Indian grouping ("12,34,567.50") of the value over
// `divisor`; without `leadingZero` an amount below one rupee starts at its
// point (".50"), as the paise pattern writes it.
QString number(const Decimal &value, int decimals, bool leadingZero = true, qint64 divisor = 1);

// Whole rupees, Indian grouping: 1234567.8 -> "12,34,568", -1234.4 -> "-1,234".
QString indianWhole(const Decimal &value);
// Two decimals, Indian grouping, no forced integer digit: 0.75 -> ".75".
QString indianPaise(const Decimal &value);
// The overview card's short amount: from 100000 on thousands and "K"
// (12345678 -> "12,346K"), below (every loss included) whole rupees.
QString overviewCompact(const Decimal &value);
// The holdings strip's short amount: the sign, then the size as above taken
// on the absolute value (-150000.4 -> "-150K", -99999.4 -> "-99,999").
QString stripCompact(const Decimal &value);
// The leaderboard's money: "+Rs. 0", "-Rs. 1,235", "+Rs. 12,34,567".
QString signedRupees(const Decimal &value);

// A date in Nepal time by a Qt pattern with English names.
QString nepalDate(const QDateTime &instant, const QString &pattern);
// Its Nepal day as the history's day headers show it: "05 Jan 2025".
QString nepalDayText(const QDateTime &instant);

// A number from QML (number, numeric text); none for anything else.
std::optional<Decimal> read(const QVariant &value);

} // namespace paperformat

// QML: PaperText.indianPaise(0.75) and the rest, numbers as numbers: the
// forms PaperFormat (indian, grouped, fixed, lakhs) does not write.
class PaperViewFormat : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PaperText)
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE QString indianPaise(const QVariant &value) const;
    Q_INVOKABLE QString overviewCompact(const QVariant &value) const;
    Q_INVOKABLE QString stripCompact(const QVariant &value) const;
    Q_INVOKABLE QString signedRupees(const QVariant &value) const;
    // Nepal-time dates: "05 Jan 2025", "02:05 PM", "Sunday, Jan 05, 2025",
    // "Jan 05, 2025", "05/01/2025". A Date or an ISO text; "" when unreadable.
    Q_INVOKABLE QString dayKey(const QVariant &instant) const;
    Q_INVOKABLE QString clockTime(const QVariant &instant) const;
    Q_INVOKABLE QString longDay(const QVariant &instant) const;
    Q_INVOKABLE QString shortDay(const QVariant &instant) const;
    Q_INVOKABLE QString slashDay(const QVariant &instant) const;
};

} // namespace tessaron
