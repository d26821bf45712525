import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// A scrolling row of text pills for longer lists (sectors, categories) with a
// brand-green highlight that moves to the selected pill; the row scrolls so
// the selected pill stays in view with part of its neighbours. Every tap is
// reported through valueSelected(), also on the selected pill.
Item {
    id: row

    property var options: []
    property var selected
    property var labelOf: v => String(v)

    signal valueSelected(var value)
    signal selectionClick()

    readonly property int selectedIndex: options.indexOf(selected)
    // One rect per option in pill-row coordinates once measured; an empty
    // rect for a pill that was not laid out.
    property var rects: []
    readonly property bool isMeasured: rects.length === options.length && options.length > 0
    readonly property alias scroller: flick

    implicitWidth: parent ? parent.width : 343
    implicitHeight: DesignMetrics.w(36)

    function measure() {
        pillRow.forceLayout()
        const list = []
        for (let i = 0; i < options.length; ++i) {
            const pill = pills.itemAt(i)
            list.push(pill && pill.width > 0 ? Qt.rect(pill.x, pill.y, pill.width, pill.height) : Qt.rect(0, 0, 0, 0))
        }
        rects = list
        ensureVisible()
    }

    function ensureVisible() {
        const target = PillRails.rowTarget(rects, selectedIndex, flick.contentX, flick.width,
                                           Math.max(0, flick.contentWidth - flick.width))
        if (target === undefined)
            return
        scroll.to = target
        scroll.restart()
    }

    onOptionsChanged: {
        if (options.length === d.count)
            return
        d.count = options.length
        Qt.callLater(measure)
    }
    onSelectedChanged: Qt.callLater(ensureVisible)
    Component.onCompleted: {
        d.count = options.length
        Qt.callLater(measure)
    }

    QtObject {
        id: d
        property int count: 0
    }

    Flickable {
        id: flick
        objectName: "pillRowScroller"
        anchors.fill: parent
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: pillRow.width + 2 * DesignMetrics.w(16)
        contentHeight: height
        clip: true

        NumberAnimation {
            id: scroll
            target: flick
            property: "contentX"
            duration: 380
            easing.type: Easing.OutCubic
        }

        Rectangle {
            id: highlight
            objectName: "pillRowHighlight"
            readonly property rect box: row.isMeasured && row.selectedIndex >= 0 ? row.rects[row.selectedIndex] : Qt.rect(0, 0, 0, 0)
            x: pillRow.x + box.x
            y: pillRow.y + box.y
            width: box.width
            height: box.height
            radius: DesignMetrics.w(18)
            opacity: row.isMeasured ? 1 : 0
            color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.14)
            border.width: 1
            border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.55)
            Behavior on x { NumberAnimation { duration: 380; easing.type: Easing.OutCubic } }
            Behavior on y { NumberAnimation { duration: 380; easing.type: Easing.OutCubic } }
            Behavior on width { NumberAnimation { duration: 380; easing.type: Easing.OutCubic } }
            Behavior on height { NumberAnimation { duration: 380; easing.type: Easing.OutCubic } }
            Behavior on opacity { NumberAnimation { duration: 180 } }
        }

        Row {
            id: pillRow
            x: DesignMetrics.w(16)
            height: flick.height
            spacing: DesignMetrics.w(4)
            Repeater {
                id: pills
                model: row.options
                delegate: PillLabel {
                    required property var modelData
                    required property int index
                    objectName: "pill" + index
                    height: pillRow.height
                    label: row.labelOf(modelData)
                    selected: index === row.selectedIndex
                    horizontalInset: DesignMetrics.w(12)
                    onTapped: {
                        row.selectionClick()
                        row.valueSelected(modelData)
                    }
                }
            }
        }
    }
}
