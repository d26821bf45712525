import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.SnackBar
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.Admin

// The page every research editor shares: the kind's list (spinner, error
// with "Retry", empty state, cards with pull-to-refresh), the plus button,
// the card menu's edit, one-tap toggle and confirmed delete, and the sheet
// (a desk sheet dialog in the desktop frame). The kind gives the editor and
// its card; a card is a ResearchEditorCard with `frame: page`.
Page {
    id: page
    background: Rectangle { color: AppColors.background }

    property Router router
    property var editor: null
    property Component card
    // The delete dialog's question; a kind without a stock asks by its own.
    property var deleteQuestion: item => (page.texts.deleteQuestion ?? "Delete ") + (item.stockSymbol ?? item.symbol) + "?"
    readonly property var texts: editor ? editor.texts : ({})
    readonly property var notifier: editor ? editor.list : null
    readonly property bool waiting: notifier === null || notifier.loading
    readonly property bool failed: !waiting && notifier.error !== ""
    readonly property var items: {
        const n = notifier
        if (!n || n.loading || n.error !== "")
            return []
        void n.count
        const rows = []
        for (let i = 0; i < n.rows.count; ++i)
            rows.push(n.rows.get(i))
        return rows
    }

    // A card's price ("Rs ", grouped, two decimals).
    function price(value) { return editor ? editor.price(value) : "" }
    function act(action, item) {
        if (action === "edit")
            openSheet(item.id)
        else if (action === "toggle")
            report(editor.toggle(item.id))
        else if (action === "delete")
            confirmDelete(item)
    }
    // Only a failure is told.
    function report(task) {
        task.then(result => {
            if (result && result.ok === false && page.visible)
                SnackBar.showErrorSnackBar(page, result.message)
        })
    }
    function confirmDelete(item) {
        const question = page.deleteQuestion(item)
        const asked = page.DesktopLayout.isActive
            ? DeskDialogs.showDeskConfirm(page, "Delete", question, page.texts.deleteTitle, { destructive: true })
            : AppDialogs.showDeleteConfirmation(page, question, page.texts.deleteTitle)
        asked.then(yes => {
            if (yes === true && page.editor)
                page.report(page.editor.remove(item.id))
        })
    }
    property string sheetItemId: ""
    function openSheet(id) {
        sheetItemId = id
        return page.DesktopLayout.isActive
            ? DeskDialogs.showDeskSheetDialog(page, deskSheet, { maxWidth: 560, heightFactor: 0.9 })
            : sheetHost.createObject(page).presentWith(formComponent)
    }

    Component {
        id: sheetHost
        AppBottomSheet { destroyOnClose: true; body.padding: 20; initialSize: 0.9; minSize: 0.5; maxSize: 0.95 }
    }
    Component {
        id: deskSheet
        ResearchDeskSheet { body: formComponent }
    }
    Component {
        id: formComponent
        ResearchEditorForm { editor: page.editor; itemId: page.sheetItemId }
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: page.texts.title ?? ""
        router: page.router
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        readonly property real columnWidth: Math.min(width - 32, page.DesktopLayout.isActive ? 760 : width - 32)

        BusyIndicator {
            objectName: "editorLoading"
            anchors.centerIn: parent
            running: page.waiting
            visible: running
        }
        Column {
            objectName: "editorError"
            anchors.centerIn: parent
            width: body.columnWidth
            spacing: 12
            visible: page.failed
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: 48; color: AppColors.loss }
            AdminRetryRow {
                width: parent.width
                message: page.failed ? "Error: " + page.notifier.error : ""
                onRetry: page.notifier.refresh()
            }
        }
        Column {
            objectName: "editorEmpty"
            anchors.centerIn: parent
            spacing: 8
            visible: !page.waiting && !page.failed && page.items.length === 0
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "inbox"; size: 56; color: AppColors.textTertiary }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: page.texts.emptyTitle ?? ""; style: AppTextStyle.text16SemiBold.textPrimary }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: page.texts.emptyHint ?? ""; style: AppTextStyle.text13Regular.textSecondary }
        }
        AppRefreshIndicator {
            objectName: "editorRefresh"
            anchors.fill: parent
            visible: page.items.length > 0
            refreshAction: () => page.notifier ? page.notifier.refresh() : undefined
            ListView {
                id: list
                objectName: "editorList"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                anchors.fill: parent
                clip: true
                spacing: 12
                topMargin: 12
                bottomMargin: 88
                model: page.items
                delegate: Item {
                    required property var modelData
                    width: list.width
                    height: loader.height
                    Loader {
                        id: loader
                        x: (parent.width - width) / 2
                        width: body.columnWidth
                        sourceComponent: page.card
                        onLoaded: item.item = Qt.binding(() => parent.modelData)
                    }
                }
            }
        }
    }

    RoundButton {
        objectName: "addButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        width: 56; height: 56
        focusPolicy: Qt.StrongFocus
        Accessible.name: "Add"
        onClicked: page.openSheet("")
        background: Rectangle { radius: 28; color: AppColors.brandGreen; border.width: parent.visualFocus ? 2 : 0; border.color: AppColors.textPrimary }
        contentItem: AppIcon { name: "plus"; size: 26; color: "white" }
    }
}
