import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.Swing

// The phone layout of the swing list: the app bar with its three actions,
// then, in one pull-to-refresh scroll, the market pulse,
// the section bar (held under the app bar as the list scrolls), the sector
// pills, the setup chips, the level or direction filter and the results.
Rectangle {
    id: phone
    objectName: "swingTradesPhone"

    property SwingNotifier swing: null

    signal openDetail(string symbol, string companyName, string from)
    signal learnRequested(string focus)
    signal settingsRequested()
    signal sortRequested()
    signal checkRequested()
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    readonly property bool ready: swing !== null
    readonly property bool hasResult: ready && swing.hasResult
    readonly property bool settingsChanged: ready && (swing.thresholdPct !== 8 || swing.maxBarsSince !== 10
                                                      || swing.nearZonePct !== 2 || swing.nearLinePct !== 3)
    readonly property real inset: DesignMetrics.w(16)
    readonly property string resultsState: {
        if (!ready)
            return "loading"
        if (swing.isLoadingDiscovery && !swing.hasResult)
            return "starting"
        if (swing.discoveryError.length > 0)
            return "discoveryError"
        if (swing.isScanning && !swing.hasResult)
            return "scanning"
        if (swing.scanError.length > 0)
            return "scanError"
        return list.count > 0 ? "rows" : "empty"
    }

    color: AppColors.background

    // The pulse's trend list, and back to the top of the page.
    function openTrend(setup) {
        swing.setChip(setup)
        if (flick.contentY > 0)
            scrollTop.restart()
    }

    NumberAnimation {
        id: scrollTop
        target: flick
        property: "contentY"
        to: 0
        duration: 320
        easing.type: Easing.Bezier
        easing.bezierCurve: [0.215, 0.61, 0.355, 1, 1, 1]
    }

    CustomAppBar {
        id: appBar
        objectName: "swingAppBar"
        width: parent.width
        title: "Swing Trades"
        toolbarHeight: 56
        actions: [
            ToolButton {
                objectName: "checkStock"
                Accessible.name: "Check a stock"
                ToolTip.text: "Check a stock"
                contentItem: AppIcon { name: "search"; size: DesignMetrics.sp(20) }
                onClicked: phone.checkRequested()
            },
            ToolButton {
                objectName: "settingsButton"
                Accessible.name: "What to look for"
                ToolTip.text: "What to look for"
                contentItem: Item {
                    implicitWidth: DesignMetrics.sp(20)
                    implicitHeight: DesignMetrics.sp(20)
                    AppIcon { anchors.centerIn: parent; name: "sliders-horizontal"; size: DesignMetrics.sp(20) }
                    Rectangle {
                        objectName: "settingsDot"
                        visible: phone.settingsChanged
                        anchors.right: parent.right
                        anchors.top: parent.top
                        width: DesignMetrics.w(7)
                        height: width
                        radius: width / 2
                        color: AppColors.brandGreen
                        border.width: 1
                        border.color: AppColors.background
                    }
                }
                onClicked: phone.settingsRequested()
            },
            ToolButton {
                objectName: "helpButton"
                Accessible.name: "How to read this"
                ToolTip.text: "How to read this"
                contentItem: AppIcon { name: "circle-help"; size: DesignMetrics.sp(20) }
                onClicked: phone.learnRequested(phone.ready ? phone.swing.section : "")
            }
        ]
    }

    AppRefreshIndicator {
        id: refresher
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        refreshAction: () => {
            phone.mediumImpact()
            const done = () => phone.lightImpact()
            return Tasks.promise(phone.swing.refresh()).then(done, done)
        }

        Flickable {
            id: flick
            objectName: "swingScroll"
            anchors.fill: parent
            contentHeight: content.implicitHeight
            boundsBehavior: Flickable.DragOverBounds
            clip: true

            Column {
                id: content
                width: flick.width

                Item { width: 1; height: DesignMetrics.w(12) }
                SwingMarketPulse {
                    id: pulse
                    objectName: "swingPulse"
                    x: phone.inset
                    width: parent.width - 2 * phone.inset
                    visible: phone.hasResult
                    counts: phone.ready ? phone.swing.pulseCounts : [0, 0, 0, 0]
                    onSelectionClick: phone.selectionClick()
                    onOpenTrend: setup => phone.openTrend(setup)
                }
                // The section bar's place; the bar itself is held in view above.
                Item {
                    id: barSlot
                    width: parent.width
                    height: DesignMetrics.w(54 + 24)
                }
                BIAnimatedPillRow {
                    objectName: "sectorPills"
                    x: phone.inset
                    width: parent.width - 2 * phone.inset
                    visible: phone.ready && phone.swing.sectors.length > 0
                    options: phone.ready ? [null].concat(phone.swing.sectors.map(s => s.slug)) : []
                    selected: phone.ready ? (phone.swing.sector ?? null) : null
                    labelOf: slug => {
                        if (slug === null || slug === undefined)
                            return "All sectors"
                        const found = phone.swing.sectors.find(s => s.slug === slug)
                        return found ? found.displayName : slug
                    }
                    onSelectionClick: phone.selectionClick()
                    onValueSelected: value => phone.swing.setSector(value)
                }
                Item { width: 1; height: DesignMetrics.w(10); visible: chips.visible }
                ListView {
                    id: chips
                    objectName: "setupChips"
                    highlightMoveDuration: 0
                    highlightResizeDuration: 0
                    x: phone.inset
                    width: parent.width - phone.inset
                    height: DesignMetrics.w(38)
                    visible: phone.hasResult
                    orientation: ListView.Horizontal
                    spacing: DesignMetrics.w(8)
                    clip: true
                    model: phone.ready ? phone.swing.sectionSetups(phone.swing.section) : []
                    delegate: SwingCountChip {
                        required property var modelData
                        objectName: "chip_" + modelData.key
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        label: modelData.label
                        count: phone.swing.countFor(modelData.key)
                        tint: AppColors[SwingKit.setupTone(modelData.key)]
                        icon: SwingKit.setupIcon(modelData.key)
                        selected: phone.swing.setup === modelData.key
                        onTapped: {
                            if (selected)
                                return
                            phone.selectionClick()
                            phone.swing.setChip(modelData.key)
                        }
                    }
                }
                Item { width: 1; height: DesignMetrics.w(10); visible: breakFilter.visible || sideFilter.visible }
                SwingFilterBar {
                    id: breakFilter
                    objectName: "breakFilter"
                    x: phone.inset
                    width: parent.width - 2 * phone.inset
                    visible: phone.hasResult && phone.swing.section === "breakouts"
                    options: SwingKit.breakTypes()
                    selected: phone.ready ? phone.swing.breakType : "all"
                    countOf: key => {
                        if (key === "all")
                            return null
                        const counts = phone.swing.breakTypeCounts
                        const index = ["all", "level", "range", "line"].indexOf(key)
                        return counts[index] ?? 0
                    }
                    onSelectionClick: phone.selectionClick()
                    onChanged: key => phone.swing.setBreakType(key)
                }
                SwingFilterBar {
                    id: sideFilter
                    objectName: "sideFilter"
                    x: phone.inset
                    width: parent.width - 2 * phone.inset
                    visible: phone.hasResult && phone.swing.section === "shifts"
                    options: SwingKit.sides()
                    selected: phone.ready ? phone.swing.side : "both"
                    countOf: key => {
                        if (key === "both")
                            return null
                        const counts = phone.swing.sideCounts
                        return counts[["both", "up", "down"].indexOf(key)] ?? 0
                    }
                    onSelectionClick: phone.selectionClick()
                    onChanged: key => phone.swing.setSide(key)
                }
                Item { width: 1; height: DesignMetrics.w(16) }

                Column {
                    id: results
                    objectName: "swingResults"
                    x: phone.inset
                    width: parent.width - 2 * phone.inset
                    spacing: DesignMetrics.w(14)

                    SwingLoadingCard {
                        objectName: "swingStarting"
                        width: parent.width
                        visible: phone.resultsState === "starting" || phone.resultsState === "loading"
                        message: "Getting things ready..."
                    }
                    SwingLoadingCard {
                        objectName: "swingScanning"
                        width: parent.width
                        visible: phone.resultsState === "scanning"
                        message: "Scanning the market..."
                    }
                    SwingErrorCard {
                        objectName: "swingDiscoveryError"
                        width: parent.width
                        visible: phone.resultsState === "discoveryError"
                        title: "Swing Trades could not start"
                        message: phone.ready ? phone.swing.discoveryError : ""
                        onRetry: phone.swing.retryDiscovery()
                    }
                    SwingErrorCard {
                        objectName: "swingScanError"
                        width: parent.width
                        visible: phone.resultsState === "scanError"
                        title: "Could not load"
                        message: phone.ready ? phone.swing.scanError : ""
                        secondaryLabel: phone.ready && phone.swing.sector !== null && phone.swing.sector !== undefined
                                        ? "All sectors" : ""
                        onRetry: phone.swing.refresh()
                        onSecondary: phone.swing.setSector(null)
                    }

                    Item {
                        objectName: "resultsHeader"
                        width: parent.width
                        height: sortPill.height
                        visible: phone.resultsState === "rows" || phone.resultsState === "empty"
                        Rectangle {
                            id: sortPill
                            objectName: "sortPill"
                            width: sortRow.implicitWidth + DesignMetrics.w(20)
                            height: DesignMetrics.w(30)
                            radius: height / 2
                            color: AppColors.card
                            border.width: 1
                            border.color: AppColors.border
                            Row {
                                id: sortRow
                                anchors.centerIn: parent
                                spacing: DesignMetrics.w(6)
                                AppIcon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "arrow-up-down"
                                    size: DesignMetrics.sp(13)
                                    color: AppColors.textSecondary
                                }
                                AppText {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: phone.ready ? SwingWords.sortWord(phone.swing.sort) : ""
                                    style: AppTextStyle.text12SemiBold.textPrimary
                                }
                            }
                            TapHandler { onTapped: phone.sortRequested() }
                        }
                        ProgressRing {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: DesignMetrics.w(16)
                            height: width
                            strokeWidth: 2
                            color: AppColors.brandGreen
                            visible: phone.ready && phone.swing.isScanning
                        }
                        AppText {
                            objectName: "asOf"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            visible: phone.ready && !phone.swing.isScanning && phone.swing.asOf.length > 0
                            text: phone.ready ? SwingKit.shortDate(phone.swing.asOf) : ""
                            style: AppTextStyle.text11Medium.textTertiary
                        }
                    }

                    SwingEmptyCard {
                        readonly property var copy: phone.ready
                            ? SwingWords.emptyCopy(phone.swing.sector !== null && phone.swing.sector !== undefined,
                                                   phone.swing.setup, phone.swing.countFor(phone.swing.setup))
                            : ({ title: "", body: "" })
                        objectName: "swingEmpty"
                        width: parent.width
                        visible: phone.resultsState === "empty"
                        icon: "search-x"
                        title: copy.title
                        message: copy.body
                    }

                    Column {
                        width: parent.width
                        spacing: DesignMetrics.w(12)
                        visible: phone.resultsState === "rows"
                        Repeater {
                            id: list
                            objectName: "swingTiles"
                            model: phone.ready ? phone.swing.rows : null
                            delegate: Item {
                                id: entry
                                required property string symbol
                                required property string companyName
                                required property string setup
                                required property double ltp
                                required property double changePct
                                required property var card
                                width: results.width
                                height: tile.height
                                SwingResultTile {
                                    id: tile
                                    objectName: "tile_" + entry.symbol + "-" + entry.setup
                                    width: parent.width
                                    symbol: entry.symbol
                                    ltp: entry.ltp
                                    changePct: entry.changePct
                                    card: entry.card
                                    onTapped: {
                                        phone.selectionClick()
                                        phone.openDetail(entry.symbol, entry.companyName, entry.setup)
                                    }
                                }
                            }
                        }
                    }
                }
                Item { width: 1; height: DesignMetrics.w(28) }
            }

            // Held under the app bar once the list scrolls past its place.
            Rectangle {
                objectName: "sectionBarHolder"
                y: Math.max(barSlot.y, flick.contentY)
                z: 2
                width: flick.width
                height: barSlot.height
                color: AppColors.background
                SwingSectionBar {
                    objectName: "sectionBar"
                    x: phone.inset
                    y: DesignMetrics.w(12)
                    width: parent.width - 2 * phone.inset
                    section: phone.ready ? phone.swing.section : "breakouts"
                    onSelectionClick: phone.selectionClick()
                    onChanged: section => phone.swing.setSection(section)
                }
            }
        }
    }
}
