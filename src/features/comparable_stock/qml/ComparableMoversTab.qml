import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.ComparableStock

// The top movers tab: the day's gainers or losers, the patterns the server
// reads in them and its short reading. A result stays on screen through a
// reload and after a failed one.
Item {
    id: tab

    required property Item page
    property bool showGainers: true

    readonly property var n: page.movers
    readonly property int revision: n ? n.revision : 0
    readonly property bool hasResult: n !== null && n.hasResult
    readonly property string state: !n ? "none"
                                    : n.loading && !hasResult ? "loading"
                                    : n.error.length > 0 && !hasResult ? "error"
                                    : hasResult ? "list" : "none"
    readonly property color sideColor: showGainers ? AppColors.gain : AppColors.loss
    readonly property var patterns: { void revision; return n ? n.patterns(showGainers) : [] }
    readonly property string read: { void revision; return n ? n.read(showGainers) : "" }

    function setSide(gainers) {
        page.selectionClick()
        showGainers = gainers
    }
    function openMover(mover) {
        page.mediumImpact()
        tab.sheetMover = mover
        tab.sheetPatterns = n.patternsOf(showGainers, mover.symbol)
        sheetHost.createObject(tab.page, { initialSize: 0.84, minSize: 0.5, maxSize: 0.95 }).presentWith(moverSheet)
    }
    property var sheetMover: null
    property var sheetPatterns: []

    MoverRows { id: rows; source: tab.n; gainers: tab.showGainers }

    Component {
        id: sheetHost
        AppBottomSheet {
            destroyOnClose: true; sheetColor: AppColors.background; maxHeightRatio: 0.95; barrierColor: "#8c000000"
        }
    }
    Component {
        id: moverSheet
        ComparableMoverSheet { page: tab.page; mover: tab.sheetMover; gainers: tab.showGainers; patterns: tab.sheetPatterns }
    }

    ScannerShimmer {
        objectName: "moversSkeleton"
        visible: tab.state === "loading"
        x: DesignMetrics.w(16)
        y: DesignMetrics.w(12)
        width: tab.width - 2 * DesignMetrics.w(16)
        Column {
            width: parent.width
            spacing: DesignMetrics.w(12)
            ScannerBone { height: DesignMetrics.w(64); radius: DesignMetrics.w(14) }
            Repeater { model: 3; ScannerBone { height: DesignMetrics.w(78); radius: DesignMetrics.w(14) } }
            Repeater { model: 5; ScannerBone { height: DesignMetrics.w(56); radius: DesignMetrics.w(12) } }
        }
    }

    ScannerRetryCard {
        objectName: "moversError"
        visible: tab.state === "error"
        x: DesignMetrics.w(16)
        y: DesignMetrics.w(12)
        width: tab.width - 2 * DesignMetrics.w(16)
        title: "Something went wrong"
        message: tab.n ? tab.n.error : ""
        onRetry: tab.n.refresh()
    }

    AppRefreshIndicator {
        anchors.fill: parent
        visible: tab.state === "list"
        refreshAction: () => {
            tab.page.mediumImpact()
            return Tasks.promise(tab.n.refresh()).then(() => tab.page.lightImpact())
        }

        Flickable {
            id: flick
            objectName: "moversList"
            anchors.fill: parent
            contentHeight: body.implicitHeight + DesignMetrics.w(40)
            boundsBehavior: Flickable.DragOverBounds
            flickableDirection: Flickable.VerticalFlick
            clip: true

            Column {
                id: body
                x: DesignMetrics.w(16)
                y: DesignMetrics.w(12)
                width: flick.width - 2 * DesignMetrics.w(16)
                spacing: DesignMetrics.w(12)

                Item {
                    width: parent.width
                    height: headline.implicitHeight
                    AppText {
                        id: headline
                        objectName: "moversHeadline"
                        text: "TODAY'S MARKET · TOP " + (tab.n ? tab.n.count : 0)
                        style: AppTextStyle.text11Bold.textTertiary.letterSpacing(1.2)
                    }
                    AppText {
                        objectName: "moversDate"
                        visible: text.length > 0
                        anchors.right: parent.right
                        text: tab.n && tab.n.asOfDate.length > 0 ? ComparableKit.dateLabel(tab.n.asOfDate) : ""
                        style: AppTextStyle.text11Medium.textTertiary
                    }
                }
                Rectangle {
                    objectName: "moversSwitch"
                    width: parent.width
                    height: DesignMetrics.w(44)
                    radius: DesignMetrics.w(12)
                    color: AppColors.surface
                    border.color: AppColors.border
                    Row {
                        anchors.fill: parent
                        anchors.margins: DesignMetrics.w(4)
                        Repeater {
                            model: [{ label: "Gainers", icon: "trending-up", gainers: true },
                                    { label: "Losers", icon: "trending-down", gainers: false }]
                            delegate: Rectangle {
                                id: seg
                                required property var modelData
                                readonly property bool selected: modelData.gainers === tab.showGainers
                                readonly property color tone: modelData.gainers ? AppColors.gain : AppColors.loss
                                objectName: modelData.gainers ? "moversGainers" : "moversLosers"
                                width: (parent.width) / 2
                                height: parent.height
                                radius: DesignMetrics.w(9)
                                color: selected ? AppColors.withOpacityFactor(tone, 0.12) : "transparent"
                                border.color: selected ? AppColors.withOpacityFactor(tone, 0.35) : "transparent"
                                Behavior on color { ColorAnimation { duration: 180 } }
                                Row {
                                    anchors.centerIn: parent
                                    spacing: DesignMetrics.w(6)
                                    AppIcon {
                                        anchors.verticalCenter: parent.verticalCenter
                                        name: seg.modelData.icon; size: DesignMetrics.sp(15)
                                        color: seg.selected ? seg.tone : AppColors.textSecondary
                                    }
                                    AppText {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: seg.modelData.label
                                        style: (seg.selected ? AppTextStyle.text13SemiBold : AppTextStyle.text13Medium)
                                               .color(seg.selected ? seg.tone : AppColors.textSecondary)
                                    }
                                }
                                TapHandler { onTapped: tab.setSide(seg.modelData.gainers) }
                            }
                        }
                    }
                }
                ComparableFieldLabel {
                    objectName: "moversPatternsLabel"
                    visible: tab.patterns.length > 0
                    text: "Patterns in this list"
                }
                Repeater {
                    model: tab.patterns
                    delegate: ScannerReveal {
                        required property var modelData
                        required index
                        width: body.width
                        ComparablePatternCard {
                            width: body.width
                            pattern: modelData
                            sideColor: tab.sideColor
                        }
                    }
                }
                Rectangle {
                    objectName: "moversRead"
                    visible: tab.read.length > 0
                    width: parent.width
                    height: readColumn.implicitHeight + DesignMetrics.w(28)
                    radius: DesignMetrics.w(16)
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#0B1B3A" }
                        GradientStop { position: 1; color: "#1E3A8A" }
                    }
                    Column {
                        id: readColumn
                        x: DesignMetrics.w(14)
                        y: DesignMetrics.w(14)
                        width: parent.width - 2 * DesignMetrics.w(14)
                        spacing: DesignMetrics.w(8)
                        Row {
                            spacing: DesignMetrics.w(6)
                            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "sparkles"; size: DesignMetrics.sp(14); color: tab.sideColor }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "PATTERN READ"
                                style: AppTextStyle.text10Bold.color(Qt.rgba(1, 1, 1, 0.7)).letterSpacing(1.2)
                            }
                        }
                        AppText {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: tab.read
                            style: AppTextStyle.text13Regular.color("white").height(1.45)
                        }
                    }
                }
                Item {
                    width: parent.width
                    height: sideTitle.implicitHeight
                    AppText {
                        id: sideTitle
                        objectName: "moversSideTitle"
                        text: tab.showGainers ? "Top gainers" : "Top losers"
                        style: AppTextStyle.text15Bold.textPrimary
                    }
                    AppText {
                        anchors.right: parent.right
                        anchors.verticalCenter: sideTitle.verticalCenter
                        text: "sorted by % change"
                        style: AppTextStyle.text11Regular.textTertiary
                    }
                }
                Repeater {
                    objectName: "moversRows"
                    model: rows.rows
                    delegate: ComparableMoverRow {
                        required property var modelData
                        width: body.width
                        mover: modelData
                        sideColor: tab.sideColor
                        tapAction: m => tab.openMover(m)
                    }
                }
            }
        }
    }
}
