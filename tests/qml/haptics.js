.pragma library

// The haptic signals a page (or sheet) emitted, in order, while `act` ran:
// it waits until `expected` many have come, then briefly for any more.
//   compare(Haptics.heard(testCase, page, () => tap(pill), ["selectionClick"]), ["selectionClick"])
function heard(testCase, page, act, expected, tag) {
    const names = ["selectionClick", "lightImpact", "mediumImpact"].filter(name => page[name] !== undefined)
    const log = []
    const listeners = names.map(name => () => log.push(name))
    names.forEach((name, i) => page[name].connect(listeners[i]))
    try {
        act()
        testCase.tryVerify(() => log.length >= expected.length, 2000, (tag ?? "") + ": " + expected.join(","))
        testCase.wait(20)
    } finally {
        names.forEach((name, i) => page[name].disconnect(listeners[i]))
    }
    return log
}

// A click once the item is drawn, kept apart from the one before so that two
// are not taken for a double click.
let lastTap = 0
function tap(testCase, item) {
    testCase.waitForRendering(item)
    const gap = Qt.styleHints.mouseDoubleClickInterval + 20
    const since = Date.now() - lastTap
    if (since < gap)
        testCase.wait(gap - since)
    testCase.mouseClick(item)
    lastTap = Date.now()
}
