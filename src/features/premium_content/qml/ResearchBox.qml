import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A full-width card of a detail page holding its rows or its text.
Rectangle {
    id: box

    default property alias content: inner.data
    property alias spacing: inner.spacing

    width: parent ? parent.width : 0
    implicitHeight: inner.implicitHeight + DesignMetrics.w(28)
    radius: DesignMetrics.w(12)
    color: AppColors.card
    border.color: AppColors.border

    Column {
        id: inner
        x: DesignMetrics.w(14)
        y: DesignMetrics.w(14)
        width: box.width - 2 * x
        spacing: DesignMetrics.w(10)
    }
}
