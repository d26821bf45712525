import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk

// A broker's member number in a pill, its name on hover; "-" without a
// number. Clickable only with a clickAction; active marks the current filter.
// A table shows two in a row, so the pill is one rectangle over one mouse
// area rather than a desk surface, with the same tints, focus and tooltip.
//   DeskBrokerTag { brokerId: row.buyerId; name: row.buyerName; clickAction: () => filter(row.buyerId) }
Item {
    id: tag

    property string brokerId
    property string name
    property var clickAction: null
    property bool active: false

    readonly property bool hasId: brokerId !== ""
    readonly property bool interactive: hasId && typeof clickAction === "function"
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
    Rectangle {
        id: pill
        objectName: "deskBrokerTagPill"
        readonly property string tooltip: tag.name.trim()
        readonly property color ringColor: Qt.rgba(DeskPalette.brandGreen.r, DeskPalette.brandGreen.g,
                                                    DeskPalette.brandGreen.b, 0.6)
        visible: tag.hasId
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: Math.max(18, label.implicitWidth + 12)
        width: implicitWidth
        height: 20
        radius: 5
        readonly property bool pressing: tag.interactive && mouse.pressed && (mouse.pressedButtons & Qt.LeftButton) !== 0
        // The faint fill, stronger under the pointer.
        color: pressing ? DeskPalette.pressed
             : tag.active ? DeskPalette.selected
             : tag.interactive && (mouse.containsMouse || activeFocus) ? (DeskPalette.isDark ? "#29FFFFFF" : "#1F0F172A")
             : tag.faint
        border.width: 1
        border.color: tag.interactive && pill.activeFocus ? ringColor : "transparent"
        // Kept while focused: Qt refuses to drop the stop of the focus item.
        activeFocusOnTab: activeFocus || tag.interactive
        Accessible.role: Accessible.Button
        Accessible.name: "Broker " + tag.brokerId
        Accessible.onPressAction: pill.click()
        function click() {
            if (tag.interactive)
                tag.clickAction()
        }
        Keys.onPressed: (event) => {
            if (tag.interactive
                && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)) {
                event.accepted = true
                pill.click()
            }
        }
        ToolTip.text: tooltip
        ToolTip.delay: 500
        ToolTip.visible: tooltip.length > 0 && mouse.containsMouse
        MouseArea {
            id: mouse
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            cursorShape: tag.interactive ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: (event) => { if (event.button === Qt.LeftButton) pill.click() }
        }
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
