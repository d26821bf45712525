import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

// A row of filter chips: the selected one on brand green at 25 % with a
// white label, the others plain.
Flickable {
    id: chips
    property var labels: []
    property int selected: 0
    property string namePrefix: "chip"
    signal chosen(int index)

    implicitHeight: DesignMetrics.w(36)
    contentWidth: row.implicitWidth
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Row {
        id: row
        spacing: DesignMetrics.w(8)
        anchors.verticalCenter: parent.verticalCenter
        Repeater {
            model: chips.labels
            DeskAccessibleButton {
                id: chip
                required property string modelData
                required property int index
                readonly property bool current: index === chips.selected
                objectName: chips.namePrefix + "_" + modelData
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData
                Accessible.checked: current
                focusPolicy: Qt.StrongFocus
                implicitWidth: label.implicitWidth + DesignMetrics.w(28)
                implicitHeight: DesignMetrics.w(32)
                onClicked: chips.chosen(index)
                background: Rectangle {
                    radius: height / 2
                    color: chip.current ? Qt.rgba(0, 0.62, 0.447, 0.25) : "transparent"
                    border.width: chip.visualFocus ? 2 : (chip.current ? 0 : 1)
                    border.color: chip.visualFocus ? "#009E72" : AppColors.border
                }
                contentItem: AppText {
                    id: label
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    style: AppTextStyle.text12Medium.poppins
                    // White reads on the tint over a dark page; a light page takes the text colour.
                    color: chip.current ? (AppColors.isDark ? "white" : AppColors.textPrimary) : AppColors.textSecondary
                    text: chip.modelData
                }
            }
        }
    }
}
