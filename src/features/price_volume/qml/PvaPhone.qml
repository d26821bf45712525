import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.PriceVolume

// The phone layout: the discovery's error card, the skeleton until a first
// reply, else the mode rail, the pace banner, the bucket pills and filters
// over the bucket's cards.
Rectangle {
    id: phone
    objectName: "pvaPhone"

    required property Item page
    required property var notifier

    readonly property var n: notifier
    readonly property real side: DesignMetrics.w(16)

    color: AppColors.background

    readonly property string explainer: [
        "This screen checks how many shares traded behind a price move. A price change means more when a lot of shares change hands.",
        ["Strong up: price rose and many shares traded. Buyers are serious.",
         "Weak up: price rose but few shares traded. The rise may not hold.",
         "Strong down: price fell and many shares traded. Real selling.",
         "Weak down: price fell but few shares traded. Often a quiet dip.",
         "Quiet: price barely moved."].join("\n"),
        "Volume strength sets how busy a day has to be to count. 2x avg means twice the usual number of shares. Tap any stock to see its price and how busy today was."
    ].join("\n\n")

    property var sheetRow: null
    function openDetail(row) {
        phone.page.mediumImpact()
        phone.sheetRow = row
        const host = sheetHost.createObject(phone, { initialSize: 0.85, minSize: 0.5, maxSize: 0.95, snap: true, snapSizes: [0.85] })
        host.presentWith(detailSheet).then(result => {
            if (result === "open" && phone.page) {
                phone.page.lightImpact()
                phone.page.openStock(row.symbol)
            }
        })
    }
    // (title, options [{ value, label }], current, chosen): the sheet closes first, then the choice scans.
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
        AppBottomSheet { destroyOnClose: true; sheetColor: AppColors.card; maxHeightRatio: 0.95; barrierColor: "#8c000000" }
    }
    Component {
        id: detailSheet
        PvaDetailSheet { row: phone.sheetRow }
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
        title: "Price & Volume"
        subtitle: "Is the move backed by volume?"
        toolbarHeight: 56
        actions: [
            ScannerAboutButton {
                objectName: "aboutPva"
                label: "About Price & Volume"
                onTapped: {
                    phone.page.selectionClick()
                    FeatureExplainer.show(phone, phone.explainer)
                }
            }
        ]
    }

    ScannerRefreshBody {
        id: scroll
        objectName: "pvaRefresh"
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: phone.width
        color: AppColors.brandGreen
        refreshAction: () => phone.n ? phone.n.refresh() : undefined
        page: phone.page
        bodyName: "pvaBody"

        ScannerErrorCard {
            objectName: "pvaDiscoveryError"
            x: phone.side
            width: parent.width - 2 * phone.side
            visible: phone.n !== null && phone.n.discoveryFailed
            title: "Price & Volume could not load"
            message: phone.n ? phone.n.discoveryError : ""
            onRetry: {
                phone.page.selectionClick()
                phone.n.loadAndScan()
            }
        }
        PvaSkeleton {
            x: phone.side
            width: parent.width - 2 * phone.side
            visible: phone.n !== null && phone.n.waiting
        }
        Column {
            objectName: "pvaContent"
            width: parent.width
            spacing: DesignMetrics.w(12)
            visible: phone.n !== null && !phone.n.discoveryFailed && !phone.n.waiting

            LiveModeRail {
                objectName: "pvaModeRail"
                x: phone.side
                width: parent.width - 2 * phone.side
                isLive: phone.n ? phone.n.isLive : true
                marketOpen: phone.page.marketOpen === true
                settledLabel: "Last session"
                changeAction: live => {
                    phone.page.selectionClick()
                    phone.page.mediumImpact()
                    phone.page.setLive(live)
                }
            }
            VolumePaceBanner {
                x: phone.side
                width: parent.width - 2 * phone.side
                visible: phone.n !== null && phone.n.projected
                pace: phone.n && phone.n.sessionPace !== undefined ? phone.n.sessionPace : 0
            }
            PvaTabPills {
                width: parent.width
                notifier: phone.n
                tapAction: bucket => {
                    phone.page.selectionClick()
                    phone.n.setActiveBucket(bucket)
                }
            }
            AppText {
                objectName: "pvaBlurb"
                x: phone.side
                width: parent.width - 2 * phone.side
                wrapMode: Text.WordWrap
                text: phone.n ? PvaKit.bucketBlurb(phone.n.activeBucket) : ""
                style: AppTextStyle.text12Regular.textSecondary
            }
            BIAnimatedPillRow {
                objectName: "pvaSectors"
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
                onSelectionClick: phone.page.selectionClick()
                onValueSelected: slug => phone.n.setSector(slug)
            }
            PvaFilterRow {
                x: phone.side
                width: parent.width - 2 * phone.side
                notifier: phone.n
                pickAction: (title, options, current, chosen) => phone.pick(title, options, current, chosen)
                flipAction: () => {
                    phone.page.selectionClick()
                    phone.n.flipDirection()
                }
            }
            LiveResultHeader {
                objectName: "pvaResultHeader"
                x: phone.side
                width: parent.width - 2 * phone.side
                count: phone.n ? phone.n.activeCount : 0
                noun: "stock"
                isLive: phone.n ? phone.n.isLive : false
                marketOpen: phone.page.marketOpen === true
                refreshing: phone.n ? phone.n.isScanning : false
                fetchedAt: phone.n && phone.n.hasResponse ? phone.n.fetchedAt : null
                marketDate: phone.n && phone.n.hasResponse ? phone.n.asOfDate : null
            }
            ScannerErrorCard {
                objectName: "pvaScanError"
                x: phone.side
                width: parent.width - 2 * phone.side
                visible: phone.n !== null && !phone.n.hasResponse && phone.n.scanError.length > 0
                title: "Could not load results"
                message: phone.n ? phone.n.scanError : ""
                onRetry: {
                    phone.page.selectionClick()
                    phone.page.mediumImpact()
                    phone.n.scan()
                }
            }
            ScannerEmptyCard {
                objectName: "pvaEmpty"
                x: phone.side
                width: parent.width - 2 * phone.side
                visible: phone.n !== null && phone.n.hasResponse && cards.count === 0
                icon: "activity"
                title: "Nothing in this group right now"
                message: "Try another sector, group, or volume strength."
            }
            Column {
                x: phone.side
                width: parent.width - 2 * phone.side
                spacing: DesignMetrics.w(10)
                Repeater {
                    id: cards
                    objectName: "pvaCards"
                    model: phone.n && phone.n.hasResponse ? phone.n.rows : null
                    delegate: PvaCard {
                        required property int index
                        // A role: the card reads its row again when the row's data changes.
                        required property var map
                        width: parent ? parent.width : 0
                        row: { map; return phone.n.rows.get(index) ?? null }
                        tapAction: r => phone.openDetail(r)
                    }
                }
            }
        }
    }
}
