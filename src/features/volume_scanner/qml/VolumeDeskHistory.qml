import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.VolumeScanner

// A stock's volume history in the inspector: a bordered box with its session
// count, the chart and its legend. A box with nothing cached asks for the
// series itself, once, after the frame, unless it is loading or failed.
Rectangle {
    id: box

    required property var scanner // VolumeScannerNotifier
    required property string symbol

    readonly property var series: scanner && scanner.revision >= 0 ? scanner.seriesFor(symbol) : null
    readonly property bool held: series !== null && series !== undefined
    readonly property var points: held ? series.points : []
    readonly property bool loadingThis: scanner !== null && scanner.seriesLoadingSymbol === symbol
    readonly property string seriesError: scanner ? scanner.seriesError : ""
    readonly property string shown: !held ? (loadingThis || seriesError === "" ? "loading" : "failed")
        : points.length > 0 ? "chart" : "none"
    property bool scheduled: false

    function ensureSeries() {
        if (!scanner || scheduled || held || loadingThis || seriesError !== "")
            return
        scheduled = true
        Qt.callLater(() => {
            scheduled = false
            if (!box.scanner)
                return
            const cached = scanner.seriesFor(symbol)
            if (box.visible && (cached === null || cached === undefined)
                && scanner.seriesLoadingSymbol !== symbol && scanner.seriesError === "")
                scanner.series(symbol)
        })
    }

    Component.onCompleted: ensureSeries()
    Connections {
        target: box.scanner
        function onStateChanged() { box.ensureSeries() }
    }

    implicitHeight: content.implicitHeight + 24
    radius: 8
    color: "transparent"
    border.width: 1
    border.color: DeskPalette.border

    ColumnLayout {
        id: content
        x: 12
        y: 12
        width: box.width - 24
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            AppText {
                Layout.fillWidth: true
                text: "Volume history"
                style: DeskText.overline
            }
            AppText {
                objectName: "historySessions"
                text: box.points.length > 0 ? box.points.length + " sessions" : ""
                style: DeskText.caption
            }
        }
        Item {
            objectName: "historyArea"
            Layout.fillWidth: true
            Layout.preferredHeight: 96
            ProgressRing {
                objectName: "historyLoading"
                anchors.centerIn: parent
                visible: box.shown === "loading"
                width: 18
                height: 18
                strokeWidth: 2
                color: DeskPalette.brandGreen
            }
            AppText {
                objectName: "historyNote"
                anchors.centerIn: parent
                visible: box.shown === "failed" || box.shown === "none"
                text: box.shown === "failed" ? "Couldn't load" : "No history"
                style: DeskText.caption
            }
            VolumeSeriesChart {
                objectName: "historyChart"
                anchors.fill: parent
                visible: box.shown === "chart"
                points: box.points
                threshold: box.scanner ? box.scanner.threshold : 2
                baselineColor: DeskPalette.hairline
                averageColor: DeskPalette.blue
                upColor: DeskPalette.gain
                downColor: DeskPalette.loss
                otherColor: DeskPalette.textMuted
            }
        }
        Row {
            objectName: "historyLegend"
            spacing: 14
            Repeater {
                model: [
                    { label: "Up", color: DeskPalette.gain, line: false },
                    { label: "Down", color: DeskPalette.loss, line: false },
                    { label: (box.scanner ? box.scanner.period : 20) + "-day avg", color: DeskPalette.blue, line: true }
                ]
                Row {
                    required property var modelData
                    spacing: 5
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.modelData.line ? 12 : 7
                        height: parent.modelData.line ? 2 : 7
                        radius: parent.modelData.line ? 1 : 2
                        color: parent.modelData.color
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.modelData.label
                        style: DeskText.caption
                    }
                }
            }
        }
    }
}
