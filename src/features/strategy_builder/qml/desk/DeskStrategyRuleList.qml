import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.StrategyBuilder

// A strategy's rules on the desk: one row each with the kind's icon and the
// rule's label, a "Remove" control when removeAction is given, and an add row
// when addAction is given. Given only the rules it is read-only.
DeskStrategyGroupedList {
    id: list

    property var rules: []
    property var removeAction: null
    property var addAction: null

    readonly property bool editable: typeof removeAction === "function"
    readonly property bool addable: typeof addAction === "function"

    objectName: "deskRuleList"

    StrategyLook { id: look }

    Repeater {
        model: list.rules
        delegate: DeskStrategyDivided {
            id: ruleRow
            required property var modelData
            required property int index
            objectName: "deskRuleRow"
            width: list.width
            height: 38
            first: index === 0

            Item {
                anchors.fill: parent
                AppIcon {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    name: look.kindIcon(ruleRow.modelData.kindIndex)
                    size: 15
                    color: ScanKit.toneC(look.kindAccent(ruleRow.modelData.kindIndex))
                }
                AppText {
                    objectName: "deskRuleLabel"
                    x: 38
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x - (remove.visible ? remove.width + 8 : 12)
                    text: ruleRow.modelData.label
                    textFormat: Text.PlainText
                    style: DeskText.body.weight(500)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                DeskIconButton {
                    id: remove
                    objectName: "deskRuleRemove"
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    visible: list.editable
                    icon: "x"
                    tooltip: "Remove"
                    boxSize: 28
                    iconSize: 14
                    Accessible.name: "Remove " + ruleRow.modelData.label
                    pressAction: list.editable ? (() => list.removeAction(ruleRow.index)) : null
                }
                HoverHandler { id: rowHover }
                ToolTip.text: ScanKit.sentence(ruleRow.modelData.kindLabel) + ": " + ruleRow.modelData.label
                ToolTip.delay: 600
                ToolTip.visible: rowHover.hovered
            }
        }
    }
    DeskStrategyDivided {
        objectName: "deskRuleAddRow"
        visible: list.addable
        width: list.width
        height: visible ? 38 : 0
        first: list.rules.length === 0
        DeskHover {
            anchors.fill: parent
            tapAction: list.addable ? (() => list.addAction()) : null
            Accessible.role: Accessible.Button
            Accessible.name: addLabel.text
            Item {
                AppIcon {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    name: "plus"
                    size: 15
                    color: DeskControls.brandText
                }
                AppText {
                    id: addLabel
                    objectName: "deskRuleAddLabel"
                    x: 38
                    anchors.verticalCenter: parent.verticalCenter
                    text: list.rules.length === 0 ? "Add rule" : "Add another rule"
                    style: DeskText.body.weight(600).color(DeskControls.brandText)
                }
            }
        }
    }
}
