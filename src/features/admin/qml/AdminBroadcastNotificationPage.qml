import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.SnackBar
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.Notifications
import Tessaron.Admin

// "/admin/broadcast-notification": one push to every user who allows them.
// The feature row and the preview follow the typing; the fields are checked
// only when sending. One layout in both frames, at a readable width; the
// feature picker is a desk sheet dialog on the desktop.
Page {
    id: page
    objectName: "adminBroadcastPage"
    background: Rectangle { color: AppColors.background }

    property Router router
    // The page's working values, fresh with each opening.
    property bool saveToNotifications: true
    property string pickedKey: ""
    property string titleError: ""
    property string messageError: ""

    BroadcastComposerWatch { id: watch }
    readonly property var composer: watch.value
    readonly property var draft: composer ? composer.draft(titleField.text, messageField.text, pickedKey) : null

    function pickFeature() {
        const shown = page.DesktopLayout.isActive
            ? DeskDialogs.showDeskSheetDialog(page, pickerBody, { maxWidth: 520, heightFactor: 0.8 })
            : sheetHost.createObject(page).presentWith(pickerBody)
        shown.then(key => { if (typeof key === "string" && key !== "") page.pickedKey = key })
    }
    Component {
        id: sheetHost
        AppBottomSheet { destroyOnClose: true; body.padding: 20; initialSize: 0.75; minSize: 0.5; maxSize: 0.95 }
    }
    Component { id: pickerBody; FeaturePickerSheet {} }

    function send() {
        if (!composer)
            return
        composer.send(titleField.text, messageField.text, pickedKey, saveToNotifications).then(result => {
            if (!result)
                return
            page.titleError = result.titleError
            page.messageError = result.messageError
            // A sent notification empties the form even while the page is
            // hidden, so coming back does not invite a second send.
            if (result.ok) {
                titleField.text = ""
                messageField.text = ""
                page.pickedKey = ""
            }
            if (!page.visible || result.message === "")
                return
            if (result.ok)
                SnackBar.showSuccessSnackBar(page, result.message)
            else
                SnackBar.showErrorSnackBar(page, result.message)
        })
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Broadcast Notification"
        router: page.router
    }

    Flickable {
        id: flick
        objectName: "broadcastForm"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: page.DesktopLayout.isActive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        Column {
            id: column
            x: (flick.width - width) / 2
            y: 16
            width: Math.min(flick.width - 32, page.DesktopLayout.isActive ? 720 : flick.width - 32)
            spacing: 12

            AppText { text: "Send Push Notification"; style: AppTextStyle.text18Bold.textPrimary }
            AppText {
                width: parent.width
                text: "This will send a notification to all users who have notifications enabled."
                style: AppTextStyle.text13Regular.textSecondary
                wrapMode: Text.WordWrap
            }
            AppText { text: "Title"; style: AppTextStyle.text14SemiBold.textPrimary }
            TextField {
                id: titleField
                objectName: "broadcastTitle"
                width: parent.width
                height: 48
                leftPadding: 12
                rightPadding: 12
                placeholderText: "Notification title"
                placeholderTextColor: AppColors.textTertiary
                color: AppColors.textPrimary
                background: Rectangle {
                    radius: 10
                    color: AppColors.surface
                    border.width: titleField.activeFocus ? 2 : 1
                    border.color: page.titleError !== "" ? AppColors.loss : titleField.activeFocus ? AppColors.brandGreen : AppColors.border
                }
                Accessible.name: "Title"
                onTextEdited: page.titleError = ""
            }
            AppText {
                objectName: "titleError"
                visible: page.titleError !== ""
                text: page.titleError
                style: AppTextStyle.text12Regular
                color: AppColors.loss
            }
            AppText { text: "Message"; style: AppTextStyle.text14SemiBold.textPrimary }
            ScrollView {
                width: parent.width
                height: 130
                TextArea {
                    id: messageField
                    objectName: "broadcastMessage"
                    placeholderText: "Notification message"
                    placeholderTextColor: AppColors.textTertiary
                    color: AppColors.textPrimary
                    wrapMode: TextArea.Wrap
                    background: Rectangle {
                        radius: 10
                        color: AppColors.surface
                        border.width: messageField.activeFocus ? 2 : 1
                        border.color: page.messageError !== "" ? AppColors.loss : messageField.activeFocus ? AppColors.brandGreen : AppColors.border
                    }
                    Accessible.name: "Message"
                    onTextChanged: if (activeFocus) page.messageError = ""
                }
            }
            AppText {
                objectName: "messageError"
                visible: page.messageError !== ""
                text: page.messageError
                style: AppTextStyle.text12Regular
                color: AppColors.loss
            }
            AppText {
                width: parent.width
                text: "Stock symbols in capitals (NABIL) become tappable. Type a feature key like broker_dominance to show it as a tappable name."
                style: AppTextStyle.text12Regular.textTertiary
                wrapMode: Text.WordWrap
            }
            Row {
                spacing: 0
                AppText { text: "Button opens"; style: AppTextStyle.text14SemiBold.textPrimary }
                AppText { anchors.baseline: parent.children[0].baseline; text: "  optional"; style: AppTextStyle.text12Regular.textTertiary }
            }
            DeskAccessibleButton {
                id: featureRow
                objectName: "featureRow"
                width: parent.width
                padding: 12
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: "Button opens: " + (page.draft ? page.draft.featureRow : "")
                onClicked: page.pickFeature()
                background: Rectangle { radius: 10; color: AppColors.card; border.width: featureRow.visualFocus ? 2 : 1; border.color: featureRow.visualFocus ? AppColors.brandGreen : AppColors.border }
                contentItem: Item {
                    implicitHeight: 28
                    AppIcon { id: rowIcon; anchors.verticalCenter: parent.verticalCenter; name: "target"; size: 18; color: AppColors.brandGreen }
                    AppText {
                        objectName: "featureRowText"
                        anchors.left: rowIcon.right
                        anchors.leftMargin: 10
                        anchors.right: clear.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: page.draft ? page.draft.featureRow : "No button"
                        style: AppTextStyle.text14Regular.textPrimary
                        elide: Text.ElideRight
                    }
                    ToolButton {
                        id: clear
                        objectName: "clearFeature"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 28; height: 28
                        background: null
                        enabled: page.pickedKey !== ""
                        focusPolicy: Qt.StrongFocus
                        Accessible.name: page.pickedKey !== "" ? "Clear the feature" : "Choose a feature"
                        contentItem: AppIcon { name: page.pickedKey !== "" ? "x" : "chevron-right"; size: 18; color: AppColors.textSecondary }
                        onClicked: page.pickedKey = ""
                    }
                }
            }
            Rectangle {
                objectName: "broadcastPreview"
                visible: page.draft !== null && page.draft.showsPreview
                width: parent.width
                height: visible ? preview.implicitHeight + 28 : 0
                radius: 12
                color: AppColors.card
                border.width: 1
                border.color: AppColors.border
                Column {
                    id: preview
                    x: 14; y: 14
                    width: parent.width - 28
                    spacing: 6
                    AppText { text: "PREVIEW"; font.letterSpacing: 1.2; style: AppTextStyle.text12SemiBold.textTertiary }
                    LinkedNotificationText {
                        objectName: "previewTitle"
                        width: parent.width
                        html: page.draft ? page.draft.titleHtml : ""
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                    }
                    LinkedNotificationText {
                        objectName: "previewBody"
                        width: parent.width
                        html: page.draft ? page.draft.bodyHtml : ""
                        font.pixelSize: 13
                        color: AppColors.textSecondary
                    }
                    Rectangle {
                        objectName: "previewPill"
                        visible: page.draft !== null && page.draft.featureTitle !== ""
                        width: pill.implicitWidth + 24
                        height: 28
                        radius: 14
                        color: AppColors.brandGreen
                        AppText { id: pill; anchors.centerIn: parent; text: "Open " + (page.draft ? page.draft.featureTitle : ""); style: AppTextStyle.text12SemiBold; color: "white" }
                    }
                }
            }
            Item {
                width: parent.width
                height: 52
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - saveSwitch.width - 12
                    AppText { text: "Save to Notifications"; style: AppTextStyle.text14SemiBold.textPrimary }
                    AppText { width: parent.width; text: "Also show in the in-app notification center"; style: AppTextStyle.text12Regular.textSecondary; elide: Text.ElideRight }
                }
                DeskSwitch {
                    id: saveSwitch
                    objectName: "saveToNotifications"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    value: page.saveToNotifications
                    changeAction: on => page.saveToNotifications = on
                    Accessible.name: "Save to Notifications"
                }
            }
            CustomButton {
                objectName: "sendNotification"
                width: parent.width
                height: 48
                label: "Send Notification"
                isLoading: page.composer !== null && page.composer.sending
                Accessible.role: Accessible.Button
                Accessible.name: "Send Notification"
                activeFocusOnTab: true
                onPressed: page.send()
                Keys.onReturnPressed: page.send()
            }
        }
    }
}
