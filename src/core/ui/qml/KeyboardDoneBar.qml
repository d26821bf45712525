import QtQuick

// Wraps the page stack; the keyboard "done" bar is a mobile aid and shows nothing here.
Item {
    default property alias content: holder.data
    Item { id: holder; anchors.fill: parent }
}
