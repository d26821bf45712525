import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ComparableStock

// A mover explained: rank, price and change, three months of prices in the
// side's colour, six key numbers, the traits it shares with its side and the
// way to its page.
Column {
    id: sheet
    objectName: "moverSheet"

    property var dialog: null
    required property Item page
    property var mover: null
    property bool gainers: true
    property var patterns: []

    readonly property color sideColor: gainers ? AppColors.gain : AppColors.loss
    readonly property real side: DesignMetrics.w(16)
    readonly property real change: mover ? mover.changePct : 0
    readonly property string tier: ComparableKit.capTier(mover ? mover.mcap : null)

    spacing: 0

    Item {
        width: parent.width
        height: Math.max(header.implicitHeight, quote.implicitHeight) + DesignMetrics.w(14)
        Rectangle {
            id: rankBadge
            x: sheet.side
            width: DesignMetrics.w(40); height: width
            radius: DesignMetrics.w(10)
            color: AppColors.withOpacityFactor(sheet.sideColor, 0.14)
            AppText {
                objectName: "moverSheetRank"
                anchors.centerIn: parent
                text: "#" + (sheet.mover ? sheet.mover.rank : 0)
                style: AppTextStyle.text14Bold.color(sheet.sideColor)
            }
        }
        Column {
            id: header
            anchors.left: rankBadge.right
            anchors.leftMargin: DesignMetrics.w(10)
            anchors.right: quote.left
            anchors.rightMargin: DesignMetrics.w(8)
            AppText {
                objectName: "moverSheetSymbol"
                width: parent.width
                elide: Text.ElideRight
                text: sheet.mover ? sheet.mover.symbol : ""
                style: AppTextStyle.text20Bold.textPrimary
            }
            AppText {
                visible: text.length > 0
                width: parent.width
                elide: Text.ElideRight
                text: sheet.mover ? sheet.mover.companyName : ""
                style: AppTextStyle.text12Regular.textSecondary
            }
            AppText {
                visible: text.length > 0
                text: sheet.mover ? sheet.mover.sector.toUpperCase() : ""
                style: AppTextStyle.text10Bold.color(ComparableKit.amber).letterSpacing(0.8)
            }
        }
        Column {
            id: quote
            anchors.right: parent.right
            anchors.rightMargin: sheet.side
            spacing: DesignMetrics.w(4)
            AppText {
                anchors.right: parent.right
                text: ComparableKit.rupees(sheet.mover ? sheet.mover.ltp : 0)
                style: AppTextStyle.text16Bold.textPrimary
            }
            Rectangle {
                anchors.right: parent.right
                width: changeText.implicitWidth + DesignMetrics.w(12)
                height: changeText.implicitHeight + DesignMetrics.w(6)
                radius: DesignMetrics.w(7)
                color: AppColors.withOpacityFactor(sheet.sideColor, 0.14)
                AppText {
                    id: changeText
                    objectName: "moverSheetChange"
                    anchors.centerIn: parent
                    text: DeskFormat.percent(sheet.change)
                    style: AppTextStyle.text12Bold.color(sheet.sideColor)
                }
            }
        }
    }
    Rectangle { width: parent.width; height: 1; color: AppColors.border }

    Column {
        x: sheet.side
        width: parent.width - 2 * sheet.side
        topPadding: DesignMetrics.w(16)
        bottomPadding: DesignMetrics.w(24)
        spacing: DesignMetrics.w(10)

        ComparableFieldLabel { text: "Last 3 months" }
        ComparableMoverChart {
            width: parent.width
            symbol: sheet.mover ? sheet.mover.symbol : ""
            lineColor: sheet.sideColor
        }
        ComparableFieldLabel { text: "Key numbers" }
        Grid {
            objectName: "moverStatGrid"
            width: parent.width
            columns: 2
            columnSpacing: DesignMetrics.w(8)
            rowSpacing: DesignMetrics.w(8)
            Repeater {
                model: sheet.mover ? [
                    { label: "Volume", value: ComparableKit.compact(sheet.mover.volume) },
                    { label: "Market cap", value: ComparableKit.cap(sheet.mover.mcap) },
                    { label: "EPS", value: ComparableKit.numOrDash(sheet.mover.eps) },
                    { label: "PE", value: ComparableKit.numOrDash(sheet.mover.pe) },
                    { label: "Listed", value: ComparableKit.ageLabel(sheet.mover.listingAgeDays) },
                    { label: "Cap tier", value: sheet.tier.length > 0 ? sheet.tier.replace("-CAP", "") : "—" }
                ] : []
                delegate: Rectangle {
                    required property var modelData
                    objectName: "moverStat"
                    width: (sheet.width - 2 * sheet.side - DesignMetrics.w(8)) / 2
                    height: statColumn.implicitHeight + DesignMetrics.w(20)
                    radius: DesignMetrics.w(12)
                    color: AppColors.card
                    border.color: AppColors.border
                    Column {
                        id: statColumn
                        x: DesignMetrics.w(12)
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - DesignMetrics.w(24)
                        spacing: DesignMetrics.w(3)
                        AppText { text: modelData.label.toUpperCase(); style: AppTextStyle.text10Medium.textTertiary.letterSpacing(0.8) }
                        AppText {
                            objectName: "moverStatValue"
                            width: parent.width
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            text: modelData.value
                            style: AppTextStyle.text15Bold.textPrimary
                        }
                    }
                }
            }
        }
        Column {
            objectName: "moverWhy"
            visible: sheet.patterns.length > 0
            width: parent.width
            spacing: DesignMetrics.w(8)
            ComparableFieldLabel { text: "Why it stands out" }
            AppText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: "Traits this stock shares with today's " + (sheet.gainers ? "gainers" : "losers") + "."
                style: AppTextStyle.text12Regular.textSecondary
            }
            Repeater {
                model: sheet.patterns
                delegate: Rectangle {
                    required property var modelData
                    objectName: "moverPatternTag"
                    width: sheet.width - 2 * sheet.side
                    height: tagColumn.implicitHeight + DesignMetrics.w(20)
                    radius: DesignMetrics.w(12)
                    color: AppColors.withOpacityFactor(sheet.sideColor, 0.06)
                    border.color: AppColors.withOpacityFactor(sheet.sideColor, 0.22)
                    AppIcon {
                        id: tagIcon
                        x: DesignMetrics.w(12); y: DesignMetrics.w(11)
                        name: "sparkles"; size: DesignMetrics.sp(15); color: sheet.sideColor
                    }
                    Column {
                        id: tagColumn
                        anchors.left: tagIcon.right
                        anchors.leftMargin: DesignMetrics.w(8)
                        anchors.right: parent.right
                        anchors.rightMargin: DesignMetrics.w(12)
                        y: DesignMetrics.w(10)
                        spacing: DesignMetrics.w(3)
                        Item {
                            width: parent.width
                            height: tagLabel.implicitHeight
                            AppText {
                                id: tagLabel
                                width: parent.width - tagCount.implicitWidth - DesignMetrics.w(8)
                                elide: Text.ElideRight
                                text: modelData.label
                                style: AppTextStyle.text13SemiBold.textPrimary
                            }
                            AppText {
                                id: tagCount
                                anchors.right: parent.right
                                text: modelData.matched + "/" + modelData.total
                                style: AppTextStyle.text12Bold.color(sheet.sideColor)
                            }
                        }
                        AppText {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: modelData.description
                            style: AppTextStyle.text11Regular.textSecondary
                        }
                    }
                }
            }
        }
        ComparableOpenButton { width: parent.width; page: sheet.page; symbol: sheet.mover ? sheet.mover.symbol : "" }
    }
}
