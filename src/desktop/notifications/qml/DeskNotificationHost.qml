import QtQuick

// STAND-IN until the banner host lands: shows its content; the interface the
// shell host drives.
Item {
    id: host

    default property alias content: holder.data
    property bool active: false
    property bool onNotificationsPage: false
    readonly property int unreadCount: 0

    signal openSectionRequested(string location)
    signal pushRequested(string location)
    signal focusWindowRequested()

    Item {
        id: holder
        anchors.fill: parent
    }
}
