import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// A bottom sheet over the window with a grab handle, dragged between its
// lowest and highest share of the height; present() resolves with the answer
// given to finish(), or undefined when it is dismissed.
Popup {
    id: sheet

    property real extent: 0.62
    property real lowest: 0.4
    property real highest: 0.92
    property var answer: undefined
    default property alias content: holder.data
    property alias footer: footerHolder.data
    readonly property real windowHeight: parent ? parent.height : 0
    readonly property real bodyHeight: height - handle.height - footerHolder.height

    property var resolver: null

    function present() {
        answer = undefined
        const closedWith = new Promise(resolve => sheet.resolver = resolve)
        open()
        return closedWith
    }
    function finish(value) {
        answer = value
        close()
    }

    onClosed: {
        if (resolver) {
            const resolve = resolver
            resolver = null
            resolve(answer)
        }
    }

    Component.onCompleted: parent = Overlay.overlay
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    width: parent ? Math.min(parent.width, 640) : 0
    height: windowHeight * extent
    x: parent ? (parent.width - width) / 2 : 0
    y: windowHeight - height

    Overlay.modal: Rectangle { color: "#8c000000" }

    background: Rectangle {
        radius: DesignMetrics.w(22)
        color: AppColors.background
        border.color: AppColors.border
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
    }

    contentItem: Item {
        clip: true
        Item {
            id: handle
            width: parent.width
            height: DesignMetrics.w(22)
            Rectangle {
                anchors.centerIn: parent
                width: DesignMetrics.w(40)
                height: DesignMetrics.w(4)
                radius: height / 2
                color: AppColors.border
            }
            DragHandler {
                target: null
                yAxis.enabled: true
                xAxis.enabled: false
                property real start: 0
                onActiveChanged: {
                    if (active) {
                        start = sheet.extent
                    } else if (sheet.extent <= sheet.lowest) {
                        sheet.close()
                    }
                }
                onTranslationChanged: if (active && sheet.windowHeight > 0)
                    sheet.extent = Math.max(sheet.lowest, Math.min(sheet.highest,
                                            start - translation.y / sheet.windowHeight))
            }
        }
        Item {
            id: holder
            anchors.top: handle.bottom
            anchors.bottom: footerHolder.top
            width: parent.width
        }
        Item {
            id: footerHolder
            anchors.bottom: parent.bottom
            width: parent.width
            height: childrenRect.height
        }
    }
}
