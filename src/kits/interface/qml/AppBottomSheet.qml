import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// The modal bottom sheet of the phone layout: rounded top corners and a drag
// handle over a dimming barrier, at most `maxHeightRatio` of the window high
// (its content scrolls beyond that). A dismissible sheet closes on Escape, a
// tap outside or a drag down, with undefined; closeWith(value) closes it with
// a value. present() opens it and promises that value once it has closed;
// presentWith(component) first puts the component under the handle and hands
// it the sheet as `dialog` when it has such a property.
//   AppBottomSheet { id: sheet; body.padding: 20; AppText { ... } }
//   sheetComponent.createObject(page).presentWith(editForm).then(saved => ...)
// A sheet given an `initialSize` (a share of the window's height) opens that
// high whatever its content, and a drag anywhere on it resizes it between
// `minSize` and `maxSize` before its content scrolls; released below
// `minSize`, or flung down with its content at the top, a dismissible sheet
// closes. With `snap` a released drag settles at the nearest of minSize,
// `snapSizes` and maxSize (the next one along after a fling).
//   AppBottomSheet { initialSize: 0.88; minSize: 0.5; maxSize: 0.95 }
// A page opened from the sheet goes through openPage (or PopupPages.open from
// deeper inside), so that the sheet does not cover it.
Popup {
    id: sheet

    property bool dismissible: true
    // For sheets made with createObject(): gone once closed.
    property bool destroyOnClose: false
    property real maxWidth: 640
    property real maxHeightRatio: 0.85
    property color sheetColor: AppColors.card
    property color barrierColor: "#8a000000"
    property real cornerRadius: DesignMetrics.w(22)
    property bool bordered: true
    property bool showsHandle: true
    property real initialSize: 0
    property real minSize: initialSize
    property real maxSize: initialSize
    property bool snap: false
    property var snapSizes: []
    readonly property bool sized: initialSize > 0
    // The share of the window's height a sized sheet takes now.
    property real size: initialSize
    // Content with a list of its own under a pinned header hands the list
    // over here, so drags and the wheel scroll it once the sheet is at its
    // largest; the room under the handle is what such content should fill.
    property Flickable scroller: null
    // Read through contentItem, which tells when it is made: a control makes
    // it late (a deferred property), and a binding to the id inside it could
    // keep the null it first saw (a host made by Pv3Sheets on the phone did).
    readonly property Flickable scrolled: scroller ?? (contentItem ? contentItem.ownBody : null)
    readonly property real roomHeight: height - column.topPadding - column.bottomPadding
                                       - (showsHandle ? DesignMetrics.w(14) : 0)
    onScrollerChanged: if (scroller && sized)
        scroller.interactive = false
    // The column the rows sit in, under the handle: its padding and spacing
    // are the sheet's user's to set.
    readonly property alias body: column
    default property alias rows: column.data

    // What the sheet closed with.
    property var result

    property var resolveClosing: null
    // How far a drag has pulled the sheet down, and how far it lies below its
    // place while it rises or sinks.
    readonly property real pulled: dismissible && drag.active ? Math.max(0, drag.translation.y) : 0
    property real sunk: 0
    // Finger speed (px/s, downwards) from which a released drag counts as a fling.
    readonly property real flingSpeed: 700

    function sizeTargets() {
        const all = [minSize, maxSize].concat(snapSizes.filter(v => v > minSize && v < maxSize))
        return all.sort((a, b) => a - b)
    }

    // Moves the sheet with a finger that went dy pixels down: upwards the sheet
    // grows to maxSize before the content scrolls, downwards the content
    // scrolls back to its top before the sheet shrinks (below minSize only
    // when it may close).
    function dragBy(dy) {
        const full = parent ? parent.height : 0
        if (full <= 0)
            return
        if (dy < 0) {
            const grow = Math.min(-dy, Math.max(0, (maxSize - size) * full))
            size += grow / full
            scrolled.contentY = Math.min(scrolled.contentY - dy - grow, Math.max(0, scrolled.contentHeight - scrolled.height))
        } else {
            const back = Math.min(dy, scrolled.contentY)
            scrolled.contentY -= back
            size = Math.max(dismissible ? 0 : minSize, size - (dy - back) / full)
        }
    }

    // Where a drag released at speed vy (px/s, downwards) leaves the sheet.
    function release(vy) {
        const full = parent ? parent.height : 0
        const atTop = scrolled.contentY <= 0
        if (dismissible && (size * full < minSize * full - 1 || (atTop && vy > flingSpeed))) {
            closeWith(undefined)
            return
        }
        if (!atTop && Math.abs(vy) > flingSpeed) {
            scrolled.flick(0, -vy)
            return
        }
        let target = Math.max(minSize, Math.min(maxSize, size))
        if (snap && atTop) {
            const targets = sizeTargets()
            if (vy < -flingSpeed)
                target = targets.find(v => v > size + 0.001) ?? maxSize
            else if (vy > flingSpeed)
                target = targets.slice().reverse().find(v => v < size - 0.001) ?? minSize
            else
                target = targets.reduce((best, v) => Math.abs(v - size) < Math.abs(best - size) ? v : best, targets[0])
        }
        if (Math.abs(target - size) > 0.0001) {
            settling.to = target
            settling.restart()
        }
    }

    function present() {
        return new Promise(resolve => {
            sheet.resolveClosing = resolve
            sheet.open()
        })
    }

    // What a reader hears the sheet by, as a dialog: the title of the content
    // presentWith put in it; a sheet with a title of its own names it here.
    property Item presented: null
    property string heardTitle: presented && typeof presented.title === "string" ? presented.title : ""

    function presentWith(component) {
        const item = component.createObject(column)
        presented = item
        if (item) {
            item.width = Qt.binding(() => column.width - column.leftPadding - column.rightPadding)
            if ("dialog" in item)
                item.dialog = sheet
        }
        return present()
    }

    function closeWith(value) {
        result = value
        close()
    }

    // Set while a page opened from the sheet lies above it (openPage): the
    // sheet is closed but kept, its promise waiting, to come back as it was.
    property bool away: false
    property bool returning: false
    //   dialog.openPage(() => router.pushLocation(location))
    //   dialog.openPage(() => router.pushLocation(location), router, true).then(picked => ...)
    function openPage(opening, router, comesBack) {
        return pages.openPage(opening, router, comesBack)
    }
    function comeBack() {
        returning = true
        open()
    }
    PopupPageOpener { id: pages; popup: sheet }

    function settle() {
        const resolve = resolveClosing
        resolveClosing = null
        if (resolve)
            resolve(result)
    }

    parent: Overlay.overlay
    modal: true
    focus: true
    dim: true
    closePolicy: dismissible ? Popup.CloseOnEscape | Popup.CloseOnPressOutside : Popup.NoAutoClose
    padding: 0
    width: parent ? Math.min(parent.width, maxWidth) : 0
    height: !parent ? 0 : sized ? parent.height * size
                                : Math.min(column.implicitHeight, parent.height * maxHeightRatio)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0

    Overlay.modal: Rectangle { color: sheet.barrierColor }

    enter: Transition {
        NumberAnimation { property: "sunk"; from: sheet.height; to: 0; duration: 250; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "sunk"; to: sheet.height; duration: 200; easing.type: Easing.InCubic }
    }

    onAboutToShow: {
        settling.stop()
        if (returning) {
            returning = false
            return
        }
        size = initialSize
        scrolled.contentY = 0
    }
    onClosed: {
        if (away)
            return
        settle()
        if (destroyOnClose)
            destroy()
    }
    Component.onDestruction: settle()

    NumberAnimation {
        id: settling
        target: sheet
        property: "size"
        duration: 220
        easing.type: Easing.OutCubic
    }

    background: Item {
        clip: true
        transform: Translate { y: sheet.pulled + sheet.sunk }

        ModalPressGuard {}

        // Taller than the sheet, so only its top corners are rounded and the
        // bottom edge of its border lies outside.
        Rectangle {
            width: parent.width
            height: parent.height + sheet.cornerRadius
            radius: sheet.cornerRadius
            color: sheet.sheetColor
            border.width: sheet.bordered ? 1 : 0
            border.color: AppColors.border
            antialiasing: true
        }

        DragHandler {
            id: drag
            target: null
            enabled: sheet.dismissible && !sheet.sized
            xAxis.enabled: false
            onActiveChanged: {
                if (!active && translation.y > Math.min(120, sheet.height / 4))
                    sheet.closeWith(undefined)
            }
        }
    }

    contentItem: Item {
        id: sheetContent
        readonly property Flickable ownBody: flick
        // Found by PopupPages from the content.
        readonly property Popup heldBy: sheet
        clip: true
        transform: Translate { y: sheet.pulled + sheet.sunk }

        // The pop-up's own item is a page: its title is the dialog's name.
        Binding {
            target: sheetContent.parent
            property: "title"
            value: sheet.heardTitle
            when: !!sheetContent.parent && sheetContent.parent.title !== undefined
        }

        // Under the content: a press reaches the content's controls first and
        // this still takes a drag that starts on a button or a field, as a
        // handler sees every press beneath the item that took it. Over the
        // content it would keep every press from a MouseArea or a control.
        Item {
            anchors.fill: parent
            visible: sheet.sized

            DragHandler {
                id: sizing
                target: null
                xAxis.enabled: false
                property real lastY: 0
                onActiveChanged: {
                    if (active) {
                        settling.stop()
                        sheet.scrolled.cancelFlick()
                        lastY = centroid.scenePressPosition.y
                    } else {
                        sheet.release(centroid.velocity.y)
                    }
                }
                onCentroidChanged: {
                    if (!active)
                        return
                    const y = centroid.scenePosition.y
                    sheet.dragBy(y - lastY)
                    lastY = y
                }
            }
            WheelHandler {
                target: null
                onWheel: event => {
                    const step = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 120 * DesignMetrics.w(48)
                    const list = sheet.scrolled
                    list.contentY = Math.max(0, Math.min(list.contentY - step, Math.max(0, list.contentHeight - list.height)))
                }
            }
        }

        Flickable {
            id: flick
            objectName: "bottomSheetBody"
            // For tests: the sheet this is the body of.
            readonly property Popup sheet: sheet
            anchors.fill: parent
            contentHeight: column.implicitHeight
            // A sized sheet's drags go through dragBy(), which scrolls this too.
            interactive: !sheet.sized && contentHeight > height
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                width: parent.width

                Item {
                    visible: sheet.showsHandle
                    width: parent.width - parent.leftPadding - parent.rightPadding
                    height: DesignMetrics.w(14)

                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        width: DesignMetrics.w(40)
                        height: DesignMetrics.w(4)
                        radius: DesignMetrics.w(2)
                        color: AppColors.withOpacityFactor(AppColors.textTertiary, 0.4)
                    }
                }
            }
        }

    }
}
