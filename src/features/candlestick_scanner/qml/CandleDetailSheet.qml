import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.CandlestickScanner

// One hit in a bottom sheet: the stock, the pattern and what it means, the
// server's evidence, the daily chart with the pattern marked, the stock's
// earlier patterns and a way to its page. It reads the hit and writes nothing.
Column {
    id: sheet

    property var hit: ({})
    property var openStockAction: null
    property var dialog: null

    // The sheet would cover the stock's page: it steps aside while the page
    // is open and is back when it is left.
    function openStock() {
        const symbol = hit.symbol ?? ""
        if (typeof openStockAction === "function" && symbol !== "")
            PopupPages.open(sheet, () => sheet.openStockAction(symbol), router.value, true)
    }
    AppRouterWatch { id: router }

    readonly property string key: hit.patternKey ?? ""
    readonly property string bias: hit.bias ?? "unknown"
    readonly property color tone: CandleWords.biasColor(bias, AppColors.isDark)
    readonly property var insight: CandleWords.insight(key)
    readonly property bool hasInsight: insight.headline !== undefined
    readonly property bool hasStrength: hit.strength !== null && hit.strength !== undefined
    readonly property var factors: hit.plainFactors ?? []
    readonly property bool hasRange: hit.rangePosition !== null && hit.rangePosition !== undefined
    readonly property color amber: "#C98F0A"
    readonly property int historyShown: Math.min(12, history.value ? history.value.count : 0)
    // Reads count, which notifies with each reply: a call alone would keep
    // the answer from before the history came in.
    readonly property int markedRow: history.value && history.value.count > 0 ? history.value.markedRow(key, 12) : -1

    objectName: "detailSheet"
    width: parent ? parent.width : 360
    spacing: 0

    CandleSeriesWatch { id: series; symbol: sheet.hit.symbol ?? "" }
    CandlestickHistoryWatch { id: history; symbol: sheet.hit.symbol ?? "" }

    component SectionTitle: Row {
        property string icon
        property string title
        spacing: DesignMetrics.w(6)
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: parent.icon; size: DesignMetrics.sp(14); color: AppColors.textSecondary }
        AppText { anchors.verticalCenter: parent.verticalCenter; text: parent.title; style: AppTextStyle.base.size(14).weight(600).textPrimary }
    }
    component Tag: Rectangle {
        property string icon
        property string text
        property color tone
        width: tagRow.implicitWidth + 2 * DesignMetrics.w(8)
        height: tagRow.implicitHeight + 2 * DesignMetrics.w(4)
        radius: 8
        color: Qt.alpha(tone, 0.12)
        Row {
            id: tagRow
            anchors.centerIn: parent
            spacing: DesignMetrics.w(4)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: parent.parent.icon; size: DesignMetrics.sp(12); color: parent.parent.tone }
            AppText { anchors.verticalCenter: parent.verticalCenter; text: parent.parent.text; style: AppTextStyle.base.size(11).weight(600).color(parent.parent.tone) }
        }
    }

    // Header
    Item {
        x: DesignMetrics.w(16)
        width: sheet.width - 2 * DesignMetrics.w(16)
        height: DesignMetrics.w(46) + DesignMetrics.w(12)
        CandleStockAvatar {
            id: headerAvatar
            symbol: sheet.hit.symbol ?? ""
            imageUrl: sheet.hit.imageUrl ?? ""
            size: 46
        }
        Column {
            x: headerAvatar.width + DesignMetrics.w(12)
            anchors.verticalCenter: headerAvatar.verticalCenter
            width: parent.width - x - headerBadge.width - DesignMetrics.w(10)
            AppText {
                objectName: "sheetSymbol"
                width: parent.width
                elide: Text.ElideRight
                text: sheet.hit.symbol ?? ""
                style: AppTextStyle.base.size(18).weight(700).textPrimary
            }
            AppText {
                width: parent.width
                elide: Text.ElideRight
                visible: text.length > 0
                text: (sheet.hit.companyName ?? "").length > 0 ? sheet.hit.companyName : (sheet.hit.sector ?? "")
                style: AppTextStyle.base.size(12).textSecondary
            }
        }
        CandleBiasBadge {
            id: headerBadge
            anchors.right: parent.right
            anchors.verticalCenter: headerAvatar.verticalCenter
            bias: sheet.bias
        }
    }
    Rectangle { width: sheet.width; height: 1; color: AppColors.divider }

    Column {
        x: DesignMetrics.w(16)
        width: sheet.width - 2 * DesignMetrics.w(16)
        topPadding: DesignMetrics.w(14)
        bottomPadding: DesignMetrics.w(20)

        // Showcase
        Rectangle {
            objectName: "showcase"
            width: parent.width
            height: Math.max(showcaseSchematic.height, showcaseText.implicitHeight) + 2 * DesignMetrics.w(14)
            radius: DesignMetrics.w(16)
            color: AppColors.card
            border.color: Qt.alpha(sheet.tone, 0.28)
            border.width: 1
            CandleSchematic {
                id: showcaseSchematic
                x: DesignMetrics.w(14)
                y: DesignMetrics.w(14)
                patternKey: sheet.key
                bias: sheet.bias
                boxWidth: 92
                boxHeight: 78
            }
            Column {
                id: showcaseText
                x: showcaseSchematic.x + showcaseSchematic.width + DesignMetrics.w(14)
                y: DesignMetrics.w(14)
                width: parent.width - x - DesignMetrics.w(14)
                AppText {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: sheet.hit.patternName ?? ""
                    style: AppTextStyle.base.size(16).weight(600).textPrimary
                }
                Item { width: 1; height: DesignMetrics.w(4) }
                AppText {
                    objectName: "showcaseHeadline"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: sheet.hasInsight ? sheet.insight.headline : CandleWords.biasLabel(sheet.bias) + " signal"
                    style: AppTextStyle.base.size(13).weight(500).color(sheet.tone)
                }
                Item { width: 1; height: DesignMetrics.w(10) }
                Flow {
                    width: parent.width
                    spacing: DesignMetrics.w(7)
                    Tag { icon: CandleWords.biasIcon(sheet.bias); text: CandleWords.biasLabel(sheet.bias); tone: sheet.tone }
                    Tag {
                        objectName: "candleTag"
                        visible: sheet.hasInsight
                        icon: "columns-3"
                        text: CandleWords.candleCount(sheet.hasInsight ? sheet.insight.candles : 1)
                        tone: AppColors.textSecondary
                    }
                }
            }
        }
        Item { width: 1; height: DesignMetrics.w(14) }
        // Meaning
        CandlePanel {
            width: parent.width
            Column {
                width: parent.width
                spacing: DesignMetrics.w(9)
                Row {
                    spacing: DesignMetrics.w(7)
                    AppIcon { name: "lightbulb"; size: DesignMetrics.sp(14); color: sheet.amber }
                    AppText { text: "What this means"; style: AppTextStyle.base.size(13).weight(600).textPrimary }
                }
                AppText {
                    objectName: "meaningText"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: CandleWords.meaning(sheet.key, sheet.hit.patternName ?? "", CandleWords.biasLabel(sheet.bias))
                    style: AppTextStyle.base.size(13).height(1.45).textSecondary
                }
            }
        }
        // Evidence
        Item { width: 1; height: DesignMetrics.w(14); visible: evidence.visible }
        CandlePanel {
            id: evidence
            objectName: "evidenceCard"
            width: parent.width
            visible: sheet.hasStrength || sheet.factors.length > 0
            Column {
                width: parent.width
                AppText {
                    width: parent.width
                    visible: text.length > 0
                    wrapMode: Text.WordWrap
                    text: sheet.hit.plainDescription ?? ""
                    style: AppTextStyle.base.size(13).weight(500).height(1.35).textPrimary
                }
                Item { width: 1; height: DesignMetrics.w(12); visible: (sheet.hit.plainDescription ?? "").length > 0 }
                PatternStrengthMeter {
                    width: parent.width
                    visible: sheet.hit.strengthFraction !== null && sheet.hit.strengthFraction !== undefined
                    fraction: visible ? sheet.hit.strengthFraction : 0
                    label: sheet.hit.grade ?? ""
                    tone: sheet.tone
                }
                Item { width: 1; height: DesignMetrics.w(14); visible: sheet.hit.strengthFraction !== null && sheet.hit.strengthFraction !== undefined }
                Column {
                    width: parent.width
                    visible: sheet.hasRange
                    spacing: DesignMetrics.w(6)
                    AppText { text: "Where it formed"; style: AppTextStyle.base.size(11).textSecondary }
                    CandleRangeBar {
                        width: parent.width
                        position: sheet.hasRange ? sheet.hit.rangePosition : 0
                        tone: sheet.tone
                        highlight: sheet.hit.atExtreme === true
                    }
                    Row {
                        objectName: "extremeNote"
                        visible: sheet.hit.atExtreme === true
                        topPadding: DesignMetrics.w(2)
                        spacing: DesignMetrics.w(6)
                        AppIcon { name: "target"; size: DesignMetrics.sp(13); color: sheet.tone }
                        AppText { text: "Near a 60-day extreme, where reversals matter most."; style: AppTextStyle.base.size(11).textSecondary }
                    }
                    Item { width: 1; height: DesignMetrics.w(8) }
                }
                Column {
                    width: parent.width
                    visible: sheet.factors.length > 0
                    spacing: DesignMetrics.w(6)
                    AppText { text: "What stood out"; style: AppTextStyle.base.size(11).textSecondary }
                    Repeater {
                        model: sheet.factors
                        delegate: Item {
                            required property string modelData
                            width: parent ? parent.width : 0
                            height: factorText.implicitHeight
                            Rectangle { y: DesignMetrics.w(5); width: 4; height: 4; radius: 2; color: sheet.tone }
                            AppText {
                                id: factorText
                                x: 4 + DesignMetrics.w(9)
                                width: parent.width - x
                                wrapMode: Text.WordWrap
                                text: modelData
                                style: AppTextStyle.base.size(12).height(1.35).textSecondary
                            }
                        }
                    }
                }
            }
        }
        Item { width: 1; height: DesignMetrics.w(16) }
        SectionTitle { icon: "candlestick-chart"; title: "Where it formed" }
        Item { width: 1; height: DesignMetrics.w(8) }
        Rectangle {
            objectName: "chartFrame"
            width: parent.width
            height: DesignMetrics.w(176)
            radius: 14
            color: AppColors.card
            border.color: AppColors.border
            border.width: 1
            CandleChartPainter {
                id: chart
                objectName: "detailChart"
                x: DesignMetrics.w(10)
                y: DesignMetrics.w(16)
                width: parent.width - 2 * DesignMetrics.w(10)
                height: parent.height - DesignMetrics.w(24)
                visible: shownCount >= 2
                source: series.value
                patternDate: sheet.hit.date ?? null
                span: CandleWords.candleSpan(sheet.key)
                label: sheet.hit.patternName ?? ""
                unit: DesignMetrics.w(1)
                upColor: AppColors.gain
                downColor: AppColors.loss
                baselineColor: AppColors.border
                dateColor: AppColors.textTertiary
                chipColor: AppColors.textSecondary
            }
            AppShimmer {
                anchors.fill: parent
                anchors.margins: DesignMetrics.w(10)
                visible: chart.loading
                baseColor: AppColors.surface
                highlightColor: AppColors.card
                Rectangle { width: parent.width; height: parent.height; radius: 8 }
            }
            Column {
                objectName: "chartNote"
                anchors.centerIn: parent
                visible: !chart.loading && chart.shownCount < 2 && series.value !== null
                spacing: DesignMetrics.w(7)
                AppIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: chart.failed ? "alert-circle" : "candlestick-chart"
                    size: DesignMetrics.sp(20)
                    color: AppColors.textTertiary
                }
                AppText {
                    objectName: "chartNoteText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: chart.failed ? "Price chart unavailable right now." : "Not enough price history yet."
                    style: AppTextStyle.base.size(11).textTertiary
                }
            }
        }
        Row {
            objectName: "chartHint"
            visible: chart.shownCount >= 2
            topPadding: DesignMetrics.w(6)
            spacing: DesignMetrics.w(6)
            width: parent.width
            AppIcon {
                name: chart.matched ? "crosshair" : "calendar-x"
                size: DesignMetrics.sp(12)
                color: AppColors.textTertiary
            }
            AppText {
                objectName: "chartHintText"
                width: parent.width - DesignMetrics.w(20)
                wrapMode: Text.WordWrap
                text: chart.matched ? "The highlighted candle is the " + (sheet.hit.patternName ?? "") + " pattern."
                    : sheet.hit.date ? "This pattern formed before this 6-month view. Showing the latest candles."
                    : "Recent daily candles for " + (sheet.hit.symbol ?? "") + "."
                style: AppTextStyle.base.size(11).textTertiary
            }
        }
        Item { width: 1; height: DesignMetrics.w(16) }
        SectionTitle { icon: "history"; title: "Pattern history" }
        Item { width: 1; height: DesignMetrics.w(8) }
        Column {
            width: parent.width
            visible: history.value !== null && history.value.loading && sheet.historyShown === 0
            spacing: DesignMetrics.w(8)
            Repeater {
                model: 4
                delegate: AppShimmer {
                    width: parent ? parent.width : 0
                    height: DesignMetrics.w(46)
                    baseColor: AppColors.surface
                    highlightColor: AppColors.card
                    Rectangle { width: parent.width; height: parent.height; radius: 12 }
                }
            }
        }
        CandlePanel {
            objectName: "historyNote"
            width: parent.width
            visible: history.value !== null && !history.value.loading && sheet.historyShown === 0
            Column {
                width: parent.width
                spacing: DesignMetrics.w(6)
                AppIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: history.value !== null && history.value.error.length === 0
                    name: "history"
                    size: DesignMetrics.sp(26)
                    color: AppColors.textTertiary
                }
                AppText {
                    objectName: "historyNoteText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: history.value !== null && history.value.error.length > 0
                        ? "Could not load pattern history for this stock." : "No earlier patterns on record."
                    style: AppTextStyle.base.size(12).textTertiary
                }
            }
        }
        Rectangle {
            objectName: "historyRows"
            width: parent.width
            visible: sheet.historyShown > 0
            height: historyColumn.implicitHeight
            radius: 14
            color: AppColors.card
            border.color: AppColors.border
            border.width: 1
            clip: true
            Column {
                id: historyColumn
                width: parent.width
                Repeater {
                    model: history.value ? history.value.rows : null
                    delegate: Column {
                        id: historyRow
                        required property int index
                        required property var modelData
                        readonly property bool marked: index === sheet.markedRow
                        objectName: "historyRow" + index
                        visible: index < 12
                        width: historyColumn.width
                        Rectangle {
                            visible: historyRow.index > 0
                            x: DesignMetrics.w(14)
                            width: parent.width - 2 * DesignMetrics.w(14)
                            height: 1
                            color: AppColors.divider
                        }
                        Rectangle {
                            width: parent.width
                            height: rowBody.implicitHeight + 2 * DesignMetrics.w(11)
                            color: historyRow.marked ? Qt.alpha(AppColors.brandGreen, 0.06) : "transparent"
                            Rectangle {
                                x: DesignMetrics.w(14)
                                anchors.verticalCenter: parent.verticalCenter
                                width: DesignMetrics.w(8)
                                height: width
                                radius: width / 2
                                color: CandleWords.biasColor(historyRow.modelData.bias, AppColors.isDark)
                            }
                            Column {
                                id: rowBody
                                x: DesignMetrics.w(14) + DesignMetrics.w(8) + DesignMetrics.w(11)
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - x - rowDate.width - DesignMetrics.w(24)
                                spacing: DesignMetrics.w(2)
                                Row {
                                    spacing: DesignMetrics.w(7)
                                    AppText {
                                        width: Math.min(implicitWidth, rowBody.width - (thisOne.visible ? thisOne.width + DesignMetrics.w(7) : 0))
                                        elide: Text.ElideRight
                                        text: historyRow.modelData.patternName
                                        style: AppTextStyle.base.size(13).weight(500).textPrimary
                                    }
                                    Rectangle {
                                        id: thisOne
                                        objectName: "thisOne"
                                        visible: historyRow.marked
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: thisOneText.implicitWidth + DesignMetrics.w(10)
                                        height: thisOneText.implicitHeight + DesignMetrics.w(4)
                                        radius: 6
                                        color: Qt.alpha(AppColors.brandGreen, 0.15)
                                        AppText { id: thisOneText; anchors.centerIn: parent; text: "This one"; style: AppTextStyle.base.size(9).weight(700).color(AppColors.brandGreen) }
                                    }
                                }
                                AppText {
                                    text: historyRow.modelData.biasLabel
                                    style: AppTextStyle.base.size(11).color(CandleWords.biasColor(historyRow.modelData.bias, AppColors.isDark))
                                }
                            }
                            AppText {
                                id: rowDate
                                anchors.right: parent.right
                                anchors.rightMargin: DesignMetrics.w(14)
                                anchors.verticalCenter: parent.verticalCenter
                                text: historyRow.modelData.date ? CandleWords.day(historyRow.modelData.date, true) : "—"
                                style: AppTextStyle.base.size(11).weight(500).textTertiary
                            }
                        }
                    }
                }
                AppText {
                    objectName: "historyFooter"
                    visible: history.value !== null && history.value.count > 12
                    x: DesignMetrics.w(14)
                    topPadding: DesignMetrics.w(8)
                    bottomPadding: DesignMetrics.w(10)
                    text: "Showing latest 12 of " + (history.value ? history.value.count : 0)
                    style: AppTextStyle.base.size(10).weight(500).textTertiary
                }
            }
        }
        Item { width: 1; height: DesignMetrics.w(16) }
        Rectangle {
            objectName: "openStock"
            width: parent.width
            height: openRow.implicitHeight + 2 * DesignMetrics.w(14)
            radius: DesignMetrics.w(12)
            color: Qt.alpha(AppColors.brandGreen, 0.14)
            border.color: Qt.alpha(AppColors.brandGreen, 0.3)
            border.width: 1
            Row {
                id: openRow
                anchors.centerIn: parent
                spacing: DesignMetrics.w(8)
                AppIcon { name: "external-link"; size: DesignMetrics.sp(17); color: AppColors.brandGreen }
                AppText { text: "Open " + (sheet.hit.symbol ?? ""); style: AppTextStyle.base.size(14).weight(600).color(AppColors.brandGreen) }
            }
            TapHandler {
                onTapped: sheet.openStock()
            }
        }
    }
}
