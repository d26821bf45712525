import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.StrongTrend

// One result: symbol, company and sector with the class chip, the run
// preview, three stats, the run bar and the footer line. A tap opens the sheet.
ScannerPressable {
    id: card
    objectName: "strongCard"

    property var row: null
    property var proximity: null
    property var tapAction: null

    readonly property bool up: row ? row.isUp : true
    readonly property string cls: row ? row.trend : ""
    readonly property color tone: up ? AppColors.gain : cls === "strongDowntrend" ? AppColors.loss : AppColors.textTertiary
    readonly property string caption: row ? StrongKit.proximityCaption(row, proximity) : ""

    pressedScale: 0.985
    height: panel.implicitHeight
    onTapped: {
        if (typeof card.tapAction === "function")
            card.tapAction(card.row)
    }

    ScannerPanel {
        id: panel
        width: card.width
        inset: DesignMetrics.w(14)
        Column {
            width: parent.width
            spacing: DesignMetrics.w(12)
            Item {
                width: parent.width
                height: Math.max(names.implicitHeight, side.implicitHeight)
                Column {
                    id: names
                    width: parent.width - side.width - DesignMetrics.w(8)
                    spacing: DesignMetrics.w(2)
                    AppText { objectName: "strongSymbol"; width: parent.width; elide: Text.ElideRight; text: card.row ? card.row.symbol : ""; style: AppTextStyle.text18Bold.textPrimary }
                    AppText { visible: text.length > 0; width: parent.width; elide: Text.ElideRight; text: card.row ? card.row.companyName : ""; style: AppTextStyle.text12Regular.textSecondary }
                    AppText { visible: text.length > 0; width: parent.width; elide: Text.ElideRight; text: card.row ? card.row.sector.toUpperCase() : ""; style: AppTextStyle.text10Medium.color("#C98F0A") }
                }
                Column {
                    id: side
                    anchors.right: parent.right
                    spacing: DesignMetrics.w(6)
                    StrongChip { anchors.right: parent.right; cls: card.cls }
                    Row {
                        objectName: "strongProximityCaption"
                        anchors.right: parent.right
                        visible: card.caption.length > 0
                        spacing: DesignMetrics.w(4)
                        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "crosshair"; size: DesignMetrics.sp(11); color: "#C98F0A" }
                        AppText { anchors.verticalCenter: parent.verticalCenter; text: card.caption; style: AppTextStyle.text11Medium.color("#C98F0A") }
                    }
                }
            }
            StrongRunPreview {
                objectName: "strongPreview"
                width: parent.width
                height: DesignMetrics.w(116)
                layer.enabled: true
                row: card.row
                color: card.tone
                NumberAnimation on progress { from: 0; to: 1; duration: 600; easing.type: Easing.OutCubic }
            }
            Row {
                width: parent.width
                Repeater {
                    model: [
                        { label: card.up ? "Last HH" : "Last LH", value: StrongKit.statValue(card.row ? card.row.lastHighPrice : null) },
                        { label: card.up ? "Last HL" : "Last LL", value: StrongKit.statValue(card.row ? card.row.lastLowPrice : null) },
                        { label: "Price", value: StrongKit.statValue(card.row ? card.row.ltp : null) }
                    ]
                    delegate: Column {
                        required property var modelData
                        width: parent ? parent.width / 3 : 0
                        spacing: DesignMetrics.w(3)
                        AppText { objectName: "strongStatLabel"; text: modelData.label.toUpperCase(); style: AppTextStyle.text10Medium.textTertiary }
                        AppText { objectName: "strongStatText"; text: modelData.value; style: AppTextStyle.text14Bold.monospace.textPrimary }
                    }
                }
            }
            Row {
                id: bar
                objectName: "strongRunBar"
                readonly property int segments: card.row ? StrongKit.segments(card.row) : 2
                width: parent.width
                spacing: DesignMetrics.w(3)
                Repeater {
                    model: bar.segments
                    delegate: Rectangle {
                        width: (bar.width - (bar.segments - 1) * bar.spacing) / bar.segments
                        height: DesignMetrics.w(4)
                        radius: height / 2
                        color: card.tone
                    }
                }
            }
            AppText {
                objectName: "strongFooter"
                width: parent.width
                elide: Text.ElideRight
                text: card.row ? StrongKit.footer(card.row) : ""
                style: AppTextStyle.text11Medium.monospace.textTertiary
            }
        }
    }
}
