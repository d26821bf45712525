import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The foot of a filter sheet: a hairline, then "Reset" in one share of the
// width and the solid "Show results" in two.
Item {
    id: bar

    property string resetLabel: "Reset"
    property string applyLabel: "Show results"
    property string resetIcon: "rotate-ccw"
    property string applyIcon: "check"
    // Kept clear of the system insets at the sides and bottom.
    property real safeLeft: 0
    property real safeRight: 0
    property real safeBottom: 0

    signal reset()
    signal apply()
    signal selectionClick()
    signal mediumImpact()

    implicitWidth: parent ? parent.width : 343
    implicitHeight: 1 + DesignMetrics.w(12) + buttons.height + DesignMetrics.w(8) + safeBottom

    Rectangle { width: bar.width; height: 1; color: AppColors.border }
    Row {
        id: buttons
        readonly property real inner: width - spacing
        x: DesignMetrics.w(16) + bar.safeLeft
        y: 1 + DesignMetrics.w(12)
        width: bar.width - 2 * DesignMetrics.w(16) - bar.safeLeft - bar.safeRight
        height: DesignMetrics.w(50)
        spacing: DesignMetrics.w(12)
        SheetResetButton {
            objectName: "sheetReset"
            width: buttons.inner / 3
            label: bar.resetLabel
            icon: bar.resetIcon
            onSelectionClick: bar.selectionClick()
            onTapped: bar.reset()
        }
        ScannerSolidButton {
            objectName: "sheetApply"
            width: buttons.inner * 2 / 3
            label: bar.applyLabel
            icon: bar.applyIcon
            onMediumImpact: bar.mediumImpact()
            onTapped: bar.apply()
        }
    }
}
