import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The card frame of the dominance cards: a bordered rounded box whose
// height follows its one column of content.
Rectangle {
    id: panel

    default property alias content: column.data
    property real padding: DesignMetrics.w(14)
    property alias spacing: column.spacing

    implicitHeight: column.implicitHeight + 2 * padding
    radius: DesignMetrics.w(14)
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border

    Column {
        id: column
        x: panel.padding
        y: panel.padding
        width: panel.width - 2 * panel.padding
        spacing: DesignMetrics.w(8)
    }
}
