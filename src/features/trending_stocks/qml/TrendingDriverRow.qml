import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// One part of the activity score: its label, value and a bar that grows to it.
Item {
    id: row

    property var driver: ({ key: "", label: "", icon: "", color: "#10B981", value: 0, main: false })
    property bool divided: false
    property int startDelay: 0

    readonly property color tone: driver.color

    implicitHeight: column.implicitHeight + 2 * DesignMetrics.w(10)

    Rectangle { visible: row.divided; width: parent.width; height: 1; color: AppColors.divider }
    Column {
        id: column
        y: DesignMetrics.w(10)
        width: parent.width
        spacing: DesignMetrics.w(8)
        Item {
            width: parent.width
            height: Math.max(iconTile.height, labelRow.implicitHeight)
            ScannerIconTile { id: iconTile; icon: row.driver.icon; color: row.tone; size: 28; radius: 8 }
            Row {
                id: labelRow
                anchors.left: iconTile.right
                anchors.leftMargin: DesignMetrics.w(10)
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignMetrics.w(6)
                AppText { anchors.verticalCenter: parent.verticalCenter; text: row.driver.label; style: AppTextStyle.text13SemiBold.textPrimary }
                Rectangle {
                    objectName: "mainReason"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.driver.main
                    width: mainText.implicitWidth + DesignMetrics.w(10)
                    height: mainText.implicitHeight + DesignMetrics.w(4)
                    radius: height / 2
                    color: Qt.rgba(row.tone.r, row.tone.g, row.tone.b, 0.16)
                    AppText { id: mainText; anchors.centerIn: parent; text: "Main reason"; style: AppTextStyle.text10Medium.color(row.tone) }
                }
            }
            AppText {
                objectName: "driverValue"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: Math.round(row.driver.value).toString()
                style: AppTextStyle.text13Bold.textPrimary
            }
        }
        ScannerGrow {
            id: bar
            width: parent.width
            height: 5
            value: Math.max(0, Math.min(1, row.driver.value / 100))
            duration: 750
            delay: row.startDelay
            Rectangle { width: bar.width; height: 5; radius: 2.5; color: Qt.rgba(row.tone.r, row.tone.g, row.tone.b, 0.12) }
            Rectangle { width: bar.width * bar.current; height: 5; radius: 2.5; color: row.tone }
        }
    }
}
