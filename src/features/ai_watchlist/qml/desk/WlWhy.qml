import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Discovery
import Tessaron.AiWatchlist

// Why a pick scores as it does; the pick fetched afresh under the preset
// once it arrives, the table's row until then.
Column {
    id: why
    objectName: "wlWhy"

    property var row: null
    property string preset: ""
    property var weights: ({})
    property var notifier: null
    property var scoreColor: s => DeskPalette.gain

    property var fetched: null
    readonly property var shown: fetched ? fetched : row
    readonly property real boost: shown ? shown.structureBonus + shown.accumulationBonus : 0
    readonly property color tone: shown ? scoreColor(shown.score) : DeskPalette.text

    function fetch() {
        fetched = null
        if (!notifier || !row)
            return
        const symbol = row.symbol
        const preset = why.preset
        notifier.fetchSymbol(symbol, preset).then(result => {
            if (result && why.row && why.row.symbol === symbol && why.preset === preset)
                why.fetched = result
        })
    }
    onPresetChanged: fetch()
    Component.onCompleted: fetch()

    spacing: 0

    DiscoGroup {
        width: parent.width
        inner: 12
        Column {
            width: parent ? parent.width : 0
            topPadding: 12
            bottomPadding: 12
            spacing: 10
            Item {
                width: parent.width
                height: score.implicitHeight
                Row {
                    spacing: 4
                    AppText {
                        textFormat: Text.PlainText
                        id: score
                        objectName: "wlWhyScore"
                        text: why.shown ? Math.round(why.shown.score) : ""
                        style: DeskText.numberHero.color(why.tone)
                    }
                    AppText { textFormat: Text.PlainText; anchors.baseline: score.baseline; text: "/ 100"; style: DeskText.caption }
                }
                DiscoTag {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    label: why.shown ? AiWatchlistWords.scoreLabel(why.shown.score) : ""
                    tint: why.tone
                }
            }
            WlScoreMeter { width: parent.width; score: why.shown ? why.shown.score : 0 }
            Row {
                width: parent.width
                DeskStat { width: parent.width / 2; label: "Base score"; value: why.shown ? Math.round(why.shown.baseScore) : "" }
                DeskStat {
                    objectName: "wlWhyBoost"
                    width: parent.width / 2
                    label: "Boost"
                    value: why.boost === 0 ? "-" : DeskFormat.signedNumber(why.boost, 1)
                    valueColor: why.boost === 0 ? DeskPalette.textSecondary : why.boost > 0 ? DeskPalette.gain : DeskPalette.loss
                }
            }
        }
    }
    DiscoBlock {
        width: parent.width
        title: "Factors"
        DiscoGroup {
            width: parent.width
            inner: 12
            Item {
                width: parent ? parent.width : 0
                height: 196
                WatchlistRadar { anchors.centerIn: parent; size: 180; row: why.shown || ({}) }
            }
            WatchlistFactorBars { width: parent ? parent.width : 0; row: why.shown || ({}); weights: why.weights }
        }
    }
    DiscoBlock {
        objectName: "wlWhyBoostBlock"
        width: parent.width
        visible: why.boost !== 0
        title: "Boost"
        DiscoFacts {
            width: parent.width
            facts: {
                const s = why.shown
                if (!s)
                    return []
                const out = []
                if (s.structureBonus !== 0)
                    out.push({ label: s.structureBonus > 0 ? "Bullish break" : "Bearish break",
                               value: DeskFormat.signedNumber(s.structureBonus, 1),
                               color: s.structureBonus > 0 ? DeskPalette.gain : DeskPalette.loss })
                if (s.accumulationBonus !== 0)
                    out.push({ label: "Broker accumulation", value: DeskFormat.signedNumber(s.accumulationBonus, 1),
                               color: DeskPalette.gain })
                return out
            }
        }
    }
    DiscoBlock {
        width: parent.width
        visible: why.shown !== null && why.shown.tags.length > 0
        title: "Signals"
        Flow {
            width: parent.width
            spacing: 6
            Repeater {
                model: why.shown ? why.shown.tags : []
                delegate: DiscoTag {
                    required property var modelData
                    readonly property string lower: modelData.toLowerCase()
                    readonly property bool warning: ["overbought", "oversold", "caution", "bearish"].some(w => lower.indexOf(w) >= 0)
                    readonly property bool good: ["accumulation", "institutional", "bullish", "trend", "above", "undervalued"].some(w => lower.indexOf(w) >= 0)
                    label: modelData
                    icon: warning ? "alert-triangle" : ""
                    tint: warning ? DeskPalette.loss : good ? DeskPalette.gain : DeskPalette.textSecondary
                }
            }
        }
    }
}
