import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// The trading day of a list, without an action. Give `date` (a Date, or null
// for "Latest"), or a `label` of its own.
Rectangle {
    id: pill

    property var date: null
    property string label: MobileScannerKit.datePillLabel(date)

    implicitWidth: row.implicitWidth + 2 * DesignMetrics.w(10)
    implicitHeight: row.implicitHeight + 2 * DesignMetrics.w(4)
    radius: height / 2
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border

    Row {
        id: row
        anchors.centerIn: parent
        spacing: DesignMetrics.w(5)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "calendar"
            size: DesignMetrics.sp(11)
            color: AppColors.textSecondary
        }
        AppText {
            objectName: "datePillLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: pill.label
            style: AppTextStyle.text11Medium.textSecondary
        }
    }
}
