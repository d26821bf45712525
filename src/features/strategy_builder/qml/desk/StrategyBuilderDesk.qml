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

    function addRule() {
        kit.showDeskRulePicker(desk).then(rule => {
            if (rule && desk.form)
                desk.form.addRule(rule)
        })
    }

    objectName: "strategyBuilderDesk"
    title: form && form.strategyId.length > 0 ? "Edit Strategy" : "New Strategy"
    icon: DeskToolIcon { icon: "blocks"; accent: "#009E72" }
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
    body: StrategyBuilderPreview {
        rules: desk.form ? desk.form.rules : []
        addAction: () => desk.addRule()
        openAction: symbol => kit.deskStrategyOpenStock(symbol)
    }

    DeskStrategyKit { id: kit }
}
