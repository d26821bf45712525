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
import Tessaron.TradingJournal

// "/trading-journal/edit": creates a trade plan, or edits the route's one:
// the stock, a title, up to five entries and five targets, the stop levels,
// each with its alert switch, saved as a draft or activated. The desktop
// layout draws JournalDeskForm over the same journalEditor.
Page {
    id: root
    objectName: "createEditJournalPage"
    background: Rectangle { color: AppColors.background }

    // The route's journal to edit; none to create one.
    property var entry

    property bool entryTab: true
    // The top bar names the plan as the desktop form's header does.
    readonly property string pageTitle: deskBody.item ? deskBody.item.title : ""
    readonly property var router: routerWatch.value

    TradingJournalWatch { id: journals }
    StockWatch { id: stocks }
    AppRouterWatch { id: routerWatch }
    JournalEditor {
        id: journalEditor
        notifier: journals.value
        stocks: stocks.value
    }
    Component.onCompleted: journalEditor.start(root.entry)

    Component { id: stockSearch; StockSearchSheet {} }

    function selectStock() {
        stockSearch.createObject(root).present().then(stock => {
            if (stock)
                journalEditor.chooseStock(stock)
        })
    }
    function save(asDraft) {
        if (journalEditor.saving)
            return
        journalEditor.save(asDraft).then(outcome => {
            if (!outcome || outcome.message === "")
                return
            if (!outcome.ok) {
                SnackBar.showErrorSnackBar(root, outcome.message)
                if (outcome.switchToEntry)
                    root.entryTab = true
                return
            }
            SnackBar.showSuccessSnackBar(root, outcome.message)
            if (root.router)
                root.router.pop()
        })
    }

    Loader {
        id: deskBody
        objectName: "deskBody"
        anchors.fill: parent
        active: root.DesktopLayout.isActive
        sourceComponent: JournalDeskForm { editor: journalEditor; onSaveAsked: asDraft => root.save(asDraft) }
    }

    Item {
        id: phone
        anchors.fill: parent
        visible: !root.DesktopLayout.isActive
        enabled: visible

        CustomAppBar {
            id: bar
            width: parent.width
            title: journalEditor.editing ? "Edit Journal" : "Smart Trade Journal"
            toolbarHeight: 56
        }

        Flickable {
            id: scroller
            anchors.top: bar.bottom
            anchors.bottom: buttons.top
            width: parent.width
            contentHeight: form.implicitHeight + DesignMetrics.w(32)
            clip: true
            onMovementStarted: forceActiveFocus()

            ColumnLayout {
                id: form
                x: DesignMetrics.w(16)
                y: DesignMetrics.w(16)
                width: scroller.width - 2 * x
                spacing: DesignMetrics.w(14)

                Heading { text: "JOURNAL TITLE" }
                JournalTextField {
                    objectName: "titleField"
                    Layout.fillWidth: true
                    placeholderText: "e.g. NABIL breakout above 1300 resistance"
                    inputMethodHints: Qt.ImhNone
                    text: journalEditor.title
                    onTextEdited: journalEditor.title = text
                }
                Heading { text: "SELECT STOCK" }
                StockSelectorCard {
                    Layout.fillWidth: true
                    symbol: journalEditor.symbol
                    name: journalEditor.stockName
                    ltp: journalEditor.ltp
                    ltpText: journalEditor.ltpText
                    changePercent: journalEditor.changePercent
                    onTapped: root.selectStock()
                }
                PlanTabSwitch {
                    Layout.fillWidth: true
                    entrySelected: root.entryTab
                    onEntryChosen: root.entryTab = true
                    onExitChosen: root.entryTab = false
                }

                ColumnLayout {
                    visible: root.entryTab
                    Layout.fillWidth: true
                    spacing: DesignMetrics.w(12)
                    Repeater {
                        model: journalEditor.entries
                        delegate: EntryCard {
                            required property var modelData
                            required property int index
                            Layout.fillWidth: true
                            position: index
                            row: modelData
                            editor: journalEditor
                            removable: journalEditor.entries.length > 1
                        }
                    }
                    AddRowButton {
                        objectName: "addEntry"
                        Layout.fillWidth: true
                        label: "+ Add Entry"
                        active: journalEditor.entries.length < 5
                        onTapped: journalEditor.addEntry()
                    }
                }
                ColumnLayout {
                    visible: !root.entryTab
                    Layout.fillWidth: true
                    spacing: DesignMetrics.w(12)
                    Repeater {
                        model: journalEditor.targets
                        delegate: TargetCard {
                            required property var modelData
                            required property int index
                            Layout.fillWidth: true
                            position: index
                            row: modelData
                            editor: journalEditor
                            removable: journalEditor.targets.length > 1
                        }
                    }
                    AddRowButton {
                        objectName: "addTarget"
                        Layout.fillWidth: true
                        label: "+ Add Exit Target"
                        active: journalEditor.targets.length < 5
                        onTapped: journalEditor.addTarget()
                    }
                    RiskManagementCard { Layout.fillWidth: true; editor: journalEditor }
                }
                PositionSummaryCard { Layout.fillWidth: true; summary: journalEditor.summary }
            }
        }

        Rectangle {
            id: buttons
            anchors.bottom: parent.bottom
            width: parent.width
            height: DesignMetrics.w(76)
            color: AppColors.appBarBackground
            Rectangle { width: parent.width; height: 1; color: AppColors.border }
            RowLayout {
                anchors.fill: parent
                anchors.margins: DesignMetrics.w(12)
                spacing: DesignMetrics.w(12)
                AppButton {
                    objectName: "saveDraft"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    type: ButtonType.Outline
                    label: "Save Draft"
                    enabled: !journalEditor.saving
                    onClicked: root.save(true)
                }
                AppButton {
                    objectName: "activateJournal"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: journalEditor.saving ? "Saving…" : "Activate Journal"
                    enabled: !journalEditor.saving
                    onClicked: root.save(false)
                }
            }
        }
    }

    component Heading: AppText {
        font.letterSpacing: 1.1
        style: AppTextStyle.text11SemiBold.textTertiary
    }
}
