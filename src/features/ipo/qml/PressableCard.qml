import QtQuick
import Tessaron.Theme

// A tappable card that shrinks to 97 % while pressed and then runs its tap.
Rectangle {
    id: card

    signal tapped()
    default property alias content: holder.data
    property real padding: 12

    implicitWidth: holder.childrenRect.width + 2 * padding
    implicitHeight: holder.childrenRect.height + 2 * padding
    radius: 12
    color: AppColors.card
    border.color: AppColors.border
    scale: area.pressed ? 0.97 : 1
    Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }

    Item {
        id: holder
        anchors.fill: parent
        anchors.margins: card.padding
    }
    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: card.tapped()
    }
}
