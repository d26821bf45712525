import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.MacdSignal

// The inspector's signal: the scan's signal, the stock's MACD figures, the
// signals active for it now, its divergence and its MACD path.
DeskScanWhy {
    id: why

    property var notifier: null
    property string symbol

    readonly property var view: preview.view
    readonly property string signalKey: notifier ? notifier.signalKey : ""
    readonly property var divergence: view.divergence ?? null
    readonly property var active: view.activeSignals ?? []
    readonly property var pts: view.points ?? []
    readonly property color amber: "#C98F0A"
    readonly property color brand: "#009E72"

    function tone(word) {
        return word === "gain" ? AppColors.gain : word === "loss" ? AppColors.loss : AppColors.info
    }
    function signColor(v) {
        return v === 0 ? DeskPalette.textSecondary : v > 0 ? DeskPalette.gain : DeskPalette.loss
    }
    function optionLabel(key) {
        const options = notifier ? notifier.signalOptions : []
        const found = options.find(o => o.key === key)
        return found ? found.label : ""
    }

    CrossoverPreview { id: preview; notifier: why.notifier; symbol: why.symbol }

    DeskScanCallout {
        objectName: "deskCallout"
        width: parent ? parent.width : 0
        icon: MacdWords.signalIcon(why.signalKey)
        tint: why.tone(MacdWords.deskTone(why.signalKey))
        title: MacdWords.signalWord(why.signalKey, why.optionLabel(why.signalKey))
    }
    DeskScanFacts {
        objectName: "deskFacts"
        width: parent ? parent.width : 0
        facts: {
            const v = why.view
            const macd = v.macd ?? 0, signal = v.signal ?? 0, hist = v.histogram ?? 0
            return [{ label: "MACD", value: macd.toFixed(2), color: why.signColor(macd) },
                    { label: "Signal line", value: signal.toFixed(2) },
                    { label: "Histogram", value: hist.toFixed(2), color: why.signColor(hist) }]
        }
    }
    DeskSkeleton {
        objectName: "deskSignalsLoading"
        visible: why.view.snapshotLoading === true
        width: 150
        height: 20
    }
    Column {
        objectName: "deskActiveSignals"
        width: parent ? parent.width : 0
        visible: why.view.snapshotLoading !== true && why.active.length > 0
        spacing: 6
        AppText { text: "ACTIVE SIGNALS"; style: DeskText.overline.color(DeskPalette.textSecondary) }
        Flow {
            width: parent.width
            spacing: 6
            Repeater {
                model: why.active
                delegate: DeskScanTag {
                    required property string modelData
                    objectName: "deskActive_" + modelData
                    text: MacdWords.signalWord(modelData, why.optionLabel(modelData))
                    color: why.tone(MacdWords.deskTone(modelData))
                    icon: MacdWords.signalIcon(modelData)
                }
            }
        }
    }
    DeskScanCallout {
        objectName: "deskDivergence"
        visible: MacdWords.hasDivergence(why.divergence)
        width: parent ? parent.width : 0
        icon: MacdWords.divergenceIcon(why.divergence)
        tint: why.tone(MacdWords.deskDivergenceTone(why.divergence))
        title: why.notifier && why.divergence ? why.notifier.divergenceName(why.divergence) : ""
    }
    Rectangle {
        objectName: "deskPath"
        width: parent ? parent.width : 0
        height: 10 + 16 + 10 + 96 + 10
        radius: 8
        color: "transparent"
        border.width: 1
        border.color: DeskPalette.border
        AppText { x: 10; y: 10; text: "MACD PATH"; style: DeskText.overline.color(DeskPalette.textSecondary) }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 10
            y: 12
            spacing: 10
            Row {
                spacing: 5
                Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 12; height: 2; color: why.brand }
                AppText { text: "MACD"; style: DeskText.caption }
            }
            Row {
                spacing: 5
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Rectangle { width: 5; height: 2; color: why.amber }
                    Rectangle { width: 5; height: 2; color: why.amber }
                }
                AppText { text: "Signal"; style: DeskText.caption }
            }
        }
        Item {
            x: 10
            y: 36
            width: parent.width - 20
            height: 96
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
            MacdPath {
                objectName: "deskMacdPath"
                anchors.fill: parent
                visible: parent.face === "chart"
                desk: true
                points: why.pts
                macdColor: why.brand
                signalColor: why.amber
                positiveColor: Qt.alpha(DeskPalette.gain, 0.5)
                negativeColor: Qt.alpha(DeskPalette.loss, 0.5)
                zeroColor: AppColors.isDark ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(0.06, 0.09, 0.16, 0.12)
            }
        }
    }
}
