import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Smc
import Tessaron.EmaBoard

// One stock of the board explained: the header with its class, the 90-day
// chart with both averages, the price, averages and last cross, how to
// read the class, and the way to the stock ("open" closes the sheet).
Column {
    id: sheet
    objectName: "emaDetailSheet"

    property var dialog: null
    property var row: null
    // The sections' entrance, 0 to 1 over 520 ms.
    property real entrance: 0

    signal lightImpact()

    readonly property string signal_: row ? row.signal : "hold"
    readonly property color tone: EmaBoardWords.signalColor(signal_, AppColors.brandGreen, AppColors.loss)
    readonly property string subtitle: row ? (row.companyName !== "" ? row.companyName : row.sector) : ""
    readonly property bool hasChange: row !== null && !row.stale && row.dayChangePct !== undefined && row.dayChangePct !== null
    readonly property bool hasSignalPrice: row !== null && row.signalPrice !== undefined && row.signalPrice !== null
    readonly property bool hasFromSignal: row !== null && row.fromSignalPct !== undefined && row.fromSignalPct !== null
    readonly property real side: DesignMetrics.w(16)

    function signColor(v) {
        return v >= 0 ? AppColors.gain : AppColors.loss
    }

    spacing: 0
    NumberAnimation on entrance { from: 0; to: 1; duration: 520; running: true }

    Item {
        objectName: "emaSheetHeader"
        width: parent.width
        height: Math.max(names.implicitHeight, price.implicitHeight) + DesignMetrics.w(14)
        Column {
            id: names
            x: sheet.side
            width: parent.width - 2 * sheet.side - price.width - DesignMetrics.w(12)
            spacing: DesignMetrics.w(3)
            Row {
                spacing: DesignMetrics.w(8)
                AppText {
                    objectName: "emaSheetSymbol"
                    anchors.verticalCenter: parent.verticalCenter
                    text: sheet.row ? sheet.row.symbol : ""
                    style: AppTextStyle.text22Bold.textPrimary
                }
                EmaBoardBadge { anchors.verticalCenter: parent.verticalCenter; signal_: sheet.signal_ }
            }
            AppText {
                objectName: "emaSheetSubtitle"
                visible: sheet.subtitle !== ""
                width: parent.width
                maximumLineCount: 2
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                text: "EMA 9 \u00d7 30 \u00b7 " + sheet.subtitle
                style: AppTextStyle.text12Regular.textSecondary
            }
        }
        Column {
            id: price
            anchors.right: parent.right
            anchors.rightMargin: sheet.side
            AppText {
                anchors.right: parent.right
                text: SmcKit.fmt(sheet.row ? sheet.row.close : null)
                style: AppTextStyle.text16SemiBold.textPrimary
            }
            AppText {
                objectName: "emaSheetChange"
                anchors.right: parent.right
                text: sheet.row && sheet.row.stale ? "Not traded"
                    : sheet.hasChange && sheet.row ? EmaBoardWords.signedPct(sheet.row.dayChangePct) : "\u2014"
                style: AppTextStyle.text12SemiBold.color(sheet.hasChange && sheet.row ? sheet.signColor(sheet.row.dayChangePct) : AppColors.textSecondary)
            }
        }
    }
    Rectangle { width: parent.width; height: 1; color: AppColors.border }

    Column {
        id: list
        x: sheet.side
        width: parent.width - 2 * sheet.side
        topPadding: DesignMetrics.w(16)
        bottomPadding: DesignMetrics.w(24)
        spacing: DesignMetrics.w(12)

        SmcStagger {
            order: 0
            enter: sheet.entrance
            width: list.width
            SmcPanel {
                objectName: "emaChartCard"
                width: list.width
                Column {
                    width: parent.width
                    spacing: DesignMetrics.w(10)
                    Item {
                        width: parent.width
                        height: Math.max(chartTitle.implicitHeight, legend.implicitHeight)
                        Row {
                            id: chartTitle
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: DesignMetrics.w(6)
                            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "candlestick-chart"; size: DesignMetrics.sp(14); color: AppColors.textTertiary }
                            AppText { anchors.verticalCenter: parent.verticalCenter; text: "Last 90 days \u00b7 daily"; style: AppTextStyle.text11Medium.textTertiary }
                        }
                        EmaBoardLegend {
                            id: legend
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            entries: [{ color: EmaBoardWords.fastColor, label: "EMA 9" }, { color: EmaBoardWords.slowColor, label: "EMA 30" }]
                        }
                    }
                    EmaBoardChartBody { width: parent.width; row: sheet.row; duration: 1150 }
                }
            }
        }
        SmcStagger {
            order: 1
            enter: sheet.entrance
            width: list.width
            EmaBoardStatPanel {
                objectName: "emaPricePanel"
                width: list.width
                stats: [
                    { label: "PRICE", value: SmcKit.fmt(sheet.row ? sheet.row.close : null) },
                    { label: "DAY CHANGE", value: sheet.hasChange && sheet.row ? EmaBoardWords.signedPct(sheet.row.dayChangePct) : "\u2014",
                      color: sheet.hasChange && sheet.row ? sheet.signColor(sheet.row.dayChangePct) : AppColors.textPrimary },
                    { label: "SIGNAL", value: EmaBoardWords.signalWord(sheet.signal_), color: sheet.tone }
                ]
            }
        }
        SmcStagger {
            order: 2
            enter: sheet.entrance
            width: list.width
            EmaBoardCaption { text: "MOVING AVERAGES" }
        }
        SmcStagger {
            order: 3
            enter: sheet.entrance
            width: list.width
            EmaBoardStatPanel {
                objectName: "emaAveragesPanel"
                width: list.width
                stats: [
                    { label: "EMA 9", value: SmcKit.fmt(sheet.row ? sheet.row.fast : null), color: EmaBoardWords.fastColor },
                    { label: "EMA 30", value: SmcKit.fmt(sheet.row ? sheet.row.slow : null), color: EmaBoardWords.slowColor },
                    { label: "GAP", value: EmaBoardWords.signedPct(sheet.row ? sheet.row.gapPct : 0),
                      color: sheet.signColor(sheet.row ? sheet.row.gapPct : 0) }
                ]
            }
        }
        SmcStagger {
            order: 4
            visible: sheet.hasSignalPrice
            enter: sheet.entrance
            width: list.width
            EmaBoardCaption { objectName: "emaSignalCaption"; text: "SIGNAL" }
        }
        SmcStagger {
            order: 5
            visible: sheet.hasSignalPrice
            enter: sheet.entrance
            width: list.width
            EmaBoardStatPanel {
                objectName: "emaSignalPanel"
                width: list.width
                stats: {
                    if (!sheet.hasSignalPrice || !sheet.row)
                        return []
                    const stats = [{ label: EmaBoardWords.signalWord(sheet.signal_) + " AT", value: SmcKit.fmt(sheet.row.signalPrice) }]
                    if (sheet.hasFromSignal)
                        stats.push({ label: "FROM SIGNAL", value: EmaBoardWords.signedPct(sheet.row.fromSignalPct),
                                     color: sheet.signColor(sheet.row.fromSignalPct) })
                    if (sheet.row.recentCrossDate)
                        stats.push({ label: "CROSSED", value: EmaBoardWords.crossDay(sheet.row.recentCrossDate) })
                    return stats
                }
            }
        }
        SmcStagger {
            order: 6
            enter: sheet.entrance
            width: list.width
            Rectangle {
                objectName: "emaHowToRead"
                width: list.width
                height: readText.implicitHeight + 2 * DesignMetrics.w(12)
                radius: DesignMetrics.w(12)
                color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.07)
                border.width: 1
                border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.2)
                AppIcon {
                    id: readIcon
                    x: DesignMetrics.w(12)
                    y: DesignMetrics.w(12)
                    name: "lightbulb"
                    size: DesignMetrics.sp(16)
                    color: AppColors.brandGreen
                }
                AppText {
                    id: readText
                    x: readIcon.x + readIcon.width + DesignMetrics.w(9)
                    y: DesignMetrics.w(12)
                    width: parent.width - x - DesignMetrics.w(12)
                    wrapMode: Text.WordWrap
                    text: EmaBoardWords.howToRead(sheet.signal_)
                    style: AppTextStyle.text12Regular.textSecondary
                }
            }
        }
        SmcStagger {
            order: 7
            enter: sheet.entrance
            width: list.width
            Rectangle {
                objectName: "emaOpenStock"
                width: list.width
                height: DesignMetrics.w(50)
                radius: DesignMetrics.w(12)
                color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.14)
                border.width: 1
                border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.3)
                Row {
                    anchors.centerIn: parent
                    spacing: DesignMetrics.w(8)
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "external-link"; size: DesignMetrics.sp(15); color: AppColors.brandGreen }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Open " + (sheet.row ? sheet.row.symbol : "") + " details"
                        style: AppTextStyle.text14SemiBold.color(AppColors.brandGreen)
                    }
                }
                TapHandler {
                    onTapped: {
                        sheet.lightImpact()
                        if (sheet.dialog)
                            sheet.dialog.closeWith("open")
                    }
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }
    }
}
