import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.EmaSmaScanner

// The inspector's signal: which way the averages stand, the figures and the
// price path of the cached history.
DeskScanWhy {
    id: why

    property var notifier: null
    property string symbol
    // The page's live prices (DeskScanPrices), which the quick view's header
    // above reads too; without them the scan's own close.
    property var prices: null

    readonly property var view: preview.view
    readonly property bool bullish: view.direction === "bullish"
    readonly property string ind: notifier ? notifier.indicator.toUpperCase() : "EMA"
    readonly property string fastLabel: ind + " " + (notifier ? notifier.fast : "")
    readonly property string slowLabel: ind + " " + (notifier ? notifier.slow : "")
    readonly property var pts: view.points ?? []
    readonly property var ltp: {
        const own = view.close ?? null
        if (!prices)
            return own
        prices.ltps // follows the ticks
        return prices.ltpOf(symbol, own)
    }

    CrossoverPreview { id: preview; notifier: why.notifier; symbol: why.symbol }

    DeskScanCallout {
        objectName: "deskCallout"
        width: parent ? parent.width : 0
        icon: why.bullish ? "trending-up" : "trending-down"
        tint: why.bullish ? AppColors.gain : AppColors.loss
        title: why.ind + " " + (why.notifier ? why.notifier.fast : "") + (why.bullish ? " above " : " below ")
               + why.ind + " " + (why.notifier ? why.notifier.slow : "")
    }
    DeskScanFacts {
        objectName: "deskFacts"
        width: parent ? parent.width : 0
        facts: {
            const v = why.view
            const has = x => x !== null && x !== undefined
            const list = [{ label: "LTP", value: DeskFormat.price(why.ltp) },
                          { label: why.fastLabel, value: DeskFormat.price(v.fast) },
                          { label: why.slowLabel, value: DeskFormat.price(v.slow) },
                          { label: "Gap", value: DeskFormat.percent(v.gapPct), color: DeskPalette.tones.change(v.gapPct) }]
            if (has(v.daysSinceCross) || has(v.recentCrossDate))
                list.push({ label: "Crossed", value: EmaWords.crossAge(v.daysSinceCross)
                            + (has(v.recentCrossDate) ? ", " + DeskFormat.date(v.recentCrossDate) : "") })
            if (has(v.signalPrice))
                list.push({ label: "Cross price", value: DeskFormat.price(v.signalPrice) })
            const moved = why.prices ? why.prices.moveFrom(why.symbol, v.close ?? null, v.signalPrice ?? null) : null
            const fromCross = moved !== null ? moved : v.fromSignalPct
            if (has(fromCross))
                list.push({ label: "From cross", value: DeskFormat.percent(fromCross), color: DeskPalette.tones.change(fromCross) })
            return list
        }
    }
    Rectangle {
        objectName: "deskPath"
        width: parent ? parent.width : 0
        height: 10 + 16 + 10 + 120 + 10
        radius: 8
        color: "transparent"
        border.width: 1
        border.color: DeskPalette.border
        AppText { x: 10; y: 10; text: "PRICE PATH"; style: DeskText.overline.color(DeskPalette.textSecondary) }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 10
            y: 12
            spacing: 10
            Repeater {
                model: [{ label: "Price", color: DeskPalette.blue }, { label: why.fastLabel, color: DeskPalette.gain },
                        { label: why.slowLabel, color: DeskPalette.amber }]
                delegate: Row {
                    required property var modelData
                    spacing: 5
                    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 12; height: 2; color: modelData.color }
                    AppText { text: modelData.label; style: DeskText.caption }
                }
            }
        }
        Item {
            x: 10
            y: 36
            width: parent.width - 20
            height: 120
            clip: true
            readonly property string face: why.view.seriesLoading && !why.view.hasSeries ? "loading"
                                           : (why.view.seriesError ?? "").length > 0 && !why.view.hasSeries ? "error"
                                           : why.pts.length >= 2 ? "chart" : "none"
            BusyIndicator { anchors.centerIn: parent; width: 16; height: 16; visible: parent.face === "loading"; running: visible }
            AppText {
                objectName: "deskPathMessage"
                anchors.centerIn: parent
                visible: parent.face === "error" || parent.face === "none"
                text: parent.face === "error" ? "Couldn't load" : "No history"
                style: DeskText.caption
            }
            EmaPricePath {
                anchors.fill: parent
                visible: parent.face === "chart"
                desk: true
                points: why.pts
                priceColor: DeskPalette.blue
                fastColor: DeskPalette.gain
                slowColor: DeskPalette.amber
                gridColor: AppColors.isDark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0.06, 0.09, 0.16, 0.08)
            }
        }
    }
}
