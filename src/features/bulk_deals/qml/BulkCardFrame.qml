import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A full-width rounded card; tappable (with a light haptic) only when given
// a tap action.
Rectangle {
    id: frame

    default property alias content: column.data
    property var tapAction: null
    property real padding: DesignMetrics.w(14)

    signal lightImpact()

    implicitHeight: column.implicitHeight + 2 * padding
    radius: DesignMetrics.w(14)
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border

    Column {
        id: column
        x: frame.padding
        y: frame.padding
        width: frame.width - 2 * frame.padding
        spacing: DesignMetrics.w(10)
    }
    TapHandler {
        enabled: frame.tapAction !== null
        onTapped: {
            frame.lightImpact()
            frame.tapAction()
        }
    }
}
