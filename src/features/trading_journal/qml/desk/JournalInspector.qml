import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Kit
import Tessaron.TradingJournal

// One trade plan in full: the header and its actions, the live price with
// the profit and the plan bar, the position, the entries and targets with
// their distance from the price, the risk, the texts and the dates. It holds
// no state: `plan` is the page's inspector map of the plan.
Flickable {
    id: inspector
    objectName: "journalInspector"

    property var plan: ({})
    property var editAction: null
    property var deleteAction: null
    property var openAction: null
    property var statusAction: null
    property var closeAction: null

    readonly property color brand: DeskPalette.isDark ? "#009E72" : "#007A58"
    readonly property var statusLabels: DeskJournalKit.statusLabels
    readonly property var statusIcons: ["file-pen-line", "play", "check-circle", "octagon-x"]

    function tone(name) {
        return name === "gain" ? DeskPalette.gain : name === "loss" ? DeskPalette.loss
             : name === "neutral" ? DeskPalette.neutral : name === "muted" ? DeskPalette.textMuted : DeskPalette.text
    }
    function groupColor() { return DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.04) : Qt.alpha(DeskPalette.text, 0.03) }

    clip: true
    contentHeight: column.implicitHeight + 32
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: column
        x: 16
        y: 16
        width: inspector.width - 32
        spacing: 14

        RowLayout {
            width: parent.width
            spacing: 10
            DeskSymbolBadge { symbol: inspector.plan.symbol ?? ""; size: 36 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                AppText { objectName: "inspectorSymbol"; text: inspector.plan.symbol ?? ""; style: DeskText.h2; textFormat: Text.PlainText }
                AppText {
                    Layout.fillWidth: true
                    text: inspector.plan.stockName ?? ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: DeskText.caption
                }
            }
            DeskIconButton {
                objectName: "inspectorClose"
                visible: typeof inspector.closeAction === "function"
                icon: "x"; tooltip: "Close"
                pressAction: () => inspector.closeAction()
            }
        }
        AppText {
            objectName: "inspectorTitle"
            visible: (inspector.plan.title ?? "") !== ""
            width: parent.width
            text: inspector.plan.title ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            style: DeskText.title
        }
        RowLayout {
            width: parent.width
            spacing: 8
            DeskDropdown {
                objectName: "inspectorStatus"
                options: inspector.statusLabels.map((label, i) => ({ value: i, label: label, icon: inspector.statusIcons[i] }))
                selected: inspector.plan.status ?? 0
                changeAction: s => { if (s !== inspector.plan.status && inspector.statusAction) inspector.statusAction(s) }
            }
            DeskButton {
                objectName: "inspectorEdit"
                label: "Edit"; icon: "pencil"; compact: true
                pressAction: () => inspector.editAction && inspector.editAction()
            }
            Item { Layout.fillWidth: true }
            DeskIconButton {
                objectName: "inspectorOpen"
                icon: "external-link"; tooltip: "Open " + (inspector.plan.symbol ?? "")
                // In a dialog the dialog closes as the stock's page opens.
                pressAction: () => inspector.openAction && PopupPages.open(inspector, () => inspector.openAction())
            }
            DeskIconButton {
                objectName: "inspectorDelete"
                icon: "trash-2"; tooltip: "Delete plan"
                pressAction: () => inspector.deleteAction && inspector.deleteAction()
            }
        }

        // The now card.
        Rectangle {
            width: parent.width
            height: now.implicitHeight + 24
            radius: 10
            color: inspector.groupColor()
            Column {
                id: now
                x: 12; y: 12
                width: parent.width - 24
                spacing: 14
                RowLayout {
                    width: parent.width
                    DeskStat {
                        objectName: "inspectorLtp"
                        Layout.fillWidth: true
                        label: "LTP"
                        value: inspector.plan.ltp ?? "-"
                        sub: inspector.plan.hasLtp ? inspector.plan.change : ""
                        subColor: inspector.tone(inspector.plan.changeTone)
                    }
                    DeskStat {
                        objectName: "inspectorProfit"
                        Layout.fillWidth: true
                        alignEnd: true
                        label: "Profit"
                        value: inspector.plan.profit ?? "-"
                        valueColor: inspector.tone(inspector.plan.profitTone)
                        sub: inspector.plan.profitSub ?? ""
                        subColor: inspector.tone(inspector.plan.profitTone)
                    }
                }
                JournalPlanBar {
                    objectName: "inspectorPlanBar"
                    visible: inspector.plan.hasBar === true
                    width: parent.width
                    at: inspector.plan.barAt ?? ({ stop: 0, wacc: 0, target: 0, ltp: 0 })
                    stop: inspector.plan.barStop ?? 0
                    wacc: inspector.plan.barWacc ?? 0
                    target: inspector.plan.barTarget ?? 0
                    ltp: inspector.plan.ltpValue ?? 0
                    stopText: inspector.plan.barStopText ?? ""
                    waccText: inspector.plan.barWaccText ?? ""
                    targetText: inspector.plan.barTargetText ?? ""
                    ltpText: inspector.plan.ltp ?? ""
                }
            }
        }

        JournalSectionLabel { title: "Position" }
        Rectangle {
            width: parent.width
            height: grid.implicitHeight
            radius: 10
            color: inspector.groupColor()
            GridLayout {
                id: grid
                width: parent.width
                columns: 2
                columnSpacing: 0
                rowSpacing: 0
                Repeater {
                    model: [["Shares", inspector.plan.shares], ["Capital", inspector.plan.capital],
                            ["WACC", inspector.plan.wacc], ["Fees", inspector.plan.fees]]
                    Item {
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: 58
                        DeskStat { x: 12; width: parent.width - 24; anchors.verticalCenter: parent.verticalCenter; label: modelData[0]; value: modelData[1] ?? "-" }
                    }
                }
            }
            Rectangle { x: parent.width / 2; width: 1; height: parent.height; color: DeskPalette.border }
            Rectangle { y: parent.height / 2; width: parent.width; height: 1; color: DeskPalette.border }
        }

        JournalSectionLabel {
            visible: (inspector.plan.entries ?? []).length > 0
            title: "Entries"; count: String((inspector.plan.entries ?? []).length)
        }
        JournalLevelTable {
            objectName: "inspectorEntries"
            visible: (inspector.plan.entries ?? []).length > 0
            width: parent.width
            levels: inspector.plan.entries ?? []
            amountHeader: "Cost"
            accent: DeskPalette.blue
            alertColor: inspector.brand
        }
        JournalSectionLabel {
            visible: (inspector.plan.targets ?? []).length > 0
            title: "Targets"; count: String((inspector.plan.targets ?? []).length)
        }
        JournalLevelTable {
            objectName: "inspectorTargets"
            visible: (inspector.plan.targets ?? []).length > 0
            width: parent.width
            levels: inspector.plan.targets ?? []
            amountHeader: "Value"
            accent: DeskPalette.gain
            alertColor: inspector.brand
        }

        JournalSectionLabel { visible: (inspector.plan.risk ?? []).length > 0; title: "Risk" }
        Rectangle {
            objectName: "inspectorRisk"
            visible: (inspector.plan.risk ?? []).length > 0
            width: parent.width
            height: riskLines.implicitHeight
            radius: 10
            color: inspector.groupColor()
            Column {
                id: riskLines
                width: parent.width
                Repeater {
                    model: inspector.plan.risk ?? []
                    Item {
                        required property var modelData
                        required property int index
                        width: riskLines.width
                        height: Math.max(36, valueColumn.implicitHeight + 14)
                        Row {
                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 6
                            AppText { text: modelData.label; style: DeskText.label.color(DeskPalette.textSecondary) }
                            JournalAlertMark { visible: modelData.alert; tip: "Price alert on"; tint: inspector.brand }
                        }
                        Column {
                            id: valueColumn
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            AppText {
                                objectName: "riskValue" + index
                                anchors.right: parent.right
                                text: modelData.value
                                style: DeskText.number.weight(600).color(inspector.tone(modelData.tone))
                            }
                            AppText {
                                objectName: "riskNote" + index
                                visible: modelData.note !== ""
                                anchors.right: parent.right
                                text: modelData.note
                                style: DeskText.caption
                            }
                        }
                        Rectangle {
                            visible: index > 0
                            width: parent.width; height: 1
                            color: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.08) : Qt.alpha(DeskPalette.text, 0.08)
                        }
                    }
                }
            }
        }

        JournalSectionLabel { visible: (inspector.plan.strategy ?? "") !== ""; title: "Strategy" }
        JournalTextBox { visible: (inspector.plan.strategy ?? "") !== ""; width: parent.width; text: inspector.plan.strategy ?? "" }
        JournalSectionLabel { visible: (inspector.plan.reason ?? "") !== ""; title: "Reason" }
        JournalTextBox { visible: (inspector.plan.reason ?? "") !== ""; width: parent.width; text: inspector.plan.reason ?? "" }

        AppText {
            objectName: "inspectorFooter"
            width: parent.width
            text: inspector.plan.footer ?? ""
            style: DeskText.caption
            wrapMode: Text.Wrap
        }
    }
}
