import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.Swing

// The stock's trend in the desk inspector: its headline over the trend
// track; "Verdict not available" when the analysis failed, bars while it loads.
Rectangle {
    id: verdict
    objectName: "deskSwingVerdict"

    // The analysis notifier (loading, error, analysis).
    property SwingAnalysisNotifier source: null

    readonly property var analysis: source && source.analysis !== undefined ? source.analysis : null
    readonly property string state_: analysis ? "data" : source && !source.loading && source.error.length > 0 ? "error" : "loading"
    readonly property string trend: analysis ? analysis.trend : "unknown"
    readonly property color tint: ScanKit.tone(trend === "up" ? AppColors.gain : trend === "down" ? AppColors.loss
                                                                                              : AppColors.textSecondary)

    implicitHeight: state_ === "loading" ? 96 : column.implicitHeight + 24
    radius: 8
    color: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(15 / 255, 23 / 255, 42 / 255, 0.05)

    Column {
        id: column
        x: 12
        y: 12
        width: verdict.width - 24
        spacing: 6
        visible: verdict.state_ === "data"
        Row {
            width: parent.width
            spacing: 8
            SwingIcon {
                anchors.verticalCenter: parent.verticalCenter
                code: SwingWords.verdictIcon(verdict.trend)
                size: 15
                color: verdict.tint
            }
            AppText {
                objectName: "deskVerdictTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 23
                text: verdict.analysis ? SwingWords.verdictTitle(verdict.trend, verdict.analysis.confirmations) : ""
                elide: Text.ElideRight
                maximumLineCount: 1
                style: DeskText.title.color(verdict.tint)
            }
        }
        SwingTrendTrack {
            width: parent.width
            height: 60
            designHeight: 60
            trendKey: verdict.trend
            confirmations: verdict.analysis ? verdict.analysis.confirmations : 0
            trendColor: verdict.tint
        }
    }
    AppText {
        objectName: "deskVerdictFailed"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        visible: verdict.state_ === "error"
        text: "Verdict not available"
        style: DeskText.label
    }
    Column {
        x: 12
        y: 16
        width: verdict.width - 24
        spacing: 10
        visible: verdict.state_ === "loading"
        DeskSkeleton { width: 150; height: 12; radius: 6 }
        Item { width: 1; height: 4 }
        DeskSkeleton { width: parent.width; height: 8; radius: 6 }
        DeskSkeleton { width: 90; height: 8; radius: 6 }
    }
}
