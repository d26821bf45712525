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
    readonly property bool hasMovement: !!analysis.riskLoading || (analysis.movers || []).length > 0

    implicitHeight: empty ? emptyPanel.implicitHeight : twoColumns
        ? Math.max(left.implicitHeight, right.implicitHeight) + (contributions.visible ? 16 + contributions.implicitHeight : 0)
        : single.implicitHeight

    DeskPv3Tone { id: tone }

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
            titleTrailing: DeskCount { count: view.actions.length }
            Column {
                Repeater {
                    model: view.actions.slice(0, view.showAllActions ? 12 : 5)
                    DeskHover {
                        id: arow
                        required property var modelData
                        width: parent ? parent.width : 0
                        height: 48
                        radius: 6
                        accessibleName: arow.modelData.title
                        tapAction: () => { if (view.showHolding) view.showHolding(arow.modelData.symbol) }
                        Item {
                            Column {
                                x: 8
                                width: parent.width - 16
                                anchors.verticalCenter: parent.verticalCenter
                                AppText { width: parent.width; text: arow.modelData.title; textFormat: Text.PlainText; style: DeskText.label; elide: Text.ElideRight }
                                AppText { width: parent.width; text: arow.modelData.detail; textFormat: Text.PlainText; style: DeskText.caption; elide: Text.ElideRight }
                            }
                        }
                    }
                }
                DeskLinkButton {
                    visible: view.actions.length >= 6
                    label: view.showAllActions ? "Show less" : "Show " + (Math.min(view.actions.length, 12) - 5) + " more"
                    clickAction: () => view.showAllActions = !view.showAllActions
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
                spacing: 8
                Row {
                    width: parent.width
                    DeskStat { width: parent.width / 3; label: "Stocks"; value: String(view.analysis.openCount || 0) }
                    DeskStat { width: parent.width / 3; label: "Sectors"; value: String(view.analysis.sectorCount || 0) }
                    DeskStat { objectName: "deskPv3Biggest"; width: parent.width / 3; label: "Biggest"; value: view.analysis.biggest || "-" }
                }
                AppText {
                    visible: (view.analysis.concentrations || []).length === 0
                    text: "Nothing above 25%"
                    style: DeskText.bodyMuted
                }
                Repeater {
                    model: view.analysis.concentrations || []
                    DeskHover {
                        id: crow
                        required property var modelData
                        width: parent ? parent.width : 0
                        height: 34
                        radius: 6
                        accessibleName: crow.modelData.name
                        tapAction: modelData.isSector ? null : () => { if (view.showHolding) view.showHolding(crow.modelData.name) }
                        Item {
                            AppText { x: 8; anchors.verticalCenter: parent.verticalCenter; text: crow.modelData.name; textFormat: Text.PlainText; style: DeskText.label }
                            AppText { anchors.right: fall.left; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter; text: crow.modelData.shareText; style: DeskText.number }
                            AppText { id: fall; anchors.right: parent.right; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter; text: crow.modelData.fallText; style: DeskText.numberSmall.color(DeskPalette.loss) }
                        }
                    }
                }
            }
        }
    }
    Component {
        id: movement
        DeskPanel {
            objectName: "deskPv3Volatility"
            title: "Volatility"
            Column {
                spacing: 4
                DeskSkeletonRows { visible: !!view.analysis.riskLoading; width: parent.width; count: 3 }
                AppText { visible: !view.analysis.riskLoading; text: view.analysis.portfolioBand || ""; style: DeskText.title }
                Repeater {
                    model: view.analysis.riskLoading ? [] : (view.analysis.movers || [])
                    DeskHover {
                        id: mrow
                        required property var modelData
                        width: parent ? parent.width : 0
                        height: 32
                        radius: 6
                        accessibleName: mrow.modelData.symbol
                        tapAction: () => { if (view.showHolding) view.showHolding(mrow.modelData.symbol) }
                        Item {
                            AppText { x: 8; anchors.verticalCenter: parent.verticalCenter; text: mrow.modelData.symbol; textFormat: Text.PlainText; style: DeskText.label }
                            AppText { anchors.right: parent.right; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter; text: mrow.modelData.band + " · " + mrow.modelData.volatilityText; style: DeskText.numberSmall }
                        }
                    }
                }
                AppText {
                    visible: !view.analysis.riskLoading && (view.analysis.missing || "") !== ""
                    width: parent.width
                    text: "Not included: " + (view.analysis.missing || "")
                    textFormat: Text.PlainText
                    style: DeskText.caption
                    wrapMode: Text.Wrap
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
                AppText { visible: !!view.analysis.noCosts; text: "No costs yet"; style: DeskText.bodyMuted }
                DeskGroup {
                    visible: !view.analysis.noCosts
                    width: parent.width
                    DeskKeyValue { label: "Broker charges"; value: view.analysis.brokerText || "" }
                    DeskKeyValue { label: "Tax paid"; value: view.analysis.taxText || "" }
                    DeskKeyValue { label: "Total"; value: (view.analysis.totalText || "") + (view.analysis.ofProfitText ? "  " + view.analysis.ofProfitText : "") }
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
