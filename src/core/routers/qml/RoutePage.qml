import QtQuick
import Tessaron.Routing

// One entry of a router's stack inside the view's StackView.
RoutePageLoader {
    property int entryId: 0
    property bool framed: false
    property string path: ""
    property bool ownPage: false
}
