import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.Smc

// One concept's tab: its header with the tagline and "Learn", the sector
// pills, the bias filter (market structure), the bucket chips with their
// counts and the results, all drawn from the concept's notifier, which
// outlives the view. Pulling down reloads the discovery and re-runs an
// applied scan. The sheets are the hub's: the view asks for them.
Item {
    id: view

    required property string concept
    // Room left above the content for the hub's banner and tab bar.
    property real topInset: 0
    // The view is the tab on screen (the hub's pages all stay made).
    property bool shown: visible
    readonly property var n: watch.value
    readonly property alias flickable: flick
    // How far the content has moved up under the hub's header.
    readonly property real scrolled: flick.contentY + flick.topMargin

    signal learnRequested()
    signal filtersRequested()
    signal detailRequested(var row)
    signal selectionClick()
    signal lightImpact()

    SmcWatch { id: watch; concept: view.concept }
    SmcTones { id: tones }

    // Pull-to-refresh: the discovery again (which resets the filters), then
    // a scan when one had run, then the success pattern, only while shown.
    function pullRefresh() {
        lightImpact()
        const notifier = n
        if (!notifier)
            return Promise.resolve()
        return Tasks.promise(notifier.loadDiscovery()).then(() => {
            if (!view.shown || view.n !== notifier)
                return undefined
            const scanned = notifier.hasApplied ? Tasks.promise(notifier.scan()) : Promise.resolve()
            return scanned.then(() => view.shown ? Tasks.promise(PremiumHaptics.success()) : undefined)
        })
    }

    AppRefreshIndicator {
        anchors.fill: parent
        refreshAction: () => view.pullRefresh()

        Flickable {
            id: flick
            objectName: "smcScroll-" + view.concept
            anchors.fill: parent
            topMargin: view.topInset
            contentHeight: body.implicitHeight
            boundsBehavior: Flickable.DragOverBounds
            flickableDirection: Flickable.VerticalFlick
            Component.onCompleted: contentY = -topMargin

            Column {
                id: body
                x: DesignMetrics.w(16)
                width: flick.width - 2 * DesignMetrics.w(16)
                topPadding: DesignMetrics.w(14)
                spacing: DesignMetrics.w(14)

                // The concept's icon, tagline and "Learn".
                Item {
                    objectName: "conceptHeader"
                    width: body.width
                    height: Math.max(iconBox.height, tagline.implicitHeight, learnChip.height)
                    Rectangle {
                        id: iconBox
                        anchors.verticalCenter: parent.verticalCenter
                        width: DesignMetrics.w(36)
                        height: width
                        radius: DesignMetrics.w(11)
                        color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)
                        AppIcon {
                            anchors.centerIn: parent
                            name: SmcKit.icon(view.concept)
                            size: DesignMetrics.sp(18)
                            color: AppColors.brandGreen
                        }
                    }
                    AppText {
                        id: tagline
                        objectName: "conceptTagline"
                        x: iconBox.width + DesignMetrics.w(11)
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - x - learnChip.width - DesignMetrics.w(8)
                        wrapMode: Text.WordWrap
                        text: SmcKit.education(view.concept).tagline || ""
                        style: AppTextStyle.text12Regular.textSecondary.height(1.35)
                    }
                    Rectangle {
                        id: learnChip
                        objectName: "learnChip"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: learnRow.implicitWidth + 2 * DesignMetrics.w(10)
                        height: DesignMetrics.w(28)
                        radius: height / 2
                        color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)
                        Row {
                            id: learnRow
                            anchors.centerIn: parent
                            spacing: DesignMetrics.w(4)
                            AppIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "graduation-cap"
                                size: DesignMetrics.sp(13)
                                color: AppColors.brandGreen
                            }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "Learn"
                                style: AppTextStyle.text12SemiBold.color(AppColors.brandGreen)
                            }
                        }
                        TapHandler {
                            onTapped: {
                                view.lightImpact()
                                view.learnRequested()
                            }
                        }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                    }
                }

                BIAnimatedPillRow {
                    objectName: "sectorPills"
                    width: body.width
                    visible: view.n !== null && view.n.hasDiscovery && view.n.sectors.length > 0
                    options: view.n ? SmcScreens.sectorOptions(view.n.sectors, view.n.sector) : []
                    selected: view.n ? view.n.sector : null
                    labelOf: v => SmcScreens.sectorLabel(view.n ? view.n.sectors : [], v)
                    onSelectionClick: view.selectionClick()
                    onValueSelected: value => view.n.setSector(value)
                }

                // Before the discovery: loading, or what failed with a retry.
                SmcLoadingCard {
                    objectName: "discoveryLoading"
                    width: body.width
                    visible: view.n !== null && !view.n.hasDiscovery && view.n.isLoadingDiscovery
                    message: "Loading scanner..."
                }
                SmcErrorCard {
                    objectName: "discoveryError"
                    width: body.width
                    visible: view.n !== null && !view.n.hasDiscovery && !view.n.isLoadingDiscovery
                             && view.n.discoveryError !== ""
                    title: "Scanner could not load"
                    message: view.n ? view.n.discoveryError : ""
                    onRetry: view.n.loadDiscovery()
                }

                Column {
                    objectName: "conceptFilters"
                    width: body.width
                    visible: view.n !== null && view.n.hasDiscovery

                    Row {
                        id: biasRow
                        objectName: "biasFilter"
                        width: parent.width
                        visible: view.n !== null && view.n.biases.length > 0
                        spacing: DesignMetrics.w(8)
                        readonly property var segments: view.n ? SmcScreens.biasSegments(view.n.biases) : []
                        Repeater {
                            model: biasRow.segments
                            delegate: Rectangle {
                                id: segment
                                required property var modelData
                                readonly property bool selected: (view.n ? view.n.bias : null) === modelData.value
                                readonly property color tint: tones.of(modelData.tone, AppColors.brandGreen)
                                objectName: "bias-" + modelData.label
                                width: (biasRow.width - (biasRow.segments.length - 1) * biasRow.spacing) / biasRow.segments.length
                                height: DesignMetrics.w(38)
                                radius: DesignMetrics.w(11)
                                color: selected ? AppColors.withOpacityFactor(tint, 0.14) : AppColors.card
                                border.color: selected ? AppColors.withOpacityFactor(tint, 0.85) : AppColors.border
                                border.width: selected ? 1.4 : 1
                                Behavior on color { ColorAnimation { duration: 180 } }
                                Behavior on border.color { ColorAnimation { duration: 180 } }
                                Row {
                                    anchors.centerIn: parent
                                    spacing: DesignMetrics.w(6)
                                    AppIcon {
                                        visible: segment.modelData.tone !== ""
                                        anchors.verticalCenter: parent.verticalCenter
                                        name: segment.modelData.tone === "gain" ? "trending-up" : "trending-down"
                                        size: DesignMetrics.sp(14)
                                        color: segment.selected ? segment.tint : AppColors.textTertiary
                                    }
                                    AppText {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: segment.modelData.label
                                        style: AppTextStyle.text13SemiBold.color(segment.selected ? segment.tint : AppColors.textPrimary)
                                    }
                                }
                                TapHandler {
                                    onTapped: {
                                        view.selectionClick()
                                        view.n.setBias(SmcScreens.biasAfterTap(view.n.bias, segment.modelData.value))
                                    }
                                }
                            }
                        }
                    }
                    Item { visible: biasRow.visible; width: 1; height: DesignMetrics.w(12) }

                    Flow {
                        id: chips
                        objectName: "bucketChips"
                        width: parent.width
                        spacing: DesignMetrics.w(8)
                        SmcCountChip {
                            objectName: "bucket-all"
                            label: "All"
                            accent: AppColors.brandGreen
                            count: view.n ? SmcKit.bucketTotal(view.concept, view.n.counts) : null
                            selected: view.n !== null && view.n.bucket === null
                            onTapped: {
                                view.selectionClick()
                                view.n.setBucket(null)
                            }
                        }
                        Repeater {
                            model: SmcKit.buckets(view.concept)
                            delegate: SmcCountChip {
                                required property var modelData
                                objectName: "bucket-" + modelData.key
                                label: modelData.label
                                accent: tones.of(modelData.tone, AppColors.brandGreen)
                                count: view.n && view.n.counts[modelData.key] !== undefined ? view.n.counts[modelData.key] : null
                                selected: view.n !== null && view.n.bucket === modelData.key
                                onTapped: {
                                    view.selectionClick()
                                    view.n.setBucket(modelData.key)
                                }
                            }
                        }
                    }
                    Item { width: 1; height: DesignMetrics.w(16) }

                    SmcAnimatedResultShell {
                        id: results
                        objectName: "resultsShell"
                        width: parent.width
                        readonly property int state: !view.n ? 0
                            : view.n.isScanning && !view.n.hasResponse ? 1
                            : view.n.scanError !== "" ? 2
                            : !view.n.hasResponse ? 0 : 3
                        contentKey: state === 1 ? "smc-loading" : state === 2 ? "smc-error"
                                  : state === 3 ? "smc-" + view.concept + "-" + view.n.rowCount : "smc-none"
                        content: state === 1 ? scanningCard : state === 2 ? scanErrorCard
                               : state === 3 ? resultsList : null
                    }
                    Item { width: 1; height: DesignMetrics.w(24) }
                }
            }
        }
    }

    Component {
        id: scanningCard
        SmcLoadingCard { objectName: "scanLoading"; message: "Scanning stocks..." }
    }
    Component {
        id: scanErrorCard
        SmcErrorCard {
            objectName: "scanError"
            title: "Scan did not finish"
            message: view.n ? view.n.scanError : ""
            onRetry: view.n.refreshScan()
        }
    }
    Component {
        id: resultsList
        Column {
            objectName: "resultsList"
            Item {
                width: parent.width
                height: Math.max(countRow.implicitHeight, toolbar.height)
                Row {
                    id: countRow
                    anchors.verticalCenter: parent.verticalCenter
                    AppText {
                        objectName: "resultCount"
                        anchors.baseline: noun.baseline
                        text: view.n ? String(view.n.rowCount) : "0"
                        style: AppTextStyle.text16SemiBold.textPrimary
                    }
                    Item { width: DesignMetrics.w(4); height: 1 }
                    AppText {
                        id: noun
                        objectName: "resultNoun"
                        anchors.verticalCenter: parent.verticalCenter
                        text: view.n && view.n.rowCount === 1 ? "stock" : "stocks"
                        style: AppTextStyle.text13Medium.textSecondary
                    }
                    Item { visible: refreshSpinner.visible; width: DesignMetrics.w(8); height: 1 }
                    ProgressRing {
                        id: refreshSpinner
                        objectName: "refreshSpinner"
                        visible: view.n !== null && view.n.isScanning
                        anchors.verticalCenter: parent.verticalCenter
                        width: DesignMetrics.w(12)
                        height: width
                        strokeWidth: 1.6
                        color: AppColors.brandGreen
                    }
                }
                SmcResultsToolbar {
                    id: toolbar
                    objectName: "resultsToolbar"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    concept: view.concept
                    notifier: view.n
                    onLightImpact: view.lightImpact()
                    onOpened: view.filtersRequested()
                }
            }
            Item { width: 1; height: DesignMetrics.w(12) }
            Column {
                id: tileColumn
                width: parent.width
                spacing: DesignMetrics.w(10)
                Repeater {
                    objectName: "resultTiles"
                    model: view.n ? view.n.rows : null
                    delegate: SmcResultTile {
                        required property var modelData
                        required property int index
                        objectName: "tile-" + index
                        width: tileColumn.width
                        row: modelData
                        onTapped: view.detailRequested(modelData)
                    }
                }
            }
            SmcEmptyCard {
                objectName: "resultsEmpty"
                visible: view.n !== null && view.n.rowCount === 0
                width: parent.width
                message: "No stocks matched. Try a different filter or sector."
            }
        }
    }
}
