import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.StrategyBuilder

// How many stocks pass the rules being built, right now, and the first
// twelve of them. Nothing without rules.
ScannerPanel {
    id: preview

    property var rules: []
    readonly property var matches: matchesWatch.value
    readonly property int ruleCount: rules.length
    readonly property bool failed: matches !== null && matches.failed && !matches.loading
    readonly property bool loaded: matches !== null && matches.hasValue && !matches.failed
    readonly property var symbols: loaded ? matches.symbols : []

    objectName: "livePreview"
    visible: ruleCount > 0

    StrategyMatchesWatch { id: matchesWatch; rules: preview.rules }

    Column {
        width: parent.width
        spacing: DesignMetrics.w(10)
        ScannerBlockLabel { width: parent.width; text: "MATCHING NOW" }
        Row {
            objectName: "previewChecking"
            visible: !preview.loaded && !preview.failed
            spacing: DesignMetrics.w(8)
            BusyIndicator { width: DesignMetrics.w(18); height: width; running: parent.visible }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: "Checking " + preview.ruleCount + " " + (preview.ruleCount === 1 ? "scanner" : "scanners") + "..."
                style: AppTextStyle.text12Medium.textSecondary
            }
        }
        AppText {
            objectName: "previewError"
            width: parent.width
            visible: preview.failed
            wrapMode: Text.WordWrap
            text: "One of the scanners could not be reached. Your rules are still saved."
            style: AppTextStyle.text12Medium.color("#C98F0A")
        }
        AppText {
            objectName: "previewNone"
            width: parent.width
            visible: preview.loaded && preview.symbols.length === 0
            wrapMode: Text.WordWrap
            text: "No stock passes all " + preview.ruleCount + " rules today. Try removing one to widen the search."
            style: AppTextStyle.text12Medium.textSecondary
        }
        Row {
            visible: preview.loaded && preview.symbols.length > 0
            spacing: DesignMetrics.w(8)
            AppText {
                objectName: "previewCount"
                text: String(preview.symbols.length)
                style: AppTextStyle.text28Bold.color(AppColors.gain)
            }
            AppText {
                anchors.baseline: parent.children[0].baseline
                text: preview.symbols.length === 1 ? "stock matches" : "stocks match"
                style: AppTextStyle.text13Medium.textSecondary
            }
        }
        Flow {
            width: parent.width
            visible: preview.loaded && preview.symbols.length > 0
            spacing: DesignMetrics.w(5)
            Repeater {
                model: preview.symbols.slice(0, 12)
                delegate: Rectangle {
                    required property string modelData
                    objectName: "previewChip"
                    width: chipText.implicitWidth + DesignMetrics.w(12)
                    height: chipText.implicitHeight + DesignMetrics.w(6)
                    radius: DesignMetrics.w(6)
                    color: AppColors.surface
                    AppText { id: chipText; anchors.centerIn: parent; text: parent.modelData; textFormat: Text.PlainText; style: AppTextStyle.text11Bold.textSecondary }
                }
            }
            AppText {
                objectName: "previewMore"
                visible: preview.symbols.length > 12
                topPadding: DesignMetrics.w(3)
                text: "+" + (preview.symbols.length - 12) + " more"
                style: AppTextStyle.text11Medium.textTertiary
            }
        }
    }
}
