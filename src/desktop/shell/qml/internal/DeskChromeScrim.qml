import QtQuick

// Lies over a part of the chrome while a pop-up is open: takes its clicks, and
// a click closes the pop-up when that one allows it. The pop-up's own barrier
// already dims the whole window here, so the scrim draws nothing itself.
MouseArea {
    property bool open: false

    signal dismissRequested()

    enabled: open
    // Clicks beside the pop-up only: keys (Escape) close it for everyone.
    Accessible.ignored: true
    visible: open
    acceptedButtons: Qt.AllButtons
    hoverEnabled: open
    onClicked: dismissRequested()
}
