import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The date picker's sheet (opened by AppPickers.showAppDatePicker): title and
// chosen day, quick-pick chips, the month with its arrows, and "Cancel" /
// "Use this date".
AppBottomSheet {
    id: sheet

    required property AppDatePickerModel picker
    property string title: "Select date"
    heardTitle: title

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
    DatePickerShortcuts {
        objectName: "shortcuts"
        width: sheet.width
        picker: sheet.picker
    }
    Item { width: 1; height: DesignMetrics.w(14) }
    Rectangle { width: sheet.width; height: 1; color: AppColors.border }

    DatePickerMonthHeader {
        width: sheet.width
        picker: sheet.picker
    }
    DatePickerMonthGrid {
        objectName: "monthGrid"
        width: sheet.width
        picker: sheet.picker
        useAction: () => sheet.closeWith(sheet.picker.selected)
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
