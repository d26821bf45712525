import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk

// The planner's results: its warnings, the ratio with its grade and the
// outcomes at the stop and the target over the map of the three levels,
// then the position and the fees, side by side from 600 wide.
Column {
    id: results
    objectName: "deskRrResults"

    property var plan: ({})
    property color ratingColor
    property var toneColor: tone => DeskPalette.text
    readonly property int warningCount: warnings.count

    spacing: 12

    Repeater {
        id: warnings
        objectName: "deskRrWarnings"
        model: results.plan.ready ? results.plan.warnings : []
        Rectangle {
            required property var modelData
            readonly property color tone: results.toneColor(modelData.tone)
            objectName: "deskRrWarning"
            width: results.width
            height: warningText.implicitHeight + 20
            radius: 8
            color: Qt.rgba(tone.r, tone.g, tone.b, DeskPalette.isDark ? 0.12 : 0.08)
            AppIcon { x: 12; anchors.verticalCenter: parent.verticalCenter; name: "alert-triangle"; size: 15; color: parent.tone }
            AppText {
                id: warningText
                x: 36
                width: parent.width - 48
                anchors.verticalCenter: parent.verticalCenter
                text: parent.modelData.text
                wrapMode: Text.Wrap
                style: DeskText.label.color(DeskPalette.text).tabular
            }
        }
    }

    DeskSummary {
        objectName: "deskRrSummary"
        width: results.width
        title: "Risk to reward"
        ready: results.plan.ready === true
        hero: results.plan.hero ?? ""
        heroColor: results.ratingColor
        placeholder: "1 : 0.00"
        lines: results.plan.ready ? results.plan.lines
                                  : [{ label: "At stop loss", value: "" }, { label: "At target", value: "" }]
        trailing: Rectangle {
            objectName: "deskRrGrade"
            readonly property color tone: results.ratingColor
            width: gradeText.implicitWidth + 16
            height: 20
            radius: 10
            color: Qt.rgba(tone.r, tone.g, tone.b, DeskPalette.isDark ? 0.16 : 0.11)
            AppText { id: gradeText; anchors.centerIn: parent; text: results.plan.rating ?? ""; style: DeskText.label.size(11.5).weight(600).color(parent.tone) }
        }
        footer: DeskRrTradeMap {
            width: parent ? parent.width : 0
            map: results.plan.ready ? results.plan.map : null
        }
    }

    GridLayout {
        width: results.width
        columns: results.width >= 600 ? 2 : 1
        columnSpacing: 12
        rowSpacing: 12
        Repeater {
            model: [{ title: "Position", key: "position", labels: ["Shares", "Investment", "Risk per share", "Reward per share"] },
                    { title: "Fees and tax", key: "fees", labels: ["Buy commission", "Sell commission", "Capital gains tax", "Net profit"] }]
            DeskPanel {
                id: linesPanel
                required property var modelData
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                title: modelData.title
                DeskSummaryLines {
                    width: parent ? parent.width : 0
                    ready: results.plan.ready === true
                    lines: results.plan.ready ? results.plan[linesPanel.modelData.key]
                                              : linesPanel.modelData.labels.map(l => ({ label: l, value: "" }))
                }
            }
        }
    }
}
