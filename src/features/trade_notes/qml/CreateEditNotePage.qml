import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.Market
import Tessaron.Home
import Tessaron.SnackBar
import Tessaron.DeskFrame
import Tessaron.TradeNotes

// "/notes/edit": creates a trade note, or edits the route's one: the stock,
// a title, the text and the completion mark. The desktop layout draws
// NoteDeskForm over the same editor; both save through it.
Page {
    id: root
    objectName: "createEditNotePage"
    background: Rectangle { color: AppColors.background }

    // The route's note to edit; none to create one.
    property var note

    readonly property var router: routerWatch.value

    NotesWatch { id: notes }
    AppRouterWatch { id: routerWatch }
    NoteEditor { id: noteEditor; notifier: notes.value }
    Component.onCompleted: noteEditor.start(root.note)

    Component { id: stockSearch; StockSearchSheet {} }

    function selectStock() {
        stockSearch.createObject(root).present().then(stock => {
            if (stock)
                noteEditor.chooseStock(stock)
        })
    }
    function save() {
        if (noteEditor.saving)
            return
        noteEditor.save().then(outcome => {
            titleField.validate()
            descriptionField.validate()
            if (!outcome || outcome.message === "")
                return
            if (!outcome.ok) {
                SnackBar.showErrorSnackBar(root, outcome.message)
                return
            }
            SnackBar.showSuccessSnackBar(root, outcome.message)
            if (root.router)
                root.router.pop()
        })
    }
    function cancel() {
        if (root.router)
            root.router.pop()
    }

    Loader {
        objectName: "deskBody"
        anchors.fill: parent
        active: root.DesktopLayout.isActive
        sourceComponent: NoteDeskForm { editor: noteEditor; onSaveAsked: root.save(); onCancelAsked: root.cancel() }
    }

    Item {
        id: phone
        anchors.fill: parent
        visible: !root.DesktopLayout.isActive
        enabled: visible

        CustomAppBar {
            id: bar
            width: parent.width
            title: noteEditor.editing ? "Edit Reason" : "New Reason"
            toolbarHeight: 56
            actions: [
                ToolButton {
                    objectName: "saveNoteAction"
                    enabled: !noteEditor.saving
                    Accessible.name: "Save"
                    contentItem: RowLayout {
                        spacing: DesignMetrics.w(4)
                        AppIcon { name: "save"; size: DesignMetrics.sp(18); color: AppColors.brandGreen }
                        AppText { text: "Save"; style: AppTextStyle.text14SemiBold; color: AppColors.brandGreen }
                    }
                    background: null
                    onClicked: root.save()
                }
            ]
        }

        Flickable {
            id: scroller
            anchors.top: bar.bottom
            anchors.bottom: button.top
            width: parent.width
            contentHeight: form.implicitHeight + DesignMetrics.w(32)
            clip: true

            ColumnLayout {
                id: form
                x: DesignMetrics.w(16)
                y: DesignMetrics.w(16)
                width: scroller.width - 2 * x
                spacing: DesignMetrics.w(16)

                RowLayout {
                    Layout.fillWidth: true
                    AppText { Layout.fillWidth: true; text: "Mark as completed"; style: AppTextStyle.text14Medium.textPrimary }
                    Switch {
                        objectName: "completedSwitch"
                        Accessible.name: "Mark as completed"
                        checked: noteEditor.completed
                        onToggled: noteEditor.completed = checked
                    }
                }
                Rectangle {
                    objectName: "stockRow"
                    Layout.fillWidth: true
                    implicitHeight: stockLine.implicitHeight + DesignMetrics.w(24)
                    radius: DesignMetrics.w(12)
                    color: AppColors.surface
                    border.color: AppColors.border
                    Accessible.role: Accessible.Button
                    Accessible.name: noteEditor.symbol !== "" ? noteEditor.symbol : "Select Stock"
                    TapHandler { onTapped: root.selectStock() }
                    RowLayout {
                        id: stockLine
                        x: DesignMetrics.w(12)
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 2 * x
                        spacing: DesignMetrics.w(10)
                        Rectangle {
                            Layout.preferredWidth: DesignMetrics.w(40)
                            Layout.preferredHeight: DesignMetrics.w(40)
                            radius: width / 2
                            color: Qt.alpha(AppColors.brandGreen, 0.15)
                            AppText {
                                anchors.centerIn: parent
                                visible: noteEditor.symbol !== ""
                                text: noteEditor.avatar
                                textFormat: Text.PlainText
                                style: AppTextStyle.text13Bold
                                color: AppColors.brandGreen
                            }
                            AppIcon { anchors.centerIn: parent; visible: noteEditor.symbol === ""; name: "building-2"; size: DesignMetrics.sp(20); color: AppColors.brandGreen }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: DesignMetrics.w(2)
                            AppText {
                                objectName: "stockSymbol"
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignLeft
                                text: noteEditor.symbol !== "" ? noteEditor.symbol : "Select Stock"
                                textFormat: Text.PlainText
                                style: AppTextStyle.text15Bold.textPrimary
                            }
                            AppText {
                                Layout.fillWidth: true
                                visible: noteEditor.symbol !== ""
                                horizontalAlignment: Text.AlignLeft
                                text: noteEditor.stockName
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                style: AppTextStyle.text12Regular.textSecondary
                            }
                        }
                        AppIcon { name: "chevron-right"; size: DesignMetrics.sp(18); color: AppColors.textTertiary }
                    }
                }
                QtObject { id: titleText; property string text: noteEditor.title; onTextChanged: noteEditor.title = text }
                QtObject { id: descriptionText; property string text: noteEditor.description; onTextChanged: noteEditor.description = text }
                CustomFormField {
                    id: titleField
                    objectName: "titleField"
                    Layout.fillWidth: true
                    label: "Title"
                    hintText: "Title"
                    controller: titleText
                    textCapitalization: CustomFormField.Sentences
                    validators: [_ => noteEditor.titleError !== "" ? noteEditor.titleError : null]
                }
                CustomFormField {
                    id: descriptionField
                    objectName: "descriptionField"
                    Layout.fillWidth: true
                    label: "Description"
                    hintText: "Description"
                    type: CustomFieldType.Multiline
                    visibleLines: 5
                    controller: descriptionText
                    textCapitalization: CustomFormField.Sentences
                    validators: [_ => noteEditor.descriptionError !== "" ? noteEditor.descriptionError : null]
                }
            }
        }

        CustomButton {
            id: button
            objectName: "saveNoteButton"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottomMargin: DesignMetrics.w(16)
            width: parent.width - DesignMetrics.w(32)
            label: noteEditor.editing ? "Update Note" : "Create Note"
            isLoading: noteEditor.saving
            onPressed: root.save()
        }
    }
}
