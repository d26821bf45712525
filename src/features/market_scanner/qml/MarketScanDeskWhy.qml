import QtQuick
import Tessaron.MarketScanner
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit

// The inspector of the selected row: a callout, the levels around the last
// price (or the size scale and free float), and the facts, in the kind's order.
DeskScanWhy {
    id: why

    property var notifier: null
    required property var row
    // The page's live prices (DeskScanPrices), which the quick view's header
    // reads too; a past trading day's rows keep their close.
    property var prices: null
    property bool pastDay: false

    readonly property var ltp: {
        if (!prices || !row)
            return null
        prices.ltps // follows the ticks
        return prices.ltpOf(row.symbol, row.ltp, pastDay)
    }
    readonly property var view: {
        if (!notifier || !row)
            return ({})
        notifier.loadingDetailSymbol
        const json = row.json
        return notifier.deskWhy(ltp === null ? json : Object.assign({}, json, { ltp: ltp }))
    }
    readonly property var sections: view.sections ?? []

    MarketScanTones { id: tones }

    objectName: "marketScanWhy"

    function appTint(tone) {
        return tone === "brand" || tone === undefined ? null : tones.app(tone)
    }

    DeskScanCallout {
        objectName: "whyCallout"
        visible: why.sections.indexOf("callout") >= 0
        title: why.view.callout ? why.view.callout.title : ""
        body: why.view.callout ? why.view.callout.body : ""
        icon: why.view.callout ? why.view.callout.icon : "info"
        tint: why.view.callout ? why.appTint(why.view.callout.tone) : null
    }
    Repeater {
        model: why.sections.filter(s => s !== "callout")
        delegate: Loader {
            required property string modelData
            width: why.width
            sourceComponent: ({ ladder: ladderPart, ladderLoading: loadingPart, ladderError: errorPart, facts: factsPart,
                                size: sizePart, float: floatPart })[modelData] ?? null
        }
    }

    Component {
        id: ladderPart
        MarketScanDeskLadder {
            title: (why?.view?.ladder?.title ?? "")
            trailingText: (why?.view?.ladder?.subtitle ?? "")
            rows: (why?.view?.ladder?.rows ?? [])
            priceLabel: why.pastDay ? "Close" : "LTP"
        }
    }
    Component {
        id: loadingPart
        MarketScanDeskBox {
            objectName: "ladderLoading"
            title: "Nearest levels"
            trailingText: "Loading"
            Column {
                spacing: 10
                Repeater {
                    model: 4
                    delegate: DeskSkeleton {
                        required property int index
                        width: 150 + (23 * index) % 60
                        height: 12
                        radius: 6
                    }
                }
            }
        }
    }
    Component {
        id: errorPart
        AppText {
            objectName: "ladderError"
            text: "Couldn't load levels"
            style: DeskText.caption
        }
    }
    Component {
        id: factsPart
        DeskScanFacts {
            objectName: "whyFacts"
            facts: (why?.view?.facts ?? []).map(f => ({ label: f.label, value: f.value,
                                                      color: f.tone ? tones.desk(f.tone) : undefined }))
        }
    }
    Component {
        id: sizePart
        MarketScanDeskBox {
            objectName: "sizeBox"
            title: "Size"
            trailingText: (why?.view?.size?.trailing ?? "")
            Column {
                spacing: 6
                MarketLevelPainter {
                    width: (parent ? parent.width : 0)
                    height: 30
                    painter: "sizeScale"
                    value: (why?.view?.size?.value ?? 0)
                    amberColor: DeskPalette.amber
                    infoColor: DeskPalette.blue
                    brandColor: DeskControls.brandText
                    primaryColor: DeskPalette.text
                    tickColor: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0x1F / 255) : Qt.rgba(0x0F / 255, 0x17 / 255, 0x2A / 255, 0x17 / 255)
                }
                Row {
                    width: (parent ? parent.width : 0)
                    Repeater {
                        model: [{ label: "Small", colour: DeskPalette.amber }, { label: "Medium", colour: DeskPalette.blue },
                                { label: "Large", colour: DeskControls.brandText }]
                        delegate: Item {
                            required property var modelData
                            required property int index
                            width: (parent ? parent.width : 0) / 3
                            height: 16
                            MarketScanLegendDot {
                                anchors.horizontalCenter: index === 1 ? parent.horizontalCenter : undefined
                                anchors.right: index === 2 ? parent.right : undefined
                                colour: modelData.colour
                                label: modelData.label
                            }
                        }
                    }
                }
            }
        }
    }
    Component {
        id: floatPart
        MarketScanDeskBox {
            objectName: "floatBox"
            title: "Free float"
            trailingText: (why?.view?.float?.trailing ?? "")
            Column {
                spacing: 8
                Row {
                    width: (parent ? parent.width : 0)
                    height: 8
                    readonly property real total: (why?.view?.float?.floatWeight ?? 1) + (why?.view?.float?.heldWeight ?? 1)
                    Rectangle {
                        width: (parent ? parent.width : 0) * (why?.view?.float?.floatWeight ?? 1) / (parent ? parent.total : 0)
                        height: 8
                        radius: 4
                        color: "#009E72"
                    }
                    Rectangle {
                        width: (parent ? parent.width : 0) * (why?.view?.float?.heldWeight ?? 1) / (parent ? parent.total : 0)
                        height: 8
                        radius: 4
                        color: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0x1F / 255) : Qt.rgba(0x0F / 255, 0x17 / 255, 0x2A / 255, 0x17 / 255)
                    }
                }
                Item {
                    width: (parent ? parent.width : 0)
                    height: 16
                    MarketScanLegendDot { colour: "#009E72"; label: (why?.view?.float?.floatText ?? "") }
                    MarketScanLegendDot { anchors.right: parent.right; colour: DeskPalette.textMuted; label: (why?.view?.float?.heldText ?? "") }
                }
            }
        }
    }
}
