import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.TechnicalEdge

// The tab's first card: price, change and the count of Dow signals.
Rectangle {
    id: header
    objectName: "edgeSummary"

    property EdgeTabState edge
    // At the page's live quote: the price and change agree with the header's.
    readonly property var doc: edge ? edge.priced : null
    readonly property color accent: "#009E72"

    implicitHeight: column.height + 2 * DesignMetrics.w(14)
    radius: DesignMetrics.w(16)
    color: AppColors.card
    border.width: 1
    border.color: Qt.alpha(accent, 0.22)

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: parent.radius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.alpha(header.accent, 0.08) }
            GradientStop { position: 1; color: Qt.alpha(AppColors.card, 0) }
        }
    }

    Column {
        id: column
        x: DesignMetrics.w(14)
        y: DesignMetrics.w(14)
        width: parent.width - 2 * DesignMetrics.w(14)
        spacing: DesignMetrics.w(14)

        Item {
            width: parent.width
            height: titleRow.height
            Row {
                id: titleRow
                spacing: DesignMetrics.w(8)
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "activity"; size: DesignMetrics.sp(16); color: header.accent }
                AppText { text: "Technical read"; style: AppTextStyle.base.size(14).weight(600).textPrimary }
            }
            AppText {
                objectName: "asOf"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: header.doc !== null && header.doc.asOfDate.length > 0
                text: header.doc ? "as of " + EdgeKit.dateLabel(header.doc.asOfDate) : ""
                style: AppTextStyle.base.size(11).textTertiary
            }
        }

        Row {
            width: parent.width
            readonly property real cell: (width - 2) / 3
            EdgeHeadStat {
                objectName: "statPrice"
                width: parent.cell
                label: "PRICE"
                value: header.doc ? EdgeKit.rs(header.doc.ltp) : ""
                tone: AppColors.textPrimary
            }
            Rectangle { width: 1; height: DesignMetrics.w(30); color: AppColors.border; anchors.verticalCenter: parent.verticalCenter }
            EdgeHeadStat {
                objectName: "statChange"
                width: parent.cell
                label: "CHANGE"
                value: header.doc ? EdgeKit.signedPct(header.doc.changePct) : ""
                tone: header.doc && header.doc.changePct < 0 ? AppColors.loss : AppColors.gain
            }
            Rectangle { width: 1; height: DesignMetrics.w(30); color: AppColors.border; anchors.verticalCenter: parent.verticalCenter }
            EdgeHeadStat {
                objectName: "statSignals"
                width: parent.cell
                label: "SIGNALS"
                value: header.edge ? header.edge.signalsStat : ""
                tone: header.doc && header.doc.dowSignalCount > 0 ? header.accent : AppColors.textTertiary
            }
        }
    }
}
