#pragma once

#include "core/state/gadgetlist.h"
#include "kits/interface/appdatepickermodel.h"
#include "kits/interface/nepalidatecalendar.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// What the Bikram Sambat picker sheet shows. Cells name their days as
// "2081-05-07" (pick() takes that); they are read again, with today's
// date, after every pick and month shift.
class NepaliDatePickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from AppPickers.showNepaliDatePicker")
    // The chosen day as "2081-05-07".
    Q_PROPERTY(QString selected READ selected NOTIFY changed)
    // "7 Bhadra 2081"
    Q_PROPERTY(QString selectedLabel READ selectedLabel NOTIFY changed)
    // "Bhadra 2081"
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY changed)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY changed)
    Q_PROPERTY(tessaron::GadgetListModel *days READ days CONSTANT)

public:
    explicit NepaliDatePickerModel(NepaliDateCalendar calendar, QObject *parent = nullptr);
    ~NepaliDatePickerModel() override;

    QString selected() const;
    QString selectedLabel() const;
    QString monthTitle() const;
    bool canGoBack() const { return m_calendar.canGoBack(); }
    bool canGoForward() const { return m_calendar.canGoForward(); }
    GadgetListModel *days() { return &m_days; }

    Q_INVOKABLE void pick(const QString &day);
    Q_INVOKABLE void shiftMonth(int delta);

Q_SIGNALS:
    void changed();

private:
    void publish();

    NepaliDateCalendar m_calendar;
    GadgetList<DatePickerDay> m_days {&DatePickerDay::key};
};

} // namespace tessaron
