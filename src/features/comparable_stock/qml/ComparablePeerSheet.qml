import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ComparableStock

// A peer beside the picked stock: the overall match, the price and the six
// figures with the server's closeness, and the way to the peer's page.
Column {
    id: sheet
    objectName: "comparablePeerSheet"

    property var dialog: null
    required property Item page
    property var peer: null
    property var target: null

    readonly property color simColor: ComparableKit.toneColor(ComparableKit.similarityTone(peer ? peer.similarity : 0),
                                                              AppColors.gain, AppColors.loss, AppColors.textPrimary)
    readonly property real side: DesignMetrics.w(16)

    function valueText(figures, key) {
        if (!figures)
            return "—"
        if (key === "mcap")
            return ComparableKit.cap(figures[key])
        return key === "publicShares" ? ComparableKit.compact(figures[key]) : ComparableKit.numOrDash(figures[key])
    }

    spacing: 0

    Item {
        width: parent.width
        height: header.implicitHeight + DesignMetrics.w(14)
        Column {
            id: header
            x: sheet.side
            width: parent.width - 2 * sheet.side - right.implicitWidth - DesignMetrics.w(10)
            spacing: DesignMetrics.w(3)
            Row {
                spacing: DesignMetrics.w(6)
                AppText {
                    objectName: "comparableSheetSymbol"
                    text: sheet.peer ? sheet.peer.symbol : ""
                    style: AppTextStyle.text18Bold.textPrimary
                }
                ComparableCapBadge { anchors.verticalCenter: parent.verticalCenter; mcap: sheet.peer ? sheet.peer.mcap : null }
            }
            AppText {
                visible: text.length > 0
                width: parent.width
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: sheet.peer ? sheet.peer.companyName : ""
                style: AppTextStyle.text12Regular.textSecondary
            }
        }
        Column {
            id: right
            anchors.right: parent.right
            anchors.rightMargin: sheet.side
            AppText {
                anchors.right: parent.right
                text: ComparableKit.rupees(sheet.peer ? sheet.peer.ltp : 0)
                style: AppTextStyle.text16Bold.textPrimary
            }
            AppText {
                anchors.right: parent.right
                text: sheet.peer ? sheet.peer.sector : ""
                style: AppTextStyle.text10Regular.size(9).textTertiary
            }
        }
    }
    Rectangle { width: parent.width; height: 1; color: AppColors.border }

    Column {
        x: sheet.side
        width: parent.width - 2 * sheet.side
        topPadding: DesignMetrics.w(16)
        bottomPadding: DesignMetrics.w(24)
        spacing: 0

        Rectangle {
            objectName: "comparableSimilarityBanner"
            width: parent.width
            height: bannerColumn.implicitHeight + DesignMetrics.w(24)
            radius: DesignMetrics.w(14)
            color: AppColors.withOpacityFactor(sheet.simColor, 0.10)
            border.color: AppColors.withOpacityFactor(sheet.simColor, 0.28)
            Column {
                id: bannerColumn
                x: DesignMetrics.w(14)
                y: DesignMetrics.w(12)
                width: parent.width - 2 * DesignMetrics.w(14)
                spacing: DesignMetrics.w(8)
                Item {
                    width: parent.width
                    height: pct.implicitHeight
                    AppText {
                        id: pct
                        objectName: "comparableSheetSimilarity"
                        text: (sheet.peer ? sheet.peer.similarity : 0).toFixed(0) + "%"
                        style: AppTextStyle.text24Bold.color(sheet.simColor)
                    }
                    AppText {
                        anchors.left: pct.right
                        anchors.leftMargin: DesignMetrics.w(8)
                        anchors.baseline: pct.baseline
                        text: "fundamental match"
                        style: AppTextStyle.text12Medium.textSecondary
                    }
                    AppText {
                        objectName: "comparableSheetCompared"
                        anchors.right: parent.right
                        anchors.baseline: pct.baseline
                        text: (sheet.peer ? sheet.peer.metricsCompared : 0) + " of " + 6 + " metrics"
                        style: AppTextStyle.text10Regular.textTertiary
                    }
                }
                ComparableBar {
                    width: parent.width
                    height: DesignMetrics.w(7)
                    duration: 650
                    fill: sheet.simColor
                    fraction: sheet.peer ? sheet.peer.similarity / 100 : 0
                }
            }
        }
        Item { width: 1; height: DesignMetrics.w(18) }
        Row {
            width: parent.width
            Item { width: DesignMetrics.w(54); height: 1 }
            AppText {
                width: (parent.width - DesignMetrics.w(54) - DesignMetrics.w(28)) / 2
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: sheet.target ? sheet.target.symbol : ""
                style: AppTextStyle.text10Bold.textTertiary.letterSpacing(0.8)
            }
            Item { width: DesignMetrics.w(28); height: 1 }
            AppText {
                width: (parent.width - DesignMetrics.w(54) - DesignMetrics.w(28)) / 2
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: sheet.peer ? sheet.peer.symbol : ""
                style: AppTextStyle.text10Bold.color(AppColors.brandGreen).letterSpacing(0.8)
            }
        }
        Item { width: 1; height: DesignMetrics.w(10) }
        ComparableCompareRow {
            width: parent.width
            label: "Price"
            leftText: ComparableKit.rupees(sheet.target ? sheet.target.ltp : 0)
            rightText: ComparableKit.rupees(sheet.peer ? sheet.peer.ltp : 0)
        }
        Repeater {
            model: ComparableKit.metricKeys()
            delegate: ComparableCompareRow {
                required property string modelData
                readonly property var metric: sheet.peer ? ComparableKit.metricOf(sheet.peer.metrics, modelData) : undefined
                width: sheet.width - 2 * sheet.side
                label: ComparableKit.metricLabel(modelData)
                strongLabel: true
                leftText: sheet.valueText(sheet.target, modelData)
                rightText: sheet.valueText(sheet.peer, modelData)
                caption: metric ? metric.caption : ""
                captionColor: ComparableKit.toneColor(metric ? metric.tone : "", AppColors.gain, AppColors.loss, AppColors.textSecondary)
                showsCloseness: metric !== undefined && metric.direction !== "na"
                closeness: metric ? metric.closeness : 0
            }
        }
        Item { width: 1; height: DesignMetrics.w(10) }
        ComparableOpenButton { width: parent.width; page: sheet.page; symbol: sheet.peer ? sheet.peer.symbol : "" }
    }
}
