import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.DowTheory

// The four scans as buttons; the selected one is filled and scrolled to the
// middle. changeAction(kind) returns whether the kind changed.
ListView {
    id: toggle
    objectName: "dowKindToggle"

    property string kind: "level"
    property var changeAction: null

    readonly property var icons: ({ level: "minus", swing: "activity", trendline: "trending-up", range: "box-select" })
    readonly property color brand: AppColors.brandGreen

    height: DesignMetrics.w(44)
    orientation: ListView.Horizontal
    spacing: DesignMetrics.w(8)
    leftMargin: DesignMetrics.w(16)
    rightMargin: DesignMetrics.w(16)
    boundsBehavior: Flickable.DragOverBounds
    clip: true
    model: DowKit.kinds()
    currentIndex: model.indexOf(kind)
    highlightFollowsCurrentItem: false
    onKindChanged: Qt.callLater(() => toggle.positionViewAtIndex(toggle.currentIndex, ListView.Center))

    delegate: Rectangle {
        id: button
        required property string modelData
        required property int index
        readonly property bool selected: modelData === toggle.kind
        objectName: "dowKind_" + modelData
        height: toggle.height
        width: label.implicitWidth + DesignMetrics.w(44)
        radius: DesignMetrics.w(12)
        color: selected ? toggle.brand : AppColors.surface
        border.width: 1
        border.color: selected ? toggle.brand : AppColors.border
        Behavior on color { ColorAnimation { duration: 220; easing.type: Easing.OutCubic } }
        Row {
            anchors.centerIn: parent
            spacing: DesignMetrics.w(6)
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: toggle.icons[button.modelData]
                size: DesignMetrics.sp(15)
                color: button.selected ? "white" : AppColors.textSecondary
            }
            AppText {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                text: DowKit.kindLabel(button.modelData)
                style: AppTextStyle.text13SemiBold.color(button.selected ? "white" : AppColors.textSecondary)
            }
        }
        TapHandler { onTapped: if (toggle.changeAction) toggle.changeAction(button.modelData) }
    }
}
