import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Kit
import Tessaron.Theme
import Tessaron.AiWatchlist

// One ranked stock explained: price and change, the watchlist and alert
// actions, the score with its band and verdict, the factors as a radar and
// bars, six months of candles, the big-player bonuses and the server's tags.
// The tapped row shows at once; a fresh copy from the server replaces it.
Item {
    id: sheet
    objectName: "watchlistDetailSheet"

    property var scanRow: ({})
    property string preset: "swing"
    property var weights: ({})
    property var notifier: null
    property var actions: null
    property var dialog: null
    property var freshRow: null
    // The pick's price and change as its row in the list shows them.
    property var quoteOf: row => ({ ltp: row.ltp ?? 0, changePct: row.changePct ?? 0 })
    onDialogChanged: if (dialog)
        dialog.scroller = flick

    readonly property var row: freshRow ?? scanRow
    readonly property string symbol: row.symbol ?? ""
    readonly property string displayName: row.displayName ?? ""
    readonly property real boost: row.boost ?? 0
    readonly property var quote: quoteOf(row)
    readonly property bool saved: actions !== null && actions.savedSymbols.indexOf(symbol.toUpperCase()) >= 0
    readonly property var life: ({ alive: true })

    signal lightImpact()
    signal openStock(string symbol)

    width: parent ? parent.width : 360
    implicitHeight: dialog && dialog.sized ? dialog.roomHeight : (Window.height > 0 ? Window.height : 800) * 0.92

    function colorOf(key) {
        return key === "gain" ? AppColors.gain : key === "loss" ? AppColors.loss : key
    }
    function signColor(v) {
        return v > 0 ? AppColors.gain : v < 0 ? AppColors.loss : AppColors.textSecondary
    }

    Component.onCompleted: {
        if (notifier && symbol !== "") {
            const life = sheet.life
            notifier.fetchSymbol(scanRow.symbol, preset).then(fresh => {
                if (life.alive && fresh)
                    sheet.freshRow = fresh
            })
        }
        enter.start()
        viz.start()
    }
    Component.onDestruction: life.alive = false

    // The staggered entry of the sections, and the score pictures growing in.
    NumberAnimation { id: enter; target: sheet; property: "enterT"; from: 0; to: 1; duration: ReducedMotion.enabled ? 0 : 500 }
    NumberAnimation { id: viz; target: sheet; property: "vizT"; from: 0; to: 1; duration: ReducedMotion.enabled ? 0 : 900 }
    property real enterT: 0
    property real vizT: 0
    readonly property real vizEased: 1 - Math.pow(1 - vizT, 3)
    readonly property real vizOut: 1 - (1 - vizT) * (1 - vizT)

    component Stagger: Item {
        id: item
        property int index: 0
        default property alias content: holder.data
        readonly property real begin: Math.min(Math.max(index * 0.08, 0), 0.6)
        readonly property real end: Math.min(begin + 0.5, 1)
        readonly property real local: Math.max(0, Math.min(1, (sheet.enterT - begin) / (end - begin)))
        readonly property real t: 1 - Math.pow(1 - local, 3)
        width: parent ? parent.width : 0
        implicitHeight: holder.childrenRect.height
        opacity: t
        Item { id: holder; y: (1 - item.t) * 14; width: parent.width; height: childrenRect.height }
    }
    component SectionHead: Column {
        property string title
        property string subtitle: ""
        property string icon: "sparkles"
        width: parent ? parent.width : 0
        spacing: DesignMetrics.w(2)
        Row {
            spacing: DesignMetrics.w(6)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: parent.parent.icon; size: DesignMetrics.sp(15); color: "#009E72" }
            AppText { anchors.verticalCenter: parent.verticalCenter; text: parent.parent.title; style: AppTextStyle.text14SemiBold.textPrimary }
        }
        AppText { visible: parent.subtitle !== ""; text: parent.subtitle; style: AppTextStyle.text12Regular.textTertiary }
    }
    component PrimaryAction: Rectangle {
        id: action
        property string icon
        property string label
        property bool active: false
        signal tapped()
        height: DesignMetrics.w(46)
        radius: DesignMetrics.w(12)
        color: AppColors.withOpacityFactor("#009E72", active ? 0.16 : 0.10)
        border.color: AppColors.withOpacityFactor("#009E72", active ? 0.5 : 0.28)
        Accessible.role: Accessible.Button
        Accessible.name: label
        activeFocusOnTab: true
        Keys.onReturnPressed: { sheet.lightImpact(); action.tapped() }
        Row {
            anchors.centerIn: parent
            spacing: DesignMetrics.w(6)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: action.icon; size: DesignMetrics.sp(16); color: "#009E72" }
            AppText { anchors.verticalCenter: parent.verticalCenter; text: action.label; style: AppTextStyle.text13SemiBold.color("#009E72") }
        }
        TapHandler { onTapped: { sheet.lightImpact(); action.tapped() } }
    }

    Column {
        id: frame
        anchors.fill: parent
        // The header: symbol and name at the left, price and change at the right.
        Item {
            id: header
            objectName: "sheetHeader"
            width: parent.width
            height: headRow.height + DesignMetrics.w(16)
            Item {
                id: headRow
                x: DesignMetrics.w(18)
                width: parent.width - 2 * DesignMetrics.w(18)
                height: Math.max(left.implicitHeight, right.implicitHeight)
                Column {
                    id: left
                    anchors.left: parent.left
                    anchors.right: right.left
                    anchors.rightMargin: DesignMetrics.w(10)
                    AppText { width: parent.width; text: sheet.symbol; textFormat: Text.PlainText; elide: Text.ElideRight; maximumLineCount: 1; style: AppTextStyle.text22Bold.textPrimary }
                    AppText { objectName: "headerName"; width: parent.width; text: sheet.displayName; textFormat: Text.PlainText; elide: Text.ElideRight; maximumLineCount: 1; style: AppTextStyle.text12Regular.textSecondary }
                }
                Column {
                    id: right
                    anchors.right: parent.right
                    AppText { objectName: "headerPrice"; anchors.right: parent.right; text: DeskFormat.price(sheet.quote.ltp); style: AppTextStyle.text18SemiBold.textPrimary }
                    AppText { objectName: "headerChange"; anchors.right: parent.right; text: AiWatchlistWords.signedPct(sheet.quote.changePct); style: AppTextStyle.text13SemiBold.color(sheet.signColor(sheet.quote.changePct)) }
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: AppColors.border }
        Flickable {
            id: flick
            objectName: "detailBody"
            width: parent.width
            height: frame.height - header.height - 1
            contentHeight: list.implicitHeight + DesignMetrics.w(32)
            clip: true
            Column {
                id: list
                x: DesignMetrics.w(16)
                y: DesignMetrics.w(14)
                width: flick.width - 2 * DesignMetrics.w(16)
                spacing: DesignMetrics.w(16)

                Stagger {
                    index: 0
                    Column {
                        width: parent.width
                        spacing: DesignMetrics.w(10)
                        Row {
                            width: parent.width
                            spacing: DesignMetrics.w(10)
                            PrimaryAction {
                                objectName: "watchlistAction"
                                width: (parent.width - parent.spacing) / 2
                                icon: "star"
                                label: sheet.saved ? "In watchlist" : "Add to watchlist"
                                active: sheet.saved
                                onTapped: if (sheet.actions) sheet.actions.toggleWatchlist(sheet.displayName, sheet.symbol)
                            }
                            PrimaryAction {
                                objectName: "alertAction"
                                width: (parent.width - parent.spacing) / 2
                                icon: "bell-plus"
                                label: "Set price alert"
                                onTapped: if (sheet.actions) sheet.actions.openPriceAlertSheet(sheet.displayName, sheet.symbol, sheet.quote.ltp)
                            }
                        }
                        Rectangle {
                            objectName: "openStockLink"
                            width: parent.width
                            height: DesignMetrics.w(42)
                            radius: DesignMetrics.w(12)
                            color: AppColors.card
                            border.color: AppColors.border
                            Accessible.role: Accessible.Link
                            Accessible.name: "Open full stock page"
                            activeFocusOnTab: true
                            function open() {
                                sheet.lightImpact()
                                const symbol = sheet.symbol
                                if (sheet.dialog)
                                    sheet.dialog.close()
                                sheet.openStock(symbol)
                            }
                            Keys.onReturnPressed: open()
                            Row {
                                anchors.centerIn: parent
                                spacing: DesignMetrics.w(6)
                                AppText { anchors.verticalCenter: parent.verticalCenter; text: "Open full stock page"; style: AppTextStyle.text13Medium.textPrimary }
                                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "arrow-right"; size: DesignMetrics.sp(14); color: AppColors.textSecondary }
                            }
                            TapHandler { onTapped: parent.open() }
                        }
                    }
                }
                Stagger {
                    index: 1
                    WlPanel {
                        objectName: "scoreSection"
                        width: parent.width
                        Column {
                            width: parent.width
                            spacing: DesignMetrics.w(12)
                            readonly property color tint: sheet.colorOf(sheet.row.bandColor ?? "loss")
                            Row {
                                width: parent.width
                                spacing: DesignMetrics.w(6)
                                AppText {
                                    objectName: "scoreNumber"
                                    anchors.baseline: outOf.baseline
                                    text: Math.round((sheet.row.score ?? 0) * sheet.vizOut)
                                    style: AppTextStyle.base.size(40).weight(800).color(parent.parent.tint)
                                }
                                AppText { id: outOf; text: "/100"; style: AppTextStyle.text14Medium.textTertiary; y: DesignMetrics.w(18) }
                                Column {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width - x
                                    AppText { objectName: "bandLabel"; text: (sheet.row.band ?? "") + " rating"; style: AppTextStyle.text14SemiBold.color(parent.parent.parent.tint) }
                                    AppText { objectName: "scoreSentence"; width: parent.width; wrapMode: Text.WordWrap; text: sheet.row.sentence ?? ""; style: AppTextStyle.text12Regular.textSecondary }
                                }
                            }
                            WlScoreMeter {
                                objectName: "scoreMeter"
                                width: parent.width
                                score: sheet.row.score ?? 0
                                progress: sheet.vizEased
                                barHeight: 12
                            }
                            Rectangle { width: parent.width; height: 1; color: AppColors.border }
                            Row {
                                width: parent.width
                                Column {
                                    width: (parent.width - 1) / 2
                                    AppText { anchors.horizontalCenter: parent.horizontalCenter; text: String(sheet.row.baseScore ?? 0); style: AppTextStyle.text16Bold.textPrimary }
                                    AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "From the numbers"; style: AppTextStyle.text11Regular.textTertiary }
                                }
                                Rectangle { width: 1; height: DesignMetrics.w(34); color: AppColors.border }
                                Column {
                                    width: (parent.width - 1) / 2
                                    AppText { objectName: "boostStat"; anchors.horizontalCenter: parent.horizontalCenter; text: sheet.row.boostText ?? "None"; style: AppTextStyle.text16Bold.color(sheet.signColor(sheet.boost)) }
                                    AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Big-player boost"; style: AppTextStyle.text11Regular.textTertiary }
                                }
                            }
                        }
                    }
                }
                Stagger {
                    index: 2
                    Column {
                        width: parent.width
                        spacing: DesignMetrics.w(8)
                        SectionHead { title: "Why this score"; icon: "radar" }
                        WlPanel {
                            objectName: "factorSection"
                            width: parent.width
                            Column {
                                width: parent.width
                                spacing: DesignMetrics.w(12)
                                WatchlistRadar {
                                    objectName: "radar"
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    row: sheet.row
                                    size: DesignMetrics.w(190)
                                    progress: sheet.vizEased
                                }
                                Row {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    spacing: DesignMetrics.w(6)
                                    AppText { anchors.verticalCenter: parent.verticalCenter; text: "0"; style: AppTextStyle.text11Regular.textTertiary }
                                    Rectangle {
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: DesignMetrics.w(90); height: 4; radius: 2
                                        gradient: Gradient {
                                            orientation: Gradient.Horizontal
                                            GradientStop { position: 0; color: AppColors.withOpacityFactor(AppColors.loss, 0.7) }
                                            GradientStop { position: 0.5; color: "#E0A93B" }
                                            GradientStop { position: 1; color: AppColors.gain }
                                        }
                                    }
                                    AppText { anchors.verticalCenter: parent.verticalCenter; text: "100"; style: AppTextStyle.text11Regular.textTertiary }
                                    AppText { anchors.verticalCenter: parent.verticalCenter; text: "weak \u2192 strong"; style: AppTextStyle.text11Regular.textTertiary }
                                }
                                Rectangle { width: parent.width; height: 1; color: AppColors.border }
                                WatchlistFactorBars {
                                    objectName: "factorBars"
                                    width: parent.width
                                    row: sheet.row
                                    weights: sheet.weights
                                    progress: sheet.vizEased
                                }
                                Row {
                                    spacing: DesignMetrics.w(6)
                                    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 6; height: 6; radius: 3; color: "#009E72" }
                                    AppText { text: "A dot marks the things this preset cares about most."; style: AppTextStyle.text11Regular.textTertiary }
                                }
                            }
                        }
                    }
                }
                Stagger {
                    index: 3
                    Column {
                        width: parent.width
                        spacing: DesignMetrics.w(8)
                        SectionHead { title: "Price over 6 months"; subtitle: "Above the green line means the trend is up."; icon: "candlestick-chart" }
                        WlPanel {
                            objectName: "priceSection"
                            width: parent.width
                            WatchlistPriceSection { width: parent.width; symbol: sheet.symbol }
                        }
                    }
                }
                Stagger {
                    index: 4
                    visible: (sheet.row.structureBonus ?? 0) + (sheet.row.accumulationBonus ?? 0) !== 0
                    Column {
                        width: parent.width
                        spacing: DesignMetrics.w(8)
                        SectionHead { title: "Big-player activity"; icon: "users" }
                        WlPanel {
                            objectName: "bonusSection"
                            width: parent.width
                            Column {
                                width: parent.width
                                spacing: DesignMetrics.w(10)
                                Repeater {
                                    model: {
                                        const lines = []
                                        const s = sheet.row.structureBonus ?? 0
                                        const a = sheet.row.accumulationBonus ?? 0
                                        if (s !== 0)
                                            lines.push({ icon: "shift", up: s > 0, text: s > 0 ? "Fresh bullish structure break" : "Fresh bearish structure break", value: (s > 0 ? "+" : "") + s.toFixed(1) })
                                        if (a !== 0)
                                            lines.push({ icon: "brokers", up: true, text: "One broker accumulating", value: "+" + a.toFixed(1) })
                                        return lines
                                    }
                                    Row {
                                        required property var modelData
                                        objectName: "bonusLine"
                                        readonly property color tint: modelData.up ? AppColors.gain : AppColors.loss
                                        width: parent ? parent.width : 0
                                        spacing: DesignMetrics.w(10)
                                        Rectangle {
                                            width: DesignMetrics.w(30); height: width; radius: DesignMetrics.w(8)
                                            color: AppColors.withOpacityFactor(parent.tint, 0.12)
                                            AppIcon { anchors.centerIn: parent; name: AiWatchlistWords.icon(modelData.icon); size: DesignMetrics.sp(15); color: parent.parent.tint }
                                        }
                                        AppText { anchors.verticalCenter: parent.verticalCenter; width: parent.width - DesignMetrics.w(30) - valueText.width - 2 * parent.spacing; text: modelData.text; style: AppTextStyle.text13Regular.textPrimary }
                                        AppText { id: valueText; objectName: "bonusValue"; anchors.verticalCenter: parent.verticalCenter; text: modelData.value; style: AppTextStyle.text14Bold.color(parent.tint) }
                                    }
                                }
                            }
                        }
                    }
                }
                Stagger {
                    // Counted among the sections placed: fourth when there is no bonus section.
                    index: (sheet.row.structureBonus ?? 0) + (sheet.row.accumulationBonus ?? 0) !== 0 ? 5 : 4
                    visible: (sheet.row.tags ?? []).length > 0
                    Column {
                        width: parent.width
                        spacing: DesignMetrics.w(8)
                        SectionHead { title: "Things we noticed"; icon: "lightbulb" }
                        WlPanel {
                            objectName: "signalsSection"
                            width: parent.width
                            WatchlistTagWrap { width: parent.width; row: sheet.row }
                        }
                    }
                }
            }
        }
    }
}
