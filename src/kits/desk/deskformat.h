#pragma once

#include <QDateTime>
#include <QList>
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
class Decimal;

// The one place where desktop pages turn numbers, amounts, percentages and
// dates into text. No value, not-a-number and infinities give "-". Grouping
// is Indian (12,34,567.89); fixed-point text rounds the exact stored value.
// A sign follows the figure shown: what rounds to zero reads as zero, with no
// sign ("0.00", never "-0.00" or "+0.00"). Money puts the sign before the
// currency mark: "-Rs 4.5 K".
// Dates are shown in Nepal time, the market's, whatever the device's zone;
// the year is left out when it is the current year in Nepal.
class DeskFormat {
public:
    static const QString placeholder;

    static QString price(std::optional<double> value);
    // Rounded to an integer, halves away from zero.
    static QString whole(std::optional<double> value);
    // Crore, lakh and thousand units: "12.35 Cr", "2.50 L", "-4.5 K", "999".
    static QString compact(std::optional<double> value, int decimals = 2);
    static QString rupees(std::optional<double> value, int decimals = 2);
    // As rupees with "+" before a gain: "+Rs 0.10", "-Rs 4.5 K", "Rs 0".
    static QString signedRupees(std::optional<double> value, int decimals = 2);
    // A full amount, grouped with two decimals: "Rs 3,348.48", "-Rs 0.10".
    static QString amount(std::optional<double> value);

    // Exact figures (money kept as a Decimal) in the same forms, rounded once
    // at the places shown, halves away from zero: 135.015 reads "Rs 135.02",
    // as a message worked out from the same figure writes it.
    static QString amount(const Decimal &value);
    // As amount with "+" before a gain: "+Rs 2,766.00", "-Rs 0.10", "Rs 0.00".
    static QString signedAmount(const Decimal &value);
    static QString rupees(const Decimal &value, int decimals = 2);
    static QString signedRupees(const Decimal &value, int decimals = 2);
    static QString percent(std::optional<double> value, int decimals = 2, bool isSigned = true);
    // "+12.30", "-0.50", "0.00" ("signed" is a C++ keyword).
    static QString signedNumber(std::optional<double> value, int decimals = 2);
    // The value as its text with `decimals` decimals reads it (0.004 reads 0),
    // so that a colour or glyph follows the sign shown; none stays none.
    static std::optional<double> shownValue(std::optional<double> value, int decimals = 2);

    // One unit for a column of amounts, so that a sorted column reads in one
    // scale: the unit compact gives the column's middle value on its own
    // ("Cr", "L", "K" or "" for none), zeros and missing values left out.
    static QString compactUnit(const QList<std::optional<double>> &values);
    // compact in the given unit, grouped: 455000 in "K" gives "455.0 K". A
    // unit that is none of compactUnit's picks the value's own unit.
    static QString compactIn(std::optional<double> value, const QString &unit, int decimals = 2);
    static QString rupeesIn(std::optional<double> value, const QString &unit, int decimals = 2);

    // An invalid instant gives "-".
    static QString date(const QDateTime &instant, const QDateTime &now);
    static QString day(const QDateTime &instant, const QDateTime &now);
    static QString time(const QDateTime &instant);
    static QString dateTime(const QDateTime &instant, const QDateTime &now);
    // The caption of the yyyy-MM-dd dates in a text: "Jul 1, 2023 to Jul 14, 2023".
    static QString dataDate(const QString &text, const QDateTime &now);

    // What assistive technology reads for a chart: what it shows and its
    // last value, "NEPSE Index, 1D: last 2,345.67" ("...: no data" without one).
    static QString chartName(const QString &subject, std::optional<double> last);
};

// The name the desktop shows for a sector or sub-index name as the market
// publishes it; the short form suits narrow columns and chips.
QString deskSectorName(const QString &name, bool isShort = false);

// QML's DeskFormat: the same functions, numbers given as numbers, null or
// undefined, dates as Date objects or null; the current year is read from the
// application's clock. signedNumber is the formatter handed to components.
class DeskFormatSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DeskFormat)
    QML_SINGLETON
public:
    ~DeskFormatSingleton() override;
    static DeskFormatSingleton *create(QQmlEngine *engine, QJSEngine *);

    Q_INVOKABLE QString price(const QVariant &value) const;
    Q_INVOKABLE QString whole(const QVariant &value) const;
    Q_INVOKABLE QString compact(const QVariant &value, int decimals = 2) const;
    Q_INVOKABLE QString rupees(const QVariant &value, int decimals = 2) const;
    Q_INVOKABLE QString percent(const QVariant &value, int decimals = 2, bool isSigned = true) const;
    Q_INVOKABLE QString signedNumber(const QVariant &value, int decimals = 2) const;
    Q_INVOKABLE QString signedRupees(const QVariant &value, int decimals = 2) const;
    Q_INVOKABLE QString amount(const QVariant &value) const;
    // A number, or null for none.
    Q_INVOKABLE QVariant shownValue(const QVariant &value, int decimals = 2) const;
    // values is a list of numbers, null or undefined.
    Q_INVOKABLE QString compactUnit(const QVariantList &values) const;
    Q_INVOKABLE QString compactIn(const QVariant &value, const QString &unit, int decimals = 2) const;
    Q_INVOKABLE QString rupeesIn(const QVariant &value, const QString &unit, int decimals = 2) const;
    Q_INVOKABLE QString date(const QVariant &value) const;
    Q_INVOKABLE QString day(const QVariant &value) const;
    Q_INVOKABLE QString time(const QVariant &value) const;
    Q_INVOKABLE QString dateTime(const QVariant &value) const;
    Q_INVOKABLE QString dataDate(const QVariant &text) const;
    Q_INVOKABLE QString chartName(const QString &subject, const QVariant &last) const;
    Q_INVOKABLE QString deskSectorName(const QString &name, bool isShort = false) const;

private:
    explicit DeskFormatSingleton(std::shared_ptr<Clock> clock);
    QDateTime now() const;
    std::shared_ptr<Clock> m_clock;
};

} // namespace tessaron
