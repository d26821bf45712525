import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.DowTheory

// The kind's facts in the sheet: what happened (the blurb and three tiles),
// then the swing's targets and stop, the trendline's points, or the range box.
Column {
    id: body
    objectName: "dowDetailBody"

    property string kind: "level"
    property var row: null

    readonly property var stats: row ? DowKit.detailStats(kind, row) : []
    readonly property var targets: row && kind === "swing" ? DowKit.targets(row) : []
    readonly property var stop: row && kind === "swing" ? DowKit.stop(row) : null
    readonly property var anchorA: row && kind === "trendline" ? DowKit.anchor(row, "A") : null
    readonly property var anchorB: row && kind === "trendline" ? DowKit.anchor(row, "B") : null
    readonly property var zone: row && kind === "range" ? DowKit.zone(row) : null
    readonly property bool upward: row !== null && row.map && row.map.direction === "up"
    readonly property real gap: DesignMetrics.w(8)

    spacing: DesignMetrics.w(8)

    component Heading: Row {
        property string label
        property string icon: "info"
        spacing: DesignMetrics.w(6)
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: parent.icon; size: DesignMetrics.sp(13); color: AppColors.textSecondary }
        AppText { objectName: "dowHeading"; anchors.verticalCenter: parent.verticalCenter; text: parent.label; style: AppTextStyle.text11SemiBold.textTertiary }
    }
    component PointRow: Item {
        id: point
        property string badge
        property string title
        property string date
        property real price: 0
        property bool highlight: false
        readonly property color tone: highlight ? AppColors.brandGreen : AppColors.textSecondary
        width: parent ? parent.width : 0
        height: DesignMetrics.w(44)
        Rectangle {
            id: square
            anchors.verticalCenter: parent.verticalCenter
            width: DesignMetrics.w(28); height: width; radius: DesignMetrics.w(8)
            color: AppColors.withOpacityFactor(point.tone, 0.14)
            AppText { anchors.centerIn: parent; text: point.badge; style: AppTextStyle.base.size(12).weight(700).color(point.tone) }
        }
        Column {
            anchors.left: square.right
            anchors.leftMargin: DesignMetrics.w(10)
            anchors.verticalCenter: parent.verticalCenter
            AppText { text: point.title; style: AppTextStyle.text13SemiBold.textPrimary }
            AppText { visible: point.date.length > 0; text: DowKit.dateLabel(point.date); style: AppTextStyle.base.size(10).textTertiary }
        }
        AppText {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: DowKit.rs(point.price)
            style: AppTextStyle.text14SemiBold.color(point.highlight ? AppColors.brandGreen : AppColors.textPrimary)
        }
    }

    Heading { label: "WHAT HAPPENED" }
    Rectangle {
        width: parent.width
        height: blurb.implicitHeight + 2 * DesignMetrics.w(12)
        radius: DesignMetrics.w(12)
        color: AppColors.surface
        border.color: AppColors.border
        AppText {
            id: blurb
            x: DesignMetrics.w(14)
            width: parent.width - 2 * x
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
            text: body.row ? DowKit.signalBlurb(body.row.kind) : ""
            style: AppTextStyle.text12Regular.height(1.4).textSecondary
        }
    }
    Flow {
        objectName: "dowStatGrid"
        width: parent.width
        spacing: body.gap
        Repeater {
            model: body.stats
            delegate: Rectangle {
                required property var modelData
                width: (body.width - 2 * body.gap) / 3
                height: tile.implicitHeight + 2 * DesignMetrics.w(8)
                radius: DesignMetrics.w(12)
                color: AppColors.surface
                border.color: AppColors.border
                Column {
                    id: tile
                    x: DesignMetrics.w(10)
                    width: parent.width - 2 * x
                    anchors.verticalCenter: parent.verticalCenter
                    AppText { width: parent.width; elide: Text.ElideRight; text: modelData.label.toUpperCase(); style: AppTextStyle.text10Medium.textTertiary }
                    AppText { objectName: "dowStatValue"; width: parent.width; elide: Text.ElideRight; text: modelData.value; style: AppTextStyle.text13SemiBold.textPrimary }
                }
            }
        }
    }

    Item { width: 1; height: DesignMetrics.w(8); visible: body.targets.length > 0 }
    Heading { visible: body.targets.length > 0; icon: "target"; label: body.row && body.row.bullish ? "TARGETS ABOVE" : "TARGETS BELOW" }
    ScannerPanel {
        objectName: "dowTargets"
        visible: body.targets.length > 0
        width: parent.width
        Column {
            width: parent.width
            Repeater {
                model: body.targets
                delegate: Item {
                    required property var modelData
                    width: parent ? parent.width : 0
                    height: DesignMetrics.w(44)
                    Rectangle {
                        id: targetBadge
                        anchors.verticalCenter: parent.verticalCenter
                        width: DesignMetrics.w(28); height: width; radius: DesignMetrics.w(8)
                        color: AppColors.withOpacityFactor(AppColors.gain, 0.14)
                        AppIcon { anchors.centerIn: parent; name: "target"; size: DesignMetrics.sp(14); color: AppColors.gain }
                    }
                    Column {
                        anchors.left: targetBadge.right
                        anchors.leftMargin: DesignMetrics.w(10)
                        anchors.verticalCenter: parent.verticalCenter
                        AppText { text: DowKit.rs(modelData.price); style: AppTextStyle.text14SemiBold.textPrimary }
                        AppText { text: "Target " + modelData.label; style: AppTextStyle.base.size(10).textTertiary }
                    }
                    Rectangle {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: upside.implicitWidth + DesignMetrics.w(12); height: upside.implicitHeight + DesignMetrics.w(6)
                        radius: height / 2
                        // Targets below a bearish break keep the targets' one accent.
                        color: AppColors.withOpacityFactor(AppColors.gain, 0.14)
                        AppText {
                            id: upside
                            objectName: "dowTargetUpside"
                            anchors.centerIn: parent
                            text: DeskFormat.percent(modelData.upsidePct, 1)
                            style: AppTextStyle.base.size(11).weight(700).color(AppColors.gain)
                        }
                    }
                }
            }
        }
    }
    Item { width: 1; height: DesignMetrics.w(8); visible: body.stop !== null }
    Heading { visible: body.stop !== null; icon: "shield"; label: "STOP REFERENCE" }
    Rectangle {
        objectName: "dowStop"
        visible: body.stop !== null
        width: parent.width
        height: stopRow.implicitHeight + 2 * DesignMetrics.w(12)
        radius: DesignMetrics.w(12)
        color: AppColors.withOpacityFactor(AppColors.loss, 0.08)
        border.color: AppColors.withOpacityFactor(AppColors.loss, 0.25)
        Item {
            id: stopRow
            x: DesignMetrics.w(14)
            width: parent.width - 2 * x
            implicitHeight: Math.max(stopText.implicitHeight, stopPrice.implicitHeight)
            anchors.verticalCenter: parent.verticalCenter
            AppIcon { id: stopIcon; anchors.verticalCenter: parent.verticalCenter; name: "shield-alert"; size: DesignMetrics.sp(16); color: AppColors.loss }
            AppText {
                id: stopText
                anchors.left: stopIcon.right
                anchors.leftMargin: DesignMetrics.w(8)
                anchors.right: stopPrice.left
                anchors.rightMargin: DesignMetrics.w(8)
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.WordWrap
                text: "Below the last swing \u2014 a common place to set a stop."
                style: AppTextStyle.text12Regular.textSecondary
            }
            Column {
                id: stopPrice
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                AppText { anchors.right: parent.right; text: body.stop ? DowKit.rs(body.stop.price) : ""; style: AppTextStyle.text14SemiBold.textPrimary }
                AppText { anchors.right: parent.right; text: body.stop ? body.stop.distancePct.toFixed(1) + "%" : ""; style: AppTextStyle.text11SemiBold.color(AppColors.loss) }
            }
        }
    }

    Item { width: 1; height: DesignMetrics.w(8); visible: body.anchorA !== null && body.anchorB !== null }
    Heading { visible: body.anchorA !== null && body.anchorB !== null; icon: "trending-up"; label: "THE TRENDLINE" }
    ScannerPanel {
        objectName: "dowTrendline"
        visible: body.anchorA !== null && body.anchorB !== null
        width: parent.width
        Column {
            width: parent.width
            PointRow { badge: "A"; title: "First point"; date: body.anchorA ? body.anchorA.date : ""; price: body.anchorA ? body.anchorA.price : 0 }
            Rectangle { width: parent.width; height: 1; color: AppColors.withOpacityFactor(AppColors.border, 0.5) }
            PointRow { badge: "B"; title: "Second point"; date: body.anchorB ? body.anchorB.date : ""; price: body.anchorB ? body.anchorB.price : 0 }
            Rectangle { width: parent.width; height: 1; color: AppColors.withOpacityFactor(AppColors.border, 0.5) }
            PointRow { badge: "\u2192"; title: "Line today"; price: body.row ? body.row.projected : 0; highlight: true }
        }
    }

    Item { width: 1; height: DesignMetrics.w(8); visible: body.zone !== null }
    Heading { visible: body.zone !== null; icon: "box-select"; label: "THE RANGE BOX" }
    ScannerPanel {
        objectName: "dowRangeBox"
        visible: body.zone !== null
        width: parent.width
        Column {
            width: parent.width
            spacing: DesignMetrics.w(10)
            Row {
                width: parent.width
                Repeater {
                    model: [
                        { caption: "TOP", price: body.zone ? body.zone.high : 0, broken: body.upward, tone: AppColors.loss },
                        { caption: "BOTTOM", price: body.zone ? body.zone.low : 0, broken: !body.upward, tone: AppColors.gain }
                    ]
                    delegate: Item {
                        required property var modelData
                        required property int index
                        width: parent ? parent.width / 2 : 0
                        height: edge.implicitHeight
                        Rectangle { visible: index > 0; width: 1; height: DesignMetrics.w(30); color: AppColors.border; anchors.verticalCenter: parent.verticalCenter }
                        Column {
                            id: edge
                            anchors.horizontalCenter: parent.horizontalCenter
                            Row {
                                anchors.horizontalCenter: parent.horizontalCenter
                                spacing: DesignMetrics.w(4)
                                AppText { text: modelData.caption; style: AppTextStyle.text10Medium.textTertiary }
                                AppIcon { visible: modelData.broken; name: "zap"; size: DesignMetrics.sp(10); color: modelData.tone }
                            }
                            AppText {
                                objectName: modelData.broken ? "dowBrokenEdge" : "dowEdge"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: DowKit.rs(modelData.price)
                                style: AppTextStyle.base.size(14).weight(700).color(modelData.broken ? modelData.tone : AppColors.textPrimary)
                            }
                        }
                    }
                }
            }
            Rectangle { width: parent.width; height: 1; color: AppColors.border }
            Row {
                width: parent.width
                Repeater {
                    model: body.zone ? [
                        { label: "Width", value: body.zone.widthPct.toFixed(1) + "%" },
                        { label: "Quiet days", value: String(body.zone.indecisionBars) },
                        { label: "Window", value: body.zone.window + " bars" }
                    ] : []
                    delegate: Column {
                        required property var modelData
                        width: parent ? parent.width / 3 : 0
                        spacing: DesignMetrics.w(3)
                        AppText { text: modelData.label.toUpperCase(); style: AppTextStyle.text10Medium.textTertiary }
                        AppText { text: modelData.value; style: AppTextStyle.text13SemiBold.textPrimary }
                    }
                }
            }
            Row {
                visible: body.zone !== null && body.zone.fromDate.length > 0
                spacing: DesignMetrics.w(6)
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "calendar"; size: DesignMetrics.sp(12); color: AppColors.textTertiary }
                AppText {
                    text: body.zone ? DowKit.dateLabel(body.zone.fromDate) + " \u2013 " + DowKit.dateLabel(body.zone.toDate) : ""
                    style: AppTextStyle.text11Regular.textTertiary
                }
            }
        }
    }
}
