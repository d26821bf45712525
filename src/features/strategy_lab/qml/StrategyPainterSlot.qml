import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// Where one of the lab's small drawings goes until the painters are merged:
// a faint track of the drawing's height. `kind` names the painter
// ("ladder", "proximity", "factors", "calmness", "countdown"), `inputs` its values.
Item {
    id: slot
    objectName: "painterSlot_" + kind

    property string kind
    property var inputs: ({})

    implicitHeight: DesignMetrics.w(kind === "ladder" ? 34 : kind === "proximity" ? 30
                                    : kind === "factors" ? 3 * 7 + 2 * 6 : 8)
    Accessible.ignored: true

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: Math.min(parent.height, DesignMetrics.w(8))
        radius: height / 2
        color: AppColors.withOpacityFactor(AppColors.textTertiary, 0.16)
    }
}
