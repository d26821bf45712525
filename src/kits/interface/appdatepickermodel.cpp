/*
 * Turns the calendar of the date picker into rows and labels for QML. A pick or a month shift goes
 * to the calendar first, and only when that returns true does publish() refill both lists and emit
 * changed(). The labels and the selected day are computed on each read, so changed() is what makes
 * bindings fetch them again.
 */
#include "kits/interface/appdatepickermodel.h"

#include "kits/interface/jsdate.h"

#include <QLocale>

namespace tessaron {

AppDatePickerModel::AppDatePickerModel(DatePickerCalendar calendar, QJSEngine &engine, QObject *parent)
    : QObject(parent), m_calendar(std::move(calendar)), m_engine(engine)
{
    // Fills the lists before the constructor returns, which already asks selectable() about the
    // days of the first month.
    publish();
}

AppDatePickerModel::~AppDatePickerModel() = default;

QJSValue AppDatePickerModel::selected() const
{
    return jsDateOf(m_engine, m_calendar.selected());
}

QString AppDatePickerModel::selectedLabel() const
{
    // The C locale names days and months in English whatever the device's.
    return QLocale::c().toString(m_calendar.selected(), QStringLiteral("ddd, d MMM"));
}

QString AppDatePickerModel::monthTitle() const
{
    return QLocale::c().toString(m_calendar.month(), QStringLiteral("MMMM yyyy"));
}

void AppDatePickerModel::pick(const QString &day)
{
    // A blank cell's key, such as "blank-0", parses to an invalid QDate, which is left to the
    // calendar to judge.
    if (m_calendar.pick(QDate::fromString(day, Qt::ISODate)))
        publish();
}

void AppDatePickerModel::shiftMonth(int delta)
{
    if (m_calendar.shiftMonth(delta))
        publish();
}

void AppDatePickerModel::publish()
{
    const QDate today = m_calendar.today();
    const QDate selected = m_calendar.selected();

    QList<DatePickerDay> days;
    const QList<QDate> cells = DatePickerCalendar::monthCells(m_calendar.month());
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QDate day = cells[i];
        // Rows are told apart by key, so a blank takes its cell index: cell 2 becomes "blank-2",
        // with number 0 and its flags false.
        if (!day.isValid())
            days.append({QStringLiteral("blank-%1").arg(i)});
        else
            days.append(
                {day.toString(Qt::ISODate), day.day(), day == selected, day == today, m_calendar.selectable(day)});
    }
    m_days.setRows(days);

    QList<DatePickerShortcut> shortcuts;
    for (const auto &shortcut : m_calendar.shortcuts())
        shortcuts.append({shortcut.label, shortcut.date.toString(Qt::ISODate), shortcut.date == selected});
    m_shortcuts.setRows(shortcuts);

    // Emitted after both lists are set, so a handler finds rows that match the new labels.
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_appdatepickermodel.cpp"
