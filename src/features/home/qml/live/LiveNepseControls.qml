import QtQuick
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Theme

// Above the live table: the sector menu, the sort label and the column headers.
Column {
    id: controls

    required property var model

    Rectangle {
        width: parent.width
        height: bar.implicitHeight + 2 * DesignMetrics.w(8)
        color: AppColors.card

        Row {
            id: bar
            x: DesignMetrics.w(12)
            width: parent.width - 2 * DesignMetrics.w(12)
            anchors.verticalCenter: parent.verticalCenter
            spacing: DesignMetrics.w(10)

            Rectangle {
                id: sectorMenu
                objectName: "sectorMenu"
                width: bar.width - sortBox.width - bar.spacing
                height: DesignMetrics.w(36)
                radius: DesignMetrics.w(8)
                color: AppColors.container
                border.width: 1
                border.color: AppColors.border

                AppText {
                    objectName: "sectorMenuValue"
                    anchors.verticalCenter: parent.verticalCenter
                    x: DesignMetrics.w(12)
                    width: parent.width - 2 * DesignMetrics.w(12) - chevron.width
                    text: controls.model.shownSector
                    style: AppTextStyle.text13Medium
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                AppIcon {
                    id: chevron
                    anchors.right: parent.right
                    anchors.rightMargin: DesignMetrics.w(10)
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron-down"
                    size: DesignMetrics.sp(16)
                    color: AppColors.textSecondary
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: CustomDropdown.show(sectorMenu, controls.model.sectors, name => name,
                                                   controls.model.shownSector).then(name => {
                        if (name !== undefined)
                            controls.model.chooseSector(name)
                    })
                }
            }

            Row {
                id: sortBox
                objectName: "sortLabel"
                width: Math.min(DesignMetrics.w(170), implicitWidth)
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignMetrics.w(4)
                AppIcon {
                    id: sortArrow
                    anchors.verticalCenter: parent.verticalCenter
                    name: controls.model.ascending ? "arrow-up" : "arrow-down"
                    size: DesignMetrics.sp(14)
                    color: AppColors.brandGreen
                }
                AppText {
                    objectName: "sortLabelText"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, DesignMetrics.w(170) - sortArrow.width - sortBox.spacing)
                    text: controls.model.sortLabel
                    style: AppTextStyle.text12SemiBold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
    }

    Rectangle {
        objectName: "columnHeaders"
        width: parent.width
        height: headers.implicitHeight + 1
        color: AppColors.card

        Row {
            id: headers
            width: parent.width
            Repeater {
                // The header's label and its SortColumn (0: a plain label).
                model: [["SYM", 1], ["LTP", 2], ["HIGH", 3], ["LOW", 4], ["CH", 5], ["CH%", 6], ["LTV", 0]]
                LiveNepseSortHeader {
                    required property var modelData
                    objectName: "header" + modelData[0]
                    width: headers.width / 7
                    label: modelData[0]
                    column: modelData[1]
                    sortable: modelData[1] !== 0
                    active: sortable && controls.model.sortColumn === modelData[1]
                    ascending: controls.model.ascending
                    onTapped: (column) => controls.model.tapColumn(column)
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
}
