import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The sort line and the column headers of a change summary table.
Column {
    id: head

    required property var model

    // Not the Column's own height: a Column counts no child while it has no
    // width, and the list places its rows below this header before the page
    // is sized, which would leave it scrolled past the header.
    height: sortLine.height + headerRow.height + gap.height

    Item {
        id: sortLine
        width: parent.width
        height: DesignMetrics.w(32)
        AppText {
            x: DesignMetrics.w(12)
            anchors.verticalCenter: parent.verticalCenter
            text: "Tap column header to sort"
            style: AppTextStyle.text10Regular.textSecondary
        }
        Rectangle {
            objectName: "clearSortChip"
            visible: head.model.sortColumn !== 0
            anchors.right: parent.right
            anchors.rightMargin: DesignMetrics.w(12)
            anchors.verticalCenter: parent.verticalCenter
            width: chip.implicitWidth + 2 * DesignMetrics.w(8)
            height: chip.implicitHeight + 2 * DesignMetrics.w(4)
            radius: DesignMetrics.w(4)
            color: AppColors.surface
            border.width: 1
            border.color: AppColors.divider
            Row {
                id: chip
                anchors.centerIn: parent
                spacing: DesignMetrics.w(4)
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "x"
                    size: DesignMetrics.sp(12)
                    color: AppColors.textSecondary
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Clear Sort"
                    style: AppTextStyle.text10Medium.textSecondary
                }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: head.model.clearSort()
            }
        }
    }

    Rectangle {
        id: headerRow
        objectName: "headerRow"
        width: parent.width
        height: DesignMetrics.w(36) + 1
        color: AppColors.appBarBackground
        Row {
            x: DesignMetrics.w(8)
            width: parent.width - 2 * DesignMetrics.w(8)
            height: parent.height - 1
            Repeater {
                model: [["SYM", 1], ["LTP", 2], ["HIGH", 3], ["LOW", 4], ["CH", 5], ["CH%", 6], ["PCLOSE", 7]]
                Item {
                    id: cell
                    required property int index
                    required property var modelData
                    readonly property bool active: head.model.sortColumn === modelData[1]
                    objectName: "header" + modelData[0]
                    width: parent.width / 7
                    height: parent.height
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.left: cell.index === 0 ? parent.left : undefined
                        anchors.right: cell.index === 0 ? undefined : parent.right
                        width: Math.min(parent.width, label.implicitWidth + DesignMetrics.w(8))
                        height: label.implicitHeight + DesignMetrics.w(4)
                        radius: DesignMetrics.w(4)
                        color: cell.active ? AppColors.withOpacityFactor(AppColors.brandGreen, 0.1) : "transparent"
                        Row {
                            id: label
                            anchors.centerIn: parent
                            spacing: DesignMetrics.w(2)
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: cell.modelData[0]
                                style: AppTextStyle.text12Bold
                                color: cell.active ? AppColors.brandGreen : AppColors.textSecondary
                            }
                            AppIcon {
                                objectName: "sortArrow"
                                anchors.verticalCenter: parent.verticalCenter
                                visible: cell.active
                                name: head.model.ascending ? "arrow-up" : "arrow-down"
                                size: DesignMetrics.sp(10)
                                color: AppColors.brandGreen
                            }
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: head.model.tapHeader(cell.modelData[1])
                    }
                }
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: AppColors.divider
        }
    }

    Item { id: gap; width: parent.width; height: DesignMetrics.w(6) }
}
