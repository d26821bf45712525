import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// A tool's explainer (opened by ScannerLearn.showScannerLearnSheet) over the
// whole window: it opens at `initialSize` of the height and is dragged
// between `minSize` and `maxSize`; dragging it down to `minSize`, a tap on the
// dimmed area or "Got it" closes it.
Popup {
    id: sheet

    property var education: ({})
    property real initialSize: 0.82
    property real minSize: 0.5
    property real maxSize: 0.95
    // The share of the window the sheet covers.
    property real extent: initialSize

    readonly property real windowHeight: parent ? parent.height : 0

    function present(record) {
        education = record
        const closed = new Promise(resolve => sheet.closed.connect(() => resolve(undefined)))
        open()
        return closed
    }

    // Drags of the sheet or of its content move it within its limits; at the
    // bottom one it closes.
    function dragBy(pixels) {
        if (windowHeight <= 0)
            return
        extent = Math.max(minSize, Math.min(maxSize, extent - pixels / windowHeight))
    }
    function settle() {
        if (extent <= minSize)
            close()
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

    background: Item {
        clip: true
        ModalPressGuard {}
        Rectangle {
            objectName: "learnSheetPanel"
            width: parent.width
            height: parent.height + DesignMetrics.w(22)
            radius: DesignMetrics.w(22)
            color: AppColors.background
            border.width: 1
            border.color: AppColors.border
        }
    }

    contentItem: Column {
        id: frame
        objectName: "learnSheetFrame"
        // For tests: the sheet this is the body of.
        readonly property Popup sheet: sheet
        clip: true

        Item {
            width: frame.width
            height: DesignMetrics.w(14)
            Rectangle {
                anchors.centerIn: parent
                width: DesignMetrics.w(40)
                height: DesignMetrics.w(4)
                radius: DesignMetrics.w(3)
                color: AppColors.withOpacityFactor(AppColors.textTertiary, 0.4)
            }
            DragHandler {
                id: handleDrag
                objectName: "learnSheetHandle"
                target: null
                xAxis.enabled: false
                property real last: 0
                onActiveChanged: {
                    last = 0
                    if (!active)
                        sheet.settle()
                }
                onTranslationChanged: {
                    sheet.dragBy(translation.y - last)
                    last = translation.y
                }
            }
        }
        LearnSheetHeader {
            width: frame.width
            education: sheet.education
        }
        Rectangle { width: frame.width; height: 1; color: AppColors.border }
        Flickable {
            id: body
            objectName: "learnSheetBody"
            width: frame.width
            height: frame.height - y
            contentHeight: content.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            LearnSheetContent {
                id: content
                width: body.width
                education: sheet.education
                onGotIt: sheet.close()
            }
        }
    }
}
