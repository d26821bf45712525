import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit
import Tessaron.PortfolioState
import Tessaron.Desk

// "Your portfolios": choose the portfolio the segmented page shows, rename,
// recolour or delete one, or create one while fewer than ten are listed.
// Writes go to the classic store; the rows redraw from its reloaded list.
Pv3SheetScaffold {
    id: sheet
    objectName: "pv2PortfolioSwitcherSheet"

    readonly property var portfolios: portfoliosWatch.value
    readonly property var selection: selectionWatch.value
    readonly property string selectedId: selection && selection.hasSelection ? selection.selectedId : ""
    readonly property int count: portfolios && portfolios.rows ? portfolios.rows.count : 0
    readonly property var swatchColors: ["#009E72", "#2563EB", "#8B5CF6", "#EC4899", "#F59E0B", "#EF4444", "#14B8A6",
        "#6366F1", "#0EA5E9", "#84CC16", "#F97316", "#64748B"]
    property bool creating: false

    signal lightImpact()
    signal heavyImpact()

    ClassicPortfoliosWatch { id: portfoliosWatch }
    SelectedPortfolioIdWatch { id: selectionWatch }

    title: "Your portfolios"

    // The palette value of a colour, as the store keeps it.
    function argb(c) {
        const channel = v => Math.round(v * 255)
        return ((channel(c.a) * 16777216) + (channel(c.r) << 16) + (channel(c.g) << 8) + channel(c.b)) >>> 0
    }
    function sameColor(a, b) { return argb(a) === argb(b) }

    function choose(id) {
        sheet.selectionClick()
        if (sheet.selection)
            sheet.selection.selectedId = id
        sheet.close(undefined)
    }

    component SwatchRow: Flow {
        id: swatches
        property color current
        signal picked(color value)
        spacing: DesignMetrics.w(10)
        Repeater {
            model: sheet.swatchColors
            DeskAccessibleButton {
                id: swatch
                required property string modelData
                required property int index
                readonly property bool isCurrent: sheet.sameColor(modelData, swatches.current)
                objectName: "swatch_" + index
                Accessible.role: Accessible.RadioButton
                Accessible.name: "Color " + (index + 1)
                Accessible.checked: isCurrent
                focusPolicy: Qt.StrongFocus
                width: DesignMetrics.w(32)
                height: width
                onClicked: swatches.picked(modelData)
                background: Rectangle {
                    radius: width / 2
                    color: swatch.modelData
                    border.width: swatch.isCurrent || swatch.visualFocus ? 2.5 : 0
                    border.color: AppColors.textPrimary
                    Behavior on border.width { NumberAnimation { duration: 180 } }
                }
                contentItem: AppIcon {
                    opacity: swatch.isCurrent ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 180 } }
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    name: "check"
                    size: DesignMetrics.w(16)
                    color: "white"
                }
            }
        }
    }

    // The colour sheet of the row last tapped.
    property var colorRow: null
    Component {
        id: colorSheetFor
        Pv3SheetScaffold {
            id: picker
            objectName: "pv2ColorPickerSheet"
            title: "Pick a color"
            body: SwatchRow {
                width: picker.width - 2 * picker.sideMargin
                current: sheet.colorRow ? sheet.colorRow.color : "transparent"
                onPicked: value => {
                    if (sheet.portfolios && sheet.colorRow)
                        sheet.portfolios.recolor(sheet.colorRow.id, sheet.argb(value))
                    picker.close(undefined)
                }
            }
        }
    }
    Dialog {
        id: renameDialog
        objectName: "pv2RenameDialog"
        property var row: null
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: "Rename portfolio"
        width: Math.min(parent ? parent.width - 48 : 320, 360)
        onOpened: { nameField.text = row ? row.name : ""; nameField.forceActiveFocus(); nameField.selectAll() }
        contentItem: Column {
            spacing: 4
            TextField {
                id: nameField
                objectName: "pv2RenameField"
                width: parent.width
                placeholderText: "Portfolio name"
                maximumLength: 30
                Accessible.name: "Portfolio name"
                onAccepted: renameDialog.save()
            }
            Label { anchors.right: parent.right; text: nameField.length + "/30"; color: AppColors.textTertiary }
        }
        footer: DialogButtonBox {
            Button { objectName: "pv2RenameCancel"; text: "Cancel"; DialogButtonBox.buttonRole: DialogButtonBox.RejectRole }
            Button { objectName: "pv2RenameSave"; text: "Save"; DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole }
        }
        onAccepted: save()
        function save() {
            const name = nameField.text.trim()
            const target = row
            close()
            if (target && name !== "" && name !== target.name && sheet.portfolios)
                sheet.portfolios.rename(target.id, name)
        }
    }

    Dialog {
        id: deleteDialog
        objectName: "pv2DeleteDialog"
        property var row: null
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: row ? "Delete \"" + row.name + "\"?" : ""
        width: Math.min(parent ? parent.width - 48 : 320, 380)
        contentItem: Label {
            wrapMode: Text.WordWrap
            text: "This removes the portfolio and all its holdings and transactions. This cannot be undone."
        }
        footer: DialogButtonBox {
            Button { objectName: "pv2DeleteCancel"; text: "Cancel"; DialogButtonBox.buttonRole: DialogButtonBox.RejectRole }
            Button {
                objectName: "pv2DeleteConfirm"
                text: "Delete"
                palette.buttonText: AppColors.loss
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
        onAccepted: {
            sheet.heavyImpact()
            if (row && sheet.portfolios)
                sheet.portfolios.remove(row.id)
        }
    }

    body: Column {
        spacing: DesignMetrics.w(10)
        width: sheet.width - 2 * sheet.sideMargin

        BusyIndicator {
            visible: !sheet.portfolios || (!sheet.portfolios.loaded && sheet.portfolios.error === "")
            running: visible
            anchors.horizontalCenter: parent.horizontalCenter
        }
        AppText {
            objectName: "pv2SwitcherError"
            visible: !!sheet.portfolios && !sheet.portfolios.loaded && sheet.portfolios.error !== ""
            style: AppTextStyle.text13Regular.poppins
            color: AppColors.textSecondary
            text: "Could not load portfolios."
        }
        Repeater {
            model: sheet.portfolios && sheet.portfolios.loaded ? sheet.portfolios.rows : null
            AbstractButton {
                id: row
                required property var modelData
                readonly property bool isSelected: modelData.id === sheet.selectedId
                readonly property color tone: modelData.color
                objectName: "pv2PortfolioRow_" + modelData.id
                Accessible.role: Accessible.Button
                Accessible.name: modelData.name + (isSelected ? ", selected" : "")
                focusPolicy: Qt.StrongFocus
                width: sheet.width - 2 * sheet.sideMargin
                implicitHeight: DesignMetrics.w(56)
                onClicked: sheet.choose(modelData.id)
                background: Rectangle {
                    radius: DesignMetrics.w(14)
                    color: row.isSelected ? Qt.rgba(row.tone.r, row.tone.g, row.tone.b, 0.10) : AppColors.card
                    border.width: row.visualFocus ? 2 : (row.isSelected ? 1.5 : 1)
                    border.color: row.isSelected || row.visualFocus ? row.tone : AppColors.border
                }
                contentItem: Item {
                    AbstractButton {
                        id: disc
                        objectName: "pv2ColorDisc_" + row.modelData.id
                        Accessible.role: Accessible.Button
                        Accessible.name: "Change color of " + row.modelData.name
                        focusPolicy: Qt.StrongFocus
                        anchors.verticalCenter: parent.verticalCenter
                        width: DesignMetrics.w(26)
                        height: width
                        onClicked: { sheet.colorRow = row.modelData; sheet.lightImpact(); Pv3Sheets.showPv3Sheet(sheet, colorSheetFor) }
                        background: Rectangle {
                            radius: width / 2
                            color: row.tone
                            border.width: disc.visualFocus ? 2 : 1.5
                            border.color: disc.visualFocus ? AppColors.textPrimary : Qt.rgba(1, 1, 1, 0.35)
                        }
                        contentItem: AppIcon {
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            name: "palette"
                            size: DesignMetrics.w(13)
                            color: "white"
                        }
                    }
                    Row {
                        anchors.left: disc.right
                        anchors.leftMargin: DesignMetrics.w(12)
                        anchors.right: trailing.left
                        anchors.rightMargin: DesignMetrics.w(8)
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: DesignMetrics.w(6)
                        AppText {
                            objectName: "pv2PortfolioName"
                            width: Math.min(implicitWidth, parent.width - DesignMetrics.w(20))
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            style: AppTextStyle.text14Medium.poppins
                            color: AppColors.textPrimary
                            text: row.modelData.name
                        }
                        AppIcon {
                            objectName: "pv2DefaultMark"
                            visible: row.modelData.isDefault
                            anchors.verticalCenter: parent.verticalCenter
                            name: "star"
                            size: DesignMetrics.w(12)
                            color: row.tone
                        }
                    }
                    Item {
                        id: trailing
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: DesignMetrics.w(36)
                        height: width
                        AppIcon {
                            objectName: "pv2SelectedMark"
                            visible: row.isSelected
                            anchors.centerIn: parent
                            name: "check"
                            size: DesignMetrics.w(18)
                            color: row.tone
                        }
                        PortfolioIconButton {
                            id: menuButton
                            objectName: "pv2RowMenu_" + row.modelData.id
                            visible: !row.isSelected
                            anchors.fill: parent
                            tip: "More for " + row.modelData.name
                            glyph: "ellipsis-vertical"
                            iconSize: DesignMetrics.w(18)
                            iconColor: AppColors.textSecondary
                            onClicked: rowMenu.open()
                            Menu {
                                id: rowMenu
                                objectName: "pv2RowMenuPopup"
                                y: menuButton.height
                                MenuItem {
                                    objectName: "pv2MenuRename"
                                    text: "Rename"
                                    height: 48
                                    onTriggered: { renameDialog.row = row.modelData; renameDialog.open() }
                                }
                                MenuItem {
                                    objectName: "pv2MenuDelete"
                                    text: "Delete"
                                    height: visible ? 48 : 0
                                    visible: sheet.count >= 2
                                    enabled: visible
                                    palette.windowText: AppColors.loss
                                    onTriggered: { deleteDialog.row = row.modelData; deleteDialog.open() }
                                }
                            }
                        }
                    }
                }
            }
        }

        // The new-portfolio control: the button, or the form in its place.
        AbstractButton {
            id: newButton
            objectName: "pv2NewPortfolio"
            readonly property bool allowed: sheet.count < 10
            visible: !!sheet.portfolios && sheet.portfolios.loaded && !sheet.creating
            Accessible.role: Accessible.Button
            Accessible.name: allowed ? "New portfolio" : "Portfolio limit reached"
            focusPolicy: Qt.StrongFocus
            width: parent.width
            implicitHeight: DesignMetrics.w(48)
            opacity: allowed ? 1 : 0.5
            onClicked: {
                if (!allowed)
                    return
                sheet.lightImpact()
                sheet.creating = true
            }
            background: Rectangle {
                radius: DesignMetrics.w(14)
                color: AppColors.card
                border.width: newButton.visualFocus ? 2 : 1
                border.color: newButton.visualFocus ? AppColors.brandGreen : AppColors.border
            }
            contentItem: Row {
                spacing: DesignMetrics.w(8)
                leftPadding: (newButton.availableWidth - implicitWidth) / 2
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "plus"; size: DesignMetrics.w(18); color: AppColors.textPrimary }
                AppText {
                    objectName: "pv2NewPortfolioLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    style: AppTextStyle.text14Medium.poppins
                    color: AppColors.textPrimary
                    text: newButton.allowed ? "New portfolio" : "Portfolio limit reached"
                }
            }
        }

        Loader {
            id: formLoader
            active: sheet.creating
            width: parent.width
            visible: active
            sourceComponent: Column {
                id: form
                objectName: "pv2CreateForm"
                property color chosen: "#009E72"
                property bool submitting: false
                spacing: DesignMetrics.w(10)
                width: formLoader.width

                function submit() {
                    const name = field.text.trim()
                    if (name === "" || submitting || !sheet.portfolios)
                        return
                    submitting = true
                    sheet.portfolios.create(name, sheet.argb(chosen)).then(result => {
                        if (!result || result.error === "")
                            sheet.creating = false
                        else
                            form.submitting = false
                    })
                }

                TextField {
                    id: field
                    objectName: "pv2CreateName"
                    width: parent.width
                    placeholderText: "Portfolio name"
                    maximumLength: 30
                    Accessible.name: "Portfolio name"
                    inputMethodHints: Qt.ImhNoPredictiveText
                    onTextEdited: {
                        // Each word starts with a capital.
                        const capped = text.split(" ").map(w => w.charAt(0).toUpperCase() + w.slice(1)).join(" ")
                        if (capped !== text) {
                            const at = cursorPosition
                            text = capped
                            cursorPosition = at
                        }
                    }
                    onAccepted: form.submit()
                    Component.onCompleted: forceActiveFocus()
                    background: Rectangle {
                        radius: DesignMetrics.w(12)
                        color: AppColors.card
                        border.width: field.activeFocus ? 2 : 1
                        border.color: field.activeFocus ? form.chosen : AppColors.border
                    }
                }
                AppText { style: AppTextStyle.text12Medium.poppins; color: AppColors.textSecondary; text: "Color" }
                SwatchRow {
                    width: parent.width
                    current: form.chosen
                    onPicked: value => { sheet.selectionClick(); form.chosen = value }
                }
                Row {
                    width: parent.width
                    spacing: DesignMetrics.w(10)
                    Button {
                        objectName: "pv2CreateCancel"
                        width: (parent.width - parent.spacing) / 2
                        text: "Cancel"
                        flat: true
                        onClicked: sheet.creating = false
                    }
                    Button {
                        id: createButton
                        objectName: "pv2CreateSubmit"
                        width: (parent.width - parent.spacing) / 2
                        text: "Create"
                        enabled: !form.submitting
                        Accessible.name: "Create"
                        onClicked: form.submit()
                        background: Rectangle { radius: DesignMetrics.w(12); color: form.chosen; opacity: createButton.enabled ? 1 : 0.6 }
                        contentItem: Item {
                            implicitHeight: DesignMetrics.w(22)
                            AppText {
                                visible: !form.submitting
                                anchors.centerIn: parent
                                style: AppTextStyle.text14Medium.poppins
                                color: "white"
                                text: "Create"
                            }
                            BusyIndicator {
                                objectName: "pv2CreateSpinner"
                                visible: form.submitting
                                running: visible
                                anchors.centerIn: parent
                                width: DesignMetrics.w(20)
                                height: width
                            }
                        }
                    }
                }
            }
        }
    }
}
