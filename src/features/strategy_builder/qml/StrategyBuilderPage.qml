import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.SnackBar
import Tessaron.DeskFrame
import Tessaron.ScannerKit
import Tessaron.StrategyBuilder

// "/strategy-build" (optionally "?strategy-id="): a strategy's name, colour
// and rules with a live count of the stocks passing them all, saved under
// the route's id or a new one. The desktop layout shows StrategyBuilderDesk
// over the same form.
Page {
    id: page
    objectName: "strategyBuilderPage"
    background: Rectangle { color: AppColors.background }

    property Router router
    property string strategyId
    readonly property Router navigator: router ? router : appRouter.value
    readonly property var list: listWatch.value
    readonly property alias form: builderForm

    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    AppRouterWatch { id: appRouter }
    StrategyListWatch { id: listWatch }
    StrategyBuilderForm { id: builderForm; strategyId: page.strategyId }
    // The edited strategy fills the form once the saved list holds it.
    Connections {
        target: page.list
        function onStateChanged() { builderForm.hydrateFrom(page.list) }
    }
    onListChanged: builderForm.hydrateFrom(page.list)
    Component.onCompleted: builderForm.hydrateFrom(page.list)

    Component { id: pickerSheet; RulePickerSheet {} }

    function addRule() {
        page.lightImpact()
        const sheet = pickerSheet.createObject(page)
        sheet.selectionClick.connect(page.selectionClick)
        sheet.present().then(rule => {
            if (rule && builderForm)
                builderForm.addRule(rule)
        })
    }
    function removeRule(index) {
        page.selectionClick()
        builderForm.removeRule(index)
    }
    function save() {
        if (!builderForm.canSave)
            return
        builderForm.saveTo(page.list).then(failure => {
            if (failure === undefined || failure === null)
                return
            if (failure !== "") {
                SnackBar.showErrorSnackBar(page, failure)
                return
            }
            SnackBar.showSuccessSnackBar(page, "Strategy saved")
            if (page.navigator)
                page.navigator.pop()
        })
    }
    // The saved list again, after it could not be read.
    function retry() {
        if (page.list)
            page.list.refresh()
    }
    function cancel() {
        if (page.navigator)
            page.navigator.pop()
    }

    Loader {
        objectName: "deskBody"
        anchors.fill: parent
        active: page.DesktopLayout.isActive
        sourceComponent: StrategyBuilderDesk {
            form: builderForm
            saveAction: () => page.save()
            cancelAction: () => page.cancel()
            retryAction: () => page.retry()
        }
    }

    Item {
        anchors.fill: parent
        visible: !page.DesktopLayout.isActive
        enabled: visible

        CustomAppBar {
            id: bar
            width: parent.width
            router: page.navigator
            title: page.strategyId.length > 0 ? "Edit strategy" : "New strategy"
            subtitle: "Every rule has to pass"
        }

        // An edited strategy not read yet: no form to fill or save.
        BusyIndicator {
            objectName: "builderLoading"
            anchors.centerIn: parent
            running: builderForm.phase === "loading"
            visible: running
        }
        ScannerErrorCard {
            objectName: "builderLoadError"
            anchors.top: bar.bottom
            anchors.topMargin: DesignMetrics.w(16)
            x: DesignMetrics.w(16)
            width: parent.width - 2 * x
            visible: builderForm.phase === "failed"
            title: "Could not load this strategy"
            message: "Check your connection and try again."
            onRetry: {
                page.lightImpact()
                page.retry()
            }
        }

        Flickable {
            id: scroller
            objectName: "builderScroller"
            visible: builderForm.phase === "filled"
            anchors.top: bar.bottom
            anchors.bottom: saveBar.top
            width: parent.width
            clip: true
            contentHeight: column.implicitHeight + DesignMetrics.w(32)
            onMovementStarted: forceActiveFocus()

            Column {
                id: column
                x: DesignMetrics.w(16)
                y: DesignMetrics.w(16)
                width: scroller.width - 2 * x
                spacing: DesignMetrics.w(12)

                ScannerBlockLabel { width: parent.width; text: "NAME" }
                StrategyNameField {
                    width: parent.width
                    text: builderForm.name
                    onEdited: text => builderForm.name = text
                }
                ScannerBlockLabel { width: parent.width; text: "COLOUR" }
                StrategyColorRow {
                    colors: builderForm.palette
                    selectedIndex: builderForm.colorIndex
                    onPicked: index => {
                        page.selectionClick()
                        builderForm.colorIndex = index
                    }
                }
                ScannerBlockLabel {
                    width: parent.width
                    text: "RULES"
                    trailing: AppText {
                        objectName: "rulesAdded"
                        text: builderForm.ruleCount > 0 ? builderForm.ruleCount + " added" : ""
                        style: AppTextStyle.text12Medium.textTertiary
                    }
                }
                StrategyNoRulesYet {
                    width: parent.width
                    visible: builderForm.ruleCount === 0
                    onAddAsked: page.addRule()
                }
                Column {
                    width: parent.width
                    visible: builderForm.ruleCount > 0
                    spacing: DesignMetrics.w(8)
                    Repeater {
                        model: builderForm.rules
                        delegate: StrategyActiveRuleTile {
                            required property var modelData
                            required property int index
                            width: parent.width
                            rule: modelData
                            first: index === 0
                            onRemoveAsked: page.removeRule(index)
                        }
                    }
                    ScannerPrimaryButton {
                        objectName: "addAnotherRule"
                        width: parent.width
                        icon: "plus"
                        label: "Add another rule"
                        onTapped: page.addRule()
                    }
                }
                StrategyLivePreview {
                    width: parent.width
                    rules: builderForm.rules
                }
            }
        }

        StrategySaveBar {
            id: saveBar
            objectName: "builderSaveBar"
            visible: builderForm.phase === "filled"
            anchors.bottom: parent.bottom
            width: parent.width
            canSave: builderForm.canSave
            saving: builderForm.saving
            onSaveAsked: page.save()
            onMediumImpact: page.mediumImpact()
        }
    }
}
