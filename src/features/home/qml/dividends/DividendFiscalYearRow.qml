import QtQuick
import Tessaron.Core
import Tessaron.Theme

// "Latest" and the recent fiscal years as chips; the requested one is marked.
Flickable {
    id: row

    property var years: []
    property var requested: null
    property bool busy: false
    signal chosen(var year)

    implicitHeight: chips.implicitHeight
    contentWidth: chips.implicitWidth + 24
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Row {
        id: chips
        x: 12
        spacing: 8
        Repeater {
            model: [null].concat(row.years)
            delegate: Rectangle {
                id: chip
                required property var modelData
                readonly property bool current: modelData === null
                    ? (row.requested === null || row.requested === undefined) : row.requested === modelData
                objectName: modelData === null ? "year_latest" : "year_" + modelData
                implicitWidth: label.implicitWidth + 24
                implicitHeight: 32
                radius: 16
                color: current ? Qt.rgba(AppColors.brandGreen.r, AppColors.brandGreen.g, AppColors.brandGreen.b, 0.12)
                               : AppColors.card
                border.width: 1
                border.color: current ? AppColors.brandGreen : AppColors.border
                Behavior on color { ColorAnimation { duration: 180 } }
                Behavior on border.color { ColorAnimation { duration: 180 } }
                Accessible.role: Accessible.Button
                Accessible.name: label.text
                AppText {
                    id: label
                    anchors.centerIn: parent
                    text: chip.modelData === null ? "Latest" : "FY " + chip.modelData
                    style: chip.current ? AppTextStyle.text12SemiBold.color(AppColors.brandGreen)
                                        : AppTextStyle.text12Medium.textSecondary
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: !row.busy && !chip.current
                    cursorShape: Qt.PointingHandCursor
                    onClicked: row.chosen(chip.modelData)
                }
            }
        }
    }
}
