import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A selectable option of filter and sort sheets: tinted with its accent when
// selected. The whole box is the tap target.
Rectangle {
    id: tile

    default property alias content: holder.data
    property bool selected: false
    property color accent: AppColors.brandGreen
    property real inset: DesignMetrics.w(12)

    signal tapped()
    signal selectionClick()

    implicitWidth: parent ? parent.width : holder.childrenRect.width + 2 * inset
    implicitHeight: holder.childrenRect.height + 2 * inset
    radius: DesignMetrics.w(14)
    color: selected ? AppColors.withOpacityFactor(accent, 0.12) : AppColors.card
    border.color: selected ? AppColors.withOpacityFactor(accent, 0.85) : AppColors.border
    border.width: selected ? 1.4 : 1
    Behavior on color { ColorAnimation { duration: 180 } }
    Behavior on border.color { ColorAnimation { duration: 180 } }

    Item {
        id: holder
        x: tile.inset
        y: tile.inset
        width: tile.width - 2 * tile.inset
        height: tile.height - 2 * tile.inset
    }
    TapHandler {
        onTapped: {
            tile.selectionClick()
            tile.tapped()
        }
    }
}
