import QtQuick

// Wraps the page stack; the desktop chrome arrives with the desktop shell.
Item {
    default property alias content: holder.data
    Item { id: holder; anchors.fill: parent }
}
