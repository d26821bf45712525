import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.Seasonality

// Everything known about one month of a report: its headline move, grade,
// up and down years, spread, drift between eras and statistics. Scrolls in
// the inspector; inline it is as tall as its content.
Flickable {
    id: detail
    objectName: "seasonMonthDetail"

    property var report: null
    property var month: null
    property bool inInspector: true

    readonly property var today: report && report.summary && report.summary.today ? report.summary.today : null
    readonly property var drift: report && month ? report.focusDriftAt(month.bsMonth) : null
    readonly property int years: month ? month.years : 0
    readonly property int up: month ? SeasonKit.upYears(years, month.hitRatePct) : 0
    function tone(v) {
        return v === null || v === undefined || v === 0 ? DeskPalette.neutral : v > 0 ? DeskPalette.gain : DeskPalette.loss
    }
    function gradeTone(grade) {
        const t = SeasonKit.reliabilityTone(grade)
        return t === "brand" ? DeskControls.brandText : t === "amber" ? DeskPalette.amber : DeskPalette.textMuted
    }

    implicitHeight: column.height + (inInspector ? 32 : 0)
    height: inInspector ? (parent ? parent.height : implicitHeight) : implicitHeight
    interactive: inInspector
    clip: inInspector
    contentWidth: width
    contentHeight: column.height + (inInspector ? 32 : 0)
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: detail.inInspector ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

    component Heading: Item {
        property string title
        property alias trailing: trailingHolder.data
        width: column.width
        height: 22
        AppText { anchors.verticalCenter: parent.verticalCenter; text: parent.title; style: DeskText.overline }
        Row { id: trailingHolder; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter }
    }
    component Facts: Rectangle {
        property var facts: []
        width: column.width
        height: factColumn.height
        radius: 10
        color: DeskPalette.isDark ? "#14FFFFFF" : "#0D0F172A"
        Column {
            id: factColumn
            width: parent.width
            Repeater {
                model: parent.parent.facts
                Item {
                    required property var modelData
                    required property int index
                    width: factColumn.width
                    height: 32
                    Rectangle { visible: parent.index > 0; width: parent.width; height: 1; color: DeskPalette.hairline }
                    AppText { x: 12; anchors.verticalCenter: parent.verticalCenter; text: modelData.label; style: DeskText.label.color(DeskPalette.textSecondary) }
                    AppText {
                        anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter
                        text: modelData.value
                        style: DeskText.number.weight(600).color(modelData.color ?? DeskPalette.text)
                    }
                }
            }
        }
    }

    Column {
        id: column
        visible: detail.month !== null
        x: detail.inInspector ? 16 : 0
        y: detail.inInspector ? 16 : 0
        width: detail.width - (detail.inInspector ? 32 : 0)
        spacing: 12

        Item {
            width: parent.width
            height: names.height
            Column {
                id: names
                spacing: 2
                Row {
                    spacing: 8
                    AppText { objectName: "seasonDetailMonth"; text: detail.month ? detail.month.monthName : ""; style: DeskText.h1.size(18) }
                    AppText { anchors.baseline: parent.children[0].baseline; visible: detail.month && detail.month.monthNameNe !== ""; text: detail.month ? detail.month.monthNameNe : ""; style: DeskText.caption }
                }
                AppText {
                    visible: text !== ""
                    text: !detail.report || !detail.report.target || detail.report.target.name === "" ? ""
                          : detail.report.target.kind === "index" ? detail.report.target.name : DeskFormat.deskSectorName(detail.report.target.name)
                    style: DeskText.caption
                }
            }
            DeskScanTag {
                anchors.right: parent.right
                visible: detail.month !== null && detail.today !== null && detail.today.bsMonth === detail.month.bsMonth
                text: "Now"
                color: DeskControls.brandText
            }
        }

        Row {
            spacing: 8
            AppText {
                objectName: "seasonDetailHeadline"
                text: detail.month ? SeasonKit.deskSigned(detail.month.headlinePct) : ""
                style: DeskText.numberHero.color(detail.tone(detail.month ? detail.month.headlinePct : null))
            }
            AppText {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 6
                text: detail.month && detail.month.headlineIsMedian ? "Median" : "Avg move"
                style: DeskText.caption
            }
        }

        Flow {
            width: parent.width
            spacing: 6
            DeskScanTag {
                readonly property string grade: detail.month ? detail.month.reliabilityRaw : ""
                text: SeasonKit.badgeLabel(grade, detail.years).split(" · ")[0]
                icon: SeasonKit.reliabilityIcon(grade)
                color: detail.gradeTone(grade)
            }
            DeskScanTag { text: detail.years + " years"; color: DeskPalette.textSecondary }
            DeskScanTag { visible: detail.month !== null && detail.month.significant; text: "Significant"; icon: "check"; color: DeskControls.brandText }
        }

        Heading {
            title: "Up years"
            trailing: AppText { text: detail.up + " of " + detail.years; style: DeskText.numberSmall.color(DeskPalette.text) }
        }
        Flow {
            objectName: "seasonOutcomeSquares"
            width: parent.width
            spacing: 4
            Repeater {
                model: detail.years >= 1 ? detail.years : 0
                Rectangle {
                    required property int index
                    readonly property bool isUp: index < Math.min(Math.max(detail.up, 0), detail.years)
                    width: 12; height: 12; radius: 3
                    color: isUp ? Qt.rgba(DeskPalette.gain.r, DeskPalette.gain.g, DeskPalette.gain.b, 0.85)
                                : Qt.rgba(DeskPalette.loss.r, DeskPalette.loss.g, DeskPalette.loss.b, 0.45)
                    ToolTip.visible: squareHover.hovered
                    ToolTip.text: isUp ? "Up" : "Down"
                    HoverHandler { id: squareHover }
                }
            }
        }

        Heading { title: "Spread" }
        Facts {
            facts: !detail.month ? [] : [
                { label: "Best year", value: SeasonKit.deskSigned(detail.month.bestPct), color: DeskPalette.gain },
                { label: "Worst year", value: SeasonKit.deskSigned(detail.month.worstPct), color: DeskPalette.loss }
            ].concat(detail.month.stdevPct !== null && detail.month.stdevPct !== undefined
                     ? [{ label: "Std dev", value: Number(detail.month.stdevPct).toFixed(2) + " pts" }] : [])
        }

        Heading {
            visible: detail.drift !== null && detail.drift.observedEras.length >= 2
            title: "By era"
            trailing: DeskScanTag { visible: detail.drift !== null && detail.drift.hasDrifted; text: "Moved"; icon: "shuffle"; color: DeskPalette.amber }
        }
        DeskSeasonDriftRows { visible: detail.drift !== null && detail.drift.observedEras.length >= 2; width: parent.width; eras: detail.drift ? detail.drift.observedEras : [] }

        Heading { title: "Stats" }
        Facts {
            facts: !detail.month ? [] : [
                { label: "Average", value: SeasonKit.deskSigned(detail.month.avgPct), color: detail.tone(detail.month.avgPct) },
                { label: "Median", value: SeasonKit.deskSigned(detail.month.medianPct), color: detail.tone(detail.month.medianPct) },
                { label: "Hit rate", value: SeasonKit.deskPlain(detail.month.hitRatePct, 1) }
            ].concat(detail.month.pValue !== null && detail.month.pValue !== undefined
                     ? [{ label: "p value", value: Number(detail.month.pValue).toFixed(4) }] : [])
        }
    }
}
