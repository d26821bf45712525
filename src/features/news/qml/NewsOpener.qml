import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.News

// Opens an item where it is read: an http(s) link in the web reader, any
// other item in its detail sheet over `host`.
QtObject {
    id: opener
    objectName: "newsOpener"
    property Item host
    property var router: null
    property var sheetItem: null

    function open(item) {
        if (item.url !== undefined && NewsFormat.opensReader(item.url) && opener.router)
            return opener.router.pushPlainPage("NewsWebView", {url: item.url.trim(), newsTitle: item.title, source: item.source})
        return showDetail(item)
    }
    function showDetail(item) {
        opener.sheetItem = item
        const sheet = sheetHost.createObject(opener.host)
        sheet.presentWith(detailComponent)
        return sheet
    }
    function openFromPushData(data, body, title) {
        const item = NewsFormat.fromPushData(data, body, title)
        if (opener.router)
            opener.router.pushLocation("/news")
        Qt.callLater(() => {
            if (item.useWebView && opener.router)
                opener.router.pushPlainPage("NewsWebView", {url: item.url.trim(), newsTitle: item.title, source: item.source})
            else
                opener.showDetail(item)
        })
    }

    property Component sheetHost: Component {
        AppBottomSheet {
            destroyOnClose: true
            sheetColor: AppColors.surface
            initialSize: 0.55
            minSize: 0.4
            maxSize: 0.9
        }
    }
    property Component detailComponent: Component {
        NewsDetailSheet { item: opener.sheetItem }
    }
}
