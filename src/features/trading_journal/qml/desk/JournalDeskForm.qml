import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.TradingJournal

// The journal editor's desktop form over the editor: header with both saves
// (Ctrl+S draft, Ctrl+Enter activate), the stock and title, the entries and
// targets tables, the stop levels, and the position figures beside the form
// from 1160 wide, above it (a stats strip) below that.
Item {
    id: desk
    objectName: "journalDeskForm"
    property var editor
    readonly property string title: editor && editor.editing ? "Edit Trade Plan" : "New Trade Plan"
    signal saveAsked(bool asDraft)

    readonly property var s: editor ? editor.summary : ({})
    readonly property bool wide: width >= 1160
    readonly property string primaryLabel: editor.saving ? "Saving" : (!editor.editing || editor.loadedStatus === 0 ? "Activate" : "Save")

    function toneColor(tone) {
        return tone === "gain" ? DeskPalette.gain : tone === "loss" ? DeskPalette.loss
             : tone === "primary" ? DeskPalette.text : DeskPalette.textMuted
    }
    function signColor(sign) {
        return sign > 0 ? DeskPalette.gain : sign < 0 ? DeskPalette.loss : DeskPalette.neutral
    }
    function pickStock() {
        DeskStockPickers.showDeskStockPicker(desk, "Pick a stock").then(stock => {
            if (stock && desk.editor)
                desk.editor.chooseStock(stock)
        })
    }

    Shortcut { sequences: ["Ctrl+S", "Meta+S"]; enabled: !desk.editor.saving; onActivated: desk.saveAsked(true) }
    Shortcut { sequences: ["Ctrl+Return", "Ctrl+Enter", "Meta+Return"]; enabled: !desk.editor.saving; onActivated: desk.saveAsked(false) }

    DeskToolHeader {
        id: header
        width: parent.width
        title: desk.title
        icon: DeskToolIcon { icon: "notebook-pen" }
        trailing: Row {
            spacing: 10
            visible: desk.editor.editing
            DeskJournalStatusChip { anchors.verticalCenter: parent.verticalCenter; status: Math.max(0, desk.editor.loadedStatus) }
            AppText { anchors.verticalCenter: parent.verticalCenter; text: desk.editor.savedText; style: DeskText.caption }
        }
        actions: [
            DeskButton {
                objectName: "deskSaveDraft"
                label: "Save draft"
                compact: true
                pressAction: desk.editor.saving ? null : () => desk.saveAsked(true)
                tooltip: "Ctrl S"
            },
            DeskButton {
                objectName: "deskActivate"
                label: desk.primaryLabel
                primary: true
                compact: true
                pressAction: desk.editor.saving ? null : () => desk.saveAsked(false)
                tooltip: "Ctrl ↵"
            }
        ]
    }

    Flickable {
        id: scroller
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentHeight: body.implicitHeight + 48
        readonly property real margin: desk.wide ? Math.max(24, (width - 1180) / 2) : Math.max(24, (width - 880) / 2)

        // Plain columns: the groups' heights follow their rows, which a
        // layout here would chase in a polish loop.
        Column {
            id: body
            x: scroller.margin
            y: 24
            width: scroller.width - 2 * scroller.margin
            spacing: 16

            DeskFormStats {
                objectName: "deskStats"
                visible: !desk.wide
                width: parent.width
                figures: [
                    { label: "Shares", value: desk.s.deskShares ?? "-" },
                    { label: "Capital", value: desk.s.deskCapitalCompact ?? "-" },
                    { label: "WACC", value: desk.s.deskWacc ?? "-" },
                    { label: "Profit", value: desk.s.deskProfit ?? "-", color: desk.s.deskHasProfit ? desk.signColor(desk.s.deskProfitSign) : DeskPalette.text, note: desk.s.deskProfitPercent ?? "" },
                    { label: "R:R", value: desk.s.deskRatio ?? "-", color: desk.toneColor(desk.s.deskRatioTone) }
                ]
            }
            Row {
                width: parent.width
                spacing: 24
                Column {
                    objectName: "deskFormColumn"
                    width: parent.width - (desk.wide ? figures.width + parent.spacing : 0)
                    spacing: 16

                    DeskFormGroup {
                        width: parent.width
                        DeskFormRow {
                            label: "Stock"
                            DeskStockField {
                                symbol: desk.editor.symbol
                                name: desk.editor.stockName
                                price: desk.editor.ltp
                                changePercent: desk.editor.changePercent
                                tapAction: () => desk.pickStock()
                            }
                        }
                        DeskFormRow {
                            label: "Title"
                            DeskFormField { hint: "Optional"; text: desk.editor.title; changeAction: t => desk.editor.title = t }
                        }
                    }

                    DeskFormGroup {
                        objectName: "deskEntries"
                        width: parent.width
                        title: "Entries"
                        caption: desk.editor.entries.length + " of 5"
                        addButton: DeskFormAddButton { label: "Add entry"; tapAction: desk.editor.entries.length < 5 ? () => desk.editor.addEntry() : null }
                        DeskFormColumns {
                            columns: [{ label: "", width: 22 }, { label: "Amount", right: true }, { label: "Price", right: true },
                                      { label: "Shares", right: true }, { label: "Cost", width: 92, right: true },
                                      { label: "Fee", width: 72, right: true }, { label: "", width: 98 }]
                        }
                        Repeater {
                            model: desk.editor.entries
                            delegate: LevelRow {
                                id: entryRow
                                required property var modelData
                                required property int index
                                row: modelData
                                number: index + 1
                                removable: desk.editor.entries.length > 1
                                removeTip: "Remove entry"
                                onRemoved: desk.editor.removeEntry(modelData)
                                DeskFormField {
                                    Layout.fillWidth: true; Layout.preferredWidth: 1
                                    hint: "Amount"; numeric: true; decimal: true; horizontalAlignment: Text.AlignRight
                                    text: entryRow.row.amountText; changeAction: t => entryRow.row.amountText = t
                                }
                                DeskFormField {
                                    Layout.fillWidth: true; Layout.preferredWidth: 1
                                    hint: entryRow.row.figures.deskPriceHint ?? "Price"; numeric: true; decimal: true; horizontalAlignment: Text.AlignRight
                                    text: entryRow.row.priceText; changeAction: t => entryRow.row.priceText = t
                                }
                                DeskFormField {
                                    objectName: "deskShares"
                                    Layout.fillWidth: true; Layout.preferredWidth: 1
                                    hint: entryRow.row.figures.deskSharesHint ?? "Shares"; numeric: true; horizontalAlignment: Text.AlignRight
                                    text: entryRow.row.unitsText; changeAction: t => entryRow.row.unitsText = t
                                    trailing: (entryRow.row.figures.deskUse ?? "") === "" ? null : useChip
                                    Component {
                                        id: useChip
                                        DeskHover {
                                            objectName: "deskUseChip"
                                            implicitWidth: useText.implicitWidth + 12
                                            implicitHeight: 22
                                            radius: 11
                                            color: Qt.alpha(DeskPalette.brandGreen, 0.14)
                                            tooltip: "Shares this amount buys"
                                            tapAction: () => desk.editor.useSuggested(entryRow.row)
                                            AppText { id: useText; anchors.centerIn: parent; text: entryRow.row.figures.deskUse ?? ""; style: DeskText.caption.weight(Font.DemiBold).color(DeskPalette.brandGreen) }
                                        }
                                    }
                                }
                                DeskFormValue { Layout.preferredWidth: 92; rightAligned: true; text: entryRow.row.figures.deskCost ?? "-" }
                                DeskFormValue { Layout.preferredWidth: 72; rightAligned: true; text: entryRow.row.figures.deskFee ?? "-" }
                            }
                        }
                    }

                    DeskFormGroup {
                        objectName: "deskTargets"
                        width: parent.width
                        title: "Targets"
                        caption: desk.editor.targets.length + " of 5"
                        addButton: DeskFormAddButton { label: "Add target"; tapAction: desk.editor.targets.length < 5 ? () => desk.editor.addTarget() : null }
                        DeskFormColumns {
                            columns: [{ label: "", width: 22 }, { label: "Price", right: true }, { label: "Shares", right: true },
                                      { label: "Value", width: 92, right: true }, { label: "Gain", width: 72, right: true }, { label: "", width: 98 }]
                        }
                        Repeater {
                            model: desk.editor.targets
                            delegate: LevelRow {
                                id: targetRow
                                required property var modelData
                                required property int index
                                row: modelData
                                number: index + 1
                                removable: desk.editor.targets.length > 1
                                removeTip: "Remove target"
                                onRemoved: desk.editor.removeTarget(modelData)
                                DeskFormField {
                                    Layout.fillWidth: true; Layout.preferredWidth: 1
                                    hint: "Price"; numeric: true; decimal: true; horizontalAlignment: Text.AlignRight
                                    text: targetRow.row.priceText; changeAction: t => targetRow.row.priceText = t
                                }
                                DeskFormField {
                                    Layout.fillWidth: true; Layout.preferredWidth: 1
                                    hint: "Shares"; numeric: true; horizontalAlignment: Text.AlignRight
                                    text: targetRow.row.unitsText; changeAction: t => targetRow.row.unitsText = t
                                }
                                DeskFormValue { Layout.preferredWidth: 92; rightAligned: true; text: targetRow.row.figures.deskValue ?? "-" }
                                DeskFormValue {
                                    Layout.preferredWidth: 72; rightAligned: true
                                    text: targetRow.row.figures.deskGain ?? "-"
                                    valueColor: desk.signColor(targetRow.row.figures.deskGainSign ?? 0)
                                }
                            }
                        }
                    }

                    DeskFormGroup {
                        width: parent.width
                        DeskFormRow {
                            label: "Stop loss"
                            toggle: DeskFormToggle {
                                objectName: "deskStopAlert"
                                icon: "bell"; activeIcon: "bell-ring"; tooltip: "Price alert"
                                value: desk.editor.stopLossAlert
                                enabled: desk.s.stopHasValue ?? false
                                tapAction: () => desk.editor.stopLossAlert = !desk.editor.stopLossAlert
                            }
                            RowLayout {
                                spacing: 12
                                DeskFormField {
                                    Layout.preferredWidth: 180
                                    hint: "Price"; prefix: "Rs"; numeric: true; decimal: true; horizontalAlignment: Text.AlignRight
                                    text: desk.editor.stopLossText; changeAction: t => desk.editor.stopLossText = t
                                }
                                AppText {
                                    objectName: "stopFromWacc"
                                    Layout.fillWidth: true
                                    text: desk.s.stopFromWacc ?? ""
                                    style: DeskText.caption.color(desk.signColor(desk.s.stopFromWaccSign ?? 0))
                                }
                            }
                        }
                        DeskFormRow {
                            label: "Trailing SL"
                            toggle: DeskFormToggle {
                                icon: "bell"; activeIcon: "bell-ring"; tooltip: "Price alert"
                                value: desk.editor.trailingAlert
                                enabled: desk.s.trailingHasValue ?? false
                                tapAction: () => desk.editor.trailingAlert = !desk.editor.trailingAlert
                            }
                            RowLayout {
                                DeskFormField {
                                    Layout.preferredWidth: 180
                                    hint: "Gap"; prefix: "Rs"; numeric: true; decimal: true; horizontalAlignment: Text.AlignRight
                                    text: desk.editor.trailingText; changeAction: t => desk.editor.trailingText = t
                                }
                                Item { Layout.fillWidth: true }
                            }
                        }
                    }
                }

                Column {
                    id: figures
                    objectName: "deskFigures"
                    visible: desk.wide
                    width: 316
                    spacing: 26
                    DeskFormGroup {
                        width: parent.width
                        title: "Position"
                        DeskFormFigure { label: "Shares"; value: desk.s.deskShares ?? "-" }
                        DeskFormFigure { label: "Capital"; value: desk.s.deskCapital ?? "-" }
                        DeskFormFigure { label: "WACC"; value: desk.s.deskWacc ?? "-" }
                        DeskFormFigure { label: "Fees"; value: desk.s.deskFees ?? "-" }
                        DeskFormFigure {
                            label: "Profit at LTP"
                            value: desk.s.deskProfit ?? "-"
                            valueColor: desk.s.deskHasProfit ? desk.signColor(desk.s.deskProfitSign) : "transparent"
                            note: desk.s.deskProfitPercent ?? ""
                        }
                    }
                    DeskFormGroup {
                        width: parent.width
                        title: "Risk"
                        DeskFormFigure { label: "Risk / share"; value: desk.s.deskRisk ?? "-"; valueColor: (desk.s.deskRisk ?? "-") !== "-" ? DeskPalette.loss : "transparent" }
                        DeskFormFigure { label: "Reward / share"; value: desk.s.deskReward ?? "-"; valueColor: (desk.s.deskReward ?? "-") !== "-" ? DeskPalette.gain : "transparent" }
                        DeskFormFigure { objectName: "deskRatio"; label: "R:R"; value: desk.s.deskRatio ?? "-"; valueColor: desk.toneColor(desk.s.deskRatioTone) }
                    }
                }
            }
        }
    }

    // A level row of the entries and targets: number, the row's own cells
    // (its children), then the alert, note and remove controls; the note
    // under it when open.
    component LevelRow: ColumnLayout {
        id: level
        property var row
        property int number
        property bool removable
        property string removeTip
        default property alias cells: cellsRow.data
        signal removed()
        readonly property bool noteShown: row.noteOpen || row.noteText !== ""

        spacing: 6
        RowLayout {
            id: line
            Layout.fillWidth: true
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            Layout.topMargin: 6
            spacing: 8
            AppText { Layout.preferredWidth: 22; text: level.number; style: DeskText.caption.color(DeskPalette.textMuted) }
            RowLayout { id: cellsRow; Layout.fillWidth: true; spacing: 8 }
            Row {
                Layout.preferredWidth: 98
                layoutDirection: Qt.RightToLeft
                spacing: 4
                Item {
                    width: 30; height: 30
                    DeskIconButton {
                        visible: level.removable
                        anchors.fill: parent
                        icon: "x"; tooltip: level.removeTip; boxSize: 30
                        pressAction: () => level.removed()
                    }
                }
                DeskFormToggle {
                    icon: "sticky-note"
                    value: level.noteShown
                    tooltip: level.noteShown ? "Remove note" : "Add note"
                    tapAction: () => {
                        if (level.noteShown) {
                            level.row.noteText = ""
                            level.row.noteOpen = false
                        } else {
                            level.row.noteOpen = true
                        }
                    }
                }
                DeskFormToggle {
                    icon: "bell"; activeIcon: "bell-ring"; tooltip: "Price alert"
                    value: level.row.alert
                    enabled: level.row.figures.alertEnabled ?? false
                    tapAction: () => level.row.alert = !level.row.alert
                }
            }
        }
        DeskFormField {
            visible: level.noteShown
            Layout.fillWidth: true
            Layout.leftMargin: 44
            Layout.rightMargin: 120
            Layout.bottomMargin: 6
            hint: "Note"
            text: level.row.noteText
            changeAction: t => level.row.noteText = t
        }
    }
}
