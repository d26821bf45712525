import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.AiWatchlist

// Two segments, Swing and Momentum, under a sliding highlight; another preset leaves it under Swing with neither selected.
Rectangle {
    id: selector
    property string selected: "swing"
    readonly property var offered: AiWatchlistWords.presets().filter(p => p.key === "swing" || p.key === "momentum")
    readonly property int place: Math.max(0, offered.findIndex(p => p.key === selected))

    signal changed(string key)
    signal selectionClick()

    implicitHeight: DesignMetrics.w(58)
    radius: DesignMetrics.w(16)
    color: AppColors.card
    border.color: AppColors.border

    Rectangle {
        objectName: "presetHighlight"
        x: 4 + selector.place * (selector.width - 8) / 2
        y: 4
        width: (selector.width - 8) / 2
        height: selector.height - 8
        radius: DesignMetrics.w(12)
        border.color: AppColors.withOpacityFactor("#009E72", 0.6)
        gradient: Gradient {
            GradientStop { position: 0; color: AppColors.withOpacityFactor("#009E72", 0.24) }
            GradientStop { position: 1; color: AppColors.withOpacityFactor("#009E72", 0.10) }
        }
        Behavior on x { NumberAnimation { duration: 280; easing.type: Easing.OutBack } }
    }
    Row {
        x: 4
        y: 4
        Repeater {
            model: selector.offered
            Item {
                id: segment
                required property var modelData
                readonly property bool isSelected: selector.selected === modelData.key
                objectName: "segment_" + modelData.key
                width: (selector.width - 8) / 2
                height: selector.height - 8
                Accessible.role: Accessible.Button
                Accessible.name: modelData.label
                Accessible.checked: isSelected
                activeFocusOnTab: true
                function pick() {
                    if (!isSelected) {
                        selector.selectionClick()
                        selector.changed(modelData.key)
                    }
                }
                Keys.onReturnPressed: pick()
                Keys.onSpacePressed: pick()
                Column {
                    anchors.centerIn: parent
                    width: parent.width - DesignMetrics.w(12)
                    spacing: DesignMetrics.w(2)
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: DesignMetrics.w(6)
                        AppIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: AiWatchlistWords.icon("preset:" + segment.modelData.key)
                            size: DesignMetrics.sp(15)
                            color: segment.isSelected ? "#009E72" : AppColors.textSecondary
                            scale: segment.isSelected ? 1.12 : 1
                            Behavior on scale { NumberAnimation { duration: 240; easing.type: Easing.OutBack } }
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: segment.modelData.label
                            color: segment.isSelected ? AppColors.textPrimary : AppColors.textSecondary
                            style: AppTextStyle.text14SemiBold
                            Behavior on color { ColorAnimation { duration: 200 } }
                        }
                    }
                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: segment.modelData.tagline
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: segment.isSelected ? "#009E72" : AppColors.textTertiary
                        style: AppTextStyle.text11Regular
                    }
                }
                TapHandler { onTapped: segment.pick() }
            }
        }
    }
}
