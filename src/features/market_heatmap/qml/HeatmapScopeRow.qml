import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// The scope pills: all stocks or the top 10, 20, 50 or 100 by turnover.
Flickable {
    id: row

    property var labels: []
    property int selected: 0
    signal chosen(int index)

    implicitHeight: pills.implicitHeight
    contentWidth: pills.implicitWidth + 24
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Row {
        id: pills
        x: 12
        spacing: 8
        Repeater {
            model: row.labels
            delegate: Rectangle {
                id: pill
                required property string modelData
                required property int index
                readonly property bool current: index === row.selected
                objectName: "scope_" + modelData
                implicitWidth: label.implicitWidth + 28
                implicitHeight: 32
                radius: 16
                color: current ? AppColors.brandGreen : AppColors.card
                border.width: current ? 0 : 1
                border.color: AppColors.border
                Behavior on color { ColorAnimation { duration: 180 } }
                Accessible.role: Accessible.Button
                Accessible.name: modelData
                Accessible.checked: current
                AppText {
                    id: label
                    anchors.centerIn: parent
                    text: pill.modelData
                    style: pill.current ? AppTextStyle.text12SemiBold.white : AppTextStyle.text12Medium.textSecondary
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: if (!pill.current) row.chosen(pill.index)
                }
            }
        }
    }
}
