import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.DeskFrame
import Tessaron.PremiumContent

// "/sip-stocks": stocks for a monthly investment plan.
Item {
    id: page
    objectName: "sipStocksPage"

    Loader {
        anchors.fill: parent
        sourceComponent: DesktopLayout.isActive ? desk : phone
    }
    Component {
        id: desk
        DeskSipPicksView { }
    }
    Component {
        id: phone
        ResearchListScaffold {
            title: "SIP In Stocks"
            explainer: "SIP Picks: Systematic Investment Plan recommendations for building long-term wealth."
            kind: "sip_stocks"
            emptyIcon: "piggy-bank"
            emptyText: "No SIP recommendations found"
            card: ResearchCard {
                id: card
                objectName: "sipStockCard"
                border.color: Qt.alpha(AppColors.violet, 0.3)

                Row {
                    width: parent.width
                    spacing: DesignMetrics.w(10)
                    Rectangle {
                        width: DesignMetrics.w(40)
                        height: width
                        radius: DesignMetrics.w(10)
                        color: Qt.alpha(AppColors.violet, 0.1)
                        AppIcon { anchors.centerIn: parent; name: "piggy-bank"; size: 20; color: AppColors.violet }
                    }
                    Column {
                        width: parent.width - DesignMetrics.w(40) - sip.width - 2 * parent.spacing
                        AppText { text: card.modelData.stockSymbol; style: AppTextStyle.text16Bold.textPrimary }
                        AppText { width: parent.width; elide: Text.ElideRight; text: card.modelData.stockName; style: AppTextStyle.text12Regular.textSecondary }
                    }
                    ResearchTag { id: sip; text: "SIP"; tone: AppColors.gain; weight: 700; textSize: 12 }
                }
                Rectangle {
                    width: parent.width
                    height: DesignMetrics.w(58)
                    radius: DesignMetrics.w(8)
                    color: Qt.alpha(AppColors.violet, 0.1)
                    Row {
                        anchors.fill: parent
                        anchors.margins: DesignMetrics.w(10)
                        Repeater {
                            model: [
                                { caption: "Suggested SIP", value: card.modelData.suggestedSipAmountDisplay, size: 16, tone: AppColors.violet, align: Text.AlignLeft },
                                { caption: "Target Price", value: card.modelData.targetPriceDisplay, size: 16, tone: AppColors.gain, align: Text.AlignHCenter },
                                { caption: "Duration", value: card.modelData.targetDuration, size: 14, tone: AppColors.brandGreen, align: Text.AlignRight }
                            ]
                            delegate: Item {
                                required property var modelData
                                required property int index
                                width: parent.width / 3
                                height: parent.height
                                Rectangle { visible: index > 0; width: 1; height: parent.height; color: AppColors.border }
                                Column {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width - DesignMetrics.w(8)
                                    x: DesignMetrics.w(4)
                                    AppText { width: parent.width; horizontalAlignment: modelData.align; text: modelData.caption; style: AppTextStyle.text10Regular.textTertiary }
                                    AppText {
                                        width: parent.width
                                        horizontalAlignment: modelData.align
                                        fontSizeMode: Text.HorizontalFit
                                        minimumPixelSize: 9
                                        text: modelData.value
                                        style: AppTextStyle.base.size(modelData.size).weight(modelData.size === 16 ? 700 : 600).color(modelData.tone)
                                    }
                                }
                            }
                        }
                    }
                }
                AppText { visible: card.modelData.reasons.length > 0; text: "Why This Stock?"; style: AppTextStyle.text12SemiBold.textPrimary }
                Rectangle {
                    visible: card.modelData.reasons.length > 0
                    width: parent.width
                    height: reasons.implicitHeight + DesignMetrics.w(20)
                    radius: DesignMetrics.w(8)
                    color: AppColors.container
                    Column {
                        id: reasons
                        x: DesignMetrics.w(10)
                        y: DesignMetrics.w(10)
                        width: parent.width - DesignMetrics.w(20)
                        spacing: DesignMetrics.w(6)
                        Repeater {
                            model: card.modelData.reasons
                            delegate: Row {
                                required property string modelData
                                width: reasons.width
                                spacing: DesignMetrics.w(6)
                                AppIcon { name: "check-circle"; size: 12; color: AppColors.gain }
                                AppText { width: parent.width - DesignMetrics.w(20); wrapMode: Text.WordWrap; text: modelData; style: AppTextStyle.text12Regular.textPrimary }
                            }
                        }
                    }
                }
                ResearchRemark { text: card.modelData.remarks; icon: "info"; tint: Qt.alpha(AppColors.info, 0.1) }
            }
        }
    }
}
