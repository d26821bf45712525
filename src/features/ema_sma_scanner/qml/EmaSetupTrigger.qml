import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.EmaSmaScanner

// The custom-setup card: the setup in one line, "ACTIVE" while no preset is chosen.
ScannerPanel {
    id: card

    property var notifier: null
    readonly property var n: notifier
    readonly property bool custom: n !== null && n.presetKey.length === 0
    readonly property color tone: n !== null && n.direction === "bullish" ? AppColors.gain : AppColors.loss

    signal tapped()

    Row {
        width: parent.width
        spacing: DesignMetrics.w(12)
        ScannerIconTile { anchors.verticalCenter: parent.verticalCenter; icon: "sliders-horizontal" }
        Column {
            width: parent.width - DesignMetrics.w(12) * 2 - 44 - DesignMetrics.sp(16)
            anchors.verticalCenter: parent.verticalCenter
            spacing: DesignMetrics.w(3)
            Row {
                spacing: DesignMetrics.w(8)
                AppText { text: "Custom setup"; style: AppTextStyle.text13SemiBold.textPrimary }
                Rectangle {
                    objectName: "customActive"
                    visible: card.custom
                    anchors.verticalCenter: parent.verticalCenter
                    width: activeText.implicitWidth + DesignMetrics.w(12)
                    height: activeText.implicitHeight + DesignMetrics.w(4)
                    radius: height / 2
                    color: Qt.rgba(card.tone.r, card.tone.g, card.tone.b, 0.16)
                    AppText {
                        id: activeText
                        anchors.centerIn: parent
                        text: "ACTIVE"
                        style: AppTextStyle.base.size(9).weight(700).letterSpacing(0.4).color(card.tone)
                    }
                }
            }
            AppText {
                objectName: "setupSummary"
                width: parent.width
                elide: Text.ElideRight
                maximumLineCount: 1
                text: card.n ? EmaWords.setupSummary(card.n.indicator, card.n.fast, card.n.slow, card.n.direction,
                                                     card.n.priceVsFast !== "off" || card.n.priceVsSlow !== "off") : ""
                style: AppTextStyle.text11Regular.textTertiary
            }
        }
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-right"
            size: DesignMetrics.sp(16)
            color: AppColors.textTertiary
        }
    }
    TapHandler { onTapped: card.tapped() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
