import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskAlerts

// One level of the target alert dialog: its number, a 200 wide price field
// (two decimals at most), then its message, "Hit", or how far it is from
// the price; a "Remove level" button while there are two levels or more.
RowLayout {
    id: row
    objectName: "deskTargetLevelRow"

    property int position: 0
    property string text: ""
    property color color: DeskPalette.gain
    property bool isTarget: true
    property var price: null
    property string message: ""
    property bool hit: false
    property bool removable: false
    property var removeAction: null
    property var changeAction: null
    property var submitAction: null

    readonly property var typed: DeskAlertKit.number(field.text)
    readonly property var distance: typed === null || typed <= 0 || price === null ? null
        : isTarget ? DeskAlertKit.distanceAbove(price, typed) : DeskAlertKit.distanceBelow(price, typed)

    function focusField() {
        field.focusField()
    }

    spacing: 8
    onTextChanged: if (field.text !== text) field.text = text

    AppText {
        Layout.preferredWidth: 22
        text: String(row.position + 1)
        style: DeskText.numberSmall.color(DeskPalette.textMuted)
    }
    DeskAlertValueField {
        id: field
        objectName: "deskTargetLevelField"
        Layout.preferredWidth: 200
        implicitHeight: 34
        levels: true
        dot: row.color
        prefix: "Rs"
        hint: (row.isTarget ? "Target " : "Stop loss ") + (row.position + 1)
        accessibleName: hint
        error: row.message !== ""
        changeAction: t => { if (typeof row.changeAction === "function") row.changeAction(t) }
        submitAction: () => { if (typeof row.submitAction === "function") row.submitAction() }
        Component.onCompleted: text = row.text
    }
    Row {
        Layout.fillWidth: true
        spacing: 4
        readonly property bool warn: row.message === "" && !row.hit && row.distance !== null && row.distance.reached
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: row.message === "" && (row.hit || parent.warn)
            name: row.hit ? "bell-ring" : "alert-triangle"
            size: 12
            color: row.hit ? row.color : DeskPalette.amber
        }
        AppText {
            objectName: "deskTargetLevelNote"
            anchors.verticalCenter: parent.verticalCenter
            text: row.message !== "" ? row.message
                : row.hit ? "Hit"
                : row.distance === null || !row.distance.known ? ""
                : row.distance.reached ? (row.isTarget ? "Below LTP" : "Above LTP")
                : (row.isTarget ? "+" : "-") + DeskFormat.percent(row.distance.percent, 1, false) + " from LTP"
            style: row.message !== "" ? DeskText.caption.color(DeskPalette.loss)
                 : row.hit ? DeskText.caption.color(row.color)
                 : parent.warn ? DeskText.caption.color(DeskPalette.amber)
                 : DeskText.numberSmall.color(DeskPalette.textSecondary)
        }
    }
    DeskIconButton {
        objectName: "deskTargetLevelRemove"
        visible: row.removable
        icon: "x"
        tooltip: "Remove level"
        boxSize: 26
        iconSize: 14
        pressAction: () => { if (typeof row.removeAction === "function") row.removeAction() }
    }
}
