import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit

// The trading-day dialog's month calendar; a click on a pickable day closes
// the dialog with it ("yyyy-MM-dd").
Column {
    id: calendar

    property var dialog
    property var range: ({ earliest: "", latest: "", initial: "" })

    readonly property date initialDay: dayOf(range.initial)
    property int month: initialDay.getMonth()
    property int year: initialDay.getFullYear()

    readonly property string firstKey: key(year, month, 1)
    readonly property bool canBack: firstKey > range.earliest.substring(0, 8) + "01"
    readonly property bool canForward: key(year, month + 1, 1) <= range.latest

    function dayOf(text) {
        const parts = String(text).split("-")
        return new Date(Number(parts[0]), Number(parts[1]) - 1, Number(parts[2]))
    }
    function key(y, m, d) {
        const day = new Date(y, m, d)
        const pad = n => (n < 10 ? "0" : "") + n
        return day.getFullYear() + "-" + pad(day.getMonth() + 1) + "-" + pad(day.getDate())
    }
    function shift(months) {
        const next = new Date(year, month + months, 1)
        year = next.getFullYear()
        month = next.getMonth()
    }

    width: 320
    spacing: 6
    bottomPadding: 8

    Item {
        width: parent.width
        height: 28
        DeskIconButton {
            objectName: "previousMonth"
            anchors.left: parent.left
            enabled: calendar.canBack
            opacity: enabled ? 1 : 0.4
            icon: "chevron-left"
            tooltip: "Previous month"
            boxSize: 28
            iconSize: 15
            pressAction: () => calendar.shift(-1)
        }
        AppText {
            objectName: "monthTitle"
            anchors.centerIn: parent
            text: Qt.locale("C").standaloneMonthName(calendar.month) + " " + calendar.year
            style: DeskText.title
        }
        DeskIconButton {
            objectName: "nextMonth"
            anchors.right: parent.right
            enabled: calendar.canForward
            opacity: enabled ? 1 : 0.4
            icon: "chevron-right"
            tooltip: "Next month"
            boxSize: 28
            iconSize: 15
            pressAction: () => calendar.shift(1)
        }
    }

    DayOfWeekRow {
        width: parent.width
        locale: Qt.locale("en_US")
        delegate: AppText {
            required property string shortName
            horizontalAlignment: Text.AlignHCenter
            text: shortName.substring(0, 2)
            style: DeskText.caption
        }
    }

    MonthGrid {
        id: grid
        objectName: "dayGrid"
        width: parent.width
        // The grid sizes its cells from its own height; left implicit, that
        // height comes from the cells and every cell ends up 0 pixels tall.
        height: 6 * 32 + 5 * spacing
        month: calendar.month
        year: calendar.year
        locale: Qt.locale("en_US")
        delegate: DeskHover {
            id: dayCell
            required property var model
            readonly property string dayKey: calendar.key(model.year, model.month, model.day)
            readonly property bool pickable: model.month === calendar.month && dayKey >= calendar.range.earliest
                                             && dayKey <= calendar.range.latest && ScanKit.isTradingDay(dayKey)
            objectName: "day-" + dayKey
            radius: 6
            selected: dayKey === calendar.range.initial && model.month === calendar.month
            enabled: pickable
            accessibleName: dayKey
            tapAction: pickable ? () => { if (calendar.dialog) calendar.dialog.closeWith(dayKey) } : null

            Item {
                AppText {
                    anchors.centerIn: parent
                    text: dayCell.model.day
                    visible: dayCell.model.month === calendar.month
                    style: DeskText.label.weight(dayCell.selected ? 600 : 500)
                                         .color(dayCell.pickable ? DeskPalette.text : DeskPalette.textMuted)
                    opacity: dayCell.pickable ? 1 : 0.45
                }
            }
        }
    }
}
