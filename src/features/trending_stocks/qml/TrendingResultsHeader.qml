import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.TrendingStocks

// "TOP 30" with a busy spinner, the sort pill and the filters button.
Item {
    id: header

    property int count: 0
    property string sort: "score"
    property string sortLabel: "Activity"
    property bool busy: false
    property bool customised: false

    signal sortTapped()
    signal filtersTapped()
    signal lightImpact()
    signal selectionClick()

    readonly property color green: AppColors.brandGreen

    implicitHeight: DesignMetrics.w(40)

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: DesignMetrics.w(8)
        AppText {
            objectName: "resultsCount"
            anchors.verticalCenter: parent.verticalCenter
            text: header.count === 0 ? "NO MATCHES" : "TOP " + header.count
            font.letterSpacing: 1.2
            style: AppTextStyle.text11SemiBold.textTertiary
        }
        BusyIndicator {
            objectName: "resultsBusy"
            anchors.verticalCenter: parent.verticalCenter
            width: DesignMetrics.w(16)
            height: DesignMetrics.w(16)
            palette.dark: AppColors.brandGreen
            opacity: header.busy ? 1 : 0
            running: header.busy
            Behavior on opacity { NumberAnimation { duration: 180 } }
        }
    }
    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: DesignMetrics.w(8)
        ScannerPressable {
            id: sortButton
            objectName: "sortButton"
            anchors.verticalCenter: parent.verticalCenter
            pressedScale: 0.95
            readonly property bool marked: header.sort !== "score"
            implicitWidth: sortPill.width
            implicitHeight: sortPill.height
            onLightImpact: header.lightImpact()
            onTapped: header.sortTapped()
            Rectangle {
                id: sortPill
                width: sortRow.implicitWidth + DesignMetrics.w(20)
                height: DesignMetrics.w(34)
                radius: height / 2
                color: sortButton.marked ? Qt.rgba(header.green.r, header.green.g, header.green.b, 0.12) : AppColors.card
                border.color: sortButton.marked ? Qt.rgba(header.green.r, header.green.g, header.green.b, 0.60) : AppColors.border
                Row {
                    id: sortRow
                    anchors.centerIn: parent
                    spacing: DesignMetrics.w(6)
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "arrow-down-up"
                        size: DesignMetrics.sp(14)
                        color: sortButton.marked ? header.green : AppColors.textSecondary
                    }
                    AppText {
                        objectName: "sortLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: header.sortLabel
                        style: AppTextStyle.text12SemiBold.color(sortButton.marked ? header.green : AppColors.textSecondary)
                    }
                }
            }
        }
        ScannerPressable {
            id: filterButton
            objectName: "filterButton"
            anchors.verticalCenter: parent.verticalCenter
            pressedScale: 0.92
            implicitWidth: DesignMetrics.w(36)
            implicitHeight: DesignMetrics.w(36)
            Accessible.role: Accessible.Button
            Accessible.name: "More options"
            onLightImpact: header.lightImpact()
            onTapped: {
                header.selectionClick()
                header.filtersTapped()
            }
            Rectangle {
                width: DesignMetrics.w(36)
                height: width
                radius: width / 2
                color: header.customised ? Qt.rgba(header.green.r, header.green.g, header.green.b, 0.12) : AppColors.card
                border.color: header.customised ? Qt.rgba(header.green.r, header.green.g, header.green.b, 0.60) : AppColors.border
                AppIcon {
                    anchors.centerIn: parent
                    name: "sliders-horizontal"
                    size: DesignMetrics.sp(16)
                    color: header.customised ? header.green : AppColors.textSecondary
                }
                Rectangle {
                    objectName: "customisedDot"
                    x: parent.width - width - 1
                    y: 1
                    width: 8
                    height: 8
                    radius: 4
                    color: header.green
                    scale: header.customised ? 1 : 0
                    visible: scale > 0
                    Behavior on scale { NumberAnimation { duration: 220; easing.type: Easing.OutBack } }
                }
            }
        }
    }
}
