import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.DeskFrame
import Tessaron.PremiumContent

// "/strong-consolidation": stocks moving sideways inside a range.
Item {
    id: page
    objectName: "strongConsolidationPage"

    Loader {
        anchors.fill: parent
        sourceComponent: DesktopLayout.isActive ? desk : phone
    }
    Component {
        id: desk
        DeskConsolidatingPicksView { }
    }
    Component {
        id: phone
        ResearchListScaffold {
            title: "Consolidating Picks"
            explainer: "Consolidating Picks : Stocks moving sideways and building strength for the next move."
            kind: "strong_consolidation"
            emptyImage: "consolidating_stocks"
            emptyText: "No consolidating picks found"
            card: ResearchCard {
                id: card
                objectName: "strongConsolidationCard"
                ResearchPricesWatch { id: prices }
                readonly property real ltp: prices.value ? (prices.value.revision, prices.value.ltpOf(modelData.stockSymbol)) : 0
                readonly property bool hasEntry: modelData.entryPrice > 0
                readonly property real reference: toggle.alertTime && hasEntry ? modelData.entryPrice : ltp

                ResearchCardHeader {
                    symbol: card.modelData.stockSymbol
                    name: card.modelData.stockName
                    ltp: card.ltp
                    date: card.modelData.dateDisplay
                    dateTone: AppColors.violet
                }
                LtpModeToggle {
                    id: toggle
                    visible: card.hasEntry
                    currentLtp: card.ltp
                    entryPrice: card.modelData.entryPrice
                }
                ResearchSectionHeader { text: "Consolidation Price Range"; tone: AppColors.info }
                ResearchLevelRow { label: "Upper Range (Resistance)"; tone: AppColors.loss; level: card.modelData.consolidationRangeUpper; reference: card.reference }
                ResearchLevelRow { label: "Lower Range (Support)"; tone: AppColors.gain; level: card.modelData.consolidationRangeLower; reference: card.reference }
                Rectangle {
                    width: parent.width
                    height: DesignMetrics.w(34)
                    radius: DesignMetrics.w(8)
                    color: Qt.alpha(AppColors.info, 0.08)
                    AppText {
                        x: DesignMetrics.w(10)
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Range Width"
                        style: AppTextStyle.base.size(11).textSecondary
                    }
                    AppText {
                        objectName: "rangeWidth"
                        anchors.right: parent.right
                        anchors.rightMargin: DesignMetrics.w(10)
                        anchors.verticalCenter: parent.verticalCenter
                        text: card.modelData.rangeWidthDisplay
                        style: AppTextStyle.base.size(12).weight(600).color(AppColors.info)
                    }
                }
                ResearchSectionHeader {
                    visible: card.modelData.consolidationDays > 0
                    text: "Consolidation Duration"
                    tone: AppColors.brandGreen
                }
                Rectangle {
                    objectName: "consolidationDuration"
                    visible: card.modelData.consolidationDays > 0
                    width: parent.width
                    height: DesignMetrics.w(56)
                    radius: DesignMetrics.w(8)
                    color: Qt.alpha(AppColors.brandGreen, 0.05)
                    Row {
                        anchors.fill: parent
                        Repeater {
                            model: [
                                { label: "Days", value: card.modelData.consolidationDays, tone: AppColors.brandGreen },
                                { label: "Upper Touches", value: card.modelData.upperRangeTouches, tone: AppColors.loss },
                                { label: "Lower Touches", value: card.modelData.lowerRangeTouches, tone: AppColors.gain }
                            ]
                            delegate: Item {
                                required property var modelData
                                required property int index
                                width: parent.width / 3
                                height: parent.height
                                Rectangle {
                                    visible: index > 0
                                    width: 1
                                    height: DesignMetrics.w(30)
                                    anchors.verticalCenter: parent.verticalCenter
                                    color: AppColors.border
                                }
                                Column {
                                    anchors.centerIn: parent
                                    AppText {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        text: String(modelData.value)
                                        style: AppTextStyle.base.size(16).weight(700).color(modelData.tone)
                                    }
                                    AppText {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        text: modelData.label
                                        style: AppTextStyle.base.size(10).textTertiary
                                    }
                                }
                            }
                        }
                    }
                }
                Row {
                    width: parent.width
                    spacing: DesignMetrics.w(12)
                    Repeater {
                        model: [
                            { label: "Next Support", level: card.modelData.nextSupport, tone: AppColors.gain },
                            { label: "Next Resistance", level: card.modelData.nextResistance, tone: AppColors.loss }
                        ]
                        delegate: Rectangle {
                            required property var modelData
                            readonly property var measure: ResearchFormat.measure(modelData.level, card.reference, false)
                            width: (parent.width - DesignMetrics.w(12)) / 2
                            height: box.implicitHeight + DesignMetrics.w(20)
                            radius: DesignMetrics.w(8)
                            color: Qt.alpha(modelData.tone, 0.08)
                            Column {
                                id: box
                                x: DesignMetrics.w(10)
                                y: DesignMetrics.w(10)
                                spacing: DesignMetrics.w(2)
                                AppText { text: modelData.label; style: AppTextStyle.base.size(10).textTertiary }
                                AppText { text: ResearchFormat.rupees(modelData.level); style: AppTextStyle.base.size(14).weight(600).color(modelData.tone) }
                                AppText {
                                    text: measure.text
                                    style: AppTextStyle.base.size(11).weight(500).color(measure.distance >= 0 ? AppColors.gain : AppColors.loss)
                                }
                            }
                        }
                    }
                }
                ResearchRemark { text: card.modelData.remarks }
            }
        }
    }
}
