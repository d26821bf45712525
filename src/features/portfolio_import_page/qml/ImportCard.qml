import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A rounded card of the import page around its content (one child).
Rectangle {
    id: card
    default property alias content: holder.data
    property color tint: AppColors.card
    property color edge: AppColors.border

    implicitHeight: holder.childrenRect.height + DesignMetrics.w(32)
    radius: DesignMetrics.w(12)
    color: tint
    border.color: edge
    border.width: 1

    Item {
        id: holder
        x: DesignMetrics.w(16)
        y: DesignMetrics.w(16)
        width: card.width - DesignMetrics.w(32)
        height: childrenRect.height
    }
}
