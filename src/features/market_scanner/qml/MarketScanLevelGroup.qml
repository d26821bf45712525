import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.MarketScanner

// One group of pivot levels ("Resistance", "Pivot", "Support"): its label,
// then a chip per key in the group's tone. Tapping the chosen level clears it.
Row {
    id: group

    property string label
    property var keys: []
    property var selected: null
    property var selectAction: null

    MarketScanTones { id: tones }
    readonly property color tone: keys.length > 0 ? tones.app(MarketScanWords.pivotLevelTone(keys[0]))
                                                  : AppColors.textSecondary

    spacing: 0
    visible: keys.length > 0

    AppText {
        width: DesignMetrics.w(64)
        anchors.verticalCenter: parent.verticalCenter
        text: group.label
        style: AppTextStyle.text11Medium.textTertiary
    }
    Flow {
        width: group.width - DesignMetrics.w(64)
        spacing: DesignMetrics.w(6)
        Repeater {
            model: group.keys
            delegate: Rectangle {
                required property string modelData
                readonly property bool chosen: modelData === group.selected
                objectName: "level_" + modelData
                width: DesignMetrics.w(42)
                height: DesignMetrics.w(30)
                radius: DesignMetrics.w(8)
                color: chosen ? tones.alpha(group.tone, 0.18) : tones.alpha(AppColors.background, 0.55)
                border.width: chosen ? 1.3 : 1
                border.color: chosen ? tones.alpha(group.tone, 0.9) : AppColors.border
                Behavior on color { ColorAnimation { duration: 160 } }
                AppText {
                    anchors.centerIn: parent
                    text: modelData.toUpperCase()
                    style: AppTextStyle.text12SemiBold.color(chosen ? group.tone : AppColors.textPrimary)
                }
                TapHandler {
                    onTapped: if (typeof group.selectAction === "function") group.selectAction(chosen ? null : modelData)
                }
            }
        }
    }
}
