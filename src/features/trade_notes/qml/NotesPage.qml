import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.SnackBar
import Tessaron.DeskFrame
import Tessaron.TradeNotes

// "/notes": the user's trade notes as cards, newest change first, with the
// editor, the detail sheet, completion and delete. The desktop layout shows
// DesktopNotesPage instead.
Page {
    id: root
    objectName: "notesPage"
    background: Rectangle { color: AppColors.background }

    readonly property var notes: watch.value
    readonly property var router: routerWatch.value

    NotesWatch { id: watch }
    AppRouterWatch { id: routerWatch }
    function openEditor(id) {
        if (!router)
            return
        const note = id ? notes.noteValue(id) : undefined
        router.pushLocation("/notes/edit", note)
    }
    function showDetails(row) {
        const detail = notes.detail(row.id)
        const id = row.id
        detailSheet.createObject(root, { detail: detail }).present().then(action => {
            if (!root.notes)
                return
            if (action === "edit")
                root.openEditor(id)
            else if (action === "toggle")
                root.notes.toggle(id)
        })
    }
    function confirmDelete(row) {
        const id = row.id
        AppDialogs.show(root, { title: "Delete Note", message: "Are you sure you want to delete this note?",
                                type: DialogType.Warning, primaryText: "Delete", onPrimary: d => d.closeWith(true),
                                secondaryText: "Cancel", onSecondary: d => d.closeWith(false) })
            .then(yes => {
                if (yes !== true || !root.notes)
                    return
                root.notes.remove(id)
                SnackBar.showSnackBar(root, "Your note has been deleted")
            })
    }

    Component { id: detailSheet; NoteDetailSheet {} }

    Loader {
        objectName: "deskBody"
        anchors.fill: parent
        active: root.DesktopLayout.isActive
        sourceComponent: DesktopNotesPage { }
    }

    CustomAppBar {
        visible: !root.DesktopLayout.isActive
        id: bar
        width: parent.width
        title: "Trade Notes"
        toolbarHeight: 56
    }

    Item {
        visible: !root.DesktopLayout.isActive
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        BusyIndicator {
            objectName: "notesLoading"
            anchors.centerIn: parent
            running: root.notes === null || (root.notes.loading && root.notes.isEmpty)
            visible: running
        }
        Column {
            objectName: "notesSignedOut"
            anchors.centerIn: parent
            visible: root.notes !== null && !root.notes.loading && root.notes.signedOut
            spacing: DesignMetrics.w(10)
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "lock"; size: DesignMetrics.sp(44); color: AppColors.danger }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Authentication Required"; style: AppTextStyle.text16Bold.textPrimary }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Please log in to access your notes."; style: AppTextStyle.text13Regular.textSecondary }
            AppButton {
                objectName: "notesLogIn"
                anchors.horizontalCenter: parent.horizontalCenter
                width: DesignMetrics.w(160)
                label: "Log In"
                onClicked: if (root.router) root.router.pushLocation("/login")
            }
        }
        Column {
            objectName: "notesError"
            anchors.centerIn: parent
            width: parent.width - DesignMetrics.w(48)
            visible: root.notes !== null && !root.notes.loading && root.notes.error !== "" && !root.notes.signedOut
            spacing: DesignMetrics.w(10)
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: DesignMetrics.sp(44); color: AppColors.danger }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Error loading notes"; style: AppTextStyle.text16Bold.textPrimary }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: root.notes ? root.notes.error : ""
                style: AppTextStyle.text13Regular.textSecondary
            }
            AppButton {
                objectName: "notesRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                width: DesignMetrics.w(160)
                label: "Try Again"
                onClicked: root.notes.refresh()
            }
        }
        Column {
            objectName: "notesEmpty"
            anchors.centerIn: parent
            width: parent.width - DesignMetrics.w(48)
            visible: root.notes !== null && !root.notes.loading && root.notes.error === "" && root.notes.isEmpty
            spacing: DesignMetrics.w(10)
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "notebook-pen"; size: DesignMetrics.sp(48); color: AppColors.textTertiary }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "No Trade Notes Yet"; style: AppTextStyle.text16Bold.textPrimary }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "Tap the + button to create your first trade note"
                style: AppTextStyle.text13Regular.textSecondary
            }
            AppButton {
                anchors.horizontalCenter: parent.horizontalCenter
                width: DesignMetrics.w(180)
                label: "Create Trade Note"
                onClicked: root.openEditor("")
            }
        }

        AppRefreshIndicator {
            anchors.fill: parent
            visible: root.notes !== null && root.notes.error === "" && !root.notes.isEmpty
            refreshAction: () => root.notes.refresh()
            ListView {
                id: list
                objectName: "noteList"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                spacing: DesignMetrics.w(12)
                topMargin: DesignMetrics.w(12)
                bottomMargin: DesignMetrics.w(88)
                model: root.notes ? root.notes.rows : []
                delegate: NoteCard {
                    required property var modelData
                    x: DesignMetrics.w(16)
                    width: list.width - 2 * x
                    row: modelData
                    onOpened: root.showDetails(modelData)
                    onToggled: root.notes.toggle(modelData.id)
                    onDeleteAsked: root.confirmDelete(modelData)
                    onEditAsked: root.openEditor(modelData.id)
                }
            }
        }
    }

    RoundButton {
        visible: !root.DesktopLayout.isActive
        objectName: "addNote"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: DesignMetrics.w(16)
        width: DesignMetrics.w(56)
        height: width
        background: Rectangle { radius: width / 2; color: AppColors.brandGreen }
        contentItem: AppIcon { name: "plus"; size: DesignMetrics.sp(24); color: "white" }
        Accessible.name: "New note"
        onClicked: root.openEditor("")
    }
}
