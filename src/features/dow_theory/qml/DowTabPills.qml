import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.DowTheory

// The kind's four signal types; the active one in its colour, each with the
// answer's count once there is one. A tap shows that type without a scan.
ListView {
    id: pills
    objectName: "dowTabPills"
    highlightMoveDuration: 0
    highlightResizeDuration: 0

    property var notifier: null
    property string kind: "level"

    readonly property string active: notifier ? notifier.activeSignal : ""

    signal selectionClick()

    height: DesignMetrics.w(40)
    orientation: ListView.Horizontal
    spacing: DesignMetrics.w(8)
    leftMargin: DesignMetrics.w(16)
    rightMargin: DesignMetrics.w(16)
    boundsBehavior: Flickable.DragOverBounds
    clip: true
    model: DowKit.signalTypes(kind)
    onActiveChanged: Qt.callLater(() => { const i = pills.model.indexOf(pills.active); if (i >= 0) pills.positionViewAtIndex(i, ListView.Center) })

    delegate: ScannerTabPill {
        id: pill
        required property string modelData
        objectName: "dowTab_" + modelData
        height: pills.height
        label: DowKit.signalLabel(modelData)
        iconName: "zap"
        iconShown: DowKit.isBreak(modelData)
        tone: DowKit.isBullish(modelData) ? AppColors.gain : AppColors.loss
        selected: modelData === pills.active
        counted: pills.notifier !== null && pills.notifier.hasResponse
        count: counted ? (pills.notifier.counts[modelData] ?? 0) : 0
        countName: "dowTabCount"
        onTapped: {
            pills.selectionClick()
            pills.notifier.setActiveSignal(pill.modelData)
        }
    }
}
