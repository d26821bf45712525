import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The live figures of the planned position, as the editor works them out.
Rectangle {
    id: card
    objectName: "positionSummaryCard"
    property var summary: ({})
    readonly property color pnlColor: summary.showPnl ? (summary.pnlGain ? AppColors.gain : AppColors.loss) : AppColors.textSecondary

    implicitHeight: column.implicitHeight + DesignMetrics.w(28)
    radius: DesignMetrics.w(14)
    color: AppColors.surface
    border.color: AppColors.border

    ColumnLayout {
        id: column
        x: DesignMetrics.w(14)
        y: DesignMetrics.w(14)
        width: parent.width - 2 * x
        spacing: DesignMetrics.w(10)
        RowLayout {
            AppIcon { name: "wallet"; size: DesignMetrics.sp(15); color: AppColors.textSecondary }
            AppText { text: "POSITION SUMMARY"; font.letterSpacing: 1.1; style: AppTextStyle.text11SemiBold.textSecondary }
        }
        RowLayout {
            spacing: DesignMetrics.w(8)
            SummaryTile { objectName: "totalQty"; label: "Total Qty"; value: card.summary.totalQty ?? "" }
            SummaryTile { objectName: "totalCapital"; label: "Total Capital"; value: card.summary.capital ?? ""; valueColor: AppColors.brandGreen }
        }
        RowLayout {
            spacing: DesignMetrics.w(8)
            SummaryTile { objectName: "wacc"; label: "WACC (incl. fees)"; value: card.summary.wacc ?? "" }
            SummaryTile { objectName: "fees"; label: "Fees Paid"; value: card.summary.fees ?? ""; valueColor: AppColors.loss }
        }
        RowLayout {
            ColumnLayout {
                Layout.fillWidth: true
                AppText { text: "Unrealized P&L (vs LTP)"; textFormat: Text.PlainText; style: AppTextStyle.text11Regular.textTertiary }
                AppText { objectName: "pnl"; text: card.summary.pnl ?? ""; style: AppTextStyle.text18Bold; color: card.pnlColor }
            }
            ColumnLayout {
                AppText { Layout.alignment: Qt.AlignRight; text: "P&L %"; textFormat: Text.PlainText; style: AppTextStyle.text11Regular.textTertiary }
                AppText { objectName: "pnlPercent"; Layout.alignment: Qt.AlignRight; text: card.summary.pnlPercent ?? ""; style: AppTextStyle.text18Bold; color: card.pnlColor }
            }
        }
        Row {
            objectName: "riskRewardBar"
            Layout.fillWidth: true
            height: DesignMetrics.w(6)
            readonly property real riskShare: (card.summary.riskShare ?? 50) / 100
            Rectangle { width: parent.width * parent.riskShare; height: parent.height; color: AppColors.loss; opacity: card.summary.barFaded ? 0.35 : 1 }
            Rectangle { width: parent.width * (1 - parent.riskShare); height: parent.height; color: AppColors.gain; opacity: card.summary.barFaded ? 0.35 : 1 }
        }
        RowLayout {
            AppText { objectName: "risk"; text: "Risk: " + (card.summary.risk ?? "—"); style: AppTextStyle.text12SemiBold; color: AppColors.loss }
            Item { Layout.fillWidth: true }
            Rectangle {
                visible: (card.summary.ratioPill ?? "") !== ""
                implicitWidth: ratio.implicitWidth + DesignMetrics.w(12)
                implicitHeight: ratio.implicitHeight + DesignMetrics.w(4)
                radius: height / 2
                color: Qt.alpha(AppColors.brandGreen, 0.14)
                AppText { id: ratio; objectName: "ratioPill"; anchors.centerIn: parent; text: card.summary.ratioPill ?? ""; style: AppTextStyle.text11SemiBold; color: AppColors.brandGreen }
            }
            Item { Layout.fillWidth: true }
            AppText { objectName: "reward"; text: "Reward: " + (card.summary.reward ?? "—"); style: AppTextStyle.text12SemiBold; color: AppColors.gain }
        }
    }

    component SummaryTile: Rectangle {
        property string label
        property string value
        property color valueColor: AppColors.textPrimary
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: tile.implicitHeight + DesignMetrics.w(16)
        radius: DesignMetrics.w(10)
        color: AppColors.container
        ColumnLayout {
            id: tile
            x: DesignMetrics.w(10)
            y: DesignMetrics.w(8)
            width: parent.width - 2 * x
            spacing: DesignMetrics.w(2)
            AppText { text: parent.parent.label; style: AppTextStyle.text11Regular.textTertiary }
            AppText { text: parent.parent.value; style: AppTextStyle.text14Bold; color: parent.parent.valueColor; elide: Text.ElideRight; Layout.fillWidth: true }
        }
    }
}
