import QtQuick
import Tessaron.Theme
import Tessaron.Desk

// A tappable card that shrinks to 97 % while pressed and then runs its tap;
// a Tab stop that Enter or Space taps, read by its accessible name.
Rectangle {
    id: card

    signal tapped()
    default property alias content: holder.data
    property real padding: 12
    property string accessibleName: ""

    implicitWidth: holder.childrenRect.width + 2 * padding
    implicitHeight: holder.childrenRect.height + 2 * padding
    radius: 12
    color: AppColors.card
    border.color: AppColors.border
    scale: surface.pressing ? 0.97 : 1
    Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }

    // Beneath the content, so that the card's own buttons keep their clicks.
    DeskHover {
        id: surface
        objectName: "pressableSurface"
        anchors.fill: parent
        radius: card.radius
        accessibleName: card.accessibleName
        tapAction: () => card.tapped()
        Item {}
    }
    Item {
        id: holder
        anchors.fill: parent
        anchors.margins: card.padding
    }
}
