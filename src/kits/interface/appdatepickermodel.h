#pragma once

#include "core/state/gadgetlist.h"
#include "kits/interface/datepickercalendar.h"

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;

namespace tessaron {

// One cell of the month grid, keyed by its day ("2025-03-05"); a blank
// before the 1st has number 0.
struct DatePickerDay {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(int number MEMBER number)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(bool isToday MEMBER isToday)
    Q_PROPERTY(bool selectable MEMBER selectable)

public:
    QString key;
    int number = 0;
    bool isSelected = false;
    bool isToday = false;
    bool selectable = false;

    bool operator==(const DatePickerDay &) const = default;
};

// One quick-pick chip above the month.
struct DatePickerShortcut {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString day MEMBER day)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    QString label;
    QString day; // "2025-03-05"
    bool isSelected = false;

    bool operator==(const DatePickerShortcut &) const = default;
};

// What the date picker sheet shows of its calendar. Cells and chips name
// their days as "yyyy-MM-dd" (pick() takes that); they are read again, with
// today's date, after every pick and month shift.
class AppDatePickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from AppPickers.showAppDatePicker")
    // The chosen day as a JS Date at local midnight.
    Q_PROPERTY(QJSValue selected READ selected NOTIFY changed)
    Q_PROPERTY(QString selectedLabel READ selectedLabel NOTIFY changed)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY changed)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY changed)
    Q_PROPERTY(tessaron::GadgetListModel *days READ days CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *shortcuts READ shortcuts CONSTANT)

public:
    AppDatePickerModel(DatePickerCalendar calendar, QJSEngine &engine, QObject *parent = nullptr);
    ~AppDatePickerModel() override;

    QJSValue selected() const;
    // "Tue, 3 Mar"
    QString selectedLabel() const;
    // "March 2026"
    QString monthTitle() const;
    bool canGoBack() const { return m_calendar.canGoBack(); }
    bool canGoForward() const { return m_calendar.canGoForward(); }
    GadgetListModel *days() { return &m_days; }
    GadgetListModel *shortcuts() { return &m_shortcuts; }

    Q_INVOKABLE void pick(const QString &day);
    Q_INVOKABLE void shiftMonth(int delta);

Q_SIGNALS:
    void changed();

private:
    void publish();

    DatePickerCalendar m_calendar;
    QJSEngine &m_engine;
    GadgetList<DatePickerDay> m_days {&DatePickerDay::key};
    GadgetList<DatePickerShortcut> m_shortcuts {&DatePickerShortcut::label};
};

} // namespace tessaron
