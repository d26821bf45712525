import QtQuick
import Tessaron.MarketScanner
import Tessaron.Core
import Tessaron.Theme

// A small bordered box: an upper-case heading over its control.
Rectangle {
    id: block

    property string label
    property string icon: "sliders-horizontal"
    default property alias content: holder.data

    implicitHeight: column.implicitHeight + 2 * DesignMetrics.w(10)
    radius: DesignMetrics.w(12)
    color: Qt.rgba(AppColors.background.r, AppColors.background.g, AppColors.background.b, 0.45)
    border.width: 1
    border.color: AppColors.border

    Column {
        id: column
        x: DesignMetrics.w(10)
        y: DesignMetrics.w(10)
        width: block.width - 2 * DesignMetrics.w(10)
        spacing: DesignMetrics.w(8)
        MarketScanSectionHeader { icon: block.icon; text: block.label.toUpperCase() }
        Item {
            id: holder
            width: (parent ? parent.width : 0)
            height: childrenRect.height
            onChildrenChanged: {
                for (let i = 0; i < children.length; ++i)
                    children[i].width = Qt.binding(() => holder.width)
            }
        }
    }
}
