import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme

// Two pills of equal width: by total percent or by yield.
RowLayout {
    id: toggle

    property string sort
    property bool busy: false
    signal chosen(string sort)

    spacing: 8

    Repeater {
        model: [{ key: "total", label: "Total %" }, { key: "yield", label: "Yield %" }]
        delegate: Rectangle {
            id: pill
            required property var modelData
            readonly property bool current: toggle.sort === modelData.key
            objectName: "sort_" + modelData.key
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: 36
            radius: 18
            color: current ? AppColors.brandGreen : AppColors.card
            border.width: current ? 0 : 1
            border.color: AppColors.border
            Accessible.role: Accessible.Button
            Accessible.name: modelData.label
            AppText {
                anchors.centerIn: parent
                text: pill.modelData.label
                style: pill.current ? AppTextStyle.text13SemiBold.textPrimary : AppTextStyle.text13Medium.textTertiary
            }
            MouseArea {
                anchors.fill: parent
                enabled: !toggle.busy
                cursorShape: Qt.PointingHandCursor
                onClicked: toggle.chosen(pill.modelData.key)
            }
        }
    }
}
