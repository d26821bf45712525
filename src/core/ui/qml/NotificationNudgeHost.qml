import QtQuick

// Wraps the page stack; the notification-permission nudge arrives with its feature.
Item {
    default property alias content: holder.data
    Item { id: holder; anchors.fill: parent }
}
