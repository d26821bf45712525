import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The page's one full-width filled button; busy shows a small ring in place
// of the label and takes no taps.
Rectangle {
    id: button
    property string label
    property bool busy: false
    property bool available: true
    readonly property bool enabledNow: available && !busy
    signal clicked()

    height: DesignMetrics.w(52)
    radius: DesignMetrics.w(12)
    color: AppColors.brandGreen
    opacity: enabledNow ? 1 : 0.5

    Accessible.role: Accessible.Button
    Accessible.name: label

    AppText {
        objectName: "importPrimaryLabel"
        anchors.centerIn: parent
        visible: !button.busy
        text: button.label
        style: AppTextStyle.text14SemiBold
        color: "white"
    }
    BusyIndicator {
        objectName: "importPrimaryBusy"
        anchors.centerIn: parent
        width: DesignMetrics.w(24)
        height: width
        running: button.busy
        visible: button.busy
    }
    MouseArea {
        anchors.fill: parent
        enabled: button.enabledNow
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
