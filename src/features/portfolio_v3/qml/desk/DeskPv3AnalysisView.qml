import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk

// The analysis body: suggested actions, concentration, volatility, costs and
// each stock's share of the gains; two columns from 860.
Item {
    id: view
    objectName: "deskPv3Analysis"

    property var analysis: ({})
    property var showHolding: null // (symbol)
    property bool showAllActions: false

    readonly property bool twoColumns: width >= 860
    readonly property bool empty: (analysis.openCount || 0) === 0
    readonly property var actions: analysis.actions || []
    readonly property int actionCount: analysis.actionCount || 0
    readonly property bool hasMovement: !!analysis.riskLoading || (analysis.movers || []).length > 0
    readonly property color brand: DeskPalette.isDark ? "#009E72" : "#007A58"

    implicitHeight: empty ? emptyPanel.implicitHeight : twoColumns
        ? Math.max(left.implicitHeight, right.implicitHeight) + (contributions.visible ? 16 + contributions.implicitHeight : 0)
        : single.implicitHeight

    function open(symbol) {
        if (view.showHolding)
            view.showHolding(symbol)
    }
    function kindColour(kind) {
        switch (kind) {
        case "longTermSoon": return view.brand
        case "harvestableLoss": return DeskPalette.blue
        case "taxOnExit": return DeskPalette.textSecondary
        }
        return DeskPalette.amber
    }
    readonly property var kinds: ({
        longTermSoon: { icon: "hourglass", tag: "Saves", tooltip: "Tax drops from 7.5% to 5% after one year" },
        harvestableLoss: { icon: "trending-down", tag: "Offsets", tooltip: "Booking this loss lowers the gains you pay tax on" },
        taxOnExit: { icon: "receipt", tag: "Tax", tooltip: "Capital gains tax if sold today" },
        missingCostBasis: { icon: "alert-triangle", tag: "Add price", tooltip: "Profit is off until the buy price is added" }
    })
    readonly property var bands: ({
        calm: { text: "Calm", colour: DeskPalette.gain },
        moderate: { text: "Moderate", colour: DeskPalette.blue },
        high: { text: "Bumpy", colour: DeskPalette.amber },
        veryHigh: { text: "Very bumpy", colour: DeskPalette.loss }
    })

    // A six-pixel stadium track filled from the left to percent.
    component Track: Rectangle {
        property real percent: 0
        property color fill: DeskPalette.gain
        height: 6
        radius: 3
        color: DeskPalette.hairline
        Rectangle {
            height: parent.height
            radius: 3
            width: parent.width * Math.max(0, Math.min(1, parent.percent / 100))
            color: parent.fill
        }
    }
    // Column titles over a list of bar rows: the first column's width, a free
    // one, then two right-aligned ones.
    component ListHeader: Item {
        property var titles: []
        width: parent ? parent.width : 0
        height: 28
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: DeskPalette.hairline }
        AppText { x: 8; width: 150; anchors.verticalCenter: parent.verticalCenter; text: parent.titles[0]; style: DeskText.caption.size(11.5).weight(Font.Medium).color(DeskPalette.textMuted); elide: Text.ElideRight }
        AppText { anchors.right: parent.right; anchors.rightMargin: 104; width: 48; horizontalAlignment: Text.AlignRight; anchors.verticalCenter: parent.verticalCenter; text: parent.titles[1]; style: DeskText.caption.size(11.5).weight(Font.Medium).color(DeskPalette.textMuted) }
        AppText { anchors.right: parent.right; anchors.rightMargin: 8; width: 96; horizontalAlignment: Text.AlignRight; anchors.verticalCenter: parent.verticalCenter; text: parent.titles[2]; style: DeskText.caption.size(11.5).weight(Font.Medium).color(DeskPalette.textMuted) }
    }
    // One bar row: label (with its icon and pill), the bar, its percent and a trailing figure.
    component BarRow: DeskHover {
        id: bar
        property string label
        property string icon
        property string pill
        property string pillTooltip
        property real percent: 0
        property string percentText
        property color fill: DeskPalette.blue
        property string trailing
        width: parent ? parent.width : 0
        height: 34
        radius: 6
        accessibleName: label
        Item {
            Row {
                x: 8
                width: 150
                height: parent.height
                spacing: 6
                AppIcon { visible: bar.icon !== ""; anchors.verticalCenter: parent.verticalCenter; name: bar.icon; size: 13; color: DeskPalette.textMuted }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, 150 - (bar.icon !== "" ? 19 : 0) - (pillBox.visible ? pillBox.width + 6 : 0))
                    text: bar.label
                    textFormat: Text.PlainText
                    style: DeskText.label.weight(Font.DemiBold).color(DeskPalette.text)
                    elide: Text.ElideRight
                }
                Rectangle {
                    id: pillBox
                    objectName: "deskPv3Pill"
                    visible: bar.pill !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    width: pillText.implicitWidth + 8
                    height: 16
                    radius: 4
                    color: DeskPalette.hover
                    AppText { id: pillText; anchors.centerIn: parent; text: bar.pill; style: DeskText.caption.size(10) }
                    HoverHandler { id: pillHover }
                    ToolTip.visible: pillHover.hovered && bar.pillTooltip !== ""
                    ToolTip.text: bar.pillTooltip
                }
            }
            Track {
                x: 166
                width: Math.max(0, parent.width - 166 - 152)
                anchors.verticalCenter: parent.verticalCenter
                percent: bar.percent
                fill: bar.fill
            }
            AppText { anchors.right: parent.right; anchors.rightMargin: 104; width: 48; horizontalAlignment: Text.AlignRight; anchors.verticalCenter: parent.verticalCenter; text: bar.percentText; style: DeskText.numberSmall.weight(Font.DemiBold).color(DeskPalette.text) }
            AppText { anchors.right: parent.right; anchors.rightMargin: 8; width: 96; horizontalAlignment: Text.AlignRight; anchors.verticalCenter: parent.verticalCenter; text: bar.trailing; style: DeskText.numberSmall; elide: Text.ElideLeft }
        }
    }

    DeskPanel {
        id: emptyPanel
        visible: view.empty
        width: parent.width
        DeskEmpty { height: 200; icon: "bar-chart-3"; title: "Nothing to analyse yet" }
    }

    Component {
        id: worthDoing
        DeskPanel {
            objectName: "deskPv3WorthDoing"
            title: "Worth doing"
            titleTrailing: DeskCount { count: view.actionCount }
            actions: [
                DeskLinkButton {
                    objectName: "deskPv3WorthDoingMore"
                    visible: view.actionCount >= 6
                    label: view.showAllActions ? "Show less" : "Show " + (Math.min(view.actionCount, 12) - 5) + " more"
                    clickAction: () => view.showAllActions = !view.showAllActions
                }
            ]
            Column {
                Repeater {
                    model: view.actions.slice(0, view.showAllActions ? 12 : 5)
                    DeskHover {
                        id: arow
                        required property var modelData
                        required property int index
                        readonly property var kind: view.kinds[modelData.kind] || view.kinds.missingCostBasis
                        readonly property color tone: view.kindColour(modelData.kind)
                        readonly property bool last: index === Math.min(view.actions.length, view.showAllActions ? 12 : 5) - 1
                        objectName: "deskPv3Action_" + index
                        width: parent ? parent.width : 0
                        height: 40
                        radius: 6
                        tooltip: kind.tooltip
                        accessibleName: modelData.title
                        tapAction: () => view.open(arow.modelData.symbol)
                        Item {
                            AppIcon { id: kindIcon; x: 8; anchors.verticalCenter: parent.verticalCenter; name: arow.kind.icon; size: 15; color: arow.tone }
                            AppText {
                                anchors.left: kindIcon.right
                                anchors.leftMargin: 10
                                anchors.right: trail.left
                                anchors.rightMargin: 10
                                anchors.verticalCenter: parent.verticalCenter
                                text: arow.modelData.title
                                textFormat: Text.PlainText
                                style: DeskText.body.weight(Font.Medium)
                                elide: Text.ElideRight
                            }
                            Row {
                                id: trail
                                anchors.right: parent.right
                                anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 6
                                readonly property bool missing: arow.modelData.kind === "missingCostBasis"
                                AppText {
                                    objectName: "deskPv3ActionTag"
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: arow.kind.tag
                                    style: trail.missing ? DeskText.label.weight(Font.DemiBold).color(DeskPalette.amber) : DeskText.caption
                                }
                                AppText {
                                    objectName: "deskPv3ActionAmount"
                                    visible: !trail.missing
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: arow.modelData.amountText
                                    style: DeskText.number.color(arow.modelData.kind === "taxOnExit" ? DeskPalette.text : arow.tone)
                                }
                            }
                            Rectangle { visible: !arow.last; anchors.bottom: parent.bottom; width: parent.width; height: 1; color: DeskPalette.hairline }
                        }
                    }
                }
            }
        }
    }
    Component {
        id: concentration
        DeskPanel {
            objectName: "deskPv3Concentration"
            title: "Concentration"
            Column {
                Row {
                    width: parent.width
                    DeskStat { width: parent.width / 3; label: "Stocks"; value: String(view.analysis.openCount || 0) }
                    DeskStat { objectName: "deskPv3Sectors"; width: parent.width / 3; label: "Sectors"; value: view.analysis.sectorText || "-" }
                    DeskStat { objectName: "deskPv3Biggest"; width: parent.width / 3; label: "Biggest"; value: view.analysis.biggest || "-" }
                }
                Item { width: 1; height: 14 }
                Row {
                    visible: (view.analysis.concentrations || []).length === 0
                    spacing: 8
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "check-circle-2"; size: 15; color: DeskPalette.gain }
                    AppText { objectName: "deskPv3NothingAbove"; anchors.verticalCenter: parent.verticalCenter; text: "Nothing above " + 25 + "%"; style: DeskText.label.color(DeskPalette.text) }
                }
                ListHeader { visible: (view.analysis.concentrations || []).length > 0; titles: ["Stock or sector", "Share", "10% fall"] }
                Repeater {
                    model: view.analysis.concentrations || []
                    BarRow {
                        id: crow
                        required property var modelData
                        required property int index
                        objectName: "deskPv3Concentration_" + index
                        label: modelData.name
                        icon: modelData.isSector ? "building-2" : ""
                        percent: modelData.percent
                        percentText: modelData.shareText
                        fill: modelData.amber ? DeskPalette.amber : DeskPalette.blue
                        trailing: modelData.fallText
                        tapAction: modelData.isSector ? null : () => view.open(crow.modelData.name)
                    }
                }
                AppText {
                    objectName: "deskPv3ConcentrationMore"
                    visible: (view.analysis.moreConcentrations || 0) > 0
                    text: (view.analysis.moreConcentrations || 0) + " more"
                    style: DeskText.caption
                }
            }
        }
    }
    Component {
        id: movement
        DeskPanel {
            objectName: "deskPv3Volatility"
            title: "Volatility"
            titleTrailing: Rectangle {
                objectName: "deskPv3Band"
                readonly property var band: view.bands[view.analysis.band || ""] || null
                visible: !view.analysis.riskLoading && band !== null
                implicitWidth: bandText.implicitWidth + 16
                implicitHeight: 20
                radius: 10
                color: band ? Qt.rgba(band.colour.r, band.colour.g, band.colour.b, DeskPalette.isDark ? 0.16 : 0.12) : "transparent"
                AppText { id: bandText; anchors.centerIn: parent; text: parent.band ? parent.band.text : ""; style: DeskText.caption.size(11.5).weight(Font.DemiBold).color(parent.band ? parent.band.colour : DeskPalette.text) }
                HoverHandler { id: bandHover }
                ToolTip.visible: bandHover.hovered
                ToolTip.delay: 400
                ToolTip.text: view.analysis.bandTooltip || ""
            }
            Column {
                DeskSkeletonRows { visible: !!view.analysis.riskLoading; width: parent.width; count: 4; rowHeight: 34 }
                DeskEmpty { visible: !view.analysis.riskLoading && (view.analysis.movers || []).length === 0; width: parent.width; compact: true; icon: "activity"; title: "Not enough history" }
                ListHeader { visible: !view.analysis.riskLoading && (view.analysis.movers || []).length > 0; titles: ["Stock", "Swings", "Weight"] }
                Repeater {
                    model: view.analysis.riskLoading ? [] : (view.analysis.movers || [])
                    BarRow {
                        id: mrow
                        required property var modelData
                        required property int index
                        objectName: "deskPv3Mover_" + index
                        label: modelData.symbol
                        pill: modelData.isNew ? "new" : ""
                        pillTooltip: modelData.isNew ? "Listed recently" : ""
                        percent: modelData.percent
                        percentText: modelData.shareText
                        fill: modelData.amber ? DeskPalette.amber : DeskPalette.blue
                        trailing: modelData.weightText
                        tapAction: () => view.open(mrow.modelData.symbol)
                    }
                }
                AppText {
                    visible: !view.analysis.riskLoading && (view.analysis.missing || "") !== ""
                    width: parent.width
                    text: "Not included: " + (view.analysis.missing || "")
                    textFormat: Text.PlainText
                    style: DeskText.caption
                    elide: Text.ElideRight
                }
            }
        }
    }
    Component {
        id: costs
        DeskPanel {
            objectName: "deskPv3Costs"
            title: "Costs"
            Column {
                DeskEmpty { visible: !!view.analysis.noCosts; width: parent.width; compact: true; icon: "receipt"; title: "No costs yet" }
                Row {
                    visible: !view.analysis.noCosts
                    width: parent.width
                    DeskStat { width: parent.width / 3; label: "Broker charges"; value: view.analysis.brokerText || "" }
                    DeskStat { width: parent.width / 3; label: "Tax paid"; value: view.analysis.taxText || "" }
                    DeskStat {
                        objectName: "deskPv3CostTotal"
                        width: parent.width / 3
                        label: "Total"
                        value: view.analysis.totalText || ""
                        valueColor: DeskPalette.loss
                        sub: view.analysis.ofProfitText || ""
                        subColor: DeskPalette.textSecondary
                        tooltip: sub !== "" ? "Share of what you made before costs" : ""
                    }
                }
            }
        }
    }

    // Two columns, or one.
    Column {
        id: left
        visible: !view.empty && view.twoColumns
        width: (view.width - 16) / 2
        spacing: 16
        Loader { width: parent.width; active: view.actions.length > 0; visible: active; sourceComponent: worthDoing }
        Loader { width: parent.width; active: view.hasMovement; visible: active; sourceComponent: movement }
    }
    Column {
        id: right
        visible: !view.empty && view.twoColumns
        x: left.width + 16
        width: left.width
        spacing: 16
        Loader { width: parent.width; sourceComponent: concentration }
        Loader { width: parent.width; sourceComponent: costs }
    }
    Column {
        id: single
        visible: !view.empty && !view.twoColumns
        width: view.width
        spacing: 16
        Loader { width: parent.width; active: !view.twoColumns && view.actions.length > 0; visible: active; sourceComponent: worthDoing }
        Loader { width: parent.width; active: !view.twoColumns; visible: active; sourceComponent: concentration }
        Loader { width: parent.width; active: !view.twoColumns && view.hasMovement; visible: active; sourceComponent: movement }
        Loader { width: parent.width; active: !view.twoColumns; visible: active; sourceComponent: costs }
        Item { width: 1; height: contributionsSingle.visible ? contributionsSingle.height : 0
            DeskPv3ContributionsPanel { id: contributionsSingle; width: single.width; visible: !view.twoColumns && rows.length > 0; rows: view.analysis.contributions || []; showHolding: view.showHolding }
        }
    }
    DeskPv3ContributionsPanel {
        id: contributions
        visible: !view.empty && view.twoColumns && rows.length > 0
        y: Math.max(left.implicitHeight, right.implicitHeight) + 16
        width: view.width
        rows: view.analysis.contributions || []
        showHolding: view.showHolding
    }
}
