import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The Bikram Sambat picker's sheet (opened by AppPickers.showNepaliDatePicker):
// title and chosen day, the month with its arrows, and "Cancel" / "Use this date".
AppBottomSheet {
    id: sheet

    required property NepaliDatePickerModel picker
    property string title: "Select date"
    heardTitle: title

    readonly property real cellSize: (width - 2 * DesignMetrics.w(12)) / 7

    Item { width: 1; height: DesignMetrics.w(14) }

    RowLayout {
        x: DesignMetrics.w(18)
        width: sheet.width - 2 * DesignMetrics.w(18)
        spacing: DesignMetrics.w(10)

        AppText {
            Layout.fillWidth: true
            maximumLineCount: 1
            elide: Text.ElideRight
            text: sheet.title
            style: AppTextStyle.text16SemiBold.textPrimary
        }
        AppText {
            objectName: "selectedDate"
            maximumLineCount: 1
            elide: Text.ElideRight
            text: sheet.picker.selectedLabel
            style: AppTextStyle.text12Medium.color(AppColors.brandGreen)
        }
    }

    Item { width: 1; height: DesignMetrics.w(14) }
    Rectangle { width: sheet.width; height: 1; color: AppColors.border }

    Item {
        width: sheet.width
        implicitHeight: DesignMetrics.w(12) + back.height + DesignMetrics.w(6)

        DatePickerArrowButton {
            id: back
            objectName: "previousMonth"
            x: DesignMetrics.w(12)
            y: DesignMetrics.w(12)
            icon: "chevron-left"
            active: sheet.picker.canGoBack
            Accessible.name: "Previous month"
            onTap: sheet.picker.shiftMonth(-1)
        }
        AppText {
            objectName: "monthTitle"
            anchors.left: back.right
            anchors.right: forward.left
            anchors.verticalCenter: back.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: sheet.picker.monthTitle
            style: AppTextStyle.base.text14.semiBold.textPrimary
        }
        DatePickerArrowButton {
            id: forward
            objectName: "nextMonth"
            x: parent.width - DesignMetrics.w(12) - width
            y: back.y
            icon: "chevron-right"
            active: sheet.picker.canGoForward
            Accessible.name: "Next month"
            onTap: sheet.picker.shiftMonth(1)
        }
    }

    Column {
        objectName: "monthGrid"
        width: sheet.width
        spacing: DesignMetrics.w(6)

        Row {
            x: DesignMetrics.w(12)
            Repeater {
                model: ["S", "M", "T", "W", "T", "F", "S"]
                AppText {
                    required property string modelData
                    width: sheet.cellSize
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    style: AppTextStyle.base.text11.medium.textTertiary
                }
            }
        }
        // One stop of the Tab chain, heard by its month and the chosen day;
        // the keyboard starts on it.
        Grid {
            id: dayGrid
            objectName: "dayGrid"
            x: DesignMetrics.w(12)
            columns: 7
            focus: true
            activeFocusOnTab: true
            Keys.onPressed: event => gridKeys.press(event)
            Accessible.role: Accessible.Table
            Accessible.name: sheet.picker.monthTitle + (sheet.picker.selectedLabel !== "" ? ", " + sheet.picker.selectedLabel : "")
            Accessible.focusable: true
            Repeater {
                id: dayCells
                model: sheet.picker.days
                DatePickerDayCell {
                    width: sheet.cellSize
                    height: sheet.cellSize
                    ringed: dayGrid.activeFocus && isSelected
                    onPick: day => sheet.picker.pick(day)
                }
            }
        }
        DatePickerGridKeys {
            id: gridKeys
            picker: sheet.picker
            days: dayCells
            useAction: () => sheet.closeWith(sheet.picker.selected)
        }
    }

    Item { width: 1; height: DesignMetrics.w(16) }
    Row {
        x: DesignMetrics.w(18)
        spacing: DesignMetrics.w(12)
        readonly property real buttonWidth: (sheet.width - 2 * DesignMetrics.w(18) - spacing) / 2

        PickerSheetButton {
            objectName: "cancel"
            width: parent.buttonWidth
            label: "Cancel"
            onTap: sheet.closeWith(undefined)
        }
        PickerSheetButton {
            objectName: "useThisDate"
            width: parent.buttonWidth
            label: "Use this date"
            primary: true
            onTap: sheet.closeWith(sheet.picker.selected)
        }
    }
    Item { width: 1; height: DesignMetrics.w(16) }
}
