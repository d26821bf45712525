import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.Kit
import Tessaron.PriceVolume

// The five buckets in their fixed order, the active one in its colour, each
// with the reply's count once there is one. A changed active bucket is
// scrolled to the middle; the first build does not scroll.
Flickable {
    id: pills
    objectName: "pvaTabPills"

    property var notifier: null
    property var tapAction: null

    readonly property string active: notifier ? notifier.activeBucket : ""
    readonly property real side: DesignMetrics.w(16)

    height: DesignMetrics.w(40)
    contentWidth: row.implicitWidth + 2 * side
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.DragOverBounds
    clip: true
    onActiveChanged: Qt.callLater(() => {
        const pill = repeater.itemAt(PvaKit.buckets.indexOf(pills.active))
        if (!pill)
            return
        const centred = pill.x + pills.side + pill.width / 2 - pills.width / 2
        scrollTo.to = Math.max(0, Math.min(pills.contentWidth - pills.width, centred))
        scrollTo.restart()
    })
    NumberAnimation { id: scrollTo; target: pills; property: "contentX"; duration: 260; easing.type: Easing.OutCubic }

    Row {
        id: row
        x: pills.side
        spacing: DesignMetrics.w(8)
        Repeater {
            id: repeater
            model: PvaKit.buckets
            delegate: ScannerTabPill {
                id: pill
                required property string modelData
                objectName: "pvaTab_" + modelData
                height: pills.height
                label: PvaKit.bucketLabel(modelData)
                iconName: "flame"
                iconShown: PvaKit.isStrong(modelData)
                tone: PvaKit.direction(modelData) > 0 ? AppColors.gain
                    : PvaKit.direction(modelData) < 0 ? AppColors.loss : AppColors.textTertiary
                selected: modelData === pills.active
                counted: pills.notifier !== null && pills.notifier.hasResponse
                count: counted ? (pills.notifier.counts[modelData] ?? 0) : 0
                countName: "pvaTabCount"
                countStyle: AppTextStyle.text11Bold
                onTapped: if (pills.tapAction) pills.tapAction(pill.modelData)
            }
        }
    }
}
