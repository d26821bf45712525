import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A month arrow: a bordered square with a chevron, dimmed and inert when
// disabled; from the keyboard a Tab stop while it can move, pressed by
// Return, Enter or Space.
Rectangle {
    id: arrow

    property string icon
    property bool active: true
    signal tap()

    width: DesignMetrics.w(36)
    height: width
    radius: DesignMetrics.w(12)
    color: AppColors.surface
    border.width: 1
    border.color: AppColors.border
    antialiasing: true

    // Qt keeps the stop of the focus item: it goes once the focus moves on.
    activeFocusOnTab: active || activeFocus
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            if (arrow.active)
                arrow.tap()
        }
    }

    Accessible.role: Accessible.Button
    Accessible.focusable: active
    Accessible.onPressAction: if (arrow.active) arrow.tap()

    KitFocusRing { anchors.fill: parent; radius: arrow.radius + 2; shown: arrow.activeFocus }

    AppIcon {
        anchors.centerIn: parent
        name: arrow.icon
        size: DesignMetrics.sp(18)
        color: arrow.active ? AppColors.textPrimary : AppColors.withOpacityFactor(AppColors.textTertiary, 0.4)
    }

    ExclusiveTap {
        enabled: arrow.active
        onTapped: arrow.tap()
    }
}
