import QtQml
import Tessaron.Core

// How a kit popup opens a page (PopupPages.open tells the ways): popups are
// drawn above every page, so the popup closes, or steps aside while the page
// is on top. The popup declares `away`, puts off what it does once closed
// (settling, going) while it is set, and comes back through comeBack(); a
// step aside that does not come back ends in `closed` again.
//   PopupPageOpener { id: pages; popup: sheet }
//   function openPage(opening, router, comesBack) { return pages.openPage(opening, router, comesBack) }
QtObject {
    required property var popup

    function openPage(opening, router, comesBack) {
        const shown = popup
        if (!router) {
            shown.closeWith(undefined)
            return opening()
        }
        const depth = router.depth
        const location = router.currentLocation
        const opened = opening()
        const stays = () => router.depth === depth && router.currentLocation === location
        if (stays())
            return opened
        if (!comesBack) {
            shown.closeWith(undefined)
            return opened
        }
        shown.away = true
        shown.close()
        // A task is waited on once: the caller gets the promise instead.
        return Tasks.promise(opened).then(result => {
            // A popup gone with its page reads as not away.
            if (shown.away !== true)
                return result
            shown.away = false
            if (stays())
                shown.comeBack()
            else
                shown.closed() // the closing put off ends: not back over another stack
            return result
        })
    }
}
