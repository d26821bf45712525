#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace tessaron {

class Clock;

// The state of the date picker sheet: the range of days that may be chosen,
// the chosen day and the month on show. Everything is a calendar day; today
// is Nepal's date on the clock, read whenever it is asked for.
class DatePickerCalendar {
public:
    // Whether a day may be chosen (beyond lying in range); none allows all.
    using DayTest = std::function<bool(QDate)>;

    struct Shortcut {
        QString label;
        QDate date;
        bool operator==(const Shortcut &) const = default;
    };

    // The initial day is clamped into [first, last] (the last day wins when
    // the bounds cross); the sheet opens on its month with it selected.
    DatePickerCalendar(Clock &clock, QDate first, QDate initial, QDate last, DayTest isDayEnabled = {});

    static QDate clampInitial(QDate first, QDate initial, QDate last);
    // The weekday of the month's first day, Sunday = 0 to Saturday = 6.
    static int leadingBlanks(int year, int month);
    // The cells of a month's grid, row by row from Sunday: an invalid date
    // for each blank before the 1st, then every day of the month.
    static QList<QDate> monthCells(QDate month);
    // The same day number one month earlier, rolling over into the next
    // month when that month is shorter (31 March gives 3 March in 2025).
    static QDate monthBefore(QDate day);

    QDate today() const;
    QDate first() const { return m_first; }
    QDate last() const { return m_last; }
    QDate selected() const { return m_selected; }
    // The first day of the month on show.
    QDate month() const { return m_month; }

    bool inRange(QDate day) const { return day >= m_first && day <= m_last; }
    bool selectable(QDate day) const;

    // Selects a selectable day and shows its month; false (and no change)
    // for any other day.
    bool pick(QDate day);
    // Shows the month `delta` months away, unless it lies wholly outside the
    // range; the selection stays.
    bool shiftMonth(int delta);
    bool canGoBack() const;
    bool canGoForward() const;

    // "Today" (the last day once today is past it), "Yesterday", "1 week
    // ago" and "1 month ago", keeping only the selectable ones.
    QList<Shortcut> shortcuts() const;

private:
    Clock &m_clock;
    QDate m_first;
    QDate m_last;
    DayTest m_isDayEnabled;
    QDate m_selected;
    QDate m_month;
};

} // namespace tessaron
