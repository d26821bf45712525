import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.PriceVolume

// One stock of the bucket: its move, its volume against the average, and
// today's and the usual volume with the price.
Rectangle {
    id: card
    objectName: "pvaCard"

    property var row: null
    property var tapAction: null

    readonly property string bucket: row ? row.bucket : ""
    readonly property color tone: PvaKit.direction(bucket) > 0 ? AppColors.gain
                                : PvaKit.direction(bucket) < 0 ? AppColors.loss : AppColors.textTertiary

    implicitHeight: content.implicitHeight + 2 * DesignMetrics.w(14)
    radius: DesignMetrics.w(16)
    color: AppColors.card
    border.color: AppColors.border
    border.width: 1

    BoxShadow {
        z: -1
        anchors.fill: parent
        radius: parent.radius
        // The layered stand-in for an 18 px blur darkens more than one: a lighter black.
        color: Qt.rgba(0, 0, 0, 0.1)
        blur: 18
        offsetY: 8
    }

    Column {
        id: content
        x: DesignMetrics.w(14)
        y: DesignMetrics.w(14)
        width: parent.width - 2 * DesignMetrics.w(14)
        spacing: DesignMetrics.w(10)

        Item {
            width: parent.width
            height: Math.max(head.implicitHeight, change.implicitHeight)
            Row {
                id: head
                width: parent.width - change.width - DesignMetrics.w(8)
                spacing: DesignMetrics.w(8)
                Rectangle { objectName: "pvaCardDot"; y: (symbolLine.height - height) / 2; width: 8; height: 8; radius: 4; color: card.tone }
                Column {
                    width: parent.width - DesignMetrics.w(16)
                    Row {
                        id: symbolLine
                        spacing: DesignMetrics.w(5)
                        AppText { objectName: "pvaCardSymbol"; text: card.row ? card.row.symbol : ""; style: AppTextStyle.text15Bold.textPrimary }
                        AppIcon { objectName: "pvaCardConfirmed"; anchors.verticalCenter: parent.verticalCenter; visible: card.row !== null && card.row.volumeConfirmed; name: "flame"; size: DesignMetrics.sp(13); color: card.tone }
                    }
                    AppText {
                        objectName: "pvaCardCaption"
                        width: parent.width
                        elide: Text.ElideRight
                        text: card.row ? (card.row.companyName.length > 0 ? card.row.companyName : card.row.sector) : ""
                        style: AppTextStyle.text12Regular.textSecondary
                    }
                }
            }
            PvaChangePill { id: change; anchors.right: parent.right; percent: card.row ? card.row.changePct : 0 }
        }
        PvaRatioBar {
            width: parent.width
            ratio: card.row ? card.row.volumeRatio : 0
            confirmed: card.row !== null && card.row.volumeConfirmed
            tone: card.tone
        }
        Row {
            width: parent.width
            PvaMetricCell { width: parent.width / 3; label: "Today vol"; value: card.row ? PvaKit.volume(card.row.volume) : "" }
            PvaMetricCell { width: parent.width / 3; label: "Avg vol"; value: card.row ? PvaKit.volume(card.row.avgVolume) : "" }
            PvaMetricCell { width: parent.width / 3; label: "Price"; value: card.row ? PvaKit.price(card.row.ltp) : "" }
        }
    }
    TapHandler { onTapped: if (card.tapAction && card.row) card.tapAction(card.row) }
}
