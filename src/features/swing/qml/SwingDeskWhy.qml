import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.Swing

// The desk inspector of a swing row: the signal with its date, the stock's
// verdict, the facts (the next ceiling and floor once its analysis is in)
// and "Full analysis".
DeskScanWhy {
    id: why

    property SwingNotifier swing: null
    property var listRow: null

    signal open()

    readonly property var info: swing && listRow ? swing.why(listRow, analysisWatch.value ? analysisWatch.value.analysis : null) : null

    SwingAnalysisWatch {
        id: analysisWatch
        symbol: why.listRow ? why.listRow.symbol : ""
        thresholdPct: why.swing ? why.swing.thresholdPct : 8
        maxBarsSince: why.swing ? why.swing.maxBarsSince : 10
    }

    DeskScanCallout {
        objectName: "swingCallout"
        title: why.info ? why.info.title : ""
        body: why.info ? why.info.body : ""
        icon: why.info ? SwingWords.glyph(why.info.icon) : "info"
        tint: why.info ? ScanKit.tone(AppColors[why.info.tone] ?? AppColors.brandGreen) : null
        HoverHandler { id: calloutHover }
        ToolTip.visible: calloutHover.hovered && ToolTip.text.length > 0
        ToolTip.delay: 500
        ToolTip.text: why.info ? why.info.tooltip : ""
    }
    DeskSwingVerdict {
        width: parent ? parent.width : 320
        source: analysisWatch.value
    }
    DeskScanFacts {
        objectName: "swingFacts"
        facts: why.info ? why.info.facts.map(f => ({ label: f.label, value: f.value,
                                                    color: f.tone.length > 0 ? ScanKit.tone(AppColors[f.tone] ?? f.tone) : undefined })) : []
    }
    DeskWideButton {
        objectName: "fullAnalysis"
        width: parent ? parent.width : 320
        label: "Full analysis"
        icon: SwingWords.glyph(58536)
        pressAction: () => why.open()
    }
}
