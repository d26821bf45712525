import QtQuick

// STAND-IN until the tray host lands: shows its content; the interface the
// shell host drives.
Item {
    id: host

    default property alias content: holder.data
    property bool active: false

    signal openSectionRequested(string location)
    signal openStockRequested(string symbol)
    signal focusWindowRequested()

    Item {
        id: holder
        anchors.fill: parent
    }
}
