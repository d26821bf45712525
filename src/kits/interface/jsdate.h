#pragma once

#include <QDate>

class QJSEngine;
class QJSValue;

namespace tessaron {

// Calendar days between C++ and scripts, read and made with the script's own
// Date methods: a day QML shows as 1 January 1900 is that day here too, even
// where the zone's old offsets make the instant fall on another local day.

// The local day of a JS Date; invalid for anything else or an invalid Date.
QDate dayOfJsDate(const QJSValue &date);

// Local midnight of the day as a JS Date (new Date(year, month - 1, day)).
QJSValue jsDateOf(QJSEngine &engine, QDate day);

} // namespace tessaron
