import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.Smc

// One result's signal over the whole window: the stock with its signal
// badge, the last 90 daily candles with the concept's overlay, the concept's
// levels or events nearest first, how to read them, and "Open … details".
// It opens at 88 % of the height and drags between 50 % and 95 %; present()
// promises "open" from the button, undefined otherwise.
//   detailHost.createObject(page, { row: row }).present().then(answer => ...)
Popup {
    id: sheet

    required property var row
    readonly property string concept: row ? row.concept : "structure"
    readonly property color bucketColor: tones.of(row ? row.bucketTone : "", AppColors.brandGreen)
    readonly property var section: row ? SmcScreens.detailSection(row) : ({})
    property real extent: 0.88
    property var answer: undefined
    // The entrance of the sheet's parts, 0 to 1 over 520 ms.
    property real entrance: 0

    readonly property real windowHeight: parent ? parent.height : 0

    signal selectionClick()
    signal lightImpact()

    property var resolveClosing: null
    function present() {
        return new Promise(resolve => {
            sheet.resolveClosing = resolve
            sheet.open()
        })
    }
    function closeWith(value) {
        answer = value
        close()
    }
    function dragBy(pixels) {
        if (windowHeight > 0)
            extent = Math.max(0.5, Math.min(0.95, extent - pixels / windowHeight))
    }
    function settle() {
        if (extent <= 0.5)
            close()
    }
    // The legend of the concept's chart: [{label, tone, dashed}].
    function legendFor(concept) {
        switch (concept) {
        case "structure": return [{ label: "Swings", tone: "brand", dashed: false }, { label: "Broken", tone: "loss", dashed: true }]
        case "liquidity": return [{ label: "Buy-side", tone: "gain", dashed: false }, { label: "Sell-side", tone: "loss", dashed: false }]
        case "fvg": return [{ label: "Bullish", tone: "gain", dashed: false }, { label: "Bearish", tone: "loss", dashed: false }]
        case "orderBlocks":
        case "zones": return [{ label: "Demand", tone: "gain", dashed: false }, { label: "Supply", tone: "loss", dashed: false }]
        default: return [{ label: "Level", tone: "brand", dashed: true }]
        }
    }

    SmcTones { id: tones }

    parent: Overlay.overlay
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    width: parent ? Math.min(parent.width, 640) : 0
    height: windowHeight * extent
    x: parent ? (parent.width - width) / 2 : 0
    y: windowHeight - height

    Overlay.modal: Rectangle { color: "#8c000000" }

    onOpened: enterRun.start()
    onClosed: {
        const resolve = resolveClosing
        resolveClosing = null
        if (resolve)
            resolve(answer)
        destroy()
    }
    NumberAnimation { id: enterRun; target: sheet; property: "entrance"; from: 0; to: 1; duration: 520 }

    background: Item {
        clip: true
        ModalPressGuard {}
        Rectangle {
            width: parent.width
            height: parent.height + DesignMetrics.w(22)
            radius: DesignMetrics.w(22)
            color: AppColors.background
            border.width: 1
            border.color: AppColors.border
        }
    }

    contentItem: Column {
        id: frame
        objectName: "smcDetailFrame"
        readonly property Popup sheet: sheet
        clip: true

        Item {
            width: frame.width
            height: DesignMetrics.w(16)
            Rectangle {
                anchors.centerIn: parent
                width: DesignMetrics.w(40)
                height: DesignMetrics.w(4)
                radius: DesignMetrics.w(3)
                color: AppColors.withOpacityFactor(AppColors.textTertiary, 0.4)
            }
            DragHandler {
                target: null
                xAxis.enabled: false
                property real last: 0
                onActiveChanged: {
                    last = 0
                    if (!active)
                        sheet.settle()
                }
                onTranslationChanged: {
                    sheet.dragBy(translation.y - last)
                    last = translation.y
                }
            }
        }

        // The stock, its signal and its price.
        Item {
            objectName: "detailHeader"
            x: DesignMetrics.w(16)
            width: frame.width - 2 * DesignMetrics.w(16)
            height: Math.max(headerNames.implicitHeight, headerPrice.implicitHeight) + DesignMetrics.w(14)
            Column {
                id: headerNames
                width: parent.width - headerPrice.width - DesignMetrics.w(12)
                Row {
                    width: parent.width
                    spacing: DesignMetrics.w(8)
                    AppText {
                        objectName: "detailSymbol"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, parent.width - detailBadge.width - parent.spacing)
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        text: sheet.row ? sheet.row.symbol : ""
                        style: AppTextStyle.base.size(18).weight(700).textPrimary
                    }
                    Rectangle {
                        id: detailBadge
                        anchors.verticalCenter: parent.verticalCenter
                        width: badgeText.implicitWidth + 2 * DesignMetrics.w(8)
                        height: badgeText.implicitHeight + 2 * DesignMetrics.w(3)
                        radius: height / 2
                        color: AppColors.withOpacityFactor(sheet.bucketColor, 0.14)
                        border.width: 1
                        border.color: AppColors.withOpacityFactor(sheet.bucketColor, 0.4)
                        AppText {
                            id: badgeText
                            objectName: "detailBadge"
                            anchors.centerIn: parent
                            text: sheet.row ? sheet.row.bucketLabel : ""
                            style: AppTextStyle.text11SemiBold.color(sheet.bucketColor)
                        }
                    }
                }
                Item { visible: conceptLine.visible; width: 1; height: DesignMetrics.w(3) }
                AppText {
                    id: conceptLine
                    objectName: "detailConceptLine"
                    visible: sheet.row !== null && sheet.row.subtitle !== ""
                    width: parent.width
                    maximumLineCount: 2
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                    text: sheet.row ? SmcKit.title(sheet.concept) + " \u00b7 " + sheet.row.subtitle : ""
                    style: AppTextStyle.text12Regular.textSecondary
                }
            }
            Column {
                id: headerPrice
                anchors.right: parent.right
                AppText {
                    anchors.right: parent.right
                    text: SmcKit.fmt(sheet.row ? sheet.row.ltp : null)
                    style: AppTextStyle.base.size(16).weight(600).textPrimary
                }
                AppText {
                    readonly property real change: sheet.row ? sheet.row.changePct : 0
                    anchors.right: parent.right
                    text: SmcKit.signedPct(change)
                    style: AppTextStyle.text12SemiBold.color(
                               change > 0 ? AppColors.gain : change < 0 ? AppColors.loss : AppColors.textSecondary)
                }
            }
        }
        Rectangle { width: frame.width; height: 1; color: AppColors.border }

        Flickable {
            id: body
            objectName: "detailBody"
            width: frame.width
            height: frame.height - y
            contentHeight: list.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: list
                x: DesignMetrics.w(16)
                width: body.width - 2 * DesignMetrics.w(16)
                topPadding: DesignMetrics.w(16)
                bottomPadding: DesignMetrics.w(28)

                SmcStagger {
                    order: 0
                    enter: sheet.entrance
                    width: list.width
                    SmcPanel {
                        objectName: "chartCard"
                        width: list.width
                        Column {
                            width: parent.width
                            spacing: DesignMetrics.w(10)
                            Item {
                                width: parent.width
                                height: Math.max(chartTitle.implicitHeight, legend.implicitHeight)
                                Row {
                                    id: chartTitle
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: DesignMetrics.w(6)
                                    AppIcon {
                                        anchors.verticalCenter: parent.verticalCenter
                                        name: "candlestick-chart"
                                        size: DesignMetrics.sp(14)
                                        color: AppColors.textTertiary
                                    }
                                    AppText {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: "Last 90 days \u00b7 daily"
                                        style: AppTextStyle.text11Medium.textTertiary
                                    }
                                }
                                Row {
                                    id: legend
                                    objectName: "chartLegend"
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: DesignMetrics.w(10)
                                    Repeater {
                                        model: sheet.legendFor(sheet.concept)
                                        delegate: Row {
                                            id: entry
                                            required property var modelData
                                            readonly property color tint: tones.of(modelData.tone, AppColors.brandGreen)
                                            spacing: DesignMetrics.w(4)
                                            Item {
                                                anchors.verticalCenter: parent.verticalCenter
                                                width: entry.modelData.dashed ? 12 : DesignMetrics.w(8)
                                                height: entry.modelData.dashed ? 2 : width
                                                Rectangle {
                                                    visible: !entry.modelData.dashed
                                                    anchors.fill: parent
                                                    radius: width / 2
                                                    color: entry.tint
                                                }
                                                Row {
                                                    visible: entry.modelData.dashed
                                                    spacing: 2
                                                    Repeater {
                                                        model: 3
                                                        Rectangle { width: 8 / 3; height: 2; color: entry.tint }
                                                    }
                                                }
                                            }
                                            AppText {
                                                anchors.verticalCenter: parent.verticalCenter
                                                text: entry.modelData.label
                                                style: AppTextStyle.text10Medium.textTertiary
                                            }
                                        }
                                    }
                                }
                            }
                            SmcDetailChart {
                                objectName: "detailChart"
                                width: parent.width
                                row: sheet.row
                            }
                        }
                    }
                }
                Item { width: 1; height: DesignMetrics.w(16) }

                SmcDetailSection {
                    width: list.width
                    section: sheet.section
                    enter: sheet.entrance
                    firstIndex: 1
                }
                Item { width: 1; height: DesignMetrics.w(16) }

                SmcStagger {
                    order: 1 + sheetSection.count
                    enter: sheet.entrance
                    width: list.width
                    Rectangle {
                        objectName: "detailTip"
                        width: list.width
                        height: tipText.implicitHeight + 2 * DesignMetrics.w(12)
                        radius: DesignMetrics.w(12)
                        color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.07)
                        border.width: 1
                        border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.2)
                        AppIcon {
                            id: tipIcon
                            x: DesignMetrics.w(12)
                            y: DesignMetrics.w(12)
                            name: "lightbulb"
                            size: DesignMetrics.sp(16)
                            color: AppColors.brandGreen
                        }
                        AppText {
                            id: tipText
                            x: tipIcon.x + tipIcon.width + DesignMetrics.w(9)
                            y: DesignMetrics.w(12)
                            width: parent.width - x - DesignMetrics.w(12)
                            wrapMode: Text.WordWrap
                            text: SmcKit.education(sheet.concept).howToRead || ""
                            style: AppTextStyle.text12Regular.textSecondary.height(1.45)
                        }
                    }
                }
                Item { width: 1; height: DesignMetrics.w(16) }

                SmcStagger {
                    order: 2 + sheetSection.count
                    enter: sheet.entrance
                    width: list.width
                    Rectangle {
                        objectName: "openStock"
                        width: list.width
                        height: DesignMetrics.w(50)
                        radius: DesignMetrics.w(12)
                        color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.14)
                        border.width: 1
                        border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.3)
                        Row {
                            anchors.centerIn: parent
                            spacing: DesignMetrics.w(8)
                            AppIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "external-link"
                                size: DesignMetrics.sp(15)
                                color: AppColors.brandGreen
                            }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "Open " + (sheet.row ? sheet.row.symbol : "") + " details"
                                style: AppTextStyle.base.size(14).weight(600).color(AppColors.brandGreen)
                            }
                        }
                        TapHandler {
                            onTapped: {
                                sheet.lightImpact()
                                sheet.closeWith("open")
                            }
                        }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                    }
                }
            }
        }
    }
    // How many staggered elements the concept's section holds.
    QtObject {
        id: sheetSection
        readonly property int count: {
            const s = sheet.section
            if (s.kind === "structure")
                return 4
            const items = s.items || []
            return items.length === 0 ? 1 : 2 + items.length
        }
    }
}
