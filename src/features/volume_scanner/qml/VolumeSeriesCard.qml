import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.VolumeScanner

// The preview's volume history: a spinner or the failure until a series is
// held, then the chart with its legend, or a line when it has no points.
ScannerPanel {
    id: card

    property var series: null // seriesFor() of the stock, or null
    property bool loading: false
    property string error: ""
    property real threshold: 2

    readonly property var points: series ? series.points : []
    readonly property string shown: loading && !series ? "loading"
        : error !== "" && !series ? "error"
        : points.length > 0 ? "chart" : "none"

    implicitHeight: content.implicitHeight + 2 * inset

    ColumnLayout {
        id: content
        width: parent.width
        spacing: DesignMetrics.w(10)

        Item {
            objectName: "seriesLoading"
            visible: card.shown === "loading"
            Layout.fillWidth: true
            Layout.preferredHeight: DesignMetrics.w(130)
            ProgressRing {
                anchors.centerIn: parent
                width: DesignMetrics.w(22)
                height: DesignMetrics.w(22)
                strokeWidth: 2
                color: AppColors.brandGreen
            }
        }
        AppText {
            objectName: "seriesError"
            visible: card.shown === "error"
            Layout.fillWidth: true
            text: card.error
            style: AppTextStyle.text12Regular.loss
            wrapMode: Text.WordWrap
        }
        VolumeSeriesChart {
            objectName: "seriesChart"
            visible: card.shown === "chart"
            Layout.fillWidth: true
            Layout.preferredHeight: DesignMetrics.w(150)
            points: card.points
            threshold: card.threshold
        }
        RowLayout {
            objectName: "seriesLegend"
            visible: card.shown === "chart"
            Layout.fillWidth: true
            Repeater {
                model: [
                    { label: "Up day", color: AppColors.brandGreen, line: false },
                    { label: "Down day", color: AppColors.loss, line: false },
                    { label: "Average", color: AppColors.brandGreen, line: true }
                ]
                Row {
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignHCenter
                    spacing: DesignMetrics.w(6)
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.modelData.line ? DesignMetrics.w(14) : DesignMetrics.w(8)
                        height: parent.modelData.line ? 2 : DesignMetrics.w(8)
                        radius: parent.modelData.line ? 1 : height / 2
                        color: parent.modelData.color
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.modelData.label
                        style: AppTextStyle.text11Medium.textSecondary
                    }
                }
            }
        }
        AppText {
            objectName: "seriesNone"
            visible: card.shown === "none"
            Layout.fillWidth: true
            Layout.preferredHeight: DesignMetrics.w(100)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "No history available for this stock yet."
            style: AppTextStyle.text12Regular.textSecondary
            wrapMode: Text.WordWrap
        }
    }
}
