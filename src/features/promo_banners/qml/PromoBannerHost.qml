import QtQuick
import Tessaron.PromoBanners

// The announcement banner's place on the home page: it tells the presenter
// while the page is there and uncovered, loads a banner's picture ahead and
// shows the pop-up. Shows nothing by itself.
Item {
    id: host
    objectName: "promoBannerHost"

    // The page is the top one.
    property bool current: true
    // A banner may be about to show, or its pop-up is opening: the page's
    // picture is not final yet. Bounded, for a page whose banner never comes.
    readonly property bool settling: (presenter !== null && presenter.expectingBanner && !patience.done)
                                     || (openDialog !== null && openDialog.opening)
    property var openDialog: null
    readonly property var presenter: watch.value
    property var preloaded: null

    PromoBannerPresenterWatch { id: watch }

    onPresenterChanged: if (presenter) presenter.attach(host, host.current)
    Component.onDestruction: if (presenter) presenter.detach(host)

    Component {
        id: preloader
        Image {
            property int request: 0
            property bool answered: false
            visible: false
            asynchronous: true
            cache: true
            function report() {
                if (answered || !host.presenter)
                    return
                if (status === Image.Ready || status === Image.Error || (status === Image.Null && source == "")) {
                    answered = true
                    host.presenter.answer(request, status === Image.Ready)
                }
            }
            onStatusChanged: report()
        }
    }
    Component { id: dialogComponent; PromoBannerDialog {} }

    Timer {
        id: patience
        property bool done: false
        interval: 9000
        running: host.presenter !== null && host.presenter.expectingBanner
        onTriggered: done = true
    }

    // A page pushed over home covers its banner: it counts as closed, and goes
    // with home at once.
    onCurrentChanged: {
        if (presenter)
            presenter.setPageCurrent(host, current)
        if (current || !openDialog)
            return
        const dialog = openDialog
        openDialog = null
        dialog.dismiss()
    }

    Connections {
        target: host.presenter
        function onPreloadRequested(request, url) {
            // The picture is kept until its pop-up closes (or the next one comes), so the dialog finds it loaded.
            if (host.preloaded)
                host.preloaded.destroy()
            host.preloaded = preloader.createObject(host, { request: request, source: PromoBannerPictures.sourceOf(url) })
            host.preloaded.report()
        }
        function onPresentRequested(request, banner) {
            // Never over a page it was not asked for.
            if (!host.current) {
                host.presenter.answer(request, false)
                return
            }
            const dialog = dialogComponent.createObject(host, { banner: banner })
            host.openDialog = dialog
            dialog.present().then(primary => {
                if (host.openDialog === dialog)
                    host.openDialog = null
                // The picture was for this pop-up: nothing needs it any more.
                if (host.preloaded && host.preloaded.answered) {
                    host.preloaded.destroy()
                    host.preloaded = null
                }
                if (host.presenter)
                    host.presenter.answer(request, primary === true)
            })
        }
    }
}
