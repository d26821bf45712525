import QtQuick
import Tessaron.Core
import Tessaron.Theme

// A page slider as high as the page on screen: each page keeps its natural
// height, and while swiping the slider's height moves linearly from the page
// being left to the page being entered. Dots under two or more pages show
// the current one; a single page shows alone, and no pages take no space.
Item {
    id: slider

    property list<Component> pages
    property int currentPage: 0
    // Page index -> measured height; written only when a height changes.
    property var pageHeights: ({})

    // Measured from the view's origin, which moves when the view is resized.
    readonly property real pagePosition: view.width > 0 && pages.length > 1
        ? Math.max(0, Math.min(pages.length - 1, (view.contentX - view.originX) / view.width))
        : currentPage
    readonly property real autoHeight: heightAt(pagePosition, pageHeights)
    readonly property real dotsGap: DesignMetrics.w(4)

    function heightAt(position, heights) {
        const lo = Math.floor(position)
        const hi = Math.ceil(position)
        const a = heights[lo] !== undefined ? heights[lo] : heights[hi] !== undefined ? heights[hi] : 0
        const b = heights[hi] !== undefined ? heights[hi] : a
        return a + (b - a) * (position - lo)
    }
    // A page reports its height after the frame; an unchanged one costs nothing.
    function reportHeight(index, height) {
        if (pageHeights[index] === height)
            return
        const next = Object.assign({}, pageHeights)
        next[index] = height
        pageHeights = next
    }

    implicitWidth: pages.length === 0 ? 0 : 360
    implicitHeight: pages.length === 0 ? 0
        : pages.length === 1 ? single.implicitHeight
        : autoHeight + dotsGap + dots.height
    clip: pages.length > 1

    Loader {
        id: single
        width: slider.width
        active: slider.pages.length === 1
        sourceComponent: active ? slider.pages[0] : null
    }

    ListView {
        id: view
        objectName: "sliderPages"
        visible: slider.pages.length > 1
        width: slider.width
        height: slider.autoHeight
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: Math.max(0, Math.round(slider.width * slider.pages.length))
        clip: true
        model: slider.pages.length > 1 ? slider.pages.length : 0
        onCurrentIndexChanged: slider.currentPage = currentIndex

        delegate: Item {
            id: page
            required property int index
            // A page out of the view keeps its state but is hidden, so what
            // it shows can rest until it is swiped into sight.
            readonly property bool inView: x < view.contentX + view.width && x + width > view.contentX
            width: view.width
            height: view.height
            clip: true

            Loader {
                id: body
                width: parent.width
                visible: page.inView
                sourceComponent: slider.pages[page.index]
                readonly property real naturalHeight: item ? item.implicitHeight : 0
                onNaturalHeightChanged: report.restart()
                Component.onCompleted: report.restart()
            }
            // Reported after the frame: the slider must not resize during layout.
            Timer {
                id: report
                interval: 0
                onTriggered: slider.reportHeight(page.index, body.naturalHeight)
            }
        }
    }

    Row {
        id: dots
        objectName: "sliderDots"
        visible: slider.pages.length > 1
        anchors.horizontalCenter: parent.horizontalCenter
        y: view.height + slider.dotsGap
        height: slider.pages.length > 1 ? DesignMetrics.w(6) : 0

        Repeater {
            model: slider.pages.length > 1 ? slider.pages.length : 0
            Rectangle {
                required property int index
                readonly property bool current: index === slider.currentPage
                objectName: "sliderDot_" + index
                width: DesignMetrics.w(current ? 16 : 6) + 2 * DesignMetrics.w(3)
                height: DesignMetrics.w(6)
                color: "transparent"
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width - 2 * DesignMetrics.w(3)
                    height: parent.height
                    radius: DesignMetrics.w(6)
                    color: parent.current ? "#7C3AED" : AppColors.textTertiary
                    Behavior on color { ColorAnimation { duration: 250 } }
                }
                Behavior on width { NumberAnimation { duration: 250 } }
            }
        }
    }
}
