/*
 * Turns the calendar's state into the texts and day cells that QML shows. A pick or month shift
 * goes to m_calendar first; only if it accepts does publish rebuild the whole list and emit
 * changed, which makes QML read the texts and flags again.
 */
#include "kits/interface/nepalidatepickermodel.h"

namespace tessaron {

NepaliDatePickerModel::NepaliDatePickerModel(NepaliDateCalendar calendar, QObject *parent)
    : QObject(parent), m_calendar(std::move(calendar))
{
    publish();
}

NepaliDatePickerModel::~NepaliDatePickerModel() = default;

QString NepaliDatePickerModel::selected() const
{
    return BikramSambat::format(m_calendar.selected());
}

QString NepaliDatePickerModel::selectedLabel() const
{
    const BsDate day = m_calendar.selected();
    return QStringLiteral("%1 %2 %3").arg(day.day).arg(BikramSambat::monthName(day.month)).arg(day.year);
}

QString NepaliDatePickerModel::monthTitle() const
{
    return BikramSambat::monthName(m_calendar.month()) + QLatin1Char(' ') + QString::number(m_calendar.year());
}

void NepaliDatePickerModel::pick(const QString &day)
{
    const auto date = BikramSambat::parse(day);
    // Text that is no date and a day that may not be chosen are both ignored without a signal.
    if (date && m_calendar.pick(*date))
        publish();
}

void NepaliDatePickerModel::shiftMonth(int delta)
{
    if (m_calendar.shiftMonth(delta))
        publish();
}

void NepaliDatePickerModel::publish()
{
    const auto today = m_calendar.today();
    const BsDate selected = m_calendar.selected();
    QList<DatePickerDay> days;
    const auto cells = NepaliDateCalendar::monthCells(m_calendar.year(), m_calendar.month());
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (!cells[i]) {
            // A blank has no date to name it, so its place in the grid keeps its key unique: two
            // blanks become blank-0 and blank-1.
            days.append({QStringLiteral("blank-%1").arg(i)});
            continue;
        }
        const BsDate day = *cells[i];
        // Today may be empty, and then no cell is marked as today.
        days.append(
            {BikramSambat::format(day), day.day, day == selected, today && day == *today, m_calendar.selectable(day)});
    }
    // The rows go in before the signal, so whoever handles changed already finds the new days.
    m_days.setRows(days);
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_nepalidatepickermodel.cpp"
