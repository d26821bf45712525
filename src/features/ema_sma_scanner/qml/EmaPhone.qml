import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.EmaSmaScanner

// The phone layout: the hero, sector pills, timeframe, quick scans, the
// custom-setup card and the results; a pull reloads the document and, once
// a scan was applied, scans again.
CrossoverPhoneFrame {
    id: phone

    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    property var applyAction: null
    property var openStockAction: null
    property var openChartAction: null

    title: "Crossover Scanner"
    aboutAction: () => phone.openAbout()
    refreshAction: () => phone.refresh()
    hapticsPage: phone
    refreshName: "emaRefresh"
    results: resultsBlock

    function refresh() {
        if (!n)
            return Promise.resolve()
        return Tasks.promise(n.loadDiscovery()).then(() => phone.n && phone.n.hasApplied ? Tasks.promise(phone.n.scan()) : undefined)
    }

    property string sheetSymbol
    function openPreview(symbol) {
        phone.selectionClick()
        n.loadSnapshot(symbol)
        n.loadSeries(symbol)
        phone.sheetSymbol = symbol
        phone.present({ sheetColor: AppColors.card }, previewSheet).then(answer => {
            if (answer === "chart" && typeof phone.openChartAction === "function")
                phone.openChartAction(symbol)
            else if (answer === "open" && typeof phone.openStockAction === "function")
                phone.openStockAction(symbol)
        })
    }
    function openCustomSheet() {
        phone.selectionClick()
        phone.present({ initialSize: 0.86, minSize: 0.5, maxSize: 0.95 }, setupSheet)
    }
    function openAbout() {
        phone.selectionClick()
        FeatureExplainer.show(phone, EmaWords.explainer())
    }

    Component {
        id: previewSheet
        EmaPreviewSheet { notifier: phone.n; symbol: phone.sheetSymbol }
    }
    Component {
        id: setupSheet
        EmaSetupSheet {
            notifier: phone.n
            onSelectionClick: phone.selectionClick()
            onMediumImpact: phone.mediumImpact()
        }
    }

    ScannerHero {
        objectName: "crossoverHero"
        width: parent.width
        dark: true
        icon: "git-merge"
        title: "Moving-average crossovers"
        subtitle: "Spot momentum shifts as a fast MA crosses a slow one."
    }
    ScannerLoadingCard {
        objectName: "discoveryLoading"
        width: parent.width
        visible: phone.n !== null && !phone.n.hasDiscovery
        message: "Loading scanner..."
    }
    CrossoverSectorPills {
        width: parent.width
        notifier: phone.n
        onValueSelected: v => phone.n.setSector(v)
        onSelectionClick: phone.selectionClick()
    }
    CrossoverTimeframeBar {
        width: parent.width
        visible: phone.ready
        selectedIndex: phone.ready ? EmaWords.timeframeIndex(phone.n.timeframe) : 0
        onSelectionClick: phone.selectionClick()
        onChanged: index => phone.n.setTimeframe(["1D", "1W", "1M"][index])
    }
    CrossoverQuickScans {
        width: parent.width
        visible: phone.ready
        model: phone.ready ? phone.n.presets.filter(p => p.key !== "golden_cross" && p.key !== "death_cross") : []
        delegate: ScannerQuickChip {
            onSelectionClick: phone.selectionClick()
            required property var modelData
            objectName: "preset_" + modelData.key
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            label: modelData.label
            icon: modelData.direction === "bullish" ? "trending-up" : "trending-down"
            selected: phone.n.presetKey === modelData.key
            onTapped: phone.n.selectPreset(modelData.key)
        }
    }
    EmaSetupTrigger {
        objectName: "customSetupTrigger"
        width: parent.width
        visible: phone.ready
        notifier: phone.n
        onTapped: phone.openCustomSheet()
    }
    CrossoverResults {
        id: resultsBlock
        objectName: "resultsBlock"
        width: parent.width
        visible: phone.ready && phone.n.hasApplied
        notifier: phone.n
        retryAction: () => phone.applyAction ? phone.applyAction() : undefined
        openAction: symbol => phone.openPreview(symbol)
        dayKey: phone.n && phone.n.responseDate ? phone.n.responseDate.getTime() : ""
        dayLabel: EmaWords.datePill(phone.n ? phone.n.responseDate : null)
        listName: "resultTiles"
        tile: EmaResultTile {
            required property int index
            objectName: "resultTile" + index
            width: resultsBlock.width
            onTapped: resultsBlock.open(symbol)
        }
        none: ScannerPanel {
            objectName: "resultsNone"
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "No stocks matched. Try a different preset, period, or timeframe."
                style: AppTextStyle.text12Regular.textSecondary
            }
        }
    }
}
