#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace tessaron {

// The T+2 day rules. Every day is a Nepal calendar day, whatever the device's
// zone; only Saturday is skipped and no holiday calendar is used.
namespace WorkingDayUtils {

// The Nepal day of an instant.
QDate nepalDay(const QDateTime &instant);
// Its "yyyy-MM-dd" key.
QString nepalDayKey(const QDateTime &instant);
// A day's "yyyy-MM-dd" key.
QString dayKey(const QDate &day);
// The start (00:00 Nepal time) of a Nepal day, as an instant.
QDateTime startOfNepalDay(const QDate &day);
// The settlement day of a trade, two working days on, at its start.
QDateTime calculateSettlementDate(const QDateTime &tradeTime);
// Working days after `from` up to and including `to`; 0 when `to` is not later.
int workingDaysBetween(const QDate &from, const QDate &to);
// Working days from today (the Nepal day of `now`) to the settlement day; 0
// on or after it.
int daysUntilSettlement(const QDateTime &settlementDate, const QDateTime &now);
// "Today" or "T+" and the days left.
QString getSettlementCountdownText(const QDateTime &settlementDate, const QDateTime &now);
// Whether the settlement day has come (at any hour of it) or passed.
bool hasMatured(const QDateTime &settlementDate, const QDateTime &now);

} // namespace WorkingDayUtils
} // namespace tessaron
