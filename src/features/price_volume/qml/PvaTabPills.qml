import QtQuick
import Tessaron.Core
import Tessaron.Theme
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
            delegate: Rectangle {
                id: pill
                required property string modelData
                readonly property bool selected: modelData === pills.active
                readonly property color tone: PvaKit.direction(modelData) > 0 ? AppColors.gain
                                            : PvaKit.direction(modelData) < 0 ? AppColors.loss : AppColors.textTertiary
                readonly property bool counted: pills.notifier !== null && pills.notifier.hasResponse
                objectName: "pvaTab_" + modelData
                height: pills.height
                width: content.implicitWidth + DesignMetrics.w(24)
                radius: height / 2
                color: selected ? AppColors.withOpacityFactor(tone, 0.16) : AppColors.surface
                border.width: selected ? 1.3 : 1
                border.color: selected ? AppColors.withOpacityFactor(tone, 0.85) : AppColors.border
                Behavior on color { ColorAnimation { duration: 180 } }
                Row {
                    id: content
                    anchors.centerIn: parent
                    spacing: DesignMetrics.w(6)
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: PvaKit.isStrong(pill.modelData)
                        name: "flame"
                        size: DesignMetrics.sp(13)
                        color: pill.selected ? pill.tone : AppColors.textTertiary
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: PvaKit.bucketLabel(pill.modelData)
                        style: AppTextStyle.text13SemiBold.color(pill.selected ? pill.tone : AppColors.textPrimary)
                    }
                    Rectangle {
                        objectName: "pvaTabCount"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: pill.counted
                        width: countText.implicitWidth + DesignMetrics.w(12)
                        height: countText.implicitHeight + DesignMetrics.w(4)
                        radius: height / 2
                        color: pill.selected ? AppColors.withOpacityFactor(pill.tone, 0.2)
                                             : AppColors.withOpacityFactor(AppColors.background, 0.6)
                        AppText {
                            id: countText
                            anchors.centerIn: parent
                            text: pill.counted ? String(pills.notifier.counts[pill.modelData] ?? 0) : ""
                            style: AppTextStyle.text11Bold.color(pill.selected ? pill.tone : AppColors.textSecondary)
                        }
                    }
                }
                TapHandler { onTapped: if (pills.tapAction) pills.tapAction(pill.modelData) }
            }
        }
    }
}
