#pragma once

#include "core/time/bikramsambat.h"

#include <QList>

#include <optional>

namespace tessaron {

class Clock;

// The state of the Bikram Sambat date picker: the range of days that may be
// chosen, the chosen day and the month on show. Today is Nepal's day on the
// clock, read whenever it is asked for. Bounds outside the calendar's table
// are cut to it.
class NepaliDateCalendar {
public:
    // The initial day is clamped into [first, last] (the last day wins when
    // the bounds cross); the picker opens on its month with it selected.
    NepaliDateCalendar(Clock &clock, BsDate first, BsDate initial, BsDate last);

    // The weekday of the month's first day, Sunday = 0 to Saturday = 6.
    static int leadingBlanks(int year, int month);
    // The cells of a month's grid, row by row from Sunday: nothing for each
    // blank before the 1st, then every day of the month.
    static QList<std::optional<BsDate>> monthCells(int year, int month);

    std::optional<BsDate> today() const;
    BsDate first() const { return m_first; }
    BsDate last() const { return m_last; }
    BsDate selected() const { return m_selected; }
    int year() const { return m_year; }
    int month() const { return m_month; }

    bool selectable(const BsDate &day) const;
    // Selects a selectable day and shows its month; false (and no change)
    // for any other day.
    bool pick(const BsDate &day);
    // Shows the month `delta` months away, unless it lies wholly outside the
    // range; the selection stays.
    bool shiftMonth(int delta);
    bool canGoBack() const;
    bool canGoForward() const;

private:
    static bool monthOverlaps(int year, int month, const BsDate &first, const BsDate &last);

    Clock &m_clock;
    BsDate m_first;
    BsDate m_last;
    BsDate m_selected;
    int m_year = 0;
    int m_month = 0;
};

} // namespace tessaron
