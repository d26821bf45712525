import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.StrategyLab

// The hub's tab strip: one tab per kind (icon and short name), scrolling
// sideways when they do not fit; the selected one in brand green over a
// 2.4-pixel underline as wide as its label. From the keyboard the strip is
// one stop of the Tab chain: Left and Right (Home, End) choose the tab.
Flickable {
    id: bar
    objectName: "strategyTabs"

    property var kinds: []
    property int currentIndex: 0

    signal selected(int index)

    implicitHeight: DesignMetrics.w(46)
    contentWidth: tabs.implicitWidth
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    activeFocusOnTab: activeFocus || kinds.length > 0
    Accessible.role: Accessible.PageTabList
    Accessible.name: "Strategies"
    Keys.onPressed: event => keys.press(event)

    DeskListKeys {
        id: keys
        count: bar.kinds.length
        current: bar.currentIndex
        across: true
        follows: true
        chooseAction: index => bar.selected(index)
    }

    // The selected tab stays in view.
    function reveal(index) {
        const tab = repeater.itemAt(index)
        if (!tab)
            return
        if (tab.x < contentX)
            contentX = tab.x
        else if (tab.x + tab.width > contentX + width)
            contentX = Math.min(contentWidth - width, tab.x + tab.width - width)
    }
    onCurrentIndexChanged: reveal(currentIndex)
    onWidthChanged: reveal(currentIndex)

    Row {
        id: tabs
        height: bar.height
        Repeater {
            id: repeater
            model: bar.kinds
            delegate: DeskAccessibleButton {
                id: tab
                required property var modelData
                required property int index
                readonly property bool chosen: index === bar.currentIndex
                objectName: "tab_" + modelData.key
                height: tabs.height
                leftPadding: DesignMetrics.w(14)
                rightPadding: DesignMetrics.w(14)
                focusPolicy: Qt.NoFocus
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.shortName
                Accessible.selected: chosen
                onClicked: bar.selected(index)
                background: Rectangle {
                    objectName: "tabRing"
                    color: "transparent"
                    border.width: tab.chosen && bar.activeFocus ? 2 : 0
                    border.color: DeskPalette.focusRing
                    radius: DesignMetrics.w(6)
                }
                contentItem: Item {
                    implicitWidth: label.implicitWidth
                    Row {
                        id: label
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: DesignMetrics.w(7)
                        AppIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: tab.modelData.icon
                            size: DesignMetrics.sp(15)
                            color: tab.chosen ? AppColors.brandGreen : AppColors.textSecondary
                        }
                        AppText {
                            objectName: "tabLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            text: tab.modelData.shortName
                            style: tab.chosen ? AppTextStyle.text13SemiBold.color(AppColors.brandGreen)
                                              : AppTextStyle.text13Medium.textSecondary
                        }
                    }
                    Rectangle {
                        objectName: "tabUnderline"
                        anchors.bottom: parent.bottom
                        width: label.implicitWidth
                        height: 2.4
                        radius: 1.2
                        visible: tab.chosen
                        color: AppColors.brandGreen
                    }
                }
            }
        }
    }
}
