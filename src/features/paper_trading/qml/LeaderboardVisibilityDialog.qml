import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PaperTrading

// Whether the user's name shows on the public leaderboard. Flipping the
// switch closes it with the new choice; "Close" gives null.
T.Popup {
    id: dialog
    objectName: "leaderboardVisibilityDialog"

    property bool showName: true
    property var resolve: null
    property var answer: null

    function present() {
        return new Promise(done => {
            dialog.resolve = done
            dialog.open()
        })
    }
    function finish(value) {
        answer = value
        close()
    }

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 32, 380) : 340
    padding: 20
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
    onOpened: toggle.forceActiveFocus()
    onClosed: {
        if (resolve)
            resolve(answer)
        resolve = null
        dialog.destroy()
    }
    background: Rectangle {
        radius: 20
        color: AppColors.surface
        border.width: 1
        border.color: AppColors.border
        ModalPressGuard {}
    }
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    contentItem: Column {
        spacing: 16
        Accessible.role: Accessible.Dialog
        Accessible.name: "Leaderboard Settings"
        AppText { style: AppTextStyle.text18Bold; text: "Leaderboard Settings" }
        Item {
            width: parent.width
            height: 48
            Column {
                anchors.left: parent.left
                anchors.right: toggle.left
                anchors.verticalCenter: parent.verticalCenter
                AppText { style: AppTextStyle.text14SemiBold; text: "Show my name" }
                AppText {
                    objectName: "visibilityLine"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    style: AppTextStyle.text12Regular
                    color: AppColors.textSecondary
                    text: dialog.showName ? "Your name is visible on the leaderboard" : "You appear as \"Anonymous Trader\""
                }
            }
            Switch {
                id: toggle
                objectName: "showNameSwitch"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                checked: dialog.showName
                Accessible.name: "Show my name"
                onToggled: dialog.finish(checked)
            }
        }
        PaperButton {
            objectName: "closeButton"
            anchors.right: parent.right
            outlined: true
            border.width: activeFocus ? 1 : 0
            tone: AppColors.violet
            label: "Close"
            onClicked: dialog.finish(null)
        }
    }
}
