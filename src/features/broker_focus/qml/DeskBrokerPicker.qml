import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.BrokerFocus

// The desktop broker list with a search field: loading, its failure with a
// retry, or the brokers with the selected one marked.
Column {
    id: picker

    property var source: null // a broker list notifier
    property var selectedCode: -1
    property var pickAction: null // {memberCode, name} => void
    property var retryAction: null

    readonly property bool failed: source !== null && source.error !== "" && !brokers.available

    spacing: 6

    BrokerFocusBrokers { id: brokers; source: picker.source; search: field.text }

    DeskSearchField { id: field; objectName: "deskBrokerSearch"; width: picker.width; hint: "Search broker" }
    DeskSkeletonRows { visible: !brokers.available && !picker.failed; width: picker.width; count: 4 }
    DeskEmpty {
        objectName: "deskBrokersFailed"
        visible: picker.failed
        width: picker.width
        compact: true
        icon: "alert-circle"
        title: "Couldn't load brokers"
        actionLabel: "Retry"
        action: picker.retryAction
    }
    ListView {
        objectName: "deskBrokerList"
        visible: brokers.available
        width: picker.width
        height: Math.min(contentHeight, 320)
        clip: true
        model: brokers.matches
        delegate: DeskHover {
            id: rowItem
            required property var memberCode
            required property string name
            readonly property bool chosen: memberCode === picker.selectedCode
            selected: chosen
            objectName: "deskBroker-" + memberCode
            width: ListView.view.width
            height: 30
            radius: 4
            tapAction: () => { if (picker.pickAction) picker.pickAction({memberCode: rowItem.memberCode, name: rowItem.name}) }
            AppText {
                x: 8
                width: parent.width - 16
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: rowItem.memberCode + "  " + rowItem.name
                style: rowItem.chosen ? DeskText.label.color(DeskPalette.gain) : DeskText.body
            }
        }
    }
}
