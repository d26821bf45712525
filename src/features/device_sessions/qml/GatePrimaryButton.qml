import QtQuick
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Theme

// The full-width stadium button of the gate's views; disabled without an
// action, a white spinner in place of the label while busy.
Rectangle {
    id: button
    property string label
    property bool enabled: true
    property bool busy: false
    signal clicked()

    implicitHeight: 52
    radius: height / 2
    color: Qt.rgba(0, 0.62, 0.447, button.enabled ? 1 : 0.5)
    Accessible.role: Accessible.Button
    Accessible.name: label

    AppText {
        anchors.centerIn: parent
        visible: !button.busy
        text: button.label
        style: AppTextStyle.text16SemiBold.poppins.white
    }

    ProgressRing {
        anchors.centerIn: parent
        visible: button.busy
        width: 20
        height: 20
        color: "white"
    }

    MouseArea {
        anchors.fill: parent
        enabled: button.enabled && !button.busy
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: button.clicked()
    }
}
