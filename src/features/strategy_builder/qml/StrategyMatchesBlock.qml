import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// A saved strategy's matches on its page: running, failed (with a retry),
// nothing today, or "MATCHED" with one card per stock.
Column {
    id: block

    property var matches: null
    property int ruleCount: 0

    readonly property bool failed: matches !== null && matches.failed && !matches.loading
    readonly property bool loaded: matches !== null && matches.hasValue && !matches.failed
    readonly property bool running: matches !== null && !loaded && !failed

    signal retry()
    signal opened(string symbol)

    spacing: DesignMetrics.w(10)

    ScannerLoadingCard {
        objectName: "matchesLoading"
        width: parent.width
        visible: block.running
        message: "Running your rules across the scanners..."
    }
    ScannerErrorCard {
        objectName: "matchesError"
        width: parent.width
        visible: block.failed
        title: "Could not run this strategy"
        message: "One of the scanners did not respond. Your rules are unchanged."
        onRetry: block.retry()
    }
    ScannerEmptyCard {
        objectName: "nothingMatches"
        width: parent.width
        visible: block.loaded && block.matches.count === 0
        title: "Nothing matches today"
        message: "No stock passes all " + block.ruleCount
                 + " rules right now. That is a normal result for a tight strategy — check again after the next session."
    }
    ScannerBlockLabel {
        objectName: "matchedLabel"
        width: parent.width
        visible: block.loaded && block.matches.count > 0
        text: "MATCHED"
        trailing: AppText {
            objectName: "matchedCount"
            text: block.matches ? block.matches.count + " " + (block.matches.count === 1 ? "stock" : "stocks") : ""
            style: AppTextStyle.text12Medium.textTertiary
        }
    }
    Repeater {
        model: block.loaded ? block.matches.rows : null
        delegate: StrategyMatchCard {
            required property var modelData
            width: block.width
            match: modelData
            onOpened: symbol => block.opened(symbol)
        }
    }
}
