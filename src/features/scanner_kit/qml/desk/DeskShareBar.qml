import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A summary card: a title, a stacked bar of the parts' shares and a legend
// of every part with its value (a click runs the part's tapAction). Below
// 640 px wide the legend goes under the bar.
//   DeskShareBar { title: "Setups"; parts: [{ value: 4, color: DeskPalette.gain, label: "Breakout", tapAction: ... }] }
// It sits on the broker tools' card, shadow and all.
DeskBrokerSurface {
    id: card

    property string title
    property var parts: []

    readonly property bool narrow: width < 640
    readonly property var shown: parts.filter(p => p.value > 0)
    readonly property real total: shown.reduce((sum, p) => sum + p.value, 0)

    implicitHeight: content.implicitHeight + 9 + (narrow ? 8 : 12)

    Column {
        id: content
        x: 14
        y: 9
        width: card.width - 24

        Item {
            width: parent.width
            height: Math.max(titleText.implicitHeight, wideLegend.active ? wideLegend.height : 0)
            AppText {
                id: titleText
                anchors.verticalCenter: parent.verticalCenter
                text: card.title
                style: DeskText.title
            }
            Loader {
                id: wideLegend
                active: !card.narrow
                x: titleText.implicitWidth + 12
                width: parent.width - x
                sourceComponent: legend
                onLoaded: item.layoutDirection = Qt.RightToLeft
            }
        }
        Item { width: 1; height: card.narrow ? 8 : 7 }
        Item {
            objectName: "shareBar"
            width: parent.width - 4
            height: 6
            Rectangle {
                visible: card.total <= 0
                anchors.fill: parent
                radius: 3
                color: DeskControls.neutralFill
            }
            Row {
                anchors.fill: parent
                visible: card.total > 0
                spacing: 2
                Repeater {
                    model: card.shown
                    delegate: Rectangle {
                        required property var modelData
                        width: Math.max((card.width - 28 - 2 * (card.shown.length - 1)) * modelData.value / card.total, 0)
                        height: 6
                        radius: 3
                        color: modelData.color
                    }
                }
            }
        }
        Item { width: 1; height: card.narrow ? 4 : 0 }
        Loader {
            active: card.narrow
            x: -6
            width: parent.width + 6
            sourceComponent: legend
        }
    }

    Component {
        id: legend
        Flow {
            objectName: "shareLegend"
            spacing: 2
            Repeater {
                model: card.parts
                delegate: DeskHover {
                    required property var modelData
                    radius: 6
                    padding: 6
                    tapAction: typeof modelData.tapAction === "function" ? modelData.tapAction : null
                    accessibleName: modelData.label + " " + Math.round(modelData.value)
                    Row {
                        spacing: 6
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 7
                            height: 7
                            radius: 3.5
                            color: modelData.color
                        }
                        AppText {
                            text: modelData.label
                            style: DeskText.label.size(12).weight(500)
                        }
                        AppText {
                            text: String(Math.round(modelData.value))
                            style: DeskText.number.size(12).weight(600)
                        }
                    }
                }
            }
        }
    }
}
