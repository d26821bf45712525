import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.RsiFilter

// The divergence evidence of a row on a strip of its direction's colour,
// with the strength in three bars; nothing without evidence.
Rectangle {
    id: strip

    property var row: ({})
    readonly property string evidence: row.divergenceEvidence ?? ""
    readonly property color tone: row.isBullishDivergence ? AppColors.gain : AppColors.loss
    readonly property bool hasStrength: row.divStrength !== null && row.divStrength !== undefined

    objectName: "rsiEvidence"
    visible: evidence.length > 0
    height: visible ? Math.max(text.implicitHeight, DesignMetrics.w(14)) + DesignMetrics.w(12) : 0
    radius: DesignMetrics.w(8)
    color: Qt.alpha(tone, 0.08)

    AppIcon {
        id: icon
        x: DesignMetrics.w(8)
        anchors.verticalCenter: parent.verticalCenter
        name: strip.row.isBullishDivergence ? "trending-up" : "trending-down"
        size: DesignMetrics.sp(12)
        color: strip.tone
    }
    AppText {
        id: text
        anchors.left: icon.right
        anchors.leftMargin: DesignMetrics.w(6)
        anchors.right: meter.left
        anchors.rightMargin: DesignMetrics.w(6)
        anchors.verticalCenter: parent.verticalCenter
        maximumLineCount: 2
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
        text: strip.evidence
        style: AppTextStyle.text11Medium.color(strip.tone)
    }
    Row {
        id: meter
        anchors.right: parent.right
        anchors.rightMargin: DesignMetrics.w(8)
        anchors.verticalCenter: parent.verticalCenter
        visible: strip.hasStrength
        spacing: 2
        readonly property int lit: strip.hasStrength ? RsiKit.strengthBars(strip.row.divStrength) : 0
        Repeater {
            model: [7, 10, 13]
            Rectangle {
                required property int index
                required property var modelData
                anchors.bottom: parent.bottom
                width: DesignMetrics.w(3)
                height: DesignMetrics.w(modelData)
                radius: 1
                color: index < meter.lit ? strip.tone : Qt.alpha(strip.tone, 0.22)
            }
        }
    }
}
