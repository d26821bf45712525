import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Watchlist

// The quick view's "Alert" strip: the stock's alert in the shown list, with
// "Set alert" or "Edit"; nothing when the list does not hold the stock.
Item {
    id: strip
    objectName: "deskWatchlistPreviewAlert"

    property string symbol
    property var alertAction: null // (item)

    WatchlistItemsWatch { id: itemsWatch }
    readonly property var item: itemsWatch.value && itemsWatch.value.symbols.length >= 0 ? itemsWatch.value.item(symbol) : undefined
    readonly property bool present: item !== undefined && item !== null
    readonly property bool active: present && item.alertEnabled && item.alertType !== "none"
    readonly property bool hit: active && item.alertTriggered
    readonly property string label: active ? DeskWatchlistKit.alertShortLabel(item.alertType, item.hasAlertValue ? item.alertValue : null) : ""
    readonly property color themeGreen: DeskPalette.isDark ? DeskPalette.brandGreen : "#007A58"

    implicitWidth: present ? 240 : 0
    implicitHeight: present ? 44 : 0
    visible: present

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.08) : "#0D0F172A"
    }
    AppIcon {
        id: bell
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        name: strip.hit ? "bell-ring" : strip.active ? "bell" : "bell-off"
        size: 14
        color: strip.hit ? DeskPalette.amber : strip.active ? strip.themeGreen : DeskPalette.textMuted
    }
    AppText {
        objectName: "deskWatchlistPreviewAlertText"
        anchors.left: bell.right
        anchors.leftMargin: 8
        anchors.right: button.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: !strip.active ? "None" : strip.hit ? "Hit " + strip.label.toLowerCase() : strip.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        style: DeskText.label.weight(600).color(strip.active ? DeskPalette.text : DeskPalette.textSecondary)
    }
    DeskButton {
        id: button
        objectName: "deskWatchlistPreviewAlertButton"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        compact: true
        label: strip.active ? "Edit" : "Set alert"
        pressAction: () => { if (typeof strip.alertAction === "function") strip.alertAction(strip.item) }
    }
}
