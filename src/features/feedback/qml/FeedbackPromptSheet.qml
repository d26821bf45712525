import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Feedback

// The feedback sheet of the automatic prompt and of shake to report: the
// form with a close button, rising from the bottom over a dimmed barrier.
// Closes with "submitted" once sent, "skipped" from its close buttons or a
// discard, or "" from Escape or a tap on the barrier; those two are refused
// while a picked rating, text or picture is unsent, and ask first whether to
// discard it. It cannot be dragged closed. present() promises how it closed.
Popup {
    id: sheet
    objectName: "feedbackPromptSheet"

    readonly property var form: flow.state
    readonly property bool mayDismiss: form.submitting || !form.dirty || form.sent
    property bool confirmingDiscard: false
    readonly property alias discardDialog: discard
    property real maxWidth: 640
    property var result
    property var resolveClosing: null
    property real sunk: 0

    function present() {
        return new Promise(resolve => {
            sheet.resolveClosing = resolve
            sheet.open()
        })
    }
    function closeWith(value) {
        result = value
        close()
    }
    function closeNow() {
        closeWith(form.sent ? "submitted" : "skipped")
    }
    // Escape and the barrier.
    function tryDismiss() {
        if (!sheet.opened || sheet.confirmingDiscard)
            return
        if (sheet.mayDismiss)
            sheet.closeWith("")
        else
            discard.ask()
    }
    function settle() {
        const resolve = resolveClosing
        resolveClosing = null
        if (resolve)
            resolve(result)
    }

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    dim: false
    focus: true
    padding: 0
    closePolicy: Popup.NoAutoClose

    enter: Transition {
        NumberAnimation { property: "sunk"; from: panel.height; to: 0; duration: 250; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "sunk"; to: panel.height; duration: 200; easing.type: Easing.InCubic }
    }
    onClosed: {
        settle()
        destroy()
    }
    Component.onDestruction: settle()

    Shortcut {
        sequence: "Escape"
        enabled: sheet.opened && !sheet.confirmingDiscard
        onActivated: sheet.tryDismiss()
    }

    background: null

    contentItem: Item {
        // The barrier: black at 62 %, a tap on it is a dismissal.
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, 0.62)
            opacity: 1 - sheet.sunk / Math.max(1, panel.height)
            MouseArea {
                objectName: "feedbackBarrier"
                anchors.fill: parent
                onPressed: sheet.tryDismiss()
            }
        }
        Rectangle {
            id: panel
            objectName: "feedbackSheetPanel"
            width: Math.min(parent.width, sheet.maxWidth)
            height: Math.min(body.implicitHeight, parent.height)
            x: (parent.width - width) / 2
            y: parent.height - height + sheet.sunk
            color: AppColors.surface
            radius: DesignMetrics.w(26)
            border.width: 1
            border.color: AppColors.border
            // Square bottom corners.
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: parent.radius
                color: parent.color
            }
            // Presses on the panel stay on it.
            MouseArea { anchors.fill: parent }

            Flickable {
                id: scroller
                anchors.fill: parent
                contentHeight: body.implicitHeight
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                ColumnLayout {
                    id: body
                    width: scroller.width
                    spacing: 0

                    Item { Layout.preferredHeight: 6 }
                    ToolButton {
                        objectName: "promptClose"
                        Layout.alignment: Qt.AlignRight
                        Layout.rightMargin: DesignMetrics.w(12)
                        implicitWidth: DesignMetrics.w(32)
                        implicitHeight: DesignMetrics.w(32)
                        padding: 0
                        focusPolicy: Qt.StrongFocus
                        Accessible.name: "Close"
                        ToolTip.visible: hovered
                        ToolTip.text: "Close"
                        background: null
                        contentItem: AppIcon { name: "x"; size: DesignMetrics.w(18); color: AppColors.textTertiary }
                        onClicked: sheet.closeNow()
                    }
                    FeedbackFlow {
                        id: flow
                        objectName: "sheetFeedbackFlow"
                        Layout.fillWidth: true
                        Layout.leftMargin: DesignMetrics.w(20)
                        Layout.rightMargin: DesignMetrics.w(20)
                        Layout.topMargin: DesignMetrics.w(10)
                        Layout.bottomMargin: DesignMetrics.w(24) + Math.max(0, Qt.inputMethod.keyboardRectangle.height)
                        inSheet: true
                        closeLabel: "Close"
                        messageMaxLength: 1200
                        onCloseRequested: sheet.closeNow()
                    }
                }
            }
        }
    }

    FeedbackDiscardDialog {
        id: discard
        onAsked: sheet.confirmingDiscard = true
        onAnswered: discarding => {
            sheet.confirmingDiscard = false
            if (discarding)
                sheet.closeWith("skipped")
        }
    }
}
