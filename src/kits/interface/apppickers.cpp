/*
 * Opens the date, Nepali date and time picker sheets from QML and tells scripts what day it is.
 * Each show method checks its arguments, prepares a model or start values and ends in open();
 * arguments it refuses go to fail(), which leaves a TypeError pending in the engine. The current
 * time comes from one clock, given at construction. Gregorian days cross to scripts as JS dates,
 * Bikram Sambat days as yyyy-MM-dd text.
 */
#include "kits/interface/apppickers.h"

#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/time/bikramsambat.h"
#include "core/time/markettime.h"
#include "kits/interface/appdatepickermodel.h"
#include "kits/interface/jsdate.h"
#include "kits/interface/nepalidatepickermodel.h"
#include "kits/interface/popuppresenter.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace tessaron {

namespace {

const QString SheetFolder = QStringLiteral("qrc:/qt/qml/Tessaron/Kit/qml/internal/");

// The day test of a QML caller: its function, called with local midnight.
// A function that throws leaves the day disabled and its error pending in the
// engine, so it surfaces in the caller's script.
DatePickerCalendar::DayTest dayTest(QJSEngine &engine, const QJSValue &function)
{
    // showAppDatePicker() has already refused other values that cannot be called, so undefined or
    // null is what ends up here and gives an empty test.
    if (!function.isCallable())
        return {};
    // The lambda holds its own copy of the function but only a reference to the engine, so a
    // calendar carrying this test must not use it after the engine is gone.
    return [&engine, function](QDate day) {
        // A month is tested day by day in one loop: once one day has thrown, the days after it
        // come back disabled without calling the function again.
        if (engine.hasError())
            return false; // the first error is the one to report
        const QJSValue enabled = function.call({jsDateOf(engine, day)});
        if (enabled.isError()) {
            engine.throwError(enabled);
            return false;
        }
        // Script truthiness decides: 1 enables the day, while 0 or a function that returns nothing
        // disables it.
        return enabled.toBool();
    };
}

} // namespace

AppPickers::AppPickers(QQmlEngine &engine, Clock &clock) : m_engine(engine), m_clock(clock) { }

AppPickers::~AppPickers() = default;

AppPickers *AppPickers::create(QQmlEngine *engine, QJSEngine *)
{
    ProviderContainer *container = ProviderWatchBase::container(engine);
    std::shared_ptr<Clock> clock = container ? container->read(clockProvider) : std::make_shared<SystemClock>();
    if (!container)
        qWarning("AppPickers: no provider container is set for this engine; the pickers use the system clock");
    auto *pickers = new AppPickers(*engine, *clock);
    // The constructor takes the clock by reference only, so the shared pointer is kept here to
    // hold it alive as long as the pickers. Moving the pointer leaves the clock itself where it
    // is, and m_clock stays valid.
    pickers->m_heldClock = std::move(clock);
    return pickers;
}

QJSValue AppPickers::today() const
{
    // The day in Nepal, not the device's: at 20:00 UTC it is already 01:45 there, so the next day
    // is returned.
    return jsDateOf(m_engine, MarketTime::toNepal(m_clock.now()).date());
}

QJSValue AppPickers::showAppDatePicker(QQuickItem *anchorItem, const QJSValue &firstDate, const QJSValue &initialDate,
    const QJSValue &lastDate, const QJSValue &options)
{
    const QDate first = dayOfJsDate(firstDate);
    const QDate initial = dayOfJsDate(initialDate);
    const QDate last = dayOfJsDate(lastDate);
    if (!first.isValid() || !initial.isValid() || !last.isValid())
        return fail(QStringLiteral("showAppDatePicker: the first, initial and last dates must be dates"));
    const QJSValue isDayEnabled = options.property(QStringLiteral("isDayEnabled"));
    // Undefined and null both mean that no test was given; another value that is not a function is
    // refused rather than silently ignored.
    if (!isDayEnabled.isUndefined() && !isDayEnabled.isNull() && !isDayEnabled.isCallable())
        return fail(QStringLiteral("showAppDatePicker: isDayEnabled must be a function of a date"));
    const QJSValue title = options.property(QStringLiteral("title"));

    // Building the model publishes the first month, which can run the caller's day test, so a
    // script error may be pending as soon as this returns. The model has no parent, and the error
    // path has to delete it itself.
    auto *model = new AppDatePickerModel(
        DatePickerCalendar(m_clock, first, initial, last, dayTest(m_engine, isDayEnabled)), m_engine);
    if (m_engine.hasError()) {
        // The day test threw on the first month: no sheet, the caller gets its error.
        delete model;
        return {};
    }
    return open(anchorItem, QStringLiteral("AppDatePickerSheet.qml"),
        {{QStringLiteral("picker"), QVariant::fromValue(model)},
            {QStringLiteral("title"), title.isUndefined() ? QStringLiteral("Select date") : title.toString()}});
}

