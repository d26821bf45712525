import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit

// One switch row: a tap on the row or the switch calls `changed` with the
// opposite value; disabled, it is drawn at half opacity and ignores taps.
Pv3Pressable {
    id: toggle
    property string title
    property string description
    property bool value: false
    property var changed: null
    property bool allowed: true

    opacity: allowed ? 1 : 0.5
    implicitHeight: box.height
    tapAction: allowed ? () => { if (typeof toggle.changed === "function") toggle.changed(!toggle.value) } : null
    Rectangle {
        id: box
        width: toggle.width
        height: texts.implicitHeight + DesignMetrics.w(24)
        radius: DesignMetrics.w(12)
        color: AppColors.surface
        border.width: 1
        border.color: AppColors.border
        Column {
            id: texts
            x: DesignMetrics.w(14)
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 2 * x - control.width - DesignMetrics.w(8)
            AppText { width: parent.width; style: AppTextStyle.text13SemiBold.poppins; color: AppColors.textPrimary; text: toggle.title }
            AppText {
                width: parent ? parent.width : 0
                wrapMode: Text.WordWrap
                style: AppTextStyle.text11Regular.poppins
                color: AppColors.textTertiary
                text: toggle.description
            }
        }
        Switch {
            id: control
            objectName: "toggleSwitch"
            anchors.right: parent.right
            anchors.rightMargin: DesignMetrics.w(8)
            anchors.verticalCenter: parent.verticalCenter
            enabled: toggle.allowed
            checked: toggle.value
            palette.highlight: AppColors.brandGreen
            onToggled: {
                const wanted = checked
                checked = Qt.binding(() => toggle.value)
                if (typeof toggle.changed === "function")
                    toggle.changed(wanted)
            }
        }
    }
}
