import QtQuick
import QtQuick.Controls
import Tessaron.Desk

// The header's refresh: a spinner while busy, else a refresh button (Ctrl+R
// runs it while it has an action).
Item {
    id: refresh

    property bool busy: false
    property var refreshAction: null

    implicitWidth: 32
    implicitHeight: 32

    BusyIndicator {
        objectName: "discoRefreshBusy"
        anchors.centerIn: parent
        width: 14
        height: 14
        visible: refresh.busy
        running: visible
        palette.dark: DeskPalette.textSecondary
    }
    DeskIconButton {
        objectName: "discoRefresh"
        visible: !refresh.busy
        anchors.centerIn: parent
        icon: "refresh-cw"
        tooltip: "Refresh"
        boxSize: 32
        iconSize: 17
        pressAction: !refresh.busy && typeof refresh.refreshAction === "function" ? refresh.refreshAction : null
    }
}
