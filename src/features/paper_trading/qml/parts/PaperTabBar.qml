import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The terminal's tab bar: labels in capitals, the chosen one bold in the
// accent green over a green indicator line. Arrow keys move between tabs.
Rectangle {
    id: bar

    property var labels: []
    property int currentIndex: 0
    property color accent: AppColors.brandGreen
    signal tabClicked(int index)

    implicitHeight: 46
    color: AppColors.surface
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList
    Accessible.name: "Paper trading tabs"
    Keys.onLeftPressed: if (currentIndex > 0) tabClicked(currentIndex - 1)
    Keys.onRightPressed: if (currentIndex < labels.length - 1) tabClicked(currentIndex + 1)

    Row {
        anchors.fill: parent
        Repeater {
            model: bar.labels
            Item {
                id: tab
                required property string modelData
                required property int index
                readonly property bool current: bar.currentIndex === index
                objectName: "tab_" + modelData
                width: bar.width / bar.labels.length
                height: bar.height
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData
                Accessible.selected: current
                Accessible.onPressAction: bar.tabClicked(index)
                AppText {
                    anchors.centerIn: parent
                    style: tab.current ? AppTextStyle.text13Bold : AppTextStyle.text13Medium
                    color: tab.current ? bar.accent : AppColors.textSecondary
                    text: tab.modelData
                }
                Rectangle {
                    visible: tab.current
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 2
                    color: bar.accent
                }
                Rectangle {
                    visible: tab.current && bar.activeFocus
                    anchors.fill: parent
                    anchors.margins: 4
                    radius: 6
                    color: "transparent"
                    border.width: 1
                    border.color: bar.accent
                }
                TapHandler { onTapped: bar.tabClicked(tab.index) }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppColors.border }
}
