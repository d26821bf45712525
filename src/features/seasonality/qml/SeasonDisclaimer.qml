import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Seasonality

// The closing line of every seasonality view; with caveats it opens to list them.
Column {
    id: disclaimer

    property var caveats: []
    property bool compact: false
    property bool open: false

    readonly property bool hasCaveats: caveats && caveats.length > 0
    readonly property real pad: hasCaveats ? 0 : DesignMetrics.w(compact ? 8 : 16)

    spacing: 0

    Item { width: 1; height: disclaimer.pad }
    Item {
        objectName: "seasonDisclaimerHead"
        width: parent.width
        height: headText.implicitHeight
        AppIcon { id: infoIcon; name: "info"; size: DesignMetrics.sp(12); color: AppColors.textTertiary }
        AppText {
            id: headText
            anchors.left: infoIcon.right
            anchors.leftMargin: DesignMetrics.w(6)
            anchors.right: arrow.left
            text: "Past months, not a forecast. Costs of about 1.4% per round trip are not included."
            style: AppTextStyle.text10Medium
            color: AppColors.textTertiary
            wrapMode: Text.WordWrap
            lineHeight: 1.4
        }
        AppIcon {
            id: arrow
            objectName: "seasonDisclaimerArrow"
            anchors.right: parent.right
            visible: disclaimer.hasCaveats
            width: visible ? DesignMetrics.sp(16) : 0
            name: disclaimer.open ? "chevron-up" : "chevron-down"
            size: DesignMetrics.sp(16)
            color: AppColors.textTertiary
        }
        TapHandler { enabled: disclaimer.hasCaveats; onTapped: disclaimer.open = !disclaimer.open }
    }
    Item { width: 1; height: disclaimer.pad }
    Column {
        objectName: "seasonCaveats"
        visible: disclaimer.hasCaveats && disclaimer.open
        width: parent.width
        topPadding: DesignMetrics.w(8)
        bottomPadding: DesignMetrics.w(8)
        spacing: DesignMetrics.w(8)
        Repeater {
            model: disclaimer.hasCaveats && disclaimer.open ? disclaimer.caveats : []
            delegate: Item {
                required property var modelData
                x: DesignMetrics.w(18)
                width: disclaimer.width - DesignMetrics.w(18)
                height: caveatText.implicitHeight
                Rectangle { y: DesignMetrics.w(5); width: 4; height: 4; radius: 2; color: AppColors.textTertiary }
                AppText {
                    id: caveatText
                    x: 4 + DesignMetrics.w(8)
                    width: parent.width - x
                    text: SeasonKit.plainText(modelData)
                    style: AppTextStyle.text10Medium
                    color: AppColors.textTertiary
                    wrapMode: Text.WordWrap
                    lineHeight: 1.45
                }
            }
        }
    }
}
