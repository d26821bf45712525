import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// "Delete strategy?" on the phone: present() promises true for "Delete",
// false for "Cancel" or a dismissal. Gone once closed.
Popup {
    id: dialog

    property string strategyName
    property bool answer: false
    property var resolveClosing: null

    function present() {
        return new Promise(resolve => {
            dialog.resolveClosing = resolve
            dialog.open()
        })
    }
    function closeWith(yes) {
        answer = yes
        close()
    }

    objectName: "deleteStrategyDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - DesignMetrics.w(48), 360) : 0
    modal: true
    focus: true
    padding: DesignMetrics.w(20)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle { radius: DesignMetrics.w(16); color: AppColors.card }
    onClosed: {
        const resolve = resolveClosing
        resolveClosing = null
        if (resolve)
            resolve(answer)
        destroy()
    }

    contentItem: Column {
        spacing: DesignMetrics.w(12)
        AppText {
            width: parent.width
            text: "Delete strategy?"
            style: AppTextStyle.text16Bold.textPrimary
        }
        AppText {
            objectName: "deleteMessage"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: "\"" + dialog.strategyName + "\" will be removed. This cannot be undone."
            style: AppTextStyle.text13Regular.textSecondary
        }
        Row {
            anchors.right: parent.right
            spacing: DesignMetrics.w(8)
            Button {
                objectName: "deleteCancel"
                flat: true
                Accessible.name: "Cancel"
                contentItem: AppText { text: "Cancel"; style: AppTextStyle.text14SemiBold.textSecondary }
                background: Item {}
                onClicked: dialog.closeWith(false)
            }
            Button {
                objectName: "deleteConfirm"
                flat: true
                Accessible.name: "Delete"
                contentItem: AppText { text: "Delete"; style: AppTextStyle.text14SemiBold.color(AppColors.loss) }
                background: Item {}
                onClicked: dialog.closeWith(true)
            }
        }
    }
}
