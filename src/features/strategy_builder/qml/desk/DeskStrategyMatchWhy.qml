import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit

// Why a stock matches a strategy: it passes all its rules, and each rule's
// reading.
DeskScanWhy {
    id: why

    property var match: null
    property int ruleCount: 0

    objectName: "deskMatchWhy"

    DeskScanCallout {
        objectName: "matchWhyCallout"
        icon: "check-circle-2"
        tint: DeskPalette.gain
        title: why.ruleCount === 1 ? "Passes the rule" : "Passes all " + why.ruleCount + " rules"
    }
    DeskStrategyGroupedList {
        objectName: "matchWhyReasons"
        visible: why.match !== null && why.match.reasons.length > 0
        Repeater {
            model: why.match ? why.match.reasons : []
            delegate: DeskStrategyDivided {
                id: reasonRow
                required property string modelData
                required property int index
                height: 34
                first: index === 0
                Item {
                    anchors.fill: parent
                    AppIcon {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        name: "check"
                        size: 14
                        color: DeskPalette.gain
                    }
                    AppText {
                        objectName: "matchWhyReason"
                        x: 38
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - x - 12
                        text: reasonRow.modelData
                        textFormat: Text.PlainText
                        style: DeskText.body.size(13).weight(600).tabular
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }
    }
}
