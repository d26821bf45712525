/*
 * Opens date and time picker sheets for QML callers and returns the promise of the sheet's present
 * function. The show methods check the script's values and prepare the sheet's properties, then
 * open creates the sheet in the anchor's window. The clock, read as Nepal time, supplies today's
 * date and the default start time. Bad input goes through fail, which leaves an error pending in
 * the engine and returns undefined.
 */
#include "core/kit/apppickers.h"

#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/kit/appdatepickermodel.h"
#include "core/kit/jsdate.h"
#include "core/time/markettime.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace tessaron {

namespace {

const QString SheetFolder = QStringLiteral("qrc:/qt/qml/Tessaron/Kit/qml/internal/");

// The day test of a QML caller: its function, called with local midnight.
// A function that throws leaves the day disabled and its error pending in the
// engine, so it surfaces in the caller's script.
DatePickerCalendar::DayTest dayTest(QJSEngine &engine, const QJSValue &function)
{
    // No function gives an empty test; showAppDatePicker has already refused other values that
    // cannot be called.
    if (!function.isCallable())
        return {};
    // The function is held by value but the engine by reference, so the engine must outlive the
    // test and the calendar that holds it.
    return [&engine, function](QDate day) {
        if (engine.hasError())
            return false; // the first error is the one to report
        const QJSValue enabled = function.call({jsDateOf(engine, day)});
        if (enabled.isError()) {
            engine.throwError(enabled);
            return false;
        }
        // Follows JavaScript truthiness: a function that returns nothing disables the day.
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
    // The picker object was built on a plain reference to the clock, so it also has to share
    // ownership. Moving the pointer does not move the clock itself, and the reference stays good.
    pickers->m_heldClock = std::move(clock);
    return pickers;
}

QJSValue AppPickers::today() const
{
    // The day in Nepal can be ahead of UTC: at 18:30 UTC it is already 00:15 on the next day
    // there.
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
    // A property of undefined is again undefined, so the caller may leave out the options.
    const QJSValue isDayEnabled = options.property(QStringLiteral("isDayEnabled"));
    if (!isDayEnabled.isUndefined() && !isDayEnabled.isNull() && !isDayEnabled.isCallable())
        return fail(QStringLiteral("showAppDatePicker: isDayEnabled must be a function of a date"));
    const QJSValue title = options.property(QStringLiteral("title"));

    // The model has no parent yet. Until open takes it over, an early return has to delete it, as
    // the one below does.
    auto *model = new AppDatePickerModel(
        DatePickerCalendar(m_clock, first, initial, last, dayTest(m_engine, isDayEnabled)), m_engine);
    if (m_engine.hasError()) {
        // The day test threw on the first month: no sheet, the caller gets its error.
        delete model;
        return {};
    }
    return open(anchorItem, QStringLiteral("AppDatePickerSheet.qml"),
        {{QStringLiteral("picker"), QVariant::fromValue(model)},
            {QStringLiteral("title"), title.isUndefined() ? QStringLiteral("Select date") : title.toString()}},
        model);
}

QJSValue AppPickers::showAppTimePicker(QQuickItem *anchorItem, const QJSValue &initialTime)
{
    QTime start = MarketTime::toNepal(m_clock.now()).time();
    if (!initialTime.isUndefined() && !initialTime.isNull()) {
        // A missing part reads as 0, so {hour: 9} means 09:00, while {hour: 24} gives an invalid
        // time and is refused.
        start = QTime(initialTime.property(QStringLiteral("hour")).toInt(),
            initialTime.property(QStringLiteral("minute")).toInt());
        if (!start.isValid())
            return fail(QStringLiteral("showAppTimePicker: the initial time must be {hour: 0-23, minute: 0-59}"));
    }
    return open(anchorItem, QStringLiteral("AppTimePickerSheet.qml"),
        {{QStringLiteral("hour"), start.hour()}, {QStringLiteral("minute"), start.minute()}}, nullptr);
}

// Takes over owned in all cases: it is deleted when the sheet cannot be opened and otherwise
// becomes a child of the sheet. Null means there is nothing to hand over.
QJSValue AppPickers::open(QQuickItem *anchorItem, const QString &file, const QVariantMap &properties, QObject *owned)
{
    std::unique_ptr<QObject> ownedObject(owned);
    // The model reaches QML while it has no parent, so the JavaScript collector must be told not
    // to delete it.
    if (owned)
        QQmlEngine::setObjectOwnership(owned, QQmlEngine::CppOwnership);
    QQuickWindow *window = anchorItem ? anchorItem->window() : nullptr;
    if (!window)
        return fail(QStringLiteral("%1: the anchor item must be shown in a window").arg(file));

    QQmlComponent component(&m_engine, QUrl(SheetFolder + file));
    QVariantMap initial = properties;
    // The sheet is placed in the window's content item, not in the anchor, so the anchor's
    // geometry does not confine it.
    initial.insert(QStringLiteral("parent"), QVariant::fromValue(window->contentItem()));
    // The sheet is created in the anchor's QML context; an anchor that was not created from QML
    // has none, and the root context stands in.
    QQmlContext *context = qmlContext(anchorItem);
    QObject *sheet = component.createWithInitialProperties(initial, context ? context : m_engine.rootContext());
    if (!sheet)
        return fail(component.errorString());
    // The window owns an open sheet; a sheet deletes itself once closed.
    QQmlEngine::setObjectOwnership(sheet, QQmlEngine::CppOwnership);
    sheet->setParent(window);
    // Released only now that a sheet exists to own the model; from here both go together.
    if (ownedObject)
        ownedObject.release()->setParent(sheet);
    connect(sheet, SIGNAL(closed()), sheet, SLOT(deleteLater()));

    QVariant promise;
    QMetaObject::invokeMethod(sheet, "present", Q_RETURN_ARG(QVariant, promise));
    return promise.value<QJSValue>();
}

QJSValue AppPickers::fail(const QString &message)
{
    m_engine.throwError(QJSValue::TypeError, message);
    return {};
}

} // namespace tessaron
