import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Home

// The picture of the home index card: name and status, value and change,
// as-of time, the line chart (always a line, whatever the screen shows) and
// the day's figures.
Rectangle {
    id: card
    objectName: "indexShareCard"

    required property HomeMarketModel market
    required property ChartDataNotifier chart
    readonly property var spots: chart ? chart.spots : []
    readonly property color trendColor: {
        const tone = (market?.shareChartTone ?? "")
        return tone === "rising" ? AppColors.gain : tone === "falling" ? AppColors.loss : AppColors.info
    }
    readonly property color moveColor: (market?.shareRising ?? false) ? AppColors.gain : AppColors.loss
    readonly property color statusColor: (market?.marketOpen ?? false) ? AppColors.brandGreen : AppColors.loss

    implicitWidth: 400
    implicitHeight: column.implicitHeight + 32
    color: AppColors.background

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 8

        Item {
            width: parent.width
            height: Math.max(name.implicitHeight, chip.height)
            AppText {
                id: name
                objectName: "shareName"
                width: parent.width - chip.width - 8
                anchors.verticalCenter: parent.verticalCenter
                style: AppTextStyle.text16Bold
                elide: Text.ElideRight
                text: (card.market?.shareName ?? "")
            }
            Rectangle {
                id: chip
                objectName: "shareStatus"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: statusText.implicitWidth + 16
                height: statusText.implicitHeight + 8
                radius: height / 2
                color: AppColors.withOpacityFactor(card.statusColor, 0.14)
                border.color: AppColors.withOpacityFactor(card.statusColor, 0.4)
                AppText {
                    id: statusText
                    anchors.centerIn: parent
                    style: AppTextStyle.text10Bold
                    color: card.statusColor
                    text: (card.market?.shareStatusText ?? "")
                }
            }
        }

        AppText {
            visible: (card.market?.shareSector ?? false)
            style: AppTextStyle.text12Regular
            color: AppColors.textTertiary
            text: "Sector index"
        }

        Row {
            width: parent.width
            spacing: 6
            AppText {
                id: value
                objectName: "shareValue"
                style: AppTextStyle.text24Bold
                text: (card.market?.shareValueText ?? "")
            }
            AppIcon {
                anchors.baseline: value.baseline
                name: (card.market?.shareRising ?? false) ? "arrow-up" : "arrow-down"
                size: 16
                color: card.moveColor
            }
            AppText {
                anchors.baseline: value.baseline
                width: parent.width - value.width - 28
                style: AppTextStyle.text14Bold
                color: card.moveColor
                elide: Text.ElideRight
                text: (card.market?.shareChangeText ?? "")
            }
        }

        Row {
            visible: (card.market?.shareAsOf ?? "") !== ""
            spacing: 4
            AppIcon { name: "clock-3"; size: 12; color: AppColors.textTertiary }
            AppText {
                style: AppTextStyle.text11Regular
                color: AppColors.textTertiary
                text: "As of " + (card.market?.shareAsOf ?? "")
            }
        }

        Rectangle {
            width: parent.width
            height: chartColumn.implicitHeight + 20
            radius: 12
            color: AppColors.card
            border.color: AppColors.border

            Column {
                id: chartColumn
                x: 10
                y: 10
                width: parent.width - 20
                spacing: 6
                AppText {
                    objectName: "shareCaption"
                    style: AppTextStyle.text11SemiBold.letterSpacing(1.0)
                    color: AppColors.textTertiary
                    text: (card.chart ? card.chart.selectedTimeframe.toUpperCase() : "1D") + "  ·  "
                        + card.spots.length + " pts"
                }
                Item {
                    width: parent.width
                    height: 200
                    visible: card.spots.length < 2
                    AppText {
                        anchors.centerIn: parent
                        style: AppTextStyle.text12Regular
                        color: AppColors.textSecondary
                        text: "Chart unavailable"
                    }
                }
                CustomLineChart {
                    objectName: "shareChart"
                    visible: card.spots.length >= 2
                    width: parent.width
                    height: visible ? 200 : 0
                    spots: card.spots
                    bottomInterval: 4
                    fallbackInterval: 5
                    lineWidth: 2
                    lineColor: card.trendColor
                    areaColor: AppColors.withOpacityFactor(card.trendColor, 0.35)
                    bottomTitle: x => card.market?.bottomLabels?.[Math.trunc(x)] ?? ""
                }
            }
        }

        Flow {
            objectName: "shareStats"
            width: parent.width
            spacing: 10
            Repeater {
                model: (card.market?.shareStats ?? [])
                Column {
                    required property var modelData
                    width: DesignMetrics.w(96)
                    AppText {
                        style: AppTextStyle.text10Medium.text9.letterSpacing(0.5)
                        color: AppColors.textTertiary
                        text: modelData.label
                    }
                    AppText {
                        width: parent.width
                        style: AppTextStyle.text13SemiBold
                        elide: Text.ElideRight
                        text: modelData.value
                    }
                }
            }
        }
    }
}
