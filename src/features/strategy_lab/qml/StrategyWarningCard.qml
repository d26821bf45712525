import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// The book closure's one rule, on amber; the server's warning only decides
// whether it shows.
Rectangle {
    id: card
    objectName: "warningCard"

    readonly property color amber: "#C98F0A"
    readonly property real pad: DesignMetrics.w(12)

    implicitHeight: Math.max(icon.height, text.implicitHeight) + 2 * pad
    radius: DesignMetrics.w(14)
    color: AppColors.withOpacityFactor(amber, 0.10)
    border.width: 1
    border.color: AppColors.withOpacityFactor(amber, 0.5)

    AppIcon { id: icon; x: card.pad; y: card.pad; name: "alert-triangle"; size: DesignMetrics.sp(18); color: card.amber }
    AppText {
        id: text
        objectName: "warningText"
        x: icon.x + icon.width + DesignMetrics.w(10)
        y: card.pad
        width: card.width - x - card.pad
        text: "One rule matters most here: sell before the deadline. Holding past it usually loses money."
        wrapMode: Text.WordWrap
        style: AppTextStyle.text13Medium.color(card.amber)
    }
}
