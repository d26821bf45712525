#pragma once

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QJSEngine;
class QQuickItem;
Q_MOC_INCLUDE(<QQuickItem>)

namespace tessaron {

class Clock;

// The application's date and time pickers, bottom sheets over the window of
// the item they are opened from:
//   AppPickers.showAppDatePicker(item, firstDate, initialDate, lastDate,
//                                {title: "Select trading day", isDayEnabled: d => d.getDay() !== 6})
//       .then(day => { if (day !== undefined) ... })
// Each returns a promise of the choice, or of undefined when the sheet is
// cancelled or dismissed. Today is Nepal's date on the application's clock.
class AppPickers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    AppPickers(QQmlEngine &engine, Clock &clock);
    ~AppPickers() override;
    static AppPickers *create(QQmlEngine *engine, QJSEngine *);

    // Dates are cut to their local calendar day and the
    // initial one clamped into the range. `options`: `title` ("Select date"
    // when absent) and `isDayEnabled` (a function of a Date; every day in
    // range is enabled when absent). The promise gives local midnight of the
    // chosen day.
    Q_INVOKABLE QJSValue showAppDatePicker(QQuickItem *anchorItem, const QJSValue &firstDate,
        const QJSValue &initialDate, const QJSValue &lastDate, const QJSValue &options = QJSValue());

    // Hours and minutes, {hour, minute}; starting at `initialTime` of the same
    // shape, or at the current time of day in Nepal.
    Q_INVOKABLE QJSValue showAppTimePicker(QQuickItem *anchorItem, const QJSValue &initialTime = QJSValue());

    // Nepal's date today, as a JS Date at local midnight.
    Q_INVOKABLE QJSValue today() const;

    // The Bikram Sambat month-grid picker; days are "2081-05-07" texts both
    // ways. `options`: `title` ("Select date" when absent). The promise gives
    // the chosen day's text, or undefined when the sheet is dismissed.
    Q_INVOKABLE QJSValue showNepaliDatePicker(QQuickItem *anchorItem, const QString &firstDate,
        const QString &initialDate, const QString &lastDate, const QJSValue &options = QJSValue());
    // Nepal's day today on the Bikram Sambat calendar ("2083-09-04").
    Q_INVOKABLE QString nepaliToday() const;
    // The Gregorian day of a Bikram Sambat text as a JS Date at local
    // midnight; undefined for a text that names no day.
    Q_INVOKABLE QJSValue nepaliToGregorian(const QString &day) const;

private:
    // The model objects among `properties` go with the sheet.
    QJSValue open(QQuickItem *anchorItem, const QString &file, QVariantMap properties);
    QJSValue fail(const QString &message);

    QQmlEngine &m_engine;
    Clock &m_clock;
    std::shared_ptr<Clock> m_heldClock; // the container's clock, when made by QML
};

} // namespace tessaron
