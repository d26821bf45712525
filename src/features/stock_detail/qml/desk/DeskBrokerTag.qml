import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A broker's member number in a pill, its name on hover; "-" without a
// number. Clickable only with a clickAction; active marks the current filter.
//   DeskBrokerTag { brokerId: row.buyerId; name: row.buyerName; clickAction: () => filter(row.buyerId) }
Item {
    id: tag

    property string brokerId
    property string name
    property var clickAction: null
    property bool active: false

    readonly property bool hasId: brokerId !== ""
    readonly property color faint: DeskPalette.isDark ? "#14FFFFFF" : "#0D0F172A"
    readonly property color activeText: DeskPalette.isDark ? "#009E72" : "#007A58"

    implicitWidth: hasId ? pill.implicitWidth : dash.implicitWidth
    implicitHeight: 22

    AppText {
        id: dash
        anchors.verticalCenter: parent.verticalCenter
        visible: !tag.hasId
        text: "-"
        style: DeskText.numberSmall.color(DeskPalette.textMuted)
    }
    DeskHover {
        id: pill
        objectName: "deskBrokerTagPill"
        visible: tag.hasId
        anchors.verticalCenter: parent.verticalCenter
        height: 20
        radius: 5
        padding: 0
        color: tag.active ? DeskPalette.selected : tag.faint
        // The faint fill, stronger under the pointer.
        hoverColor: tag.active ? DeskPalette.selected : DeskPalette.isDark ? "#29FFFFFF" : "#1F0F172A"
        tooltip: tag.name.trim()
        tapAction: tag.hasId && typeof tag.clickAction === "function" ? tag.clickAction : null
        Accessible.role: Accessible.Button
        Accessible.name: "Broker " + tag.brokerId
        Item {
            implicitWidth: Math.max(18, label.implicitWidth + 12)
            implicitHeight: 20
            AppText {
                id: label
                objectName: "deskBrokerTagText"
                anchors.centerIn: parent
                text: tag.brokerId
                wrapMode: Text.NoWrap
                textFormat: Text.PlainText
                style: DeskText.numberSmall.weight(600).color(tag.active ? tag.activeText : DeskPalette.text)
            }
        }
    }
}
