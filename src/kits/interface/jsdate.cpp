/*
 * Converts between JS dates and calendar days in local time, shifting the month because JS counts
 * from 0.
 */
#include "kits/interface/jsdate.h"

#include <QJSEngine>
#include <QJSValue>

#include <cmath>

namespace tessaron {

namespace {

double call(const QJSValue &date, const char *method)
{
    return date.property(QString::fromLatin1(method)).callWithInstance(date).toNumber();
}

} // namespace

QDate dayOfJsDate(const QJSValue &date)
{
    // An invalid Date still passes isDate(), but its time is NaN, which must not reach the int
    // casts.
    if (!date.isDate() || std::isnan(call(date, "getTime")))
        return {};
    return QDate(int(call(date, "getFullYear")), int(call(date, "getMonth")) + 1, int(call(date, "getDate")));
}

QJSValue jsDateOf(QJSEngine &engine, QDate day)
{
    if (!day.isValid())
        return QJSValue(QJSValue::UndefinedValue);
    // March, month 3, is passed as 2.
    return engine.globalObject()
        .property(QStringLiteral("Date"))
        .callAsConstructor({day.year(), day.month() - 1, day.day()});
}

} // namespace tessaron
