import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.StrategyBuilder

// The desk view of "/strategy-build" over the page's form: name, colour and
// rules on the left, the live table of matching stocks on the right.
DeskToolLayout {
    id: desk

    property StrategyBuilderForm form
    property var saveAction: null
    property var cancelAction: null
    property var retryAction: null
    // Only a form that holds what it edits is shown and saved.
    readonly property string phase: form ? form.phase : "loading"

    function addRule() {
        kit.showDeskRulePicker(desk).then(rule => {
            if (rule && desk.form)
                desk.form.addRule(rule)
        })
    }

    objectName: "strategyBuilderDesk"
    title: form && form.strategyId.length > 0 ? "Edit Strategy" : "New Strategy"
    icon: DeskToolIcon { icon: "blocks"; accent: "#009E72" }
    showSide: phase === "filled"
    side: [
        DeskPaneSection {
            objectName: "nameSection"
            title: "Name"
            DeskStrategyNameField {
                text: desk.form ? desk.form.name : ""
                onEdited: text => desk.form.name = text
            }
        },
        DeskPaneSection {
            objectName: "colourSection"
            title: "Colour"
            Flow {
                spacing: 8
                Repeater {
                    model: desk.form ? desk.form.palette : []
                    delegate: DeskHover {
                        id: swatch
                        required property color modelData
                        required property int index
                        readonly property bool chosen: desk.form.colorIndex === index
                        objectName: "deskSwatch" + index
                        radius: 14
                        padding: 2
                        tapAction: () => desk.form.colorIndex = swatch.index
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: "Colour " + (index + 1)
                        Accessible.checked: chosen
                        Item {
                            implicitWidth: 24
                            implicitHeight: 24
                            Rectangle {
                                anchors.fill: parent
                                radius: width / 2
                                color: swatch.modelData
                                border.width: 2
                                border.color: swatch.chosen ? DeskPalette.text : "transparent"
                            }
                            AppIcon {
                                anchors.centerIn: parent
                                visible: swatch.chosen
                                name: "check"
                                size: 13
                                color: "white"
                            }
                        }
                    }
                }
            }
        },
        DeskPaneSection {
            objectName: "rulesSection"
            title: "Rules"
            trailing: DeskCount { visible: desk.form && desk.form.ruleCount > 0; count: desk.form ? desk.form.ruleCount : 0 }
            DeskStrategyRuleList {
                rules: desk.form ? desk.form.rules : []
                removeAction: index => desk.form.removeRule(index)
                addAction: () => desk.addRule()
            }
        }
    ]
    sideFooter: Item {
        visible: desk.phase === "filled"
        implicitHeight: 56
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            DeskButton {
                objectName: "deskCancel"
                label: "Cancel"
                pressAction: () => {
                    if (typeof desk.cancelAction === "function")
                        desk.cancelAction()
                }
            }
            DeskButton {
                objectName: "deskSave"
                primary: true
                label: desk.form && desk.form.saving ? "Saving" : "Save"
                pressAction: desk.form && desk.form.canSave && typeof desk.saveAction === "function"
                             ? desk.saveAction : null
            }
        }
    }
    body: Item {
        StrategyBuilderPreview {
            anchors.fill: parent
            visible: desk.phase === "filled"
            rules: desk.form ? desk.form.rules : []
            addAction: () => desk.addRule()
            openAction: symbol => kit.deskStrategyOpenStock(symbol)
        }
        DeskError {
            objectName: "deskBuilderLoadError"
            anchors.centerIn: parent
            visible: desk.phase === "failed"
            message: "This strategy could not be loaded."
            retryAction: typeof desk.retryAction === "function" ? desk.retryAction : null
        }
        BusyIndicator {
            objectName: "deskBuilderLoading"
            anchors.centerIn: parent
            running: desk.phase === "loading"
            visible: running
        }
    }

    DeskStrategyKit { id: kit }
}
