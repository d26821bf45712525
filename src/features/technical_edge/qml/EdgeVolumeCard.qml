import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.TechnicalEdge
import Tessaron.VolumeScanner

// Today's volume against the usual, on a bar that is full at three times the
// usual, with a "Spike" pill when the server flags one.
Item {
    id: volumeCard
    objectName: "edgeVolume"

    property var volume
    property var pva
    readonly property var v: EdgeVolume.card(volume, pva)
    readonly property color accent: v.tone === "spike" ? "#F59E0B" : v.tone === "busy" ? "#009E72" : AppColors.textTertiary

    visible: v.shown
    implicitHeight: v.shown ? frame.height : 0

    Rectangle {
        id: frame
        width: parent.width
        height: column.height + DesignMetrics.w(28)
        radius: DesignMetrics.w(16)
        color: AppColors.card
        border.width: 1
        border.color: AppColors.border

        Column {
            id: column
            x: DesignMetrics.w(14)
            y: DesignMetrics.w(14)
            width: parent.width - 2 * DesignMetrics.w(14)

            Item {
                width: parent.width
                height: Math.max(title.implicitHeight, spikePill.height)
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: DesignMetrics.w(8)
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "bar-chart-3"; size: DesignMetrics.sp(16); color: "#009E72" }
                    AppText {
                        id: title
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Price and volume"
                        style: AppTextStyle.base.size(14).weight(600).textPrimary
                    }
                }
                Rectangle {
                    id: spikePill
                    objectName: "spikePill"
                    visible: volumeCard.v.spike === true
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: spikeText.implicitWidth + DesignMetrics.w(12)
                    height: spikeText.implicitHeight + DesignMetrics.w(6)
                    radius: DesignMetrics.w(6)
                    color: Qt.rgba(0.961, 0.620, 0.043, 0.14)
                    AppText { id: spikeText; anchors.centerIn: parent; text: "Spike"; style: AppTextStyle.text10Medium.color("#F59E0B") }
                }
            }
            Item { width: 1; height: DesignMetrics.w(12) }
            EdgeVolumeRatioBar {
                objectName: "volumeBar"
                width: parent.width
                ratioText: volumeCard.v.ratioText || ""
                fillFraction: volumeCard.v.fill || 0
                color: volumeCard.accent
            }
            Item { width: 1; height: DesignMetrics.w(10) }
            AppText {
                objectName: "volumeSentence"
                width: parent.width
                wrapMode: Text.WordWrap
                text: volumeCard.v.sentence || ""
                style: AppTextStyle.text11Medium.height(1.45).textSecondary
            }
        }
    }
}
