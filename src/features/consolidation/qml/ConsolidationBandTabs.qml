import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Consolidation

// The three band tabs, each with its count, over a divider; the line under
// the tab on view takes that band's colour.
Rectangle {
    id: tabs
    objectName: "coilBandTabs"

    property var notifier: null
    property var bands: []
    property int currentIndex: 0
    property var colorOf: b => AppColors.textTertiary
    property var tapAction: null

    readonly property var n: notifier

    height: 48 + 1
    color: AppColors.background

    Row {
        width: parent.width
        height: 48
        Repeater {
            model: tabs.bands
            delegate: Item {
                id: tab
                required property var modelData
                required property int index
                objectName: "coilTab_" + modelData
                readonly property bool selected: tabs.n !== null && tabs.n.activeSignal === modelData
                readonly property int count: tabs.n && tabs.n.hasResponse ? (tabs.n.counts[modelData] ?? 0) : 0
                readonly property color tone: tabs.colorOf(modelData)
                width: tabs.width / Math.max(1, tabs.bands.length)
                // The tab is 46 high in the 48 bar; the line runs along the bar's foot.
                height: 46
                Row {
                    anchors.centerIn: parent
                    spacing: DesignMetrics.w(6)
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, tab.width - pill.width - DesignMetrics.w(16))
                        elide: Text.ElideRight
                        text: ConsolidationKit.bandLabel(tab.modelData)
                        style: tab.index === tabs.currentIndex ? AppTextStyle.text13SemiBold.textPrimary : AppTextStyle.text13Medium.textSecondary
                    }
                    Rectangle {
                        id: pill
                        objectName: "coilTabCount"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(height, pillText.implicitWidth + DesignMetrics.w(10))
                        height: pillText.implicitHeight + DesignMetrics.w(2)
                        radius: height / 2
                        color: tab.selected ? AppColors.withOpacityFactor(tab.tone, 0.16) : AppColors.surface
                        AppText {
                            id: pillText
                            anchors.centerIn: parent
                            text: String(tab.count)
                            style: AppTextStyle.text10Bold.color(tab.selected ? tab.tone : AppColors.textTertiary)
                        }
                    }
                }
                TapHandler { onTapped: if (tabs.tapAction) tabs.tapAction(tab.index) }
            }
        }
    }
    Rectangle {
        objectName: "coilTabIndicator"
        y: 48 - height
        x: tabs.currentIndex * tabs.width / Math.max(1, tabs.bands.length)
        width: tabs.width / Math.max(1, tabs.bands.length)
        height: 2.4
        color: tabs.colorOf(tabs.bands[tabs.currentIndex] ?? "")
        Behavior on x { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
    }
    Rectangle { y: 48; width: parent.width; height: 1; color: AppColors.border }
}
