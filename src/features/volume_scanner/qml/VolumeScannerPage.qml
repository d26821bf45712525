import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.Routing
import Tessaron.Market
import Tessaron.ScannerKit
import Tessaron.VolumeScanner

// The volume scanner: "Spiking now" (today's live spikes or a settled scan
// of the last 1D, 1W or 1M bars) and "Trend" (repeat spikers). The page owns
// the 60 s poll of the live list while the market is open, the first tab is
// shown and the live view is chosen; the desktop form is the kit's frame.
Rectangle {
    id: page
    objectName: "volumeScannerPage"

    property Router router: appRouter.value
    readonly property var scanner: volume.value
    readonly property bool marketOpen: market.value !== null && market.value.isOpen
    property int tab: 0

    color: AppColors.background

    AppRouterWatch { id: appRouter }
    VolumeScannerWatch { id: volume }
    MarketSummaryStreamWatch { id: market }

    VolumeLivePoll {
        id: poll
        objectName: "livePoll"
        active: page.scanner !== null && page.marketOpen && page.tab === 0 && page.scanner.isLive
        onTick: {
            if (page.scanner && page.scanner.isLive && page.tab !== 1 && !page.scanner.isLoadingToday)
                page.scanner.reloadToday()
        }
    }

    readonly property var education: ({
        title: "Volume Scanner",
        subtitle: "Find stocks trading much more than usual.",
        icon: "bar-chart-3",
        whatItIs: "Volume means how many shares are bought and sold. Every stock has a normal amount it trades on a usual day. This tool shows the stocks trading far above that normal amount today. When that happens, a lot more people than usual are trading the stock.",
        howToRead: "Each stock shows how many times its normal volume it is trading at. For example, \"3x normal\" means three times its usual amount. The bar shows today next to the average. Green means the price went up, red means it went down. A bigger number means more unusual interest.",
        newToThis: "High volume tells you something is going on. It does not tell you to buy or sell. Heavy buying and heavy selling both show up as high volume. So always look at the price and the chart first.",
        ifYouTrade: "Use \"Fine-tune\" to set how big a spike counts, how many days make the average, and whether the price went up or down. The \"Trend\" tab shows stocks that traded high on many days in a row, not just once.",
        glossary: [
            { term: "Volume", meaning: "How many shares were traded. High volume means a lot of activity." },
            { term: "Average volume", meaning: "The usual amount a stock trades over the last few days." },
            { term: "x normal", meaning: "How many times above its usual amount a stock is trading. 3x is three times." },
            { term: "Green / red day", meaning: "Green means the price closed higher. Red means it closed lower." }
        ]
    })

    function openLearn() {
        ScannerLearn.showScannerLearnSheet(page, education)
    }
    function openStock(symbol) {
        if (symbol !== "" && router)
            router.pushLocation(RouteLocations.stockDetail(symbol))
    }
    function selectTab(index) {
        tab = index
        if (!scanner)
            return
        if (index === 1)
            scanner.ensureTrend()
        else
            scanner.ensureToday()
    }
    // Pull to refresh: the discovery, then what the open tab shows.
    function pullRefresh() {
        if (!scanner)
            return Promise.resolve()
        return Tasks.promise(scanner.retryDiscovery()).then(() => {
            if (!page.scanner)
                return undefined
            return Tasks.promise(page.tab === 1 ? page.scanner.reloadTrend()
                : page.scanner.isLive ? page.scanner.reloadToday() : page.scanner.reloadScan())
        })
    }
    function openSheet(body, properties) {
        const sheet = sheetComponent.createObject(page, { destroyOnClose: true })
        return sheet.presentWith(body.createObject(null, properties))
    }
    function openPreview(row) {
        scanner.snapshot(row.symbol)
        scanner.series(row.symbol)
        previewRow = row
        const sheet = sheetComponent.createObject(page, { destroyOnClose: true, initialSize: 0.88, minSize: 0.5, maxSize: 0.95 })
        sheet.presentWith(previewComponent).then(result => {
            if (result === "open")
                page.openStock(row.symbol)
        })
    }
    property var previewRow: null
    function openFilters() {
        sheetComponent.createObject(page, { destroyOnClose: true, initialSize: 0.7, minSize: 0.5, maxSize: 0.92 })
            .presentWith(filterComponent)
    }
    function openAlerts() {
        if (DesktopLayout.isActive)
            DeskDialogs.showDeskSheetDialog(page, alertFillComponent, { maxWidth: 540, heightFactor: 0.9, fixedHeight: true })
        else
            sheetComponent.createObject(page, { destroyOnClose: true, initialSize: 0.88, minSize: 0.5, maxSize: 0.95 })
                .presentWith(alertComponent)
    }

    Component.onCompleted: Qt.callLater(() => {
        if (page.scanner) {
            page.scanner.maybeRefreshForNewDay()
            page.scanner.ensureToday()
        }
    })

    Component { id: sheetComponent; AppBottomSheet { body.padding: 20 } }
    Component { id: filterComponent; VolumeFilterSheet { scanner: page.scanner } }
    Component { id: alertComponent; VolumeSpikeAlertSheet { desktop: page.DesktopLayout.isActive } }
    Component { id: alertFillComponent; VolumeDeskSheetFill { sheet: alertComponent } }
    Component { id: previewComponent; VolumePreviewSheet { scanner: page.scanner; row: page.previewRow } }

    Loader {
        anchors.fill: parent
        active: page.scanner !== null
        sourceComponent: page.DesktopLayout.isActive ? desk : phone
    }

    Component {
        id: desk
        VolumeScannerDesk {
            objectName: "volumeScannerDesk"
            scanner: page.scanner
            marketOpen: page.marketOpen
            tab: page.tab
            onAlertsRequested: page.openAlerts()
            onTabRequested: index => page.selectTab(index)
        }
    }

    Component {
        id: phone
        ColumnLayout {
            spacing: 0
            CustomAppBar {
                objectName: "appBar"
                Layout.fillWidth: true
                title: "Volume Scanner"
                subtitle: "Where the crowd is trading today"
                router: page.router
                actions: [
                    ToolButton {
                        objectName: "alertsButton"
                        Accessible.name: "Volume spike alerts"
                        ToolTip.visible: hovered
                        ToolTip.text: "Volume spike alerts"
                        contentItem: AppIcon { name: "bell"; size: 20; color: AppColors.textPrimary }
                        onClicked: page.openAlerts()
                    },
                    ToolButton {
                        objectName: "learnButton"
                        Accessible.name: "Learn"
                        ToolTip.visible: hovered
                        ToolTip.text: "Learn"
                        contentItem: AppIcon { name: "book-open"; size: 20; color: AppColors.textPrimary }
                        onClicked: page.openLearn()
                    }
                ]
            }
            AppRefreshIndicator {
                objectName: "pullRefresh"
                Layout.fillWidth: true
                Layout.fillHeight: true
                refreshAction: () => page.pullRefresh()

                Flickable {
                    id: flick
                    objectName: "scannerBody"
                    anchors.fill: parent
                    contentHeight: body.implicitHeight + DesignMetrics.w(32)
                    boundsBehavior: Flickable.DragOverBounds
                    flickableDirection: Flickable.VerticalFlick
                    clip: true

                    // The tab header stays at the top once the list scrolls past it.
                    Rectangle {
                        id: tabHeader
                        objectName: "tabHeader"
                        z: 2
                        x: body.x
                        y: Math.max(body.y + tabSlot.y, flick.contentY)
                        width: body.width
                        height: tabSlot.height
                        color: AppColors.background
                        SlidingToggle {
                            objectName: "tabs"
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            options: [
                                { label: "Spiking now", icon: "zap" },
                                { label: "Trend", icon: "trending-up" }
                            ]
                            selectedIndex: page.tab
                            onChanged: index => page.selectTab(index)
                        }
                    }

                    ColumnLayout {
                        id: body
                        x: DesignMetrics.w(16)
                        y: DesignMetrics.w(12)
                        width: flick.width - 2 * DesignMetrics.w(16)
                        spacing: DesignMetrics.w(14)

                        ScannerHero {
                            Layout.fillWidth: true
                            icon: "bar-chart-3"
                            title: "Spot unusual trading volume"
                            subtitle: "Stocks trading well above their usual volume."
                            learnAction: () => page.openLearn()
                        }
                        BIAnimatedPillRow {
                            objectName: "sectorPills"
                            Layout.fillWidth: true
                            visible: page.scanner.sectors.length > 0
                            options: [null].concat(page.scanner.sectors)
                            selected: page.scanner.sector ?? null
                            labelOf: v => v === null ? "All sectors" : String(v)
                            onValueSelected: value => page.scanner.setSector(value)
                        }
                        Item {
                            id: tabSlot
                            Layout.fillWidth: true
                            implicitHeight: DesignMetrics.w(62)
                        }

                        ColumnLayout {
                            objectName: "spikingTab"
                            Layout.fillWidth: true
                            visible: page.tab === 0
                            spacing: 12

                            ScannerSegmentBar {
                                objectName: "viewMode"
                                Layout.fillWidth: true
                                segments: ["Live", "1D", "1W", "1M"]
                                selectedIndex: page.scanner.isLive ? 0
                                    : page.scanner.timeframe === "1W" ? 2 : page.scanner.timeframe === "1M" ? 3 : 1
                                onChanged: index => page.scanner.setViewMode(["live", "1D", "1W", "1M"][index] ?? "1D")
                            }
                            ScannerBlockLabel { text: "QUICK SCANS" }
                            ScannerQuickChipRow {
                                Layout.fillWidth: true
                                model: [
                                    { key: "active", label: "All spikes", accent: AppColors.brandGreen },
                                    { key: "big", label: "Big spikes", accent: "#C98F0A" },
                                    { key: "bullish", label: "Buying", accent: AppColors.brandGreen },
                                    { key: "bearish", label: "Selling", accent: AppColors.loss }
                                ]
                                delegate: ScannerQuickChip {
                                    required property var modelData
                                    objectName: "quick-" + modelData.key
                                    label: modelData.label
                                    accent: modelData.accent
                                    selected: page.scanner.quickScan === modelData.key
                                    onTapped: page.scanner.applyQuickScan(modelData.key)
                                }
                            }
                            ScannerPressable {
                                objectName: "moreOptions"
                                Layout.fillWidth: true
                                implicitHeight: moreText.implicitHeight + 24
                                onTapped: page.openFilters()
                                Rectangle { anchors.fill: parent; radius: 12; color: AppColors.card; border.color: AppColors.border }
                                ColumnLayout {
                                    id: moreText
                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    anchors.margins: 12
                                    spacing: 2
                                    AppText { text: "More options"; style: AppTextStyle.text13SemiBold.textPrimary }
                                    AppText {
                                        Layout.fillWidth: true
                                        text: VolumeKit.summary(page.scanner.threshold, page.scanner.period, page.scanner.direction)
                                        style: AppTextStyle.text11Regular.textSecondary
                                        elide: Text.ElideRight
                                    }
                                }
                            }

                            // Which panel the spike view shows.
                            ScannerLoadingCard {
                                objectName: "spikesLoading"
                                Layout.fillWidth: true
                                visible: page.scanner.viewLoading && page.scanner.isEmpty
                                message: page.scanner.isLive ? "Loading live spikes..." : "Scanning for spikes..."
                            }
                            ScannerErrorCard {
                                objectName: "spikesError"
                                Layout.fillWidth: true
                                visible: !page.scanner.viewLoading && page.scanner.viewError !== "" && page.scanner.isEmpty
                                title: page.scanner.isLive ? "Live spikes could not load" : "Scan did not finish"
                                message: page.scanner.viewError
                                onRetry: page.scanner.isLive ? page.scanner.reloadToday() : page.scanner.reloadScan()
                            }
                            ScannerEmptyCard {
                                objectName: "spikesWaiting"
                                Layout.fillWidth: true
                                visible: !page.scanner.viewLoading && page.scanner.viewError === "" && !page.scanner.hasView
                                title: "Getting today's spikes"
                                message: "One moment. Loading the stocks trading above normal volume."
                                icon: "bar-chart-3"
                            }
                            ScannerEmptyCard {
                                objectName: "spikesEmpty"
                                Layout.fillWidth: true
                                visible: !page.scanner.viewLoading && page.scanner.viewError === "" && page.scanner.hasView
                                    && page.scanner.isEmpty
                                title: "Nothing unusual yet"
                                message: page.scanner.isLive
                                    ? "No stock is trading far above its normal volume right now. Early in the day this is common. Check back later, or try a lower number under More options."
                                    : "No stocks match these filters. Try a lower number, a wider window, or clear the sector."
                                icon: "bar-chart-3"
                            }
                            LiveResultHeader {
                                objectName: "resultHeader"
                                Layout.fillWidth: true
                                visible: !page.scanner.isEmpty
                                count: spikes.count
                                noun: "stock"
                                isLive: page.scanner.isLive
                                marketOpen: page.marketOpen
                                refreshing: page.scanner.viewLoading
                                fetchedAt: page.scanner.fetchedAt
                                marketDate: page.scanner.viewDate
                            }
                            Repeater {
                                id: spikes
                                objectName: "spikes"
                                model: page.scanner.rows
                                delegate: VolumeResultCard {
                                    required property var model
                                    Layout.fillWidth: true
                                    row: model
                                    onOpened: row => page.openPreview(row)
                                }
                            }
                        }

                        VolumeTrendGrid {
                            objectName: "trendTab"
                            Layout.fillWidth: true
                            visible: page.tab === 1
                            scanner: page.scanner
                            onOpened: row => page.openPreview(row)
                        }
                    }
                }
            }
        }
    }
}
