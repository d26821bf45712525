import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Routing
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Web
import Tessaron.SnackBar
import Tessaron.News

// The in-app reader of an item's link: back goes back inside the page while
// it can, then closes the reader; a progress line while loading; share and
// "Open in browser". Only an http(s) link is loaded.
Page {
    id: reader
    objectName: "newsWebView"
    property string url
    property string newsTitle
    property string source
    property var router: appRouter.value
    background: Rectangle { color: AppColors.background }
    focus: true

    AppRouterWatch { id: appRouter }

    // The page's back rule: inside the page first.
    function handleBack() {
        if (web.canGoBack) {
            web.goBack()
            return true
        }
        if (reader.router)
            reader.router.pop()
        return true
    }
    Keys.onBackPressed: event => { event.accepted = reader.handleBack() }

    NewsReaderAppBar {
        id: bar
        width: parent.width
        title: reader.newsTitle
        subtitle: NewsFormat.readerSubtitle(reader.url, reader.source)
        onBack: reader.handleBack()
        onShareClicked: NewsFormat.share(NewsFormat.shareText(reader.newsTitle, reader.url))
        onOpenExternally: {
            if (!NewsFormat.openExternally(reader.url))
                SnackBar.showErrorSnackBar(reader, "Could not open the link.")
        }
    }
    Rectangle {
        id: progressBar
        objectName: "readerProgress"
        anchors.top: bar.bottom
        width: parent.width
        height: 2.5
        color: "transparent"
        opacity: web.loading ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 250 } }
        Rectangle {
            height: parent.height
            color: AppColors.brandGreen
            width: web.progress > 0 ? parent.width * web.progress : parent.width * 0.3
            x: web.progress > 0 ? 0 : sweep.value * parent.width
            property real dummy: 0
        }
        NumberAnimation { id: sweepAnimation; target: sweep; property: "value"; from: -0.3; to: 1; duration: 1200; loops: Animation.Infinite; running: web.loading && web.progress === 0 }
        QtObject { id: sweep; property real value: 0 }
    }
    WebPageView {
        id: web
        objectName: "readerWeb"
        anchors.top: progressBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        userAgentSuffix: "QuorvantNewsReader"
        url: reader.url
    }
}
