import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.DeskFrame
import Tessaron.PremiumContent

// "/investment-stocks": fundamentally strong stocks for long-term holding.
Item {
    id: page
    objectName: "investmentStocksPage"

    Loader {
        anchors.fill: parent
        sourceComponent: DesktopLayout.isActive ? desk : phone
    }
    Component {
        id: desk
        DeskInvestmentPicksView { }
    }
    Component {
        id: phone
        ResearchListScaffold {
            title: "Investment Picks"
            explainer: "Investment Picks: Investment Opportunities with strong fundamentals for long-term Portfolio growth."
            kind: "investment_stocks"
            emptyIcon: "gem"
            emptyText: "No investment picks found"
            card: ResearchCard {
                id: card
                objectName: "investmentStockCard"
                border.color: Qt.alpha(AppColors.brandGreen, 0.3)

                Row {
                    width: parent.width
                    spacing: DesignMetrics.w(10)
                    Rectangle {
                        width: DesignMetrics.w(40)
                        height: width
                        radius: DesignMetrics.w(10)
                        color: Qt.alpha(AppColors.brandGreen, 0.1)
                        AppIcon { anchors.centerIn: parent; name: "gem"; size: 20; color: AppColors.brandGreen }
                    }
                    Column {
                        width: parent.width - DesignMetrics.w(40) - term.width - 2 * parent.spacing
                        AppText { text: card.modelData.stockSymbol; style: AppTextStyle.text16Bold.textPrimary }
                        AppText { width: parent.width; elide: Text.ElideRight; text: card.modelData.stockName; style: AppTextStyle.text12Regular.textSecondary }
                    }
                    ResearchTag { id: term; text: "Long-term"; weight: 700 }
                }
                Rectangle {
                    width: parent.width
                    height: DesignMetrics.w(54)
                    radius: DesignMetrics.w(8)
                    color: AppColors.container
                    Row {
                        anchors.fill: parent
                        Repeater {
                            model: [
                                { caption: "EPS", value: card.modelData.epsDisplay, tone: AppColors.textPrimary },
                                { caption: "P/E", value: card.modelData.peDisplay, tone: AppColors.textPrimary },
                                { caption: "Div Yield", value: card.modelData.divYieldDisplay, tone: AppColors.gain }
                            ]
                            delegate: Item {
                                required property var modelData
                                required property int index
                                width: parent.width / 3
                                height: parent.height
                                Rectangle { visible: index > 0; width: 1; height: parent.height - DesignMetrics.w(16); anchors.verticalCenter: parent.verticalCenter; color: AppColors.border }
                                Column {
                                    anchors.centerIn: parent
                                    AppText { anchors.horizontalCenter: parent.horizontalCenter; text: modelData.caption; style: AppTextStyle.text10Regular.textTertiary }
                                    AppText { anchors.horizontalCenter: parent.horizontalCenter; text: modelData.value; style: AppTextStyle.base.size(14).weight(700).color(modelData.tone) }
                                }
                            }
                        }
                    }
                }
                AppText { text: "Investment Rationale"; style: AppTextStyle.text12SemiBold.textPrimary }
                Rectangle {
                    width: parent.width
                    height: rationale.implicitHeight + DesignMetrics.w(20)
                    radius: DesignMetrics.w(8)
                    color: Qt.alpha(AppColors.info, 0.1)
                    AppText {
                        id: rationale
                        x: DesignMetrics.w(10)
                        y: DesignMetrics.w(10)
                        width: parent.width - DesignMetrics.w(20)
                        wrapMode: Text.WordWrap
                        text: card.modelData.reason
                        style: AppTextStyle.text12Regular.textPrimary
                    }
                }
                ResearchRemark { text: card.modelData.remarks; icon: "alert-triangle"; iconTone: "#FFC98F0A"; tint: Qt.alpha("#FFC98F0A", 0.1) }
            }
        }
    }
}
