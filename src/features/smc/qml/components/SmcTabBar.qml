import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Smc

// The concept tabs: a scrolling row, each tab its icon and short label, the
// selected one in the accent over a 2.4-thick line as wide as its content.
// A tap on another tab reports it (selected()) with a selection click.
Item {
    id: bar

    property var concepts: SmcKit.concepts
    property int currentIndex: 0

    signal selected(int index)
    signal selectionClick()

    implicitWidth: parent ? parent.width : 412
    implicitHeight: DesignMetrics.w(46)

    Flickable {
        id: flick
        objectName: "smcTabScroller"
        anchors.fill: parent
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: tabs.width + 2 * DesignMetrics.w(8)
        contentHeight: height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: tabs
            x: DesignMetrics.w(8)
            height: flick.height
            Repeater {
                id: repeater
                model: bar.concepts
                delegate: Item {
                    id: tab
                    required property string modelData
                    required property int index
                    readonly property bool current: index === bar.currentIndex
                    readonly property color tint: current ? AppColors.brandGreen : AppColors.textSecondary
                    objectName: "tab-" + modelData
                    width: content.implicitWidth + 2 * DesignMetrics.w(12)
                    height: tabs.height

                    Row {
                        id: content
                        anchors.centerIn: parent
                        spacing: DesignMetrics.w(7)
                        AppIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: SmcKit.icon(tab.modelData)
                            size: DesignMetrics.sp(15)
                            color: tab.tint
                        }
                        AppText {
                            objectName: "tabLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            text: SmcKit.tabLabel(tab.modelData)
                            style: (tab.current ? AppTextStyle.text13SemiBold : AppTextStyle.text13Medium).color(tab.tint)
                        }
                    }
                    Rectangle {
                        visible: tab.current
                        x: content.x
                        width: content.width
                        anchors.bottom: parent.bottom
                        height: 2.4
                        radius: 1.2
                        color: AppColors.brandGreen
                    }
                    TapHandler {
                        onTapped: {
                            if (tab.current)
                                return
                            bar.selectionClick()
                            bar.selected(tab.index)
                        }
                    }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                }
            }
        }
    }

    // Keeps the chosen tab in view.
    onCurrentIndexChanged: Qt.callLater(() => {
        const tab = repeater.itemAt(currentIndex)
        if (!tab)
            return
        const left = tabs.x + tab.x, right = left + tab.width
        if (left < flick.contentX)
            flick.contentX = Math.max(0, left - DesignMetrics.w(8))
        else if (right > flick.contentX + flick.width)
            flick.contentX = Math.min(flick.contentWidth - flick.width, right - flick.width + DesignMetrics.w(8))
    })
}
