import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.MacdSignal

// The phone layout: the hero, sector pills, timeframe, quick scans, the
// fine-tune trigger and, once a scan was applied, the results.
CrossoverPhoneFrame {
    id: phone

    property var page: null

    title: "MACD Filter"
    subtitle: "Momentum shifts, before price"
    aboutAction: () => phone.openLearn()
    refreshAction: () => phone.page.refresh()
    results: resultsBlock

    function openLearn() {
        phone.page.selectionClick()
        ScannerLearn.showScannerLearnSheet(phone, MacdWords.education())
    }

    property string sheetSymbol
    function openPreview(symbol) {
        phone.page.selectionClick()
        n.loadSnapshot(symbol)
        n.loadSeries(symbol)
        phone.sheetSymbol = symbol
        phone.present({ initialSize: 0.88, minSize: 0.5, maxSize: 0.95, sheetColor: AppColors.background,
                        barrierColor: Qt.rgba(0, 0, 0, 0.55) }, previewSheet)
            .then(answer => {
                if (!phone.page)
                    return
                if (answer === "chart")
                    phone.page.openChart(symbol)
                else if (answer === "open")
                    phone.page.openStock(symbol)
            })
    }
    function openAdvancedSheet() {
        phone.page.selectionClick()
        const applied = n.hasApplied
        phone.present({ initialSize: 0.86, minSize: 0.5, maxSize: 0.95 }, advancedSheet)
            .then(() => {
                if (phone.page && phone.n && (applied || phone.n.hasApplied))
                    phone.page.applyFilter()
            })
    }

    Component {
        id: previewSheet
        MacdPreviewSheet { notifier: phone.n; symbol: phone.sheetSymbol }
    }
    Component {
        id: advancedSheet
        MacdAdvancedSheet { notifier: phone.n; page: phone.page }
    }

    ScannerHero {
        width: parent.width
        icon: "activity"
        title: "Catch momentum shifts early"
        subtitle: "Find stocks where MACD momentum is turning right now."
        learnAction: () => phone.openLearn()
    }
    CrossoverSectorPills {
        width: parent.width
        notifier: phone.n
        onValueSelected: v => {
            phone.page.selectionClick()
            phone.n.setSector(v)
            if (phone.n.hasApplied)
                phone.n.scan()
        }
    }
    CrossoverTimeframeBar {
        width: parent.width
        visible: phone.ready
        selectedIndex: phone.ready ? MacdWords.timeframeIndex(phone.n.timeframe) : 0
        onChanged: index => {
            phone.page.selectionClick()
            phone.n.setTimeframe(MacdWords.timeframeOf(index))
            phone.page.applyFilter()
        }
    }
    CrossoverQuickScans {
        width: parent.width
        visible: phone.ready
        model: MacdWords.presets()
        delegate: ScannerQuickChip {
            required property var modelData
            required property int index
            objectName: "preset" + index
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            label: modelData.label
            icon: modelData.icon
            accent: modelData.tone === "loss" ? AppColors.loss : AppColors.brandGreen
            selected: phone.ready && modelData.signal === phone.n.signalKey
                      && MacdWords.sameDivergence(phone.n.divergenceKey, modelData.divergence)
            onTapped: phone.page.applyPreset(modelData)
        }
    }
    MacdFineTuneTrigger {
        objectName: "fineTuneTrigger"
        width: parent.width
        visible: phone.ready
        notifier: phone.n
        onTapped: phone.openAdvancedSheet()
    }
    CrossoverResults {
        id: resultsBlock
        objectName: "resultsBlock"
        width: parent.width
        visible: phone.ready && phone.n.hasApplied
        notifier: phone.n
        retryAction: () => phone.page.applyFilter()
        openAction: symbol => { phone.page.mediumImpact(); phone.openPreview(symbol) }
        dayKey: phone.n ? phone.n.responseDay : ""
        dayLabel: phone.n && phone.n.responseDay.length > 0 ? ScanKit.dayLabel(phone.n.responseDay) : "Latest"
        listName: "resultCards"
        tile: MacdResultCard {
            required property int index
            objectName: "resultCard" + index
            width: resultsBlock.width
            onTapped: resultsBlock.open(symbol)
        }
        none: ScannerEmptyCard {
            objectName: "resultsNone"
            icon: "search-x"
            title: "Nothing here yet"
            message: "No stocks match this signal right now. Try another signal or timeframe."
        }
    }
    ScannerLoadingCard {
        objectName: "discoveryLoading"
        width: parent.width
        visible: phone.n !== null && !phone.n.hasDiscovery && phone.n.isLoadingDiscovery
        message: "Loading MACD filter..."
    }
}
