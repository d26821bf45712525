import QtQuick

// Fades its content while a reload runs over it; dimmed content takes no clicks.
Item {
    id: dim

    property bool dimmed: false
    property real dimmedOpacity: 0.5
    default property alias content: holder.data

    Item {
        id: holder
        anchors.fill: parent
        opacity: dim.dimmed ? dim.dimmedOpacity : 1
        enabled: !dim.dimmed
        Behavior on opacity { NumberAnimation { duration: 220 } }
    }
    MouseArea {
        anchors.fill: parent
        visible: dim.dimmed
        acceptedButtons: Qt.AllButtons
    }
}
