import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.DeskFrame
import Tessaron.Routing
import Tessaron.SnackBar
import Tessaron.ScannerKit
import Tessaron.PortfolioKit
import Tessaron.PortfolioState
import Tessaron.PortfolioV2

// "/portfolio-v2": the selected classic portfolio with a hero card of its
// totals, a pinned selector of the five segments and the chosen segment's
// holdings. It changes no data itself: every add or import action answers
// with a "— coming next" notice, and portfolios change in the switcher.
// One layout: on a wide window it stands in the route frame.
Item {
    id: page
    objectName: "portfolioV2Page"

    property var router: null
    readonly property var activeRouter: router ? router : appRouter.value
    readonly property var portfolios: portfoliosWatch.value
    readonly property var selected: selectedWatch.value
    readonly property var holdings: holdingsWatch.value
    readonly property var segments: segmentsWatch.value
    readonly property bool hasSelected: !!selected && selected.present
    readonly property color accent: hasSelected ? selected.portfolio.color : "#009E72"
    // "loading", "error", "no-portfolio", "body".
    readonly property string bodyState: {
        if (!portfolios || (!portfolios.loaded && portfolios.error === ""))
            return "loading"
        if (!portfolios.loaded)
            return "error"
        return portfolios.isEmpty ? "no-portfolio" : "body"
    }
    // In the desktop route frame the shell's bar already has the back control.
    readonly property bool inDeskFrame: DesktopLayout.isActive && !router
    readonly property bool holdingsEmpty: !!holdings && holdings.hasValue && holdings.isEmpty
    // The last notice shown, for whoever checks it.
    property string lastNotice

    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    AppRouterWatch { id: appRouter }
    ClassicPortfoliosWatch { id: portfoliosWatch }
    SelectedPortfolioWatch { id: selectedWatch }
    ClassicHoldingsWatch { id: holdingsWatch }
    Pv2SegmentsWatch { id: segmentsWatch }

    function comingSoon(word) {
        lastNotice = word + " — coming next"
        SnackBar.showSnackBar(page, lastNotice, 1000)
    }
    function openStock(symbol) {
        page.selectionClick()
        if (activeRouter)
            activeRouter.pushLocation(RouteLocations.stockDetail(symbol))
    }
    function goBack() {
        if (activeRouter && activeRouter.canPop())
            activeRouter.pop()
    }
    function openSwitcher() {
        page.lightImpact()
        return Pv3Sheets.showPv3Sheet(page, switcherSheet)
    }
    function openMenu() {
        page.lightImpact()
        return Pv3Sheets.showPv3Sheet(page, menuSheet).then(word => { if (word) page.comingSoon(word) })
    }

    Component { id: switcherSheet; Pv2PortfolioSwitcherSheet { } }
    Component {
        id: menuSheet
        Pv3SheetScaffold {
            id: menu
            objectName: "pv2MenuSheet"
            title: "Portfolio"
            body: Column {
                width: menu.width - 2 * menu.sideMargin
                Repeater {
                    model: [
                        { label: "Import transactions", icon: "file-up", word: "Import" },
                        { label: "How it works", icon: "circle-help", word: "Tutorial" },
                        { label: "Recalculate holdings", icon: "calculator", word: "Recalculate" },
                    ]
                    ItemDelegate {
                        id: menuRow
                        required property var modelData
                        objectName: "pv2Menu_" + modelData.word
                        width: menu.width - 2 * menu.sideMargin
                        Accessible.name: modelData.label
                        onClicked: menu.close(modelData.word)
                        contentItem: Row {
                            spacing: DesignMetrics.w(12)
                            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: menuRow.modelData.icon; size: DesignMetrics.w(18); color: AppColors.textSecondary }
                            AppText { anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text14Medium.poppins; color: AppColors.textPrimary; text: menuRow.modelData.label }
                        }
                    }
                }
            }
        }
    }

    Rectangle { anchors.fill: parent; color: AppColors.background }

    // The four bodies cross-fade by the state of the portfolio list.
    Repeater {
        model: ["loading", "error", "no-portfolio", "body"]
        Loader {
            id: view
            required property string modelData
            readonly property bool current: page.bodyState === modelData
            objectName: "pv2View_" + modelData
            anchors.fill: parent
            active: current || opacity > 0
            visible: opacity > 0
            opacity: current ? 1 : 0
            Behavior on opacity {
                NumberAnimation { duration: 280; easing.type: view.current ? Easing.OutQuad : Easing.InQuad }
            }
            sourceComponent: modelData === "loading" ? loadingView
                           : modelData === "error" ? errorView
                           : modelData === "no-portfolio" ? noPortfolioView : bodyView
        }
    }

    Component {
        id: loadingView
        Column {
            x: DesignMetrics.w(16)
            width: page.width - 2 * x
            Item { width: 1; height: DesignMetrics.w(52) }
            Pv2Loading { kind: "header"; availableWidth: parent.width }
            Item { width: 1; height: DesignMetrics.w(12) }
            Pv2Loading { kind: "list"; availableWidth: parent.width }
        }
    }

    Component {
        id: errorView
        Column {
            anchors.centerIn: parent
            spacing: DesignMetrics.w(10)
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: DesignMetrics.w(36); color: AppColors.loss }
            AppText { style: AppTextStyle.text14Medium.poppins; color: AppColors.textPrimary; text: "Could not load your portfolio." }
            Button {
                objectName: "pv2Retry"
                anchors.horizontalCenter: parent.horizontalCenter
                flat: true
                text: "Retry"
                onClicked: if (page.portfolios) page.portfolios.refresh()
            }
        }
    }

    component BackButton: PortfolioIconButton {
        objectName: "pv2Back"
        visible: !page.inDeskFrame
        tip: "Back"
        glyph: "arrow-left"
        onClicked: page.goBack()
    }

    component EmptyPanel: Pv2EmptyState {
        accent: page.accent
        onImportRequested: page.comingSoon("Import")
        onAddRequested: page.comingSoon("Add transaction")
        onMeroshareRequested: page.comingSoon("MeroShare pull")
        onTourRequested: page.comingSoon("Tutorial")
        onLightImpact: page.lightImpact()
    }

    Component {
        id: noPortfolioView
        Item {
            Row {
                id: noHeader
                x: DesignMetrics.w(8)
                height: DesignMetrics.w(52)
                spacing: DesignMetrics.w(4)
                BackButton { anchors.verticalCenter: parent.verticalCenter }
                AppText { anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text18SemiBold.poppins; color: AppColors.textPrimary; text: "Portfolio" }
            }
            EmptyPanel {
                anchors.top: noHeader.bottom
                anchors.bottom: parent.bottom
                width: parent.width
            }
        }
    }

    component TopBar: Item {
        implicitHeight: DesignMetrics.w(52)
        BackButton { anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter }
        AbstractButton {
            id: chip
            objectName: "pv2SwitcherChip"
            anchors.centerIn: parent
            Accessible.role: Accessible.Button
            Accessible.name: "Switch portfolio, " + chipName.text
            focusPolicy: Qt.StrongFocus
            implicitHeight: DesignMetrics.w(36)
            implicitWidth: chipRow.implicitWidth + DesignMetrics.w(24)
            onClicked: page.openSwitcher()
            background: Rectangle {
                radius: height / 2
                color: AppColors.card
                border.width: chip.visualFocus ? 2 : 1
                border.color: chip.visualFocus ? page.accent : AppColors.border
            }
            contentItem: Row {
                id: chipRow
                spacing: DesignMetrics.w(8)
                leftPadding: DesignMetrics.w(12) - chip.leftPadding
                Rectangle { anchors.verticalCenter: parent.verticalCenter; width: DesignMetrics.w(10); height: width; radius: width / 2; color: page.accent }
                AppText {
                    id: chipName
                    objectName: "pv2ChipName"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, DesignMetrics.w(160))
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    style: AppTextStyle.text14Medium.poppins
                    color: AppColors.textPrimary
                    text: page.hasSelected ? page.selected.portfolio.name : ""
                }
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "chevron-down"; size: DesignMetrics.w(16); color: AppColors.textSecondary }
            }
        }
        PortfolioIconButton {
            objectName: "pv2More"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            tip: "More"
            glyph: "ellipsis-vertical"
            onClicked: page.openMenu()
        }
    }

    Component {
        id: bodyView
        Item {
            id: body
            readonly property real side: DesignMetrics.w(16)
            readonly property var seg: page.segments
            readonly property bool mutualFunds: !!seg && seg.segmentKey === "mutualFunds"

            Loader {
                active: page.holdingsEmpty
                anchors.fill: parent
                sourceComponent: Column {
                    TopBar { x: DesignMetrics.w(8); width: parent.width - 2 * x }
                    EmptyPanel { width: parent.width; height: parent.height - DesignMetrics.w(52) }
                }
            }

            AppRefreshIndicator {
                id: refresher
                objectName: "pv2Refresh"
                visible: !page.holdingsEmpty
                anchors.fill: parent
                color: page.accent
                refreshAction: () => body.seg ? body.seg.refresh() : undefined
                onMediumImpact: page.mediumImpact()
                onLightImpact: page.lightImpact()

                Flickable {
                    id: flick
                    objectName: "pv2Scroll"
                    anchors.fill: parent
                    contentWidth: width
                    contentHeight: content.implicitHeight
                    boundsBehavior: Flickable.DragOverBounds
                    clip: true
                    ScrollBar.vertical: ScrollBar { }

                    Column {
                        id: content
                        width: flick.width
                        TopBar { x: DesignMetrics.w(8); width: parent.width - 2 * x }
                        Pv2SummaryHeader {
                            x: body.side
                            width: parent.width - 2 * body.side
                            hero: body.seg ? body.seg.hero : ({})
                            accent: page.accent
                            segments: body.seg
                        }
                        Item {
                            id: sliderSlot
                            width: parent.width
                            height: DesignMetrics.w(52) + DesignMetrics.w(8)
                        }
                        Pv2SegmentSummaryStrip {
                            visible: !!body.seg && body.seg.strip.invested !== undefined && body.seg.state === "data"
                            x: body.side
                            width: parent.width - 2 * body.side
                            figures: body.seg ? body.seg.strip : ({})
                        }
                        Item { visible: !!body.seg && body.seg.strip.invested !== undefined; width: 1; height: DesignMetrics.w(8) }

                        // The mutual-fund segment's placeholder fills what is left.
                        Item {
                            objectName: "pv2MutualFundsPlaceholder"
                            visible: body.mutualFunds
                            width: parent.width
                            height: Math.max(DesignMetrics.w(220), flick.height - sliderSlot.y - sliderSlot.height)
                            Column {
                                anchors.centerIn: parent
                                width: parent.width - 2 * body.side
                                spacing: DesignMetrics.w(8)
                                AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "layers-2"; size: DesignMetrics.w(36); color: page.accent }
                                AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; style: AppTextStyle.text16SemiBold.poppins; color: AppColors.textPrimary; text: "Mutual Funds view" }
                                AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; style: AppTextStyle.text13Regular.poppins; color: AppColors.textSecondary; text: "Mutual fund units — listed funds and open-end schemes." }
                            }
                        }

                        Pv2SegmentHoldings {
                            visible: !body.mutualFunds
                            x: body.side
                            width: parent.width - 2 * body.side
                            segments: body.seg
                            accent: page.accent
                            onOpened: holding => page.openStock(holding.symbol)
                            onQuickActions: holding => { page.mediumImpact(); page.comingSoon("Quick actions") }
                            onSelectionClick: page.selectionClick()
                        }
                    }

                    // The segment selector, pinned at the top once scrolled to.
                    Rectangle {
                        id: slider
                        objectName: "pv2SegmentSlider"
                        z: 2
                        width: flick.width
                        height: DesignMetrics.w(52)
                        y: Math.max(sliderSlot.y, flick.contentY)
                        color: AppColors.background
                        readonly property bool covering: flick.contentY > sliderSlot.y
                        BIAnimatedPillRow {
                            objectName: "pv2Segments"
                            x: body.side
                            width: parent.width - 2 * body.side
                            anchors.verticalCenter: parent.verticalCenter
                            options: [0, 1, 2, 3, 4]
                            selected: body.seg ? body.seg.segment : 0
                            labelOf: i => body.seg ? body.seg.segmentLabels[i] : ""
                            onValueSelected: value => { if (body.seg) body.seg.setSegment(value) }
                            onSelectionClick: page.selectionClick()
                        }
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 0.5
                            color: AppColors.divider
                            opacity: slider.covering ? 1 : 0
                            Behavior on opacity { NumberAnimation { duration: 150 } }
                        }
                    }
                }
            }
        }
    }
}
