import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.DowTheory

// The kind's four signal types; the active one in its colour, each with the
// answer's count once there is one. A tap shows that type without a scan.
ListView {
    id: pills
    objectName: "dowTabPills"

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

    delegate: Rectangle {
        id: pill
        required property string modelData
        readonly property bool selected: modelData === pills.active
        readonly property color tone: DowKit.isBullish(modelData) ? AppColors.gain : AppColors.loss
        readonly property bool counted: pills.notifier !== null && pills.notifier.hasResponse
        objectName: "dowTab_" + modelData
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
                visible: DowKit.isBreak(pill.modelData)
                name: "zap"
                size: DesignMetrics.sp(13)
                color: pill.selected ? pill.tone : AppColors.textTertiary
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: DowKit.signalLabel(pill.modelData)
                style: AppTextStyle.text13SemiBold.color(pill.selected ? pill.tone : AppColors.textPrimary)
            }
            Rectangle {
                objectName: "dowTabCount"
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
                    style: AppTextStyle.text11SemiBold.color(pill.selected ? pill.tone : AppColors.textSecondary)
                }
            }
        }
        TapHandler {
            onTapped: {
                pills.selectionClick()
                pills.notifier.setActiveSignal(pill.modelData)
            }
        }
    }
}
