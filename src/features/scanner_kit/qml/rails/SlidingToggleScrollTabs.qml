import QtQuick
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Theme

// A broker page: `headerSections` scroll away, a SlidingToggle stays pinned
// under them, and one swipeable page per option holds that tab's content,
// each with its own scroll offset (`tabs`, one Component per option). Swiping moves the thumb with the finger;
// tapping a segment slides the pages over 300 ms. `placeholder` (a loading,
// error or empty state) replaces the pages; `refreshAction` (a function that
// may return a Promise or a C++ task) offers pull-to-refresh.
Item {
    id: root

    property list<Component> headerSections
    property var options: []
    property list<Component> tabs
    property int initialIndex: 0
    property Component placeholder: null
    property var refreshAction: null

    signal changed(int index)
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    // The tab shown as selected, and the pages' continuous position.
    property int index: initialIndex
    readonly property real position: pager.width > 0 ? pager.contentX / pager.width : index
    readonly property real toggleExtent: DesignMetrics.w(46) + DesignMetrics.w(20)
    readonly property real headerHeight: header.implicitHeight
    readonly property Flickable currentPage: placeholder ? placeholderView : (pager.currentItem ? pager.currentItem.flick : null)
    readonly property real scrolled: currentPage ? Math.max(0, currentPage.contentY) : 0
    readonly property alias toggle: toggleItem
    readonly property alias pager: pager

    function refresh() {
        mediumImpact()
        const run = refreshAction ? refreshAction() : undefined
        return Tasks.promise(run).then(() => root.lightImpact())
    }

    QtObject {
        id: d
        property bool tapping: false
        property bool started: false
    }

    onPositionChanged: {
        if (!d.started)
            return
        const n = Math.max(0, Math.min(options.length - 1, Math.floor(position + 0.5)))
        if (n === index)
            return
        if (!d.tapping)
            selectionClick()
        index = n
        changed(n)
    }

    // The tab pages.
    ListView {
        id: pager
        objectName: "tabPages"
        anchors.fill: parent
        visible: root.placeholder === null
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 0
        boundsBehavior: Flickable.StopAtBounds
        interactive: !slide.running
        cacheBuffer: width * Math.max(1, root.options.length)
        model: root.tabs.length
        currentIndex: root.initialIndex
        delegate: TabPage {
            width: pager.width
            height: pager.height
            topSpace: root.headerHeight + root.toggleExtent
            content: root.tabs[index]
            refreshAction: root.refreshAction ? () => root.refresh() : null
        }
        Component.onCompleted: {
            positionViewAtIndex(root.initialIndex, ListView.Beginning)
            d.started = true
        }

        NumberAnimation {
            id: slide
            target: pager
            property: "contentX"
            duration: 300
            easing.type: Easing.OutCubic
            onFinished: {
                d.tapping = false
                pager.currentIndex = root.index
            }
        }
    }

    // With a placeholder: one view with the placeholder under the header.
    TabPage {
        id: placeholderPage
        anchors.fill: parent
        visible: root.placeholder !== null
        topSpace: root.headerHeight + root.toggleExtent
        content: root.placeholder
        fillsHeight: true
        refreshAction: root.refreshAction ? () => root.refresh() : null
    }
    property alias placeholderView: placeholderPage.flick

    // The header over the pages: it scrolls away with the current page, then
    // the toggle stays pinned.
    Column {
        id: header
        y: -Math.min(root.scrolled, root.headerHeight)
        width: root.width
        Repeater {
            model: root.headerSections
            delegate: Loader {
                required property var modelData
                width: header.width
                sourceComponent: modelData
            }
        }
    }
    Rectangle {
        objectName: "toggleHeader"
        y: header.y + root.headerHeight
        width: root.width
        height: root.toggleExtent
        color: AppColors.background
        SlidingToggle {
            id: toggleItem
            x: DesignMetrics.w(12)
            y: DesignMetrics.w(10)
            width: parent.width - 2 * DesignMetrics.w(12)
            height: DesignMetrics.w(46)
            options: root.options
            selectedIndex: root.index
            position: root.placeholder ? undefined : root.position
            onSelectionClick: root.selectionClick()
            onChanged: (target) => {
                if (root.placeholder) {
                    root.index = target
                    root.changed(target)
                    return
                }
                d.tapping = true
                slide.stop()
                slide.to = target * pager.width
                slide.start()
            }
        }
        Rectangle {
            objectName: "toggleHairline"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: AppColors.border
            opacity: root.scrolled > root.headerHeight ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 150 } }
        }
    }
}
