import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Swing

// A price over its day's change, right-aligned: an arrow and the signed
// change in the rise or fall colour, neither for no change.
Column {
    id: block

    property real price: 0
    property var change: null // percent, or null
    property bool large: false
    property bool hideChange: false

    readonly property bool known: change !== null && change !== undefined && !isNaN(change)
    readonly property color tint: !known || change === 0 ? AppColors.textSecondary
                                                         : change > 0 ? AppColors.gain : AppColors.loss

    spacing: DesignMetrics.w(2)

    AppText {
        objectName: "swingPrice"
        anchors.right: parent.right
        text: SwingKit.price(block.price)
        style: (block.large ? AppTextStyle.text18Bold : AppTextStyle.text15SemiBold).textPrimary.tabular
    }
    Row {
        anchors.right: parent.right
        visible: !block.hideChange
        spacing: DesignMetrics.w(2)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: block.known && block.change !== 0
            name: block.known && block.change > 0 ? "arrow-up" : "arrow-down"
            size: DesignMetrics.sp(12)
            color: block.tint
        }
        AppText {
            objectName: "swingChange"
            text: SwingKit.signedPct(block.known ? block.change : 0)
            style: AppTextStyle.text11SemiBold.color(block.tint).tabular
        }
    }
}
