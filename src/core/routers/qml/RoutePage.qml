import QtQuick
import Tessaron.Routing

// One entry of a router's stack inside the view's StackView. A framed entry
// shows its page in the view's page frame (the desktop route frame) when the
// view has one; the frame gets the route's path and puts the page in its
// `contentItem`.
RoutePageLoader {
    id: host

    property int entryId: 0
    property bool framed: false
    property string path: ""
    property bool ownPage: false
    property Component frame: null

    pageParent: frameHolder.item ? frameHolder.item.contentItem : null

    // A page whose title follows what it shows declares
    // `readonly property string pageTitle`; the router keeps it for the chrome.
    readonly property string pageTitle: item && typeof item.pageTitle === "string" ? item.pageTitle : ""
    onPageTitleChanged: {
        const router = pageProperties.router
        if (router)
            router.setPageTitle(entryId, pageTitle)
    }

    Loader {
        id: frameHolder
        anchors.fill: parent
        active: host.framed && host.frame !== null
        sourceComponent: host.frame
        onLoaded: item.path = Qt.binding(() => host.path)
    }
}
