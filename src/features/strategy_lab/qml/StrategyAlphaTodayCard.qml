import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// What to do today: the headline and its sentence beside the market health
// dial, the market pill and the breadth's details, tinted by the market.
// Without a market reading the dial is left out and the pill says the read
// failed: never a weak market at 0 %.
Rectangle {
    id: card
    objectName: "todayCard"

    property var plan: ({})
    property var breadth: ({})
    property bool refreshing: false

    readonly property bool known: breadth.known === true
    readonly property bool riskOn: breadth.isRiskOn === true
    readonly property color accent: !known ? AppColors.textTertiary : riskOn ? AppColors.gain : AppColors.loss
    // The plan's verdict as its notifier words it: {headline, sentence}.
    property var words: ({ headline: "", sentence: "" })
    readonly property real pad: DesignMetrics.w(16)

    signal selectionClick()

    implicitHeight: column.implicitHeight + 2 * pad
    radius: DesignMetrics.w(18)
    border.width: 1
    border.color: AppColors.withOpacityFactor(accent, 0.35)
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: AppColors.withOpacityFactor(card.accent, 0.16) }
        GradientStop { position: 1; color: AppColors.withOpacityFactor(card.accent, 0.03) }
    }

    Column {
        id: column
        x: card.pad
        y: card.pad
        width: card.width - 2 * card.pad
        spacing: DesignMetrics.w(12)

        Row {
            spacing: DesignMetrics.w(8)
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: "What to do today"
                style: AppTextStyle.text12SemiBold.textSecondary
            }
            BusyIndicator {
                objectName: "todayRefreshing"
                anchors.verticalCenter: parent.verticalCenter
                width: DesignMetrics.w(14)
                height: width
                visible: card.refreshing
                running: visible
                palette.dark: card.accent
            }
        }
        Item {
            width: parent.width
            implicitHeight: Math.max(texts.implicitHeight, gauge.implicitHeight)
            Column {
                id: texts
                width: gauge.visible ? parent.width - gauge.width - DesignMetrics.w(12) : parent.width
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignMetrics.w(6)
                AppText {
                    objectName: "todayHeadline"
                    width: parent.width
                    text: card.words.headline
                    wrapMode: Text.WordWrap
                    style: AppTextStyle.text20Bold.textPrimary
                }
                AppText {
                    objectName: "todaySentence"
                    visible: text !== ""
                    width: parent.width
                    text: card.words.sentence
                    wrapMode: Text.WordWrap
                    style: AppTextStyle.text13Regular.textSecondary
                }
            }
            MarketHealthGauge {
                id: gauge
                objectName: "healthGauge"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: card.known
                value: card.breadth.pctAbove || 0
                healthy: card.riskOn
                size: DesignMetrics.w(120)
            }
        }
        Rectangle {
            objectName: "marketPill"
            width: pillRow.implicitWidth + 2 * DesignMetrics.w(12)
            height: pillRow.implicitHeight + 2 * DesignMetrics.w(7)
            radius: height / 2
            color: AppColors.withOpacityFactor(card.accent, 0.12)
            Row {
                id: pillRow
                anchors.centerIn: parent
                spacing: DesignMetrics.w(6)
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: !card.known ? "cloud-off" : card.riskOn ? "heart-pulse" : "shield-alert"
                    size: DesignMetrics.sp(14)
                    color: card.accent
                }
                AppText {
                    objectName: "marketPillText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: !card.known ? "Couldn't read the market right now"
                          : card.riskOn ? "Market looks healthy right now" : "Market looks weak right now"
                    style: AppTextStyle.text12SemiBold.color(card.accent)
                }
            }
        }
        StrategyDetailsToggle {
            objectName: "breadthToggle"
            width: parent.width
            onSelectionClick: card.selectionClick()
            Column {
                width: parent ? parent.width : 0
                spacing: DesignMetrics.w(8)
                AppText {
                    width: parent.width
                    text: "This score checks how many stocks across the market are doing well. A higher score means a stronger, healthier market. When it is low, the plan holds more cash to stay safe."
                    wrapMode: Text.WordWrap
                    style: AppTextStyle.text12Regular.textSecondary
                }
                StrategyAlphaDetailRow {
                    objectName: "lastUpdated"
                    width: parent.width
                    visible: (card.breadth.asOf || "") !== ""
                    label: "Last updated"
                    value: card.breadth.asOf || ""
                }
            }
        }
    }
}
