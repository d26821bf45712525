/*
 * Keeps a date picker's selected day and shown month within a first and last day and an optional
 * test per day. pick() changes both, while shiftMonth() only turns the page. m_month is kept on
 * the first of a month, which the paging comparisons rely on.
 */
#include "kits/interface/datepickercalendar.h"

#include "core/base/clock.h"
#include "core/time/markettime.h"

#include <QDateTime>

namespace tessaron {

namespace {

QDate firstOfMonth(QDate day)
{
    return QDate(day.year(), day.month(), 1);
}

} // namespace

// Members are initialised in the order the class declares them, so m_selected has to be declared
// before m_month, which is computed from it.
DatePickerCalendar::DatePickerCalendar(Clock &clock, QDate first, QDate initial, QDate last, DayTest isDayEnabled)
    : m_clock(clock),
      m_first(first),
      m_last(last),
      m_isDayEnabled(std::move(isDayEnabled)),
      m_selected(clampInitial(first, initial, last)),
      m_month(firstOfMonth(m_selected))
{
}

QDate DatePickerCalendar::clampInitial(QDate first, QDate initial, QDate last)
{
    QDate day = initial < first ? first : initial;
    return day > last ? last : day;
}

int DatePickerCalendar::leadingBlanks(int year, int month)
{
    // Qt counts Monday as 1 and Sunday as 7, so the remainder gives a week starting on Sunday:
    // Sunday 0, Saturday 6.
    return QDate(year, month, 1).dayOfWeek() % 7;
}

QList<QDate> DatePickerCalendar::monthCells(QDate month)
{
    const QDate first = firstOfMonth(month);
    const int blanks = leadingBlanks(first.year(), first.month());
    // The blanks are null dates, so the first of the month lands under its weekday.
    QList<QDate> cells(blanks);
    for (int day = 0; day < first.daysInMonth(); ++day)
        cells.append(first.addDays(day));
    return cells;
}

QDate DatePickerCalendar::monthBefore(QDate day)
{
    // Counts days on from the first, so a day the earlier month lacks runs over: 31 March gives 3
    // March in a common year.
    return firstOfMonth(day).addMonths(-1).addDays(day.day() - 1);
}

QDate DatePickerCalendar::today() const
{
    // The date in Nepal, which can differ from the machine's own.
    return MarketTime::toNepal(m_clock.now()).date();
}

bool DatePickerCalendar::selectable(QDate day) const
{
    // The range is checked first, so the day test sees only days inside it; an empty test admits
    // them all.
    return inRange(day) && (!m_isDayEnabled || m_isDayEnabled(day));
}

bool DatePickerCalendar::pick(QDate day)
{
    if (!selectable(day))
        return false;
    m_selected = day;
    m_month = firstOfMonth(day);
    return true;
}

bool DatePickerCalendar::shiftMonth(int delta)
{
    const QDate target = m_month.addMonths(delta);
    const QDate targetLastDay = target.addMonths(1).addDays(-1);
    // One day of overlap is enough: with m_first on 20 May, May can still be shown.
    if (targetLastDay < m_first || target > m_last)
        return false;
    m_month = target;
    return true;
}

bool DatePickerCalendar::canGoBack() const
{
    return m_month.addDays(-1) >= m_first;
}

bool DatePickerCalendar::canGoForward() const
{
    return m_month.addMonths(1) <= m_last;
}

QList<DatePickerCalendar::Shortcut> DatePickerCalendar::shortcuts() const
{
    const QDate now = today();
    // Past the last day, all shortcuts count back from that last day instead of today.
    const QDate day = now > m_last ? m_last : now;
    const Shortcut candidates[] = {
        {QStringLiteral("Today"), day},
        {QStringLiteral("Yesterday"), day.addDays(-1)},
        {QStringLiteral("1 week ago"), day.addDays(-7)},
        {QStringLiteral("1 month ago"), monthBefore(day)},
    };
    QList<Shortcut> shown;
    for (const Shortcut &candidate : candidates) {
        // Shortcuts that cannot be picked are dropped, so the list may be empty.
        if (selectable(candidate.date))
            shown.append(candidate);
    }
    return shown;
}

} // namespace tessaron
