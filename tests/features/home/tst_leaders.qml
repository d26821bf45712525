import QtQuick
import QtTest
import Tessaron.Theme
import Tessaron.Home

// The home leader sliders, their lists and share picture, over the canned
// boards of leaders_qmltest.cpp.
TestCase {
    id: testCase
    name: "HomeLeaders"
    when: windowShown
    width: 412
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: backdrop
        Rectangle {
            width: 412
            height: content.implicitHeight + 24
            color: AppColors.background
            property alias content: content
            property Component body
            Loader { id: content; x: 12; y: 12; width: parent.width - 24; sourceComponent: parent.body }
        }
    }
    Component { id: gainersLosers; HomeGainersLosersSlider {} }
    Component { id: turnoverVolume; HomeTurnoverVolumeSlider {} }
    Component {
        id: twoPages
        SliderWidget {
            pages: [
                Component { Rectangle { implicitHeight: 300; color: "teal" } },
                Component { Rectangle { implicitHeight: 200; color: "orange" } }
            ]
        }
    }
    Component {
        id: onePage
        SliderWidget { pages: [Component { Rectangle { implicitHeight: 120; color: "teal" } }] }
    }
    Component { id: noPages; SliderWidget {} }
    Component {
        id: changeList
        SymbolChangeList {
            model: ListModel {
                ListElement { symbol: "FLAT"; change: "0.00"; changePercent: "0.00%"; ltp: "100.00"; isPositive: true }
                ListElement { symbol: "DOWN"; change: "-12.50"; changePercent: "-2.31%"; ltp: "529.00"; isPositive: false }
            }
        }
    }
    Component {
        id: oneRow
        TurnoverList {
            model: ListModel {
                ListElement { symbol: "NABIL"; turnover: "1.23Cr"; change: "+0.00%"; price: "512.00"; isPositive: true }
            }
        }
    }
    Component {
        id: shareCard
        Item {
            width: 412
            height: card.implicitHeight
            property alias card: card
            LeaderboardWatch { id: board; kind: 1 }
            LeaderboardShareCard { id: card; width: parent.width; board: board.value }
        }
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
    }

    function cell(row, column) {
        return findChild(row, "cell_" + column)
    }

    function test_listRowsColourTheirChangeAndSeparateWithHairlines() {
        const list = createTemporaryObject(changeList, testCase.parent, { width: 380 })
        const flat = findChild(list, "leaderRow_0")
        const down = findChild(list, "leaderRow_1")
        verify(flat && down)
        compare(cell(flat, 1).color, AppColors.gain, "zero counts as rising")
        compare(cell(flat, 3).color, AppColors.textPrimary)
        compare(cell(down, 1).text, "-12.50")
        compare(cell(down, 2).text, "-2.31%")
        compare(cell(down, 2).color, AppColors.loss)

        const single = createTemporaryObject(oneRow, testCase.parent, { width: 380 })
        const only = findChild(single, "leaderRow_0")
        compare(cell(only, 2).text, "+0.00%")
        compare(cell(only, 2).color, AppColors.gain)
        compare(only.height, cell(only, 0).height, "no rule under the last row")
    }

    function test_sliderHeightFollowsThePageOnScreen() {
        const slider = createTemporaryObject(twoPages, testCase.parent, { width: 300 })
        compare(slider.heightAt(0, {}), 0, "nothing measured yet")
        compare(slider.heightAt(0.5, { 0: 300, 1: 200 }), 250)
        compare(slider.heightAt(1, { 0: 300, 1: 200 }), 200)
        compare(slider.heightAt(0, { 1: 200 }), 0, "resting on a page not measured yet")
        compare(slider.heightAt(0.5, { 0: 300 }), 300)
        tryCompare(slider, "autoHeight", 300)
        verify(findChild(slider, "sliderDots").visible)

        const single = createTemporaryObject(onePage, testCase.parent, { width: 300 })
        compare(single.implicitHeight, 120)
        verify(!findChild(single, "sliderDots").visible)
        const none = createTemporaryObject(noPages, testCase.parent)
        compare(none.implicitHeight, 0)
        compare(none.implicitWidth, 0)
    }

    function test_slidesShowTheirBoardsAndOpenTheirTab() {
        const slider = createTemporaryObject(turnoverVolume, testCase.parent, { width: 388 })
        tryVerify(() => slider.autoHeight > 0)
        for (const title of ["Turnover Leaders", "Volume Leaders", "Top Traded"])
            tryVerify(() => findChildWithText(slider, title) !== null, 5000, title)
        const rows = findChild(slider, "leaderRow_9")
        verify(rows, "ten rows")
        verify(!findChild(slider, "leaderRow_10"), "never more than ten")
        compare(findChild(slider, "sliderDot_0").width > findChild(slider, "sliderDot_1").width, true)
    }

    function test_onlyTheSlideInSightFollowsItsBoard() {
        const slider = createTemporaryObject(turnoverVolume, testCase.parent, { width: 388 })
        const view = findChild(slider, "sliderPages")
        const slideAt = index => view.itemAtIndex(index) ? view.itemAtIndex(index).children[0].item : null
        const boardAt = index => findChild(slideAt(index), "slideBoard")
        tryVerify(() => slideAt(2) !== null)
        const reported = slider.implicitHeight
        compare([0, 1, 2].map(i => boardAt(i).shown), [true, false, false])
        compare(slideAt(1).implicitHeight, slideAt(0).implicitHeight, "a hidden slide keeps its height")

        view.currentIndex = 1
        tryVerify(() => !boardAt(0).shown, 5000, "the page left rests once out of the view")
        compare([0, 1, 2].map(i => boardAt(i).shown), [false, true, false])
        compare(boardAt(1).value.rows.count, 10)
        compare(slider.implicitHeight, reported)

        slider.visible = false
        compare(boardAt(1).shown, false, "a slider out of sight rests every board")
        slider.visible = true
        compare(boardAt(1).shown, true)
    }

    function findChildWithText(item, text) {
        if (item.text === text)
            return item
        const children = item.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = findChildWithText(children[i], text)
            if (found)
                return found
        }
        if (item.contentItem && item.contentItem !== item) {
            const found = findChildWithText(item.contentItem, text)
            if (found)
                return found
        }
        return null
    }

    function test_shareCardRanksTheTopTen() {
        const holder = createTemporaryObject(shareCard, testCase.parent)
        tryVerify(() => holder.card.board !== null)
        const board = holder.card.board
        compare(board.title, "Top Losers")
        compare(board.shareRows.count, 3)
        verify(board.shareText.startsWith("Top Losers · NEPSE\n1. PRVU  199.50  -9.98%"))
        verify(board.shareText.indexOf("As of 2025-01-06 13:45") > 0)
        compare(board.signature.split("|")[0], "losers")
    }

    function test_rendersInBothThemes() {
        for (const mode of [testCase.lightMode, testCase.darkMode]) {
            const dark = mode === testCase.darkMode
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", dark)
            const suffix = dark ? "-dark" : "-light"
            const gl = createTemporaryObject(backdrop, testCase.parent, { body: gainersLosers })
            tryVerify(() => gl.content.item && gl.content.item.autoHeight > 0)
            wait(50)
            verify(kitRenders.save(gl, "HomeGainersLosersSlider" + suffix))
            const tv = createTemporaryObject(backdrop, testCase.parent, { body: turnoverVolume })
            tryVerify(() => tv.content.item && tv.content.item.autoHeight > 0)
            wait(50)
            verify(kitRenders.save(tv, "HomeTurnoverVolumeSlider" + suffix))
            const card = createTemporaryObject(shareCard, testCase.parent)
            tryVerify(() => card.card.board !== null)
            verify(kitRenders.save(card, "LeaderboardShareCard" + suffix))
        }
    }
}
