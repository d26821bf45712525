import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.MarketScanner

// A kind's filters on the phone, then its results: pivot (live rail, signal
// and level chips, the advanced card), support/resistance (side and band
// pills, the advanced card), Fibonacci (mode, levels, closeness, period,
// move size) and capitalisation (size tiles and the order switch).
Column {
    id: body

    property var notifier: null
    property bool marketOpen: false
    property var openAction: null
    property var retryAction: null
    property var advancedAction: null
    readonly property alias results: results

    readonly property string kind: notifier ? notifier.kind : ""
    readonly property color brand: AppColors.brandGreen

    spacing: DesignMetrics.w(12)

    MarketScanTones { id: tones }

    LiveModeRail {
        objectName: "liveRail"
        visible: body.kind === "pivot"
        width: body.width
        isLive: body.notifier ? body.notifier.isLive : false
        marketOpen: body.marketOpen
        changeAction: live => body.notifier.setLive(live)
    }

    MarketScanSectorPills {
        width: body.width
        visible: body.notifier !== null && body.notifier.sectors.length > 0
        notifier: body.notifier
    }

    // Pivot: what to show and at which level.
    MarketScanPanel {
        objectName: "pivotFilters"
        visible: body.kind === "pivot"
        width: body.width
        Column {
            width: (parent ? parent.width : 0)
            spacing: DesignMetrics.w(10)
            MarketScanSectionHeader { icon: "eye"; text: "SHOW ME" }
            MarketScanChipBar {
                objectName: "signalChips"
                width: (parent ? parent.width : 0)
                chips: body.kind !== "pivot" ? [] : [
                    { label: "All", selected: body.notifier.signal === null, action: () => body.notifier.setSignal(null) },
                    { label: "Near a level", icon: "target", selected: body.notifier.signal === "near",
                      action: () => body.notifier.setSignal("near") },
                    { label: "Breakout", icon: "trending-up", color: AppColors.gain,
                      selected: body.notifier.signal === "breakout", action: () => body.notifier.setSignal("breakout") },
                    { label: "Breakdown", icon: "trending-down", color: AppColors.loss,
                      selected: body.notifier.signal === "breakdown", action: () => body.notifier.setSignal("breakdown") }
                ]
            }
            Item {
                visible: body.kind === "pivot" && body.notifier.levelKeys.length > 0
                width: (parent ? parent.width : 0)
                height: visible ? atLevel.implicitHeight : 0
                MarketScanSectionHeader { id: atLevel; icon: "git-commit-horizontal"; text: "AT LEVEL" }
                AppText {
                    objectName: "clearLevel"
                    anchors.right: parent.right
                    anchors.verticalCenter: atLevel.verticalCenter
                    visible: body.kind === "pivot" && body.notifier.pivotLevel !== null
                    text: "Clear"
                    style: AppTextStyle.text11SemiBold.color(body.brand)
                    TapHandler { onTapped: body.notifier.setPivotLevel(null) }
                }
            }
            Repeater {
                model: body.kind === "pivot" ? [
                    { label: "Resistance", keys: body.notifier.levelKeys.filter(k => k.startsWith("r")) },
                    { label: "Pivot", keys: body.notifier.levelKeys.indexOf("pp") >= 0 ? ["pp"] : [] },
                    { label: "Support", keys: body.notifier.levelKeys.filter(k => k.startsWith("s")) }
                ] : []
                delegate: MarketScanLevelGroup {
                    required property var modelData
                    objectName: "levelGroup_" + modelData.label
                    width: (parent ? parent.width : 0)
                    label: modelData.label
                    keys: modelData.keys
                    selected: body.notifier.pivotLevel
                    selectAction: key => body.notifier.setPivotLevel(key)
                }
            }
        }
    }

    // Support and resistance: which side, and how close.
    MarketScanPanel {
        objectName: "srFilters"
        visible: body.kind === "supportResistance"
        width: body.width
        Column {
            width: (parent ? parent.width : 0)
            spacing: DesignMetrics.w(10)
            MarketScanSectionHeader { icon: "eye"; text: "SHOW ME" }
            AppText {
                width: (parent ? parent.width : 0)
                wrapMode: Text.WordWrap
                text: "Stocks sitting near a price floor (support) or ceiling (resistance)."
                style: AppTextStyle.base.size(11).textTertiary
            }
            Row {
                width: (parent ? parent.width : 0)
                spacing: DesignMetrics.w(8)
                Repeater {
                    model: [{ key: null, label: "Both", icon: "arrow-up-down", color: body.brand },
                            { key: "support", label: "Support", icon: "arrow-down-to-line", color: AppColors.gain },
                            { key: "resistance", label: "Resistance", icon: "arrow-up-to-line", color: AppColors.loss }]
                    delegate: MarketScanPill {
                        required property var modelData
                        objectName: "type_" + modelData.label
                        width: ((parent ? parent.width : 0) - 2 * (parent ? parent.spacing : 0)) / 3
                        fill: true
                        iconFirst: true
                        label: modelData.label
                        icon: modelData.icon
                        accent: modelData.color
                        restingText: AppColors.textSecondary
                        restingWeight: 500
                        selected: body.kind === "supportResistance" && body.notifier.type === modelData.key
                        onTapped: body.notifier.setType(modelData.key)
                    }
                }
            }
            MarketScanSectionHeader { icon: "ruler"; text: "HOW CLOSE" }
            AppText {
                width: (parent ? parent.width : 0)
                wrapMode: Text.WordWrap
                text: "The default band only catches stocks approaching a zone. Widen it to include ones already sitting in one."
                style: AppTextStyle.base.size(11).textTertiary
            }
            Row {
                width: (parent ? parent.width : 0)
                spacing: DesignMetrics.w(8)
                Repeater {
                    model: [{ label: "Tight", low: 1, high: 2 }, { label: "Normal", low: 0, high: 4 },
                            { label: "Wide", low: 0, high: 8 }]
                    delegate: MarketScanPill {
                        required property var modelData
                        objectName: "band_" + modelData.label
                        width: ((parent ? parent.width : 0) - 2 * (parent ? parent.spacing : 0)) / 3
                        fill: true
                        label: modelData.label
                        restingText: AppColors.textSecondary
                        restingWeight: 500
                        selected: body.kind === "supportResistance" && body.notifier.nearMinPct === modelData.low
                                  && body.notifier.nearMaxPct === modelData.high
                        onTapped: body.notifier.setNearBand(modelData.low, modelData.high)
                    }
                }
            }
        }
    }

    MarketScanAdvancedTrigger {
        objectName: "advancedTrigger"
        visible: body.kind === "pivot" || body.kind === "supportResistance"
        width: body.width
        summary: body.notifier ? body.notifier.advancedSummary : ""
        onTapped: if (typeof body.advancedAction === "function") body.advancedAction()
    }

    // Fibonacci: the mode, the levels, how close, the period and the move size.
    MarketScanPanel {
        objectName: "fibFilters"
        visible: body.kind === "fibonacci"
        width: body.width
        Column {
            width: (parent ? parent.width : 0)
            spacing: DesignMetrics.w(12)
            MarketScanSegment {
                objectName: "modeSegment"
                width: (parent ? parent.width : 0)
                values: body.kind === "fibonacci" ? body.notifier.modes : []
                selected: body.notifier ? body.notifier.mode : ""
                labelOf: v => MarketScanWords.fibModeLabel(v)
                changeAction: v => body.notifier.setMode(v)
            }
            MarketScanSectionHeader { icon: "git-merge"; text: "LEVELS" }
            MarketScanChipBar {
                objectName: "levelChips"
                width: (parent ? parent.width : 0)
                // The chips keep the options' order, not the order chosen.
                chips: body.kind !== "fibonacci" ? [] : [{ label: "Any level", selected: body.notifier.levels.length === 0 }]
                    .concat(body.notifier.modeLevels.map(v => ({
                        label: MarketScanWords.ratio(v), selected: body.notifier.levels.indexOf(v) >= 0,
                        action: () => body.notifier.toggleLevel(v) })))
            }
            MarketScanMiniBlock {
                width: (parent ? parent.width : 0)
                label: "How close"
                icon: "target"
                MarketScanPercentChips {
                    objectName: "toleranceChips"
                    fractions: body.kind === "fibonacci" ? body.notifier.tolerances : []
                    current: body.notifier ? body.notifier.tolerance : 0
                    changeAction: v => body.notifier.setTolerance(v)
                }
            }
            MarketScanMiniBlock {
                width: (parent ? parent.width : 0)
                label: "Period"
                icon: "calendar"
                MarketScanSegment {
                    objectName: "lookbackSegment"
                    values: body.kind === "fibonacci" ? body.notifier.lookbackKeys : []
                    selected: body.notifier ? body.notifier.lookback : ""
                    labelOf: v => MarketScanWords.periodLabel(v)
                    changeAction: v => body.notifier.setLookback(v)
                }
            }
            MarketScanSectionHeader { icon: "waves-horizontal"; text: "MOVE SIZE" }
            MarketScanChipBar {
                objectName: "swingChips"
                width: (parent ? parent.width : 0)
                chips: body.kind !== "fibonacci" ? [] : body.notifier.swingSizeKeys.map(k => ({
                    label: MarketScanWords.swingSizeLabel(k), selected: k === body.notifier.swingSize,
                    action: () => body.notifier.setSwingSize(k) }))
            }
        }
    }

    // Capitalisation: the size tiles and the order.
    MarketScanPanel {
        objectName: "capFilters"
        visible: body.kind === "capitalization"
        width: body.width
        Column {
            width: (parent ? parent.width : 0)
            spacing: DesignMetrics.w(12)
            Item {
                width: (parent ? parent.width : 0)
                height: sizeHeader.implicitHeight
                MarketScanSectionHeader { id: sizeHeader; icon: "layers-3"; text: "COMPANY SIZE" }
                AppText {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Tap to filter"
                    style: AppTextStyle.text10Medium.textTertiary
                }
            }
            Row {
                id: tiles
                width: (parent ? parent.width : 0)
                spacing: DesignMetrics.w(10)
                readonly property var keys: body.kind === "capitalization" ? body.notifier.tierKeys : []
                Repeater {
                    model: tiles.keys
                    delegate: Rectangle {
                        required property string modelData
                        readonly property bool chosen: body.notifier.tiers.indexOf(modelData) >= 0
                        readonly property color tint: tones.app(MarketScanWords.tierTone(modelData))
                        objectName: "tile_" + modelData
                        width: (tiles.width - (tiles.keys.length - 1) * tiles.spacing) / Math.max(1, tiles.keys.length)
                        height: tileColumn.implicitHeight + 2 * DesignMetrics.w(10)
                        radius: DesignMetrics.w(12)
                        color: chosen ? tones.alpha(tint, 0.14) : tones.alpha(AppColors.background, 0.5)
                        border.width: chosen ? 1.4 : 1
                        border.color: chosen ? tones.alpha(tint, 0.85) : AppColors.border
                        Behavior on color { ColorAnimation { duration: 180 } }
                        Column {
                            id: tileColumn
                            x: DesignMetrics.w(10)
                            y: DesignMetrics.w(10)
                            width: (parent ? parent.width : 0) - 2 * DesignMetrics.w(10)
                            spacing: DesignMetrics.w(2)
                            Item {
                                width: (parent ? parent.width : 0)
                                height: tileCount.implicitHeight
                                AppText {
                                    id: tileCount
                                    objectName: "tileCount"
                                    text: String(body.notifier.tierCounts[modelData] ?? 0)
                                    style: AppTextStyle.text20Bold.color(chosen ? tint : AppColors.textPrimary)
                                }
                                Rectangle {
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: DesignMetrics.w(18)
                                    height: width
                                    radius: width / 2
                                    color: chosen ? tint : "transparent"
                                    border.width: 1.4
                                    border.color: chosen ? tint : tones.alpha(AppColors.textTertiary, 0.5)
                                    AppIcon {
                                        anchors.centerIn: parent
                                        visible: chosen
                                        name: "check"
                                        size: DesignMetrics.sp(11)
                                        color: "white"
                                    }
                                }
                            }
                            AppText {
                                text: MarketScanWords.tierLabel(modelData)
                                style: AppTextStyle.text12Medium.color(chosen ? tint : AppColors.textSecondary)
                            }
                        }
                        TapHandler { onTapped: body.notifier.toggleTier(modelData) }
                    }
                }
            }
        }
    }
    Item {
        id: orderSwitch
        objectName: "capOrder"
        visible: body.kind === "capitalization"
        width: body.width
        height: visible ? DesignMetrics.w(32) : 0
        readonly property bool biggest: body.notifier !== null && body.notifier.direction !== "asc"
        MarketScanSectionHeader { anchors.verticalCenter: parent.verticalCenter; icon: "arrow-up-down"; text: "ORDER" }
        Rectangle {
            anchors.right: parent.right
            width: 2 * DesignMetrics.w(88)
            height: (parent ? parent.height : 0)
            radius: height / 2
            color: tones.alpha(AppColors.background, 0.5)
            border.width: 1
            border.color: AppColors.border
            Rectangle {
                x: orderSwitch.biggest ? 0 : DesignMetrics.w(88)
                width: DesignMetrics.w(88)
                height: (parent ? parent.height : 0)
                radius: height / 2
                color: AppColors.surface
                Behavior on x { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
            }
            Row {
                Repeater {
                    model: [{ label: "Biggest", direction: "desc" }, { label: "Smallest", direction: "asc" }]
                    delegate: Item {
                        required property var modelData
                        objectName: "order_" + modelData.label
                        width: DesignMetrics.w(88)
                        height: DesignMetrics.w(32)
                        AppText {
                            anchors.centerIn: parent
                            text: modelData.label
                            readonly property bool selected: (modelData.direction === "desc")
                                                             === (body.notifier !== null && body.notifier.direction !== "asc")
                            style: AppTextStyle.text12SemiBold.color(selected ? AppColors.textPrimary : AppColors.textSecondary)
                        }
                        TapHandler {
                            onTapped: {
                                body.notifier.setSort("marketCap")
                                body.notifier.setDirection(modelData.direction)
                            }
                        }
                    }
                }
            }
        }
    }

    MarketScanResults {
        id: results
        width: body.width
        notifier: body.notifier
        openAction: body.openAction
        retryAction: body.retryAction
    }
}
