import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.SnackBar
import Tessaron.Watchlist

// The strip of watchlist chips under the phone table: a tap selects, a long
// press offers rename and delete; the plus creates, while fewer than ten.
Rectangle {
    id: strip
    objectName: "watchlistSwitcher"

    WatchlistsWatch { id: listsWatch }
    SelectedWatchlistWatch { id: selectionWatch }
    readonly property var lists: listsWatch.value
    readonly property var selection: selectionWatch.value

    implicitHeight: 52
    color: AppColors.surface

    BusyIndicator {
        anchors.centerIn: parent
        height: 24; width: 24
        visible: strip.lists && strip.lists.loading && strip.lists.count === 0
        running: visible
    }
    AppText {
        objectName: "switcherError"
        anchors.centerIn: parent
        visible: strip.lists !== null && !strip.lists.loading && strip.lists.error !== "" && strip.lists.count === 0
        text: "Error loading watchlists"
        style: AppTextStyle.text12Regular.textSecondary
    }

    Row {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8
        visible: strip.lists !== null && strip.lists.count > 0
        ListView {
            id: chips
            objectName: "watchlistChips"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            width: parent.width - (addButton.visible ? addButton.width + 8 : 0)
            height: parent.height
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            model: strip.lists ? strip.lists.lists : null
            delegate: Rectangle {
                id: chip
                required property string id
                required property string name
                required property bool isDefault
                readonly property bool selected: strip.selection && strip.selection.selectedId === id
                objectName: "chip_" + id
                height: chips.height
                width: chipText.implicitWidth + 24
                radius: height / 2
                color: selected ? "#009E72" : AppColors.container
                border.width: selected ? 0 : 1
                border.color: AppColors.border
                Behavior on color { ColorAnimation { duration: 200 } }
                AppText {
                    id: chipText
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: (chip.isDefault ? "\u2605 " : "") + chip.name
                    color: chip.selected ? "white" : AppColors.textPrimary
                    style: chip.selected ? AppTextStyle.text13SemiBold : AppTextStyle.text13Regular
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: strip.selection.select(chip.id)
                    onPressAndHold: strip.showActions(chip.id, chip.name)
                }
            }
        }
        Rectangle {
            id: addButton
            objectName: "addWatchlist"
            visible: strip.lists && strip.lists.canCreate
            width: 36; height: 36
            anchors.verticalCenter: parent.verticalCenter
            radius: 8
            color: AppColors.container
            AppText { anchors.centerIn: parent; text: "+"; color: AppColors.brandGreen; style: AppTextStyle.text18Bold }
            MouseArea { anchors.fill: parent; onClicked: strip.askName("", "") }
        }
    }

    // The repository's sentences start with their own "Failed to …: ";
    // the strip's lead replaces it so the reader sees one.
    function failure(prefix, error) {
        return prefix + error.replace(/^Failed to [^:]*: /, "")
    }

    property string actionId: ""
    property string actionName: ""
    function showActions(id, name) {
        actionId = id
        actionName = name
        sheetHost.createObject(strip).presentWith(actionSheet)
    }
    // An empty id creates; else renames that list.
    function askName(id, name) {
        actionId = id
        actionName = name
        sheetHost.createObject(strip).presentWith(nameSheet)
    }
    function confirmDelete(id, name) {
        AppDialogs.show(strip, { title: "Delete Watchlist",
                                 message: "Are you sure you want to delete \"" + name + "\"? This action cannot be undone.",
                                 type: DialogType.Error,
                                 primaryText: "Delete", onPrimary: d => d.closeWith(true),
                                 secondaryText: "Cancel", onSecondary: d => d.closeWith(false) }).then(yes => {
            if (yes !== true)
                return
            if (strip.selection.selectedId === id)
                strip.selection.select(strip.selection.successorOf(id))
            strip.lists.remove(id).then(error => {
                if (error !== "")
                    SnackBar.showErrorSnackBar(strip, strip.failure("Failed to delete watchlist: ", error))
            })
        })
    }

    Component {
        id: sheetHost
        AppBottomSheet { destroyOnClose: true }
    }
    Component {
        id: actionSheet
        Column {
            id: actions
            objectName: "watchlistActions"
            property var dialog: null
            padding: 16
            spacing: 4
            AppText { text: strip.actionName; textFormat: Text.PlainText; style: AppTextStyle.text16Bold }
            ItemDelegate {
                objectName: "renameWatchlist"
                text: "Rename Watchlist"
                onClicked: { actions.dialog.closeWith(undefined); strip.askName(strip.actionId, strip.actionName) }
            }
            ItemDelegate {
                objectName: "deleteWatchlist"
                visible: strip.lists && strip.lists.count > 1
                text: "Delete Watchlist"
                palette.text: AppColors.danger
                onClicked: { actions.dialog.closeWith(undefined); strip.confirmDelete(strip.actionId, strip.actionName) }
            }
        }
    }
    Component {
        id: nameSheet
        Column {
            id: form
            objectName: "watchlistNameForm"
            property var dialog: null
            readonly property bool creating: strip.actionId === ""
            padding: 16
            spacing: 12
            AppText { text: form.creating ? "Create Watchlist" : "Rename Watchlist"; style: AppTextStyle.text16Bold }
            AppTextField {
                id: nameField
                objectName: "watchlistNameField"
                width: 320
                hint: "Watchlist name"
                text: strip.actionName
                autofocus: true
                field.maximumLength: 30
            }
            AppText { text: nameField.text.length + "/30"; style: AppTextStyle.text11Regular.textSecondary }
            Row {
                spacing: 8
                AppButton { objectName: "nameCancel"; label: "Cancel"; type: ButtonType.Secondary; onClicked: form.dialog.closeWith(undefined) }
                AppButton {
                    objectName: "nameConfirm"
                    label: form.creating ? "Create" : "Save"
                    onClicked: {
                        const name = nameField.text.trim()
                        if (name === "")
                            return
                        const id = strip.actionId
                        form.dialog.closeWith(undefined)
                        if (id === "") {
                            strip.lists.create(name).then(answer => {
                                if (answer.id)
                                    strip.selection.select(answer.id)
                                else
                                    SnackBar.showErrorSnackBar(strip, strip.failure("Failed to create watchlist: ", answer.error))
                            })
                        } else {
                            strip.lists.rename(id, name).then(error => {
                                if (error !== "")
                                    SnackBar.showErrorSnackBar(strip, strip.failure("Failed to rename watchlist: ", error))
                            })
                        }
                    }
                }
            }
        }
    }
}
