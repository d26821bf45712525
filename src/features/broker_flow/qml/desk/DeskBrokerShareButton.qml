import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.BrokerFlow

// A "Share" button that shares a ranked broker list as the branded picture
// with its summary; disabled for an empty list, "Preparing image" meanwhile.
//   DeskBrokerShareButton { flow: BrokerFlows.Buy; subject: BrokerFlows.Broker; context: "NABIL"
//                           rows: entries; dataTime: asOf; period: "1 Day" }
BrokerShareScope {
    id: share
    objectName: "deskBrokerShareButton"

    // The scope's picture is made when asked, not while the button shows.
    prewarm: false
    // Composed as on a phone 420 wide, whatever the window's width.
    captureWidth: 420
    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    DeskButton {
        id: button
        objectName: "deskBrokerShare"
        compact: true
        icon: "share-2"
        label: share.busy ? "Preparing image" : "Share"
        pressAction: share.rows && share.rows.length > 0 && !share.busy ? () => {
            const at = button.mapToGlobal(0, 0)
            return share.share(Qt.rect(at.x, at.y, button.width, button.height))
        } : null
    }
}