QJSValue AppPickers::showNepaliDatePicker(QQuickItem *anchorItem, const QString &firstDate, const QString &initialDate,
    const QString &lastDate, const QJSValue &options)
{
    const auto first = BikramSambat::parse(firstDate);
    const auto initial = BikramSambat::parse(initialDate);
    const auto last = BikramSambat::parse(lastDate);
    if (!first || !initial || !last)
        return fail(QStringLiteral("showNepaliDatePicker: the first, initial and last dates must be Bikram Sambat "
                                   "days written yyyy-MM-dd between %1 and %2")
                        .arg(BikramSambat::format(BikramSambat::first()), BikramSambat::format(BikramSambat::last())));
    const QJSValue title = options.property(QStringLiteral("title"));
    auto *model = new NepaliDatePickerModel(NepaliDateCalendar(m_clock, *first, *initial, *last));
    return open(anchorItem, QStringLiteral("NepaliDatePickerSheet.qml"),
        {{QStringLiteral("picker"), QVariant::fromValue(model)},
            {QStringLiteral("title"), title.isUndefined() ? QStringLiteral("Select date") : title.toString()}});
}

QString AppPickers::nepaliToday() const
{
    const auto today = BikramSambat::onDay(m_clock.now());
    // When onDay() gives no date, the last day BikramSambat knows stands in, so the script still
    // gets a day in the usual form.
    return today ? BikramSambat::format(*today) : BikramSambat::format(BikramSambat::last());
}

QJSValue AppPickers::nepaliToGregorian(const QString &day) const
{
    const auto date = BikramSambat::parse(day);
    // Unlike the show methods, text that is not a Bikram Sambat day gives undefined here and
    // throws nothing.
    if (!date)
        return QJSValue(QJSValue::UndefinedValue);
    // Relies on toGregorian() having a result for each date that parse() accepts.
    return jsDateOf(m_engine, *BikramSambat::toGregorian(*date));
}

QJSValue AppPickers::showAppTimePicker(QQuickItem *anchorItem, const QJSValue &initialTime)
{
    // The sheet starts at the present time in Nepal unless the caller gives a time.
    QTime start = MarketTime::toNepal(m_clock.now()).time();
    if (!initialTime.isUndefined() && !initialTime.isNull()) {
        // A missing field reads as 0, so {hour: 9} starts at 09:00, while {hour: 24} makes an
        // invalid QTime and is refused below.
        start = QTime(initialTime.property(QStringLiteral("hour")).toInt(),
            initialTime.property(QStringLiteral("minute")).toInt());
        if (!start.isValid())
            return fail(QStringLiteral("showAppTimePicker: the initial time must be {hour: 0-23, minute: 0-59}"));
    }
    return open(anchorItem, QStringLiteral("AppTimePickerSheet.qml"),
        {{QStringLiteral("hour"), start.hour()}, {QStringLiteral("minute"), start.minute()}});
}

QJSValue AppPickers::open(QQuickItem *anchorItem, const QString &file, QVariantMap properties)
{
    return presentSheet(m_engine, anchorItem, QUrl(SheetFolder + file), "present", {}, u"AppPickers", properties);
}

QJSValue AppPickers::fail(const QString &message)
{
    // The error is raised in the calling script when this call returns to it, so the undefined
    // returned below is not taken for an answer.
    m_engine.throwError(QJSValue::TypeError, message);
    return {};
}

} // namespace tessaron

#include "moc_apppickers.cpp"
