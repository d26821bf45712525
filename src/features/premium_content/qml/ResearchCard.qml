import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A research list's card: the rounded panel, the width of its list, and the
// record it shows. A card's content goes in its column.
Rectangle {
    id: card

    required property var modelData
    default property alias content: column.data
    property real padding: DesignMetrics.w(14)
    property alias spacing: column.spacing

    x: DesignMetrics.w(16)
    width: ListView.view ? ListView.view.width - 2 * x : implicitWidth
    implicitWidth: DesignMetrics.w(343)
    height: column.implicitHeight + 2 * padding
    radius: DesignMetrics.w(12)
    color: AppColors.card
    border.color: AppColors.border
    border.width: 1

    Column {
        id: column
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: DesignMetrics.w(12)
    }
}
