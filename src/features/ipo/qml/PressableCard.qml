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
    scale: tap.pressed ? 0.97 : 1
    Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }

    Item {
        id: holder
        anchors.fill: parent
        anchors.margins: card.padding
    }
    // Handlers, not a MouseArea: in a sized bottom sheet the sheet's drag
    // handler lies over the content, and Qt 6.4 then gives a MouseArea under
    // it no press at all.
    TapHandler {
        id: tap
        onTapped: card.tapped()
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
