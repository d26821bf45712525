import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.BrokerFlow

// The sheet that explains one broker entry in sentences and figures (opened
// by BrokerFlowKit.showBrokerEntrySheet); its action button closes it with true.
AppBottomSheet {
    id: sheet

    property var entry: ({})
    property int flow: BrokerFlows.Buy
    property int rank: 1
    property string title
    heardTitle: title
    property string tag
    property var entries: []
    property string subject
    property string actionLabel

    readonly property color flowColor: flow === BrokerFlows.Buy ? "#009E72"
                                       : flow === BrokerFlows.Sell ? "#EF4444" : AppColors.info
    readonly property color lossRed: "#EF4444"
    readonly property real inner: width - 2 * DesignMetrics.w(16)
    readonly property double bought: entry.buyQty || 0
    readonly property double sold: entry.sellQty || 0
    readonly property double net: (entry.buyAmt || 0) - (entry.sellAmt || 0)

    initialSize: 0.72
    minSize: 0.45
    maxSize: 0.92
    barrierColor: "#8c000000"
    body.spacing: DesignMetrics.w(12)
    body.bottomPadding: DesignMetrics.w(24)

    Row {
        x: DesignMetrics.w(16)
        width: sheet.inner
        spacing: DesignMetrics.w(10)
        BrokerRankDot { id: dot; rank: sheet.rank; tint: sheet.flowColor }
        Column {
            width: parent.width - dot.width - parent.spacing
            spacing: DesignMetrics.w(2)
            AppText {
                objectName: "sheetTitle"
                width: parent.width
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: sheet.title
                style: AppTextStyle.base.size(16).weight(700).textPrimary
            }
            AppText {
                objectName: "sheetRole"
                width: parent.width
                maximumLineCount: 1
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: (sheet.tag !== "" ? [sheet.tag] : []).concat(
                          [BrokerFlowKit.roleName(sheet.flow) + " #" + sheet.rank, sheet.subject]).join(" · ")
                style: AppTextStyle.base.size(12).weight(500).textSecondary
            }
        }
    }
    Rectangle { width: sheet.width; height: 1; color: AppColors.border }

    Rectangle {
        x: DesignMetrics.w(16)
        width: sheet.inner
        height: summary.implicitHeight + 2 * DesignMetrics.w(12)
        radius: DesignMetrics.w(12)
        color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.08)
        border.width: 1
        border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.20)
        AppIcon {
            id: bulb
            x: DesignMetrics.w(12)
            y: DesignMetrics.w(12)
            name: "lightbulb"
            size: DesignMetrics.sp(16)
            color: AppColors.brandGreen
        }
        AppText {
            id: summary
            objectName: "sheetSummary"
            x: bulb.x + bulb.width + DesignMetrics.w(8)
            y: DesignMetrics.w(12)
            width: parent.width - x - DesignMetrics.w(12)
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: BrokerFlowKit.summary(sheet.entry, sheet.flow, sheet.entries)
            style: AppTextStyle.base.size(13).weight(500).textPrimary
        }
    }

    Repeater {
        model: [
            {label: "BOUGHT", tint: AppColors.success, qty: sheet.bought, amount: sheet.entry.buyAmt || 0},
            {label: "SOLD", tint: sheet.lossRed, qty: sheet.sold, amount: sheet.entry.sellAmt || 0}
        ]
        Column {
            required property var modelData
            x: DesignMetrics.w(16)
            width: sheet.inner
            spacing: DesignMetrics.w(6)
            ScannerBlockLabel { width: parent.width; text: modelData.label }
            Row {
                width: parent.width
                spacing: DesignMetrics.w(8)
                readonly property real tileWidth: (width - 2 * spacing) / 3
                readonly property bool any: modelData.qty >= 1
                BrokerSheetTile {
                    width: parent.tileWidth
                    label: "Shares"
                    value: parent.any ? BrokerFlowKit.shares(modelData.qty) : "None"
                    valueColor: parent.any ? modelData.tint : AppColors.textPrimary
                }
                BrokerSheetTile {
                    width: parent.tileWidth
                    label: "Amount"
                    value: parent.any ? BrokerFlowKit.rupees(modelData.amount) : "-"
                }
                BrokerSheetTile {
                    width: parent.tileWidth
                    label: "Avg price"
                    value: parent.any ? "Rs " + BrokerFlowKit.price(modelData.amount / modelData.qty) : "-"
                }
            }
        }
    }

    Column {
        x: DesignMetrics.w(16)
        width: sheet.inner
        spacing: DesignMetrics.w(6)
        ScannerBlockLabel { width: parent.width; text: "WHAT IS LEFT" }
        Row {
            width: parent.width
            spacing: DesignMetrics.w(8)
            readonly property bool oversold: sheet.sold > sheet.bought
            BrokerSheetTile {
                width: (parent.width - parent.spacing) / 2
                label: parent.oversold ? "Sold beyond buys" : "Shares kept"
                value: BrokerFlowKit.shares(Math.abs(sheet.bought - sheet.sold))
                valueColor: parent.oversold ? sheet.lossRed : AppColors.success
            }
            BrokerSheetTile {
                width: (parent.width - parent.spacing) / 2
                label: sheet.net >= 0 ? "Money put in" : "Money taken out"
                value: BrokerFlowKit.rupees(Math.abs(sheet.net))
                valueColor: sheet.net >= 0 ? AppColors.success : sheet.lossRed
            }
        }
    }

    ScannerPrimaryButton {
        objectName: "sheetAction"
        visible: sheet.actionLabel !== ""
        x: DesignMetrics.w(16)
        width: sheet.inner
        label: sheet.actionLabel
        icon: "arrow-right"
        onTapped: sheet.closeWith(true)
    }
}
