import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Feedback

// The feedback sheet of the automatic prompt and of shake to report: the
// form with a close button. Closes with "submitted" once sent, "skipped"
// from its close buttons or a discard, or "" from Escape or the barrier;
// those two are refused while a picked rating, text or picture is unsent,
// and ask first whether to discard it.
AppBottomSheet {
    id: sheet
    objectName: "feedbackPromptSheet"
    destroyOnClose: true
    dismissible: false
    showsHandle: false
    maxHeightRatio: 1.0
    sheetColor: AppColors.surface
    barrierColor: Qt.rgba(0, 0, 0, 0.62)
    cornerRadius: DesignMetrics.w(26)
    body.leftPadding: DesignMetrics.w(20)
    body.rightPadding: DesignMetrics.w(20)
    body.topPadding: DesignMetrics.w(10)
    body.bottomPadding: DesignMetrics.w(24) + Math.max(0, Qt.inputMethod.keyboardRectangle.height)

    readonly property var form: flow.state
    readonly property bool mayDismiss: form.submitting || !form.dirty || form.sent
    property bool confirmingDiscard: false
    readonly property alias discardDialog: discard

    function closeNow() {
        sheet.closeWith(form.sent ? "submitted" : "skipped")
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

    Shortcut {
        sequence: "Escape"
        enabled: sheet.opened && !sheet.confirmingDiscard
        onActivated: sheet.tryDismiss()
    }
    // The overlay tells of every press while the sheet is up, its own too:
    // a press that no point on the sheet saw is a tap on the barrier.
    property bool pressedOnSheet: false
    Component {
        id: sheetPoint
        PointHandler { onActiveChanged: if (active) sheet.pressedOnSheet = true }
    }
    Component.onCompleted: sheetPoint.createObject(sheet.contentItem)
    Connections {
        target: sheet.parent
        ignoreUnknownSignals: true
        function onPressed() {
            Qt.callLater(() => {
                const onSheet = sheet.pressedOnSheet
                sheet.pressedOnSheet = false
                if (!onSheet)
                    sheet.tryDismiss()
            })
        }
    }

    Item {
        width: parent ? parent.width - parent.leftPadding - parent.rightPadding : 0
        implicitHeight: column.implicitHeight

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0

            Item { Layout.preferredHeight: 6 }
            ToolButton {
                objectName: "promptClose"
                Layout.alignment: Qt.AlignRight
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
                inSheet: true
                closeLabel: "Close"
                messageMaxLength: 1200
                onCloseRequested: sheet.closeNow()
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
