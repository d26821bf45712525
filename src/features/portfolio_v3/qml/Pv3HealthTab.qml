import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit
import Tessaron.PortfolioV3

// The "Analysis" tab: where the money sits, what could hurt it, what moves
// it, what it costs and what is worth doing; one message with nothing open.
Flickable {
    id: tab
    objectName: "pv3HealthTab"

    property var portfolio: null
    property var openHolding: null
    // Opens the share sheet on a card: 1 concentration, 3 risk.
    property var share: null
    readonly property var health: portfolio ? portfolio.health : ({})
    readonly property bool hasOpen: (health.openCount || 0) > 0
    readonly property bool showActions: (health.actions || []).length > 0
    readonly property bool showSectors: (health.sectors || []).length > 0
    readonly property bool showMovement: !!health.riskLoading || (health.movers || []).length > 0

    function shareOn(card) {
        return typeof share === "function" ? () => share(card) : null
    }
    function openSymbol(symbol) {
        if (symbol !== "" && typeof openHolding === "function")
            openHolding(symbol)
    }

    contentHeight: column.implicitHeight + DesignMetrics.w(96)
    boundsBehavior: Flickable.DragOverBounds
    clip: true

    Column {
        id: column
        x: DesignMetrics.w(16)
        width: tab.width - 2 * x
        spacing: DesignMetrics.w(14)

        Pv3Message {
            objectName: "healthEmpty"
            visible: !tab.hasOpen
            width: parent ? parent.width : 0
            icon: "lightbulb"
            title: "Nothing to analyse yet"
            text: "Add or import your stocks and we will show you where your money sits, what drives your ups and downs, and what is worth doing."
        }
        Pv3FadeIn {
            visible: tab.hasOpen && tab.showActions
            width: parent ? parent.width : 0
            index: 0
            Pv3HealthCard {
                objectName: "healthActions"
                width: parent ? parent.width : 0
                headline: "Worth doing"
                Repeater {
                    model: tab.health.actions || []
                    Pv3DetailLine {
                        required property var modelData
                        width: parent ? parent.width : 0
                        label: modelData.title
                        value: modelData.symbol
                        hint: modelData.detail
                        TapHandler { onTapped: tab.openSymbol(modelData.symbol) }
                    }
                }
            }
        }
        Pv3FadeIn {
            visible: tab.hasOpen
            width: parent ? parent.width : 0
            index: tab.showActions ? 1 : 0
            Pv3HealthCard {
                objectName: "healthRisk"
                width: parent ? parent.width : 0
                headline: "What could hurt you"
                shareAction: tab.shareOn(1)
                AppText {
                    visible: (tab.health.concentrations || []).length === 0
                    width: parent ? parent.width : 0
                    wrapMode: Text.WordWrap
                    style: AppTextStyle.text12Regular.poppins
                    color: AppColors.textSecondary
                    text: "No single stock or sector holds a quarter of your money."
                }
                Repeater {
                    model: tab.health.concentrations || []
                    Pv3DetailLine {
                        required property var modelData
                        width: parent ? parent.width : 0
                        label: modelData.name + (modelData.isSector ? " (sector)" : "")
                        value: modelData.percentText
                        hint: modelData.valueText
                        TapHandler { onTapped: if (!modelData.isSector) tab.openSymbol(modelData.name) }
                    }
                }
            }
        }
        Pv3FadeIn {
            visible: tab.hasOpen && tab.showSectors
            width: parent ? parent.width : 0
            index: (tab.showActions ? 1 : 0) + 1
            Pv3HealthCard {
                objectName: "healthSectors"
                width: parent ? parent.width : 0
                headline: "Where your money is"
                Repeater {
                    model: tab.health.sectors || []
                    Column {
                        required property var modelData
                        width: parent ? parent.width : 0
                        spacing: DesignMetrics.w(4)
                        Pv3DetailLine { width: parent.width; label: modelData.sector; value: modelData.percentText; hint: modelData.stocksText }
                        Rectangle {
                            width: parent.width; height: 4; radius: 2; color: AppColors.surface
                            Rectangle { width: parent.width * Math.min(1, modelData.percent / 100); height: 4; radius: 2; color: AppColors.brandGreen }
                        }
                    }
                }
            }
        }
        Pv3FadeIn {
            visible: tab.hasOpen && tab.showMovement
            width: parent ? parent.width : 0
            index: (tab.showActions ? 1 : 0) + (tab.showSectors ? 1 : 0) + 1
            Pv3HealthCard {
                objectName: "healthMovement"
                width: parent ? parent.width : 0
                headline: "What moves your portfolio"
                shareAction: tab.shareOn(3)
                AppText {
                    visible: !!tab.health.riskLoading
                    style: AppTextStyle.text12Regular.poppins
                    color: AppColors.textTertiary
                    text: "Working out how your stocks move…"
                }
                Pv3DetailLine {
                    visible: !tab.health.riskLoading
                    width: parent ? parent.width : 0
                    label: "Swings"
                    value: tab.health.band || ""
                    hint: tab.health.volatilityText || ""
                }
                Repeater {
                    model: tab.health.riskLoading ? [] : (tab.health.movers || [])
                    Pv3DetailLine {
                        required property var modelData
                        width: parent ? parent.width : 0
                        label: modelData.symbol
                        value: modelData.riskText
                        hint: modelData.weightText
                        TapHandler { onTapped: tab.openSymbol(modelData.symbol) }
                    }
                }
            }
        }
        Pv3FadeIn {
            visible: tab.hasOpen
            width: parent ? parent.width : 0
            index: (tab.showActions ? 1 : 0) + (tab.showSectors ? 1 : 0) + (tab.showMovement ? 1 : 0) + 1
            Pv3HealthCard {
                objectName: "healthCost"
                width: parent ? parent.width : 0
                headline: "What it costs you"
                Pv3DetailLine { width: parent.width; label: "Broker charges"; value: tab.health.brokerChargesText || "" }
                Pv3DetailLine { width: parent.width; label: "Tax paid"; value: tab.health.taxPaidText || ""; hint: tab.health.costShareText || "" }
            }
        }
    }
}
