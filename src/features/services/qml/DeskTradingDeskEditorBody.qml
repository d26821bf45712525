import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.SnackBar
import Tessaron.Services

// The body of the Trading Desk editor (see DeskTradingDeskEditor).
Item {
    id: body
    objectName: "deskTradingDeskEditor"

    property var dialog: null
    property string query: ""
    readonly property string q: query.trim()
    readonly property var desk: deskWatch.value
    readonly property var pinned: desk ? desk.titles : []
    readonly property bool full: pinned.length >= 8
    readonly property var groups: DeskToolCatalog.pickGroups(q)

    function close() {
        if (dialog)
            dialog.close()
    }
    function toggle(title) {
        if (!body.desk)
            return
        body.desk.togglePin(title).then(outcome => {
            if (!outcome || outcome.message === "")
                return
            if (outcome.error)
                SnackBar.showErrorSnackBar(body, outcome.message)
            else
                SnackBar.showSuccessSnackBar(body, outcome.message)
        })
    }

    TradingDeskWatch { id: deskWatch }
    Component.onCompleted: Qt.callLater(() => { if (body && body.desk) body.desk.init() })

    Column {
        id: head
        width: parent.width
        spacing: 12
        topPadding: 18
        Item {
            x: 20
            width: parent.width - 40
            height: 32
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: "Edit Trading Desk"
                style: DeskText.h1.size(16)
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                AppText {
                    objectName: "deskEditorCounter"
                    anchors.verticalCenter: parent.verticalCenter
                    text: body.pinned.length + "/8"
                    style: DeskText.numberSmall.color(body.full ? DeskPalette.amber : DeskPalette.textSecondary)
                    ToolTip.visible: counterHover.hovered
                    ToolTip.text: "Pinned tools"
                    HoverHandler { id: counterHover }
                }
                DeskIconButton { icon: "x"; tooltip: "Close"; boxSize: 32; iconSize: 17; pressAction: () => body.close() }
            }
        }
        DeskSearchField {
            objectName: "deskEditorSearch"
            x: 20
            width: parent.width - 40
            fieldHeight: 34
            hint: "Search tools"
            changeAction: text => body.query = text
        }
        Rectangle { width: parent.width; height: 1; color: DeskPalette.hairline }
    }

    Flickable {
        id: list
        anchors.top: head.bottom
        anchors.bottom: foot.top
        width: parent.width
        clip: true
        contentWidth: width
        contentHeight: content.height + 16
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: content
            x: 12
            width: list.width - 24
            topPadding: 4

            Column {
                width: parent.width
                visible: body.q === ""
                DeskEditorGroupHeader { title: "On your desk" }
                Flow {
                    x: 8
                    width: parent.width - 16
                    spacing: 6
                    Repeater {
                        model: DeskToolCatalog.fixedTools()
                        DeskEditorChip { required property var modelData; tool: modelData }
                    }
                    Repeater {
                        model: DeskToolCatalog.pinnedTools(body.pinned)
                        DeskEditorChip { required property var modelData; tool: modelData; removeAction: () => body.toggle(modelData.title) }
                    }
                }
                Item { width: 1; height: 12 }
            }

            Repeater {
                model: body.groups
                Column {
                    id: group
                    required property var modelData
                    width: content.width
                    spacing: 1
                    DeskEditorGroupHeader { title: group.modelData.title }
                    Repeater {
                        model: group.modelData.items
                        DeskEditorPickRow {
                            required property var modelData
                            width: group.width
                            tool: modelData
                            selected: body.pinned.indexOf(modelData.title) >= 0
                            dimmed: body.full && !selected
                            tapAction: () => body.toggle(modelData.title)
                        }
                    }
                    Item { width: 1; height: 12 }
                }
            }

            Item {
                visible: body.groups.length === 0
                width: parent.width
                height: 200
                DeskEmpty {
                    objectName: "deskEditorNoResults"
                    y: 40
                    width: parent.width
                    compact: true
                    icon: "search-x"
                    title: "No tools match \"" + body.q + "\""
                }
            }
        }
    }

    Rectangle {
        id: foot
        anchors.bottom: parent.bottom
        width: parent.width
        height: 56
        color: "transparent"
        Rectangle { width: parent.width; height: 1; color: DeskPalette.hairline }
        DeskButton {
            objectName: "deskEditorDone"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            label: "Done"
            primary: true
            compact: true
            pressAction: () => body.close()
        }
    }
}
