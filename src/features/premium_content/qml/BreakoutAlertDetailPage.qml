import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.PremiumContent

// "/breakout-alert/:id": one trade idea, its plan and its risk and reward.
ResearchDetailFrame {
    id: page
    objectName: "breakoutAlertDetailPage"
    kind: "breakout_alerts"
    title: "Trade Idea"
    missingText: "Alert not found"

    readonly property var a: item
    readonly property var figures: a ? a.figures : ({})

    Rectangle {
        width: parent.width
        height: head.implicitHeight + DesignMetrics.w(32)
        radius: DesignMetrics.w(12)
        gradient: Gradient {
            GradientStop { position: 0; color: AppColors.brandGreen }
            GradientStop { position: 1; color: Qt.alpha(AppColors.brandGreen, 0.8) }
        }
        Column {
            id: head
            anchors.centerIn: parent
            spacing: DesignMetrics.w(6)
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: DesignMetrics.w(6)
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "rocket"; size: 20; color: "white" }
                AppText { objectName: "alertSymbol"; text: page.a ? page.a.symbol : ""; style: AppTextStyle.text24Bold.white }
            }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: page.a ? page.a.stockName : ""; style: AppTextStyle.text14Regular.color(Qt.alpha("white", 0.9)) }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: DesignMetrics.w(8)
                // On white, so the brand-green status reads on the green header.
                Rectangle {
                    width: status.width; height: status.height; radius: 4; color: "white"
                    AlertStatusBadge { id: status; status: page.a ? page.a.status : "active" }
                }
                Rectangle {
                    width: risk.width; height: risk.height; radius: 4; color: "white"
                    RiskBadge { id: risk; risk: page.a ? page.a.risk : "medium" }
                }
            }
        }
    }
    Rectangle {
        width: parent.width
        height: DesignMetrics.w(56)
        radius: DesignMetrics.w(12)
        color: Qt.alpha(AppColors.violet, 0.1)
        Row {
            x: DesignMetrics.w(14)
            anchors.verticalCenter: parent.verticalCenter
            spacing: DesignMetrics.w(10)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "sparkles"; size: 18; color: AppColors.violet }
            Column {
                AppText { text: "Pattern"; style: AppTextStyle.text12Regular.textSecondary }
                AppText { objectName: "alertPattern"; text: page.a ? page.a.pattern : ""; style: AppTextStyle.base.size(14).weight(700).color(AppColors.violet) }
            }
        }
    }

    AppText { text: "Trade Plan"; style: AppTextStyle.text16SemiBold.textPrimary }
    ResearchBox {
        Repeater {
            model: [
                { label: "Buy Above", value: page.figures.buy, tone: AppColors.brandGreen, icon: "log-in", name: "buyAbove" },
                { label: "Stop Loss", value: page.figures.stop, tone: AppColors.loss, icon: "log-out", name: "stopLoss" }
            ]
            delegate: Item {
                required property var modelData
                objectName: modelData.name
                width: parent.width
                height: DesignMetrics.w(36)
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: DesignMetrics.w(10)
                    Rectangle {
                        width: DesignMetrics.w(30); height: width; radius: DesignMetrics.w(8)
                        color: Qt.alpha(modelData.tone, 0.1)
                        AppIcon { anchors.centerIn: parent; name: modelData.icon; size: 15; color: modelData.tone }
                    }
                    AppText { anchors.verticalCenter: parent.verticalCenter; text: modelData.label; style: AppTextStyle.text14Regular.textSecondary }
                }
                AppText { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: modelData.value || ""; style: AppTextStyle.base.size(14).weight(700).color(modelData.tone) }
            }
        }
        Rectangle { width: parent.width; height: 1; color: AppColors.border }
        AppText { text: "Targets"; style: AppTextStyle.text12SemiBold.textSecondary }
        Repeater {
            model: page.figures.targets || []
            delegate: Item {
                required property var modelData
                objectName: "targetRow"
                width: parent.width
                height: DesignMetrics.w(28)
                AppText { anchors.verticalCenter: parent.verticalCenter; text: modelData.label; style: AppTextStyle.text14Regular.textPrimary }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: DesignMetrics.w(8)
                    AppText { anchors.verticalCenter: parent.verticalCenter; text: modelData.price; style: AppTextStyle.text14SemiBold.color(AppColors.gain) }
                    ResearchBadge { anchors.verticalCenter: parent.verticalCenter; text: modelData.percent; tone: AppColors.gain }
                }
            }
        }
    }

    AppText { text: "Risk/Reward Analysis"; style: AppTextStyle.text16SemiBold.textPrimary }
    ResearchBox {
        Row {
            width: parent.width
            Repeater {
                model: [
                    { caption: "Potential Profit", value: page.figures.profit, tone: AppColors.gain },
                    { caption: "Potential Loss", value: page.figures.loss, tone: AppColors.loss },
                    { caption: "R:R Ratio", value: page.figures.ratio, tone: AppColors.brandGreen }
                ]
                delegate: Item {
                    required property var modelData
                    required property int index
                    width: parent.width / 3
                    height: DesignMetrics.w(44)
                    Rectangle { visible: index > 0; width: 1; height: parent.height; color: AppColors.border }
                    Column {
                        anchors.centerIn: parent
                        AppText { anchors.horizontalCenter: parent.horizontalCenter; text: modelData.caption; style: AppTextStyle.text12Regular.textTertiary }
                        AppText { objectName: "analysisValue"; anchors.horizontalCenter: parent.horizontalCenter; text: modelData.value || ""; style: AppTextStyle.text16Bold.color(modelData.tone) }
                    }
                }
            }
        }
    }

    AppText { text: "Reasoning"; style: AppTextStyle.text16SemiBold.textPrimary }
    ResearchBox {
        AppText { width: parent.width; wrapMode: Text.WordWrap; text: page.a ? page.a.reasoning : ""; style: AppTextStyle.text14Regular.textPrimary }
    }
    AppText { visible: page.a !== null && page.a.technicalAnalysis !== ""; text: "Technical Analysis"; style: AppTextStyle.text16SemiBold.textPrimary }
    ResearchBox {
        objectName: "technicalAnalysis"
        visible: page.a !== null && page.a.technicalAnalysis !== ""
        AppText { width: parent.width; wrapMode: Text.WordWrap; text: page.a ? page.a.technicalAnalysis : ""; style: AppTextStyle.text14Regular.textPrimary }
    }
    Rectangle {
        objectName: "publishedLine"
        visible: page.a !== null && page.a.hasPublishedAt
        width: parent.width
        height: DesignMetrics.w(36)
        radius: DesignMetrics.w(8)
        color: AppColors.container
        Row {
            anchors.centerIn: parent
            spacing: DesignMetrics.w(6)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "alarm-clock"; size: 13; color: AppColors.textTertiary }
            AppText { text: page.a ? "Published: " + page.a.publishedDateDisplay : ""; style: AppTextStyle.text12Regular.textTertiary }
        }
    }
}
