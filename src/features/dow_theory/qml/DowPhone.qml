import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.DowTheory

// The phone layout: the kind toggle, then the discovery's error card, the
// skeleton until a first answer, or the type pills, blurb, filters and cards.
Rectangle {
    id: phone
    objectName: "dowPhone"

    required property Item page
    required property var notifier

    readonly property var n: notifier
    readonly property string kind: page.kind
    readonly property string activeType: n ? n.activeSignal : ""
    readonly property color brand: AppColors.brandGreen

    color: AppColors.background

    readonly property string explainer: [
        "Dow signals follow the idea that prices move in trends until they clearly break. Four ways to spot a break:",
        "Levels \u2014 closing above a flat ceiling it kept hitting (a breakout), or below a flat floor it kept holding (a breakdown).",
        "Swings \u2014 pushing past its last peak or trough, which often means the trend is turning. These also show price targets and a level you could use as a stop.",
        "Trendlines \u2014 closing past a sloped line drawn through its recent peaks or troughs.",
        "Ranges \u2014 leaving a tight sideways box it had been stuck in.",
        "Fresh breaks are usually a short list \u2014 if a tab looks empty, widen \u201cHow recent\u201d."
    ].join("\n\n")

    property var sheetRow: null
    function openDetail(row) {
        phone.page.mediumImpact()
        phone.sheetRow = row
        const host = sheetHost.createObject(phone, { initialSize: 0.88, minSize: 0.5, maxSize: 0.95 })
        host.presentWith(detailSheet).then(result => {
            if (result === "open" && phone.page)
                phone.page.openStock(row.symbol)
        })
    }
    function pick(title, options, current, chosen) {
        phone.page.selectionClick()
        const host = sheetHost.createObject(phone, { maxHeightRatio: 0.7 })
        pickerTitle = title
        pickerOptions = options
        pickerCurrent = current
        host.presentWith(pickerSheet).then(value => {
            if (value !== undefined && value !== null)
                chosen(value)
        })
    }
    property string pickerTitle
    property var pickerOptions: []
    property var pickerCurrent: null

    Component {
        id: sheetHost
        AppBottomSheet { destroyOnClose: true; sheetColor: AppColors.background; maxHeightRatio: 0.95; barrierColor: "#8c000000" }
    }
    Component {
        id: detailSheet
        DowDetailSheet { kind: phone.kind; row: phone.sheetRow }
    }
    Component {
        id: pickerSheet
        ScannerPickerSheet {
            title: phone.pickerTitle
            options: phone.pickerOptions
            current: phone.pickerCurrent
            onSelectionClick: phone.page.selectionClick()
        }
    }

    CustomAppBar {
        id: appBar
        width: phone.width
        title: "Dow Signals"
        subtitle: "Breakouts & key levels"
        toolbarHeight: 56
        actions: [
            ScannerAboutButton {
                objectName: "aboutDow"
                label: "About Dow signals"
                onTapped: {
                    phone.page.selectionClick()
                    FeatureExplainer.show(phone, phone.explainer)
                }
            }
        ]
    }

    ScannerRefreshBody {
        id: scroll
        objectName: "dowRefresh"
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: phone.width
        refreshAction: () => phone.n ? phone.n.refresh() : undefined
        page: phone.page
        bodyName: "dowBody"

        DowKindToggle {
            width: parent.width
            kind: phone.kind
            changeAction: k => phone.page.setKind(k)
        }
        ScannerErrorCard {
            objectName: "dowDiscoveryError"
            x: DesignMetrics.w(16)
            width: parent.width - 2 * DesignMetrics.w(16)
            visible: phone.n !== null && phone.n.discoveryFailed
            title: "Dow signals could not load"
            message: phone.n ? phone.n.discoveryError : ""
            onRetry: {
                phone.page.selectionClick()
                phone.n.loadAndScan()
            }
        }
        DowSkeleton {
            x: DesignMetrics.w(16)
            width: parent.width - 2 * DesignMetrics.w(16)
            visible: phone.n !== null && phone.n.firstLoad
        }
        Column {
            objectName: "dowSignals"
            width: parent.width
            spacing: DesignMetrics.w(12)
            visible: phone.n !== null && !phone.n.discoveryFailed && !phone.n.firstLoad

            BIAnimatedPillRow {
                objectName: "dowSectors"
                width: parent.width
                visible: phone.n !== null && phone.n.sectors.length > 0
                options: [null].concat(phone.n ? phone.n.sectors.map(s => s.slug) : [])
                selected: phone.n && phone.n.sector !== undefined ? phone.n.sector : null
                labelOf: slug => {
                    if (slug === null)
                        return "All sectors"
                    const found = phone.n.sectors.find(s => s.slug === slug)
                    return found ? found.displayName : slug
                }
                onValueSelected: slug => phone.n.setSector(slug)
                onSelectionClick: phone.page.selectionClick()
            }
            DowTabPills {
                width: parent.width
                notifier: phone.n
                kind: phone.kind
                onSelectionClick: phone.page.selectionClick()
            }
            AppText {
                objectName: "dowBlurb"
                x: DesignMetrics.w(16)
                width: parent.width - 2 * DesignMetrics.w(16)
                wrapMode: Text.WordWrap
                text: DowKit.signalBlurb(phone.activeType)
                style: AppTextStyle.text12Regular.textSecondary
            }
            DowFilterRow {
                x: DesignMetrics.w(16)
                width: parent.width - 2 * DesignMetrics.w(16)
                notifier: phone.n
                kind: phone.kind
                pickAction: (title, options, current, chosen) => phone.pick(title, options, current, chosen)
                onSelectionClick: phone.page.selectionClick()
            }
            DowRescanBar {
                x: DesignMetrics.w(16)
                width: parent.width - 2 * DesignMetrics.w(16)
                shown: phone.n !== null && phone.n.refreshing
            }
            ScannerErrorCard {
                objectName: "dowScanError"
                x: DesignMetrics.w(16)
                width: parent.width - 2 * DesignMetrics.w(16)
                visible: phone.n !== null && !phone.n.hasResponse && phone.n.scanError.length > 0
                title: "Could not load signals"
                message: phone.n ? phone.n.scanError : ""
                onRetry: {
                    phone.page.selectionClick()
                    phone.n.refresh()
                }
            }
            ScannerEmptyCard {
                objectName: "dowEmpty"
                x: DesignMetrics.w(16)
                width: parent.width - 2 * DesignMetrics.w(16)
                readonly property bool breaks: DowKit.isBreak(phone.activeType)
                visible: phone.n !== null && phone.n.hasResponse && cards.count === 0
                icon: breaks ? "zap-off" : "crosshair"
                title: breaks ? "No fresh breaks here today" : "Nothing near this level right now"
                message: breaks ? "Try widening \u201cHow recent\u201d, or check another tab." : "Try another sector or tab."
            }
            Column {
                x: DesignMetrics.w(16)
                width: parent.width - 2 * DesignMetrics.w(16)
                spacing: DesignMetrics.w(10)
                Repeater {
                    id: cards
                    objectName: "dowCards"
                    model: phone.n && phone.n.hasResponse ? phone.n.rows : null
                    delegate: DowSignalCard {
                        required property int index
                        // A role: the card reads its row again when the row's data changes.
                        required property var map
                        width: parent ? parent.width : 0
                        kind: phone.kind
                        row: { map; return phone.n.rows.get(index) ?? null }
                        tapAction: r => phone.openDetail(r)
                    }
                }
            }
        }
    }
}
