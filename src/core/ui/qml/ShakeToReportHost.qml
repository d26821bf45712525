import QtQuick

// Wraps the page stack; the feedback report on shaking arrives with its feature.
Item {
    default property alias content: holder.data
    Item { id: holder; anchors.fill: parent }
}
