import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The results header's sort-direction toggle; the page flips its order.
//   DeskSortDirectionButton { descending: page.desc; tapAction: () => page.flipOrder() }
DeskHover {
    id: sortButton

    property bool descending: true

    radius: 7
    color: DeskControls.neutralFill
    hoverColor: DeskControls.neutralHover
    tooltip: descending ? "Highest first" : "Lowest first"
    implicitWidth: 30
    implicitHeight: 30

    Item {
        AppIcon {
            anchors.centerIn: parent
            name: sortButton.descending ? "arrow-down-wide-narrow" : "arrow-up-narrow-wide"
            size: 14
            color: DeskPalette.textSecondary
        }
    }
}
