import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.Swing

// "Room": how far the price can move before it meets a level, the ladder,
// then the range, every active zone (those holding the price first) and
// every live trend line.
Column {
    id: section
    objectName: "swingRoom"

    property var analysis: null

    readonly property real inset: DesignMetrics.w(16)
    readonly property real inner: width - 2 * inset
    readonly property var ladder: SwingWords.roomLadder(analysis)
    readonly property var zones: analysis
        ? analysis.zonesHere.map(z => ({ zone: z, where: "Price is in here" }))
            .concat(analysis.zonesAbove.map(z => ({ zone: z, where: "Above" })))
            .concat(analysis.zonesBelow.map(z => ({ zone: z, where: "Below" })))
        : []
    readonly property var lines: analysis ? analysis.liveTrendlines : []

    topPadding: DesignMetrics.w(6)
    bottomPadding: DesignMetrics.w(24)
    spacing: 0

    function weightOf(status) {
        return ({ fresh: 1.0, mitigated: 0.62, broken: 0.35 })[status] ?? 0.8
    }
    function tagOf(status) {
        return ({ fresh: "Untouched", mitigated: "Used once", broken: "Broken" })[status] ?? ""
    }

    // The room card: the two distances, then the ladder. Each distance takes
    // the colour of the turn it measures to: resistance above, support below.
    ScannerPanel {
        objectName: "roomCard"
        x: section.inset
        width: section.inner
        Column {
            width: parent.width
            spacing: DesignMetrics.w(10)
            Row {
                width: parent.width
                SwingGap {
                    objectName: "roomUp"
                    width: (parent.width - rule.width) / 2
                    label: "Room up"
                    value: section.analysis ? section.analysis.roomAbovePct : null
                    tint: AppColors.loss
                    icon: 57418
                }
                Item {
                    id: rule
                    width: 1 + 2 * DesignMetrics.w(12)
                    height: DesignMetrics.w(34)
                    Rectangle { anchors.centerIn: parent; width: 1; height: parent.height; color: AppColors.border }
                }
                SwingGap {
                    objectName: "roomDown"
                    width: (parent.width - rule.width) / 2
                    label: "Room down"
                    value: section.analysis ? section.analysis.roomBelowPct : null
                    tint: AppColors.gain
                    icon: 57410
                }
            }
            SwingPriceLadder {
                objectName: "roomLadder"
                width: parent.width
                height: DesignMetrics.w(240)
                price: section.analysis ? section.analysis.ltp : 0
                levels: section.ladder.levels
                bands: section.ladder.bands
            }
        }
    }
    Item { width: 1; height: DesignMetrics.w(14) }

    Loader {
        x: section.inset
        width: section.inner
        active: section.analysis && section.analysis.range !== null && section.analysis.range !== undefined
        visible: active
        sourceComponent: SwingRangeCard { range: section.analysis.range; price: section.analysis.ltp }
    }
    Item { width: 1; height: DesignMetrics.w(14); visible: section.analysis && !!section.analysis.range }

    Column {
        x: section.inset
        width: section.inner
        visible: section.zones.length > 0
        spacing: DesignMetrics.w(10)
        SwingBlockLabel { objectName: "areasLabel"; width: parent.width; text: "AREAS THAT MATTER" }
        Repeater {
            model: section.zones
            delegate: ScannerPanel {
                id: zoneCard
                required property var modelData
                readonly property var zone: modelData.zone
                readonly property color tint: zone.isDemand ? AppColors.gain : AppColors.loss
                objectName: "zoneCard"
                width: parent.width
                border.color: AppColors.withOpacityFactor(tint, 0.2 * section.weightOf(zone.status))
                Column {
                    width: parent.width
                    spacing: DesignMetrics.w(10)
                    Row {
                        width: parent.width
                        spacing: DesignMetrics.w(8)
                        SwingIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            code: zoneCard.zone.isDemand ? 58453 : 58459
                            size: DesignMetrics.sp(15)
                            color: zoneCard.tint
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - DesignMetrics.sp(15) - zoneTag.width - 2 * parent.spacing
                            text: zoneCard.zone.isDemand ? "Buyers stepped in" : "Sellers stepped in"
                            style: AppTextStyle.text13SemiBold.color(zoneCard.tint)
                        }
                        SwingTag {
                            id: zoneTag
                            objectName: "zoneTag"
                            anchors.verticalCenter: parent.verticalCenter
                            text: section.tagOf(zoneCard.zone.status)
                            tint: zoneCard.zone.status === "fresh" ? AppColors.gain : AppColors.textSecondary
                        }
                    }
                    Row {
                        width: parent.width
                        ScannerMiniStat {
                            width: (parent.width - zoneRule.width) / 2
                            label: zoneCard.modelData.where
                            value: SwingKit.price(zoneCard.zone.bottom) + " to " + SwingKit.price(zoneCard.zone.top)
                            valueColor: zoneCard.tint
                        }
                        ScannerStatDivider { id: zoneRule; size: 24 }
                        ScannerMiniStat {
                            width: (parent.width - zoneRule.width) / 2
                            label: "Visits back"
                            value: String(zoneCard.zone.touches)
                            valueColor: zoneCard.zone.touches === 0 ? AppColors.gain : AppColors.textPrimary
                        }
                    }
                }
            }
        }
        Item { width: 1; height: DesignMetrics.w(4) }
    }
    SwingEmptyCard {
        objectName: "noZones"
        x: section.inset
        width: section.inner
        visible: section.zones.length === 0
        icon: "layers-3"
        title: "No zones nearby"
        message: "Nothing above or below worth marking right now."
    }
    Item { width: 1; height: DesignMetrics.w(14); visible: section.zones.length === 0 }

    Column {
        x: section.inset
        width: section.inner
        visible: section.lines.length > 0
        spacing: DesignMetrics.w(10)
        Item { width: 1; height: DesignMetrics.w(4) }
        SwingBlockLabel { width: parent.width; text: "SLOPING LINES" }
        Repeater {
            model: section.lines
            delegate: SwingLineCard {
                required property var modelData
                objectName: "lineCard"
                width: parent.width
                line: modelData
            }
        }
    }
}
