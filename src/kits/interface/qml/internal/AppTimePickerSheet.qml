import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The time picker's sheet (opened by AppPickers.showAppTimePicker), in the
// date picker's look: wheels for the hour and minute (and AM/PM where the
// device writes times so), "Cancel" and "OK". Closes with {hour, minute}.
AppBottomSheet {
    id: sheet

    required property int hour
    required property int minute

    readonly property bool twelveHour: FormFieldText.twelveHourClock
    readonly property int chosenHour: twelveHour ? meridiem.currentIndex * 12 + hours.currentIndex
                                                 : hours.currentIndex
    readonly property int chosenMinute: minutes.currentIndex
    readonly property real wheelRow: DesignMetrics.w(40)

    Item { width: 1; height: DesignMetrics.w(14) }

    RowLayout {
        x: DesignMetrics.w(18)
        width: sheet.width - 2 * DesignMetrics.w(18)
        spacing: DesignMetrics.w(10)

        AppText {
            Layout.fillWidth: true
            maximumLineCount: 1
            elide: Text.ElideRight
            text: "Select time"
            style: AppTextStyle.text16SemiBold.textPrimary
        }
        AppText {
            objectName: "selectedTime"
            text: FormFieldText.timeText(sheet.chosenHour, sheet.chosenMinute)
            style: AppTextStyle.text12Medium.color(AppColors.brandGreen)
        }
    }

    Item { width: 1; height: DesignMetrics.w(14) }
    Rectangle { width: sheet.width; height: 1; color: AppColors.border }
    Item { width: 1; height: DesignMetrics.w(12) }

    Item {
        width: sheet.width
        height: sheet.wheelRow * 5

        // The band of the chosen row, behind the wheels.
        Rectangle {
            anchors.centerIn: parent
            width: wheels.width + DesignMetrics.w(24)
            height: sheet.wheelRow
            radius: DesignMetrics.w(12)
            color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.16)
            border.width: 1
            border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.65)
        }

        Row {
            id: wheels
            anchors.centerIn: parent
            spacing: DesignMetrics.w(8)

            TimeWheel {
                id: hours
                objectName: "hours"
                labels: sheet.twelveHour ? ["12", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"]
                                         : Array.from({length: 24}, (_, i) => String(i).padStart(2, "0"))
                rowHeight: sheet.wheelRow
                currentIndex: sheet.twelveHour ? sheet.hour % 12 : sheet.hour
            }
            AppText {
                height: sheet.wheelRow * 5
                verticalAlignment: Text.AlignVCenter
                text: ":"
                style: AppTextStyle.base.text18.semiBold.textPrimary
            }
            TimeWheel {
                id: minutes
                objectName: "minutes"
                labels: Array.from({length: 60}, (_, i) => String(i).padStart(2, "0"))
                rowHeight: sheet.wheelRow
                currentIndex: sheet.minute
            }
            TimeWheel {
                id: meridiem
                objectName: "meridiem"
                visible: sheet.twelveHour
                wrap: false
                labels: ["AM", "PM"]
                rowHeight: sheet.wheelRow
                currentIndex: sheet.hour >= 12 ? 1 : 0
            }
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
            objectName: "ok"
            width: parent.buttonWidth
            label: "OK"
            primary: true
            onTap: sheet.closeWith({hour: sheet.chosenHour, minute: sheet.chosenMinute})
        }
    }
    Item { width: 1; height: DesignMetrics.w(16) }
}
