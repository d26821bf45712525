import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The hairline between mini stats; `size` is its height in design units.
Rectangle {
    property real size: 24 // the height

    implicitWidth: 1
    implicitHeight: DesignMetrics.w(size)
    color: AppColors.border
}
