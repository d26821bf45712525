import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.CandlestickScanner

// "All patterns" and every pattern of the catalogue, tinted in its bias colour.
Item {
    id: picker

    signal lightImpact()
    signal selectionClick()

    property var notifier: null

    readonly property var n: notifier
    readonly property var patterns: n ? n.patterns : []
    readonly property bool loading: n !== null && n.isLoadingPatterns
    readonly property string error: n ? n.patternsError : ""

    function definitionOf(key) {
        return patterns.find(p => p.key === key)
    }

    implicitHeight: loading ? loadingCard.height : error.length > 0 ? errorCard.height : patterns.length > 0 ? rail.height : 0

    ScannerLoadingCard {
        id: loadingCard
        objectName: "patternsLoading"
        x: DesignMetrics.w(16)
        width: parent.width - 2 * DesignMetrics.w(16)
        visible: picker.loading
        message: "Loading patterns…"
    }
    ScannerErrorCard {
        id: errorCard
        objectName: "patternsError"
        x: DesignMetrics.w(16)
        width: parent.width - 2 * DesignMetrics.w(16)
        visible: !picker.loading && picker.error.length > 0
        title: "Could not load"
        message: picker.error
        onRetry: {
            picker.selectionClick()
            picker.n.loadPatterns()
        }
    }
    AppPillRail {
        id: rail
        onLightImpact: picker.lightImpact()
        objectName: "patternRail"
        width: parent.width
        visible: !picker.loading && picker.error.length === 0 && picker.patterns.length > 0
        fullWidth: false
        tinted: true
        values: ["__all__"].concat(picker.patterns.map(p => p.key))
        selected: picker.n && picker.n.selectedPatternKey.length > 0 ? picker.n.selectedPatternKey : "__all__"
        labelOf: v => {
            if (v === "__all__")
                return "All patterns"
            const d = picker.definitionOf(v)
            return d ? d.name : CandleWords.formatName(v)
        }
        colorOf: v => {
            if (v === "__all__")
                return AppColors.brandGreen
            const d = picker.definitionOf(v)
            return CandleWords.biasColor(d ? d.bias : "unknown", AppColors.isDark)
        }
        onValueSelected: v => v === "__all__" ? picker.n.clearPattern() : picker.n.selectPattern(v)
    }
}
