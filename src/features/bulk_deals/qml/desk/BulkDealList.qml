import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Discovery

// The first `limit` deals, then "+N more".
DiscoGroup {
    id: list
    objectName: "bulkDealList"

    property var deals: []
    property string focusBroker: ""
    property int limit: 20

    inner: 12
    Repeater {
        model: list.deals.slice(0, list.limit)
        delegate: BulkDealLine {
            required property var modelData
            width: parent ? parent.width : 0
            deal: modelData
            focusBroker: list.focusBroker
        }
    }
    AppText {
        textFormat: Text.PlainText
        objectName: "bulkDealListMore"
        visible: list.deals.length > list.limit
        height: 30
        verticalAlignment: Text.AlignVCenter
        text: "+" + (list.deals.length - list.limit) + " more"
        style: DeskText.caption
    }
}
