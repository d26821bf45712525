import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.FundamentalScanner

// The phone layout: the hero, the offline notice, sector pills, quick scans,
// the "More options" card and, once a scan was applied, the results. A pull
// reloads the document and, once a scan was applied, scans again.
Rectangle {
    id: phone

    property var page: null
    property var notifier: null

    readonly property var n: notifier
    readonly property bool ready: n !== null && n.hasDiscovery
    // Made anew only with a new filter document, so the pills keep their place.
    readonly property var sectorOptions: n ? [""].concat(n.sectors.map(s => s.slug)) : []

    color: AppColors.background

    // Brings the results into view when they lie off screen.
    function scrollToResultsIfHidden() {
        Qt.callLater(() => {
            if (!resultsBlock.visible || resultsBlock.height <= 0)
                return
            const top = resultsBlock.mapToItem(scroll.body, 0, 0).y
            const shown = top < scroll.body.height - DesignMetrics.w(80) && top + resultsBlock.height > 56
            if (shown)
                return
            scrollTo.to = Math.max(0, Math.min(scroll.body.contentHeight - scroll.body.height,
                                               scroll.body.contentY + top - scroll.body.height * 0.08))
            scrollTo.restart()
        })
    }
    function refresh() {
        if (!n)
            return Promise.resolve()
        page.mediumImpact()
        const applied = n.hasApplied
        return Tasks.promise(n.loadDiscovery()).then(() => phone.n && applied && phone.n.hasApplied ? Tasks.promise(phone.n.scan()) : undefined)
                .then(() => page.lightImpact())
    }

    property string sheetSymbol
    function openPreview(symbol) {
        page.selectionClick()
        n.loadSymbol(symbol)
        phone.sheetSymbol = symbol
        return sheetHost.createObject(phone).presentWith(previewSheet).then(answer => {
            if (answer === "open")
                page.openStock(symbol)
        })
    }
    function openFineTune() {
        page.selectionClick()
        return sheetHost.createObject(phone, { initialSize: 0.88, minSize: 0.5, maxSize: 0.95 })
            .presentWith(fineTuneSheet).then(answer => {
                if (answer === true && phone.n)
                    page.scan()
            })
    }

    NumberAnimation {
        id: scrollTo
        target: scroll.body
        property: "contentY"
        duration: 520
        easing.type: Easing.OutCubic
    }

    Component {
        id: sheetHost
        AppBottomSheet {
            destroyOnClose: true
            sheetColor: AppColors.card
            cornerRadius: DesignMetrics.w(20)
            maxHeightRatio: 0.95
        }
    }
    Component {
        id: previewSheet
        FundPreviewSheet { notifier: phone.n; symbol: phone.sheetSymbol; onLightImpact: phone.page.lightImpact() }
    }
    Component {
        id: fineTuneSheet
        FundFineTuneSheet {
            notifier: phone.n
            onSelectionClick: phone.page.selectionClick()
            onMediumImpact: phone.page.mediumImpact()
        }
    }

    CustomAppBar {
        id: appBar
        width: phone.width
        title: "Fundamental Scanner"
        subtitle: "NEPSE, ranked by the numbers"
        toolbarHeight: 56
        actions: [
            ScannerAboutButton {
                objectName: "aboutScanner"
                onTapped: phone.page.openLearn()
            }
        ]
    }

    ScannerRefreshBody {
        id: scroll
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: phone.width
        refreshAction: () => phone.refresh()
        bodyName: "scannerBody"
        sideInset: DesignMetrics.w(16)
        topInset: DesignMetrics.w(12)
        columnSpacing: DesignMetrics.w(14)

        ScannerHero {
            objectName: "fundHero"
            width: parent.width
            icon: "scale"
            title: "Rank companies by the numbers"
            subtitle: "Sort NEPSE companies by earnings, value and size. Then open any one to dig in."
            learnAction: () => phone.page.openLearn()
        }
        BIInfoBanner {
            objectName: "offlineNotice"
            width: parent.width
            visible: phone.ready && phone.n.discoveryError.length > 0
            message: "Using saved scanner options. Pull to refresh when the API is reachable."
        }
        ScannerLoadingCard {
            objectName: "discoveryLoading"
            width: parent.width
            visible: phone.n !== null && !phone.n.hasDiscovery && phone.n.isLoadingDiscovery
            message: "Loading fundamental scanner..."
        }
        BIAnimatedPillRow {
            objectName: "sectorPills"
            width: parent.width
            visible: phone.ready && phone.n.sectors.length > 0
            options: phone.sectorOptions
            selected: phone.ready ? (phone.n.sector ?? "") : ""
            labelOf: v => {
                if (v === "")
                    return "All sectors"
                const match = phone.n.sectors.find(s => s.slug === v)
                return match ? match.displayName : String(v)
            }
            onSelectionClick: phone.page.selectionClick()
            onValueSelected: v => { phone.n.setSector(v === "" ? null : v); phone.page.scan() }
        }
        Column {
            width: parent.width
            visible: phone.ready
            spacing: DesignMetrics.w(8)
            ScannerBlockLabel { text: "QUICK SCANS" }
            ScannerQuickChipRow {
                objectName: "presetChips"
                width: parent.width
                height: DesignMetrics.w(44)
                model: phone.n ? phone.n.presets : []
                delegate: ScannerQuickChip {
                    required property var modelData
                    objectName: "preset_" + modelData.key
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    label: modelData.label
                    icon: modelData.icon
                    accent: phone.page.presetColour(modelData.tone)
                    selected: phone.n.presetKey === modelData.key
                    onTapped: phone.page.applyPreset(modelData.key)
                }
            }
        }
        FundFineTuneTrigger {
            objectName: "fineTuneTrigger"
            width: parent.width
            visible: phone.ready
            notifier: phone.n
            onTapped: phone.openFineTune()
            onSelectionClick: phone.page.selectionClick()
        }
        FundResults {
            id: resultsBlock
            objectName: "resultsBlock"
            width: parent.width
            visible: phone.ready && phone.n.hasApplied
            notifier: phone.n
            retryAction: () => phone.page.scan()
            resetAction: () => { phone.page.selectionClick(); phone.n.resetFilters(); phone.page.scan() }
            openAction: symbol => phone.openPreview(symbol)
            infoAction: () => phone.page.openLearn()
            onSelectionClick: phone.page.selectionClick()
        }
    }
}
