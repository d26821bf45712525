import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// Tools of the catalogue offered under a search from home: a "Services"
// caption over one chip per tool, wrapped over as many lines as needed.
Rectangle {
    id: bar
    objectName: "serviceChips"

    property var tools: []

    signal openRequested(string title)

    readonly property real chipSpacing: DesignMetrics.w(6)
    readonly property real lineWidth: {
        let sum = 0
        for (let i = 0; i < chips.count; ++i)
            sum += (chips.itemAt(i) ? chips.itemAt(i).width : 0) + (i > 0 ? chipSpacing : 0)
        return sum
    }

    implicitHeight: content.implicitHeight + 2 * DesignMetrics.w(10)
    color: AppColors.card

    Rectangle {
        width: parent.width
        height: 1
        color: AppColors.divider
    }

    Column {
        id: content
        x: DesignMetrics.w(12)
        y: DesignMetrics.w(10)
        width: parent.width - 2 * DesignMetrics.w(12)
        spacing: DesignMetrics.w(8)

        Row {
            spacing: DesignMetrics.w(6)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "layout-grid"; size: 12; color: AppColors.brandGreen }
            AppText { text: "Services"; style: AppTextStyle.text11Regular.textSecondary }
        }
        Flow {
            // One line sits centred; more lines fill the width.
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, bar.lineWidth)
            spacing: bar.chipSpacing

            Repeater {
                id: chips
                model: bar.tools
                Rectangle {
                    id: chip
                    required property var modelData
                    objectName: "serviceChip"
                    width: chipRow.implicitWidth + 2 * DesignMetrics.w(10)
                    height: DesignMetrics.w(30)
                    radius: height / 2
                    color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.08)
                    border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.2)
                    border.width: 1
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: chip.modelData.title
                    Accessible.onPressAction: bar.openRequested(chip.modelData.title)
                    Keys.onReturnPressed: bar.openRequested(chip.modelData.title)
                    Keys.onSpacePressed: bar.openRequested(chip.modelData.title)

                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: DesignMetrics.w(6)
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: chip.modelData.svgIcon !== ""
                            source: chip.modelData.svgIcon
                            sourceSize.height: 16
                            fillMode: Image.PreserveAspectFit
                        }
                        AppIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: chip.modelData.svgIcon === ""
                            name: chip.modelData.icon
                            size: 16
                            color: AppColors.brandGreen
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: chip.modelData.title
                            style: AppTextStyle.text12Medium
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: bar.openRequested(chip.modelData.title)
                    }
                }
            }
        }
    }
}
