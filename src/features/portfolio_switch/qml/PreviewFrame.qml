import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The frame of a style preview: a drawing only, hidden from assistive technology.
Rectangle {
    default property alias content: inner.data

    radius: DesignMetrics.w(10)
    color: AppColors.background
    border.width: 1
    border.color: AppColors.border
    Accessible.ignored: true

    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: DesignMetrics.w(8)
    }
}
