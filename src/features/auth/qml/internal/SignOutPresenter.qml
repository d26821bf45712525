import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Tessaron.Auth
import Tessaron.Kit
import Tessaron.SnackBar
import Tessaron.Theme

// What SignOutFlow.confirmAndLogout shows: the "Sign out?" question, then the
// "Signing out…" cover over the whole window while the steps run. Goes once
// the flow has ended.
Item {
    id: presenter
    objectName: "signOutPresenter"

    signal closed()

    property var resolveRun: null
    property bool signedOut: false

    // The promise settles with true once signed out, false otherwise.
    function run(confirm) {
        const ended = new Promise(resolve => presenter.resolveRun = resolve)
        if (confirm)
            question.open()
        else
            start()
        return ended
    }

    function start() {
        cover.open()
        SignOutFlow.performLogout().then(done => {
            presenter.signedOut = done
            if (done)
                SignOutFlow.goToSplash()
            else if (presenter.parent && presenter.parent.window)
                SnackBar.showErrorSnackBar(presenter.parent, "Could not sign out. Please try again.")
            finish()
        })
    }

    function finish() {
        cover.close()
        const resolve = resolveRun
        resolveRun = null
        if (resolve)
            resolve(signedOut)
        closed()
    }

    T.Popup {
        id: question
        objectName: "signOutQuestion"

        property bool confirmed: false

        parent: T.Overlay.overlay
        anchors.centerIn: parent
        modal: true
        dim: true
        focus: true
        closePolicy: T.Popup.CloseOnPressOutside | T.Popup.CloseOnEscape
        padding: 24
        width: Math.min(400, parent ? parent.width - 48 : 400)
        implicitHeight: implicitContentHeight + topPadding + bottomPadding

        onClosed: {
            if (confirmed)
                presenter.start()
            else
                presenter.finish()
        }

        T.Overlay.modal: Rectangle { color: "#8a000000" }

        background: Rectangle {
            radius: 16
            color: AppColors.card
            antialiasing: true
        }

        contentItem: ColumnLayout {
            spacing: 0

            Text {
                objectName: "signOutTitle"
                Layout.fillWidth: true
                text: "Sign out?"
                color: AppColors.textPrimary
                font.family: "SpaceGrotesk"
                font.pixelSize: 20
                font.weight: Font.DemiBold
            }

            Text {
                Layout.topMargin: 10
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: "You can sign back in anytime with your saved sign-in method."
                color: AppColors.textSecondary
                font.family: "Poppins"
                font.pixelSize: 14
            }

            RowLayout {
                Layout.topMargin: 20
                Layout.alignment: Qt.AlignRight
                spacing: 8

                QuestionButton {
                    objectName: "signOutStay"
                    label: "Stay"
                    textColor: AppColors.textPrimary
                    onClicked: question.close()
                }

                QuestionButton {
                    objectName: "signOutConfirm"
                    label: "Sign out"
                    textColor: AppColors.danger
                    onClicked: {
                        question.confirmed = true
                        question.close()
                    }
                }
            }
        }
    }

    component QuestionButton: T.AbstractButton {
        id: button
        property string label
        property color textColor
        implicitWidth: buttonText.implicitWidth + 24
        implicitHeight: 36
        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        Accessible.name: label
        background: Rectangle {
            radius: 8
            color: button.hovered ? Qt.rgba(button.textColor.r, button.textColor.g, button.textColor.b, 0.08) : "transparent"
            border.width: button.visualFocus ? 2 : 0
            border.color: AppColors.brandGreen
        }
        contentItem: Text {
            id: buttonText
            text: button.label
            color: button.textColor
            font.family: "Poppins"
            font.pixelSize: 14
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    // Above every page and dialog; a back request (Escape) does not leave.
    T.Popup {
        id: cover
        objectName: "signingOutCover"

        parent: T.Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true
        dim: false
        focus: true
        closePolicy: T.Popup.NoAutoClose
        padding: 0

        background: Rectangle { color: Qt.rgba(AppColors.background.r, AppColors.background.g, AppColors.background.b, 0.92) }

        contentItem: Item {
            Column {
                anchors.centerIn: parent
                spacing: 16

                ProgressRing {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 34
                    height: 34
                    strokeWidth: 2.6
                    color: AppColors.brandGreen
                    visible: cover.visible
                }

                Text {
                    objectName: "signingOutText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Signing out\u2026"
                    color: AppColors.textPrimary
                    font.family: "Poppins"
                    font.pixelSize: 15
                }
            }
        }
    }
}
