#pragma once

#include <QDate>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// Server-written explanations as plain sentences: dashes between clauses
// become full stops, doubled blanks close up, and sentences start with a
// capital.
QString plainCopy(const QString &text);

// 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st...
QString ordinalDay(int day);

// "Latest" without a day, otherwise "5th Jan".
QString scannerDateSelectorLabel(const QDate &day);

// "Latest" without a day, otherwise "Jan 5".
QString scannerDatePillLabel(const QDate &day);

// The days the trading-day picker offers: from the same day two years before
// today (rolled forward where that day does not exist) up to today, opening
// on the selected day or today, never after today.
struct TradingDayRange {
    QDate first;
    QDate initial;
    QDate last;
};
TradingDayRange scannerTradingDayRange(const QDate &today, const QDate &selected);

// QML face of the mobile scanner kit's wording and day helpers.
class MobileScannerKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static MobileScannerKit *create(QQmlEngine *, QJSEngine *) { return new MobileScannerKit; }

    Q_INVOKABLE QString plainCopy(const QString &text) const { return tessaron::plainCopy(text); }
    Q_INVOKABLE QString ordinalDay(int day) const { return tessaron::ordinalDay(day); }
    // Days come as a JS Date (its own calendar day), a "yyyy-MM-dd" text (the
    // day as written, never shifted by the device's zone), or null /
    // undefined for the latest day.
    Q_INVOKABLE QString dateSelectorLabel(const QJSValue &day) const;
    Q_INVOKABLE QString datePillLabel(const QJSValue &day) const;
    // "yyyy-MM-dd" of a day, empty for none.
    Q_INVOKABLE QString dayKey(const QJSValue &day) const;
    // {first, initial, last} as JS Dates for `today` and an optional selected day.
    Q_INVOKABLE QJSValue tradingDayRange(const QJSValue &today, const QJSValue &selected) const;
};

} // namespace tessaron
