import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.VolumeScanner

// One spiking stock: its name, how many times its normal volume it trades,
// the bar, and price, change, volume and average. The whole card is one tap.
ScannerPressable {
    id: card

    required property var row
    readonly property color tone: row.direction === "bullish" ? AppColors.brandGreen
        : row.direction === "bearish" ? AppColors.loss : AppColors.textTertiary
    signal opened(var row)

    implicitHeight: body.implicitHeight + 28
    onTapped: card.opened(card.row)

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: AppColors.card
        border.color: AppColors.border
    }
    ColumnLayout {
        id: body
        anchors.fill: parent
        anchors.margins: 14
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            ScannerIconTile {
                icon: card.row.direction === "bearish" ? "trending-down" : "trending-up"
                color: card.tone
                size: 38
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                RowLayout {
                    spacing: 4
                    AppText {
                        objectName: "symbol"
                        text: card.row.symbol
                        style: AppTextStyle.text14Bold.textPrimary
                        elide: Text.ElideRight
                    }
                    AppIcon {
                        objectName: "bigSpikeIcon"
                        visible: card.row.ratio >= 5.0
                        name: "zap"
                        size: 14
                        color: "#C98F0A"
                    }
                }
                AppText {
                    Layout.fillWidth: true
                    text: card.row.companyName !== "" ? card.row.companyName : card.row.sector
                    style: AppTextStyle.text11Regular.textSecondary
                    elide: Text.ElideRight
                }
            }
            Rectangle {
                objectName: "ratioBadge"
                implicitWidth: 66
                implicitHeight: badge.implicitHeight + 10
                radius: 10
                color: AppColors.withOpacityFactor(card.tone, 0.14)
                border.color: AppColors.withOpacityFactor(card.tone, 0.4)
                Column {
                    id: badge
                    anchors.centerIn: parent
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: VolumeKit.ratio(card.row.ratio)
                        style: AppTextStyle.text14Bold
                        color: card.tone
                    }
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "NORMAL"
                        style: AppTextStyle.text10Medium.textTertiary
                        font.letterSpacing: 0.8
                        wrapMode: Text.NoWrap
                    }
                }
            }
        }
        VolumeBar {
            Layout.fillWidth: true
            volume: card.row.volume
            average: card.row.avgVolume
            barColor: card.tone
        }
        RowLayout {
            Layout.fillWidth: true
            ScannerMiniStat {
                Layout.fillWidth: true
                label: "PRICE"
                value: card.row.close === 0 ? "\u2014" : VolumeKit.price(card.row.close)
            }
            ScannerStatDivider { }
            ScannerMiniStat {
                Layout.fillWidth: true
                label: "CHANGE"
                value: VolumeKit.change(card.row.changePercent)
                valueColor: card.row.changePercent >= 0 ? AppColors.brandGreen : AppColors.loss
            }
            ScannerStatDivider { }
            ScannerMiniStat { Layout.fillWidth: true; label: "VOLUME"; value: VolumeKit.volume(card.row.volume) }
            ScannerStatDivider { }
            ScannerMiniStat { Layout.fillWidth: true; label: "AVG"; value: VolumeKit.volume(card.row.avgVolume) }
        }
    }
}
