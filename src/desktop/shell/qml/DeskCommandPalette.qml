import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.Shell

// The desktop's search and jump box over the whole window. Typing filters
// securities, destinations, tools and actions; arrows move, Enter or a click
// chooses (the palette closes first, then reports `chosen`), Escape or a
// click on the dimmed backdrop closes. Each opening starts afresh.
Popup {
    id: palette

    // The shell's own layer, no pop-up of the pages: it holds no shortcut.
    readonly property bool deskShellLayer: true
    readonly property alias rows: results
    // The list's visible part, for the keyboard's scrolling.
    readonly property alias list: list
    property real progress: 0

    signal chosen(var choice)

    parent: Overlay.overlay
    width: 620
    height: Math.min(520, searchRow.height + 1 + body.height)
    x: parent ? (parent.width - width) / 2 : 0
    // 55 % of the way from the centre up to the top.
    y: parent ? (parent.height - height) / 2 * 0.45 : 0
    padding: 0
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    opacity: progress
    scale: 0.97 + 0.03 * progress

    onAboutToShow: {
        field.text = ""
        results.query = ""
        results.selected = 0
        list.contentY = 0
        progress = 0
        entrance.restart()
    }
    onOpened: field.forceActiveFocus()

    NumberAnimation {
        id: entrance
        target: palette
        property: "progress"
        from: 0
        to: 1
        duration: 160
        easing.type: Easing.OutCubic
    }

    StockWatch {
        id: stockWatch
    }

    DeskPaletteModel {
        id: results
        // No list yet searches none.
        stocks: stockWatch.value ? stockWatch.value.stocks : null
        onChosen: choice => {
            palette.close()
            palette.chosen(choice)
        }
    }

    function keepSelectionInView() {
        list.contentY = results.scrollFor(list.contentY, list.height, Math.max(0, list.contentHeight - list.height))
    }

    Overlay.modal: Rectangle {
        objectName: "paletteBackdrop"
        color: Qt.rgba(0, 0, 0, DeskPalette.isDark ? 0.55 : 0.28)

        // The popup shows and hides its dimmer through its opacity.
        Behavior on opacity {
            NumberAnimation {
                duration: 160
                easing.type: Easing.OutCubic
            }
        }
    }

    background: Item {
        BoxShadow {
            anchors.fill: parent
            radius: 16
            color: Qt.rgba(0, 0, 0, DeskPalette.isDark ? 0.5 : 0.18)
            blur: 48
            offsetY: 20
        }

        DeskShape {
            anchors.fill: parent
            radius: 16
            color: DeskPalette.isDark ? "#1C2738" : "white"
            borderColor: DeskPalette.border
            borderWidth: 1
        }
    }

    contentItem: Item {
        id: panel
        objectName: "palettePanel"
        clip: true

        Item {
            id: searchRow
            width: parent.width
            height: field.height + 12

            AppIcon {
                id: searchIcon
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                name: "search"
                size: 18
                color: DeskPalette.textMuted
            }

            TextInput {
                id: field
                objectName: "paletteField"
                anchors.left: searchIcon.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                anchors.rightMargin: 12
                y: 6
                topPadding: 14
                bottomPadding: 14
                font: DeskText.body.size(15).font
                color: DeskPalette.text
                selectByMouse: true
                clip: true
                cursorDelegate: Rectangle {
                    width: 1.5
                    color: DeskPalette.brandGreen
                    visible: field.cursorVisible
                }
                Accessible.role: Accessible.EditableText
                Accessible.name: "Search"
                Accessible.searchEdit: true
                onTextEdited: {
                    results.query = text
                    list.contentY = 0
                }
                Keys.onUpPressed: {
                    results.move(-1)
                    palette.keepSelectionInView()
                }
                Keys.onDownPressed: {
                    results.move(1)
                    palette.keepSelectionInView()
                }
                Keys.onReturnPressed: results.enter()
                Keys.onEnterPressed: results.enter()
                Keys.onEscapePressed: palette.close()

                Text {
                    anchors.fill: parent
                    anchors.topMargin: parent.topPadding
                    anchors.bottomMargin: parent.bottomPadding
                    visible: field.text.length === 0
                    text: "Search"
                    font: field.font
                    color: DeskPalette.textMuted
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }

        Rectangle {
            id: divider
            y: searchRow.height
            width: parent.width
            height: 1
            color: DeskPalette.isDark ? "#14FFFFFF" : "#140F172A"
        }

        Item {
            id: body
            y: divider.y + 1
            width: parent.width
            height: results.count > 0 ? Math.min(list.contentHeight + 8, 520 - searchRow.height - 1)
                                      : noResults.implicitHeight + 56

            ListView {
                id: list
                objectName: "paletteList"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                width: parent.width
                height: parent.height - 8
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: results
                visible: results.count > 0
                delegate: Column {
                    id: entry
                    required property int index
                    required property string section
                    required property bool sectionStart
                    required property string title
                    required property string subtitle
                    required property string icon
                    required property string tag
                    required property bool isStock
                    required property string symbol
                    required property real ltp
                    required property real changePercent

                    width: ListView.view.width

                    AppText {
                        visible: entry.sectionStart
                        width: parent.width
                        height: visible ? 30 : 0
                        leftPadding: 14
                        rightPadding: 14
                        topPadding: 12
                        bottomPadding: 4
                        text: entry.section
                        style: DeskText.overline.weight(600).height(1.2)
                    }

                    PaletteRow {
                        width: parent.width
                        title: entry.title
                        subtitle: entry.subtitle
                        icon: entry.icon
                        hint: entry.tag
                        isStock: entry.isStock
                        symbol: entry.symbol
                        ltp: entry.ltp
                        changePercent: entry.changePercent
                        selected: entry.index === results.selected
                        onHovered: results.selected = entry.index
                        onTapped: results.choose(entry.index)
                    }
                }
            }

            AppText {
                id: noResults
                visible: results.count === 0
                anchors.centerIn: parent
                text: "No results"
                style: DeskText.bodyMuted
            }
        }
    }
}
