import QtQuick
import Tessaron.DeskNotifications
import "internal"

// The stack of notification banners, newest on top, for the top-right corner
// of the content area. `banners` is the notification host's DeskBannerList.
Column {
    id: stack

    property DeskBannerList banners: null
    // The views, leaving ones included, top first.
    readonly property int count: views.count
    function viewAt(index) { return views.itemAt(index) }

    width: 376

    Repeater {
        id: views
        model: stack.banners
        DeskBannerView {
            banners: stack.banners
        }
    }
}
