import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Shell

// Every stop of a page's Tab chain, focused as Tab focuses it: the keyboard
// ring it draws is not cut by a clipping list, sheet or strip around it while
// the stop itself is in full view there.
DeskShellCase {
    id: testCase
    name: "DeskRingWalk"

    // The rings a stop draws: a desk surface's own, and the kit's ring items
    // under it (a page's focusable item fills one over itself).
    function ringsOf(stop) {
        const rings = []
        if (stop.ring && stop.ring.border !== undefined)
            rings.push(stop.ring)
        const visit = (item, depth) => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                const type = child.toString()
                if (type.startsWith("DeskFocusRing") || type.startsWith("KitFocusRing")
                        || /FocusRing$|focusRing$/.test(child.objectName))
                    rings.push(child)
                else if (depth < 3)
                    visit(child, depth + 1)
            }
        }
        visit(stop, 0)
        return rings
    }

    function inside(item, area, slack) {
        const from = item.mapToItem(area, 0, 0)
        const to = item.mapToItem(area, item.width, item.height)
        return from.x >= -slack && from.y >= -slack && to.x <= area.width + slack && to.y <= area.height + slack
    }

    // "<stop> in <clipping item>" for each ring cut while its stop is in view.
    function cutRings(stop) {
        const cut = []
        for (const ring of ringsOf(stop)) {
            for (let area = stop.parent; area; area = area.parent) {
                if (area.clip && inside(stop, area, 0.5) && !inside(ring, area, 0.5))
                    cut.push((stop.objectName || stop.toString()) + " in " + (area.objectName || area.toString()))
            }
        }
        return cut
    }

    function test_noRingIsCutByItsParent_data() {
        return [
            {tag: "home", route: "/home"},
            {tag: "live market", route: "/live-nepse"},
            {tag: "watchlist", route: "/watchlist"},
            {tag: "calculator", route: "/calculator"},
            {tag: "paper trading", route: "/torva-paper-trading"},
            {tag: "settings", route: "/settings"},
            {tag: "notification settings", route: "/notification-settings"},
            {tag: "portfolio", route: "/portfolio-v3"},
        ]
    }

    function test_noRingIsCutByItsParent(data) {
        const root = openShell()
        DeskNav.openSection(data.route)
        settle(root, data.route)
        const shell = findChild(root, "appView").item
        tryVerify(() => !shell.popupOpen, 3000, "no pop-up covers the page")
        const chain = walk(findChild(root, "topBarSearch"), Qt.Key_Tab)
        verify(chain.length > 0)
        let cut = []
        let rings = 0
        for (const stop of chain) {
            stop.forceActiveFocus(Qt.TabFocusReason)
            rings += ringsOf(stop).length
            cut = cut.concat(cutRings(stop))
        }
        verify(rings > 0, "the page's stops draw the kit's rings")
        compare(cut.join("; "), "", "rings cut by their parent")
    }
}
