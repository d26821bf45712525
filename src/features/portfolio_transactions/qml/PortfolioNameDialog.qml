import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.PortfolioTransactions

// The create and rename dialog of a classic portfolio: one name field (at
// most 30 characters, with a counter), "Cancel" and the confirm button. The
// confirm button closes the dialog only for a name that trimmed is not
// empty and differs from `current`; present() promises that trimmed name, or
// undefined when cancelled.
//   nameDialog.createObject(page, {title: "Create Portfolio", confirmText: "Create"}).present()
T.Popup {
    id: dialog
    objectName: "portfolioNameDialog"

    property string title
    property string confirmText
    property string current
    property var resolveName: null
    property var answer: undefined
    readonly property alias field: input

    function present() {
        return new Promise(resolve => {
            dialog.resolveName = resolve
            dialog.open()
        })
    }
    function confirm() {
        if (!rules.acceptsName(input.text, dialog.current))
            return
        answer = input.text.trim()
        close()
    }

    PortfolioSwitcherActions { id: rules }

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 48, 400) : 320
    padding: DesignMetrics.w(20)
    onOpened: {
        input.text = dialog.current
        input.forceActiveFocus()
    }
    onClosed: {
        const resolve = resolveName
        resolveName = null
        if (resolve)
            resolve(answer)
        dialog.destroy()
    }

    T.Overlay.modal: Rectangle { color: "#8a000000" }
    background: Rectangle {
        radius: DesignMetrics.w(16)
        color: AppColors.surface
        ModalPressGuard {}
    }

    contentItem: Column {
        spacing: DesignMetrics.w(16)
        AppText {
            objectName: "nameDialogTitle"
            text: dialog.title
            style: AppTextStyle.text18Bold.poppins
            color: AppColors.textPrimary
        }
        Column {
            width: parent.width
            spacing: DesignMetrics.w(4)
            Rectangle {
                width: parent.width
                height: DesignMetrics.w(48)
                radius: DesignMetrics.w(10)
                color: AppColors.card
                border.width: input.activeFocus ? 2 : 1
                border.color: input.activeFocus ? AppColors.brandGreen : AppColors.border
                T.TextField {
                    id: input
                    objectName: "portfolioNameField"
                    anchors.fill: parent
                    leftPadding: 14
                    rightPadding: 14
                    verticalAlignment: TextInput.AlignVCenter
                    maximumLength: 30
                    font: AppTextStyle.text16Regular.font
                    color: AppColors.textPrimary
                    onAccepted: dialog.confirm()
                    AppText {
                        visible: input.text === ""
                        anchors.verticalCenter: parent.verticalCenter
                        x: input.leftPadding
                        text: "Portfolio name"
                        style: AppTextStyle.text16Regular
                        color: AppColors.textTertiary
                    }
                }
            }
            AppText {
                objectName: "nameCounter"
                anchors.right: parent.right
                text: input.text.length + "/30"
                style: AppTextStyle.text11Regular
                color: AppColors.textTertiary
            }
        }
        Row {
            anchors.right: parent.right
            spacing: DesignMetrics.w(8)
            DialogTextButton {
                objectName: "nameDialogCancel"
                text: "Cancel"
                color: AppColors.textSecondary
                onClicked: dialog.close()
            }
            DialogTextButton {
                objectName: "nameDialogConfirm"
                text: dialog.confirmText
                color: AppColors.brandGreen
                onClicked: dialog.confirm()
            }
        }
    }
}
