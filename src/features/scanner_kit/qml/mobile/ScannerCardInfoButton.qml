import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The info button of a result card, which opens that card's explanation.
Item {
    id: button

    signal tapped()
    signal selectionClick()

    implicitWidth: icon.width + 2 * DesignMetrics.w(2)
    implicitHeight: icon.height + 2 * DesignMetrics.w(2)

    AppIcon {
        id: icon
        anchors.centerIn: parent
        name: "info"
        size: DesignMetrics.sp(15)
        color: AppColors.textTertiary
    }
    ExclusiveTap {
        onTapped: {
            button.selectionClick()
            button.tapped()
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
