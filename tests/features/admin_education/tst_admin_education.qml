import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Routing
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.SnackBar
import Tessaron.AdminEducation
import Tessaron.AdminEducationTesting

// The education articles page over a database held in memory, in both
// layouts: the list by order with its draft, the sheet, publishing, a failed
// publish and a drag.
TestCase {
    id: testCase
    name: "AdminEducation"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    AppRouterWatch { id: appRouter }

    Component {
        id: scopeComponent
        DeskScope {
            property alias loader: loader
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function openPage(desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1200 : 412 })
        scope.loader.setSource(pages.url("AdminEducationPage"), { router: appRouter.value })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        waitForRendering(scope.loader.item)
        return scope.loader.item
    }
    function layouts_data() { return [{ tag: "mobile", desktop: false }, { tag: "desktop", desktop: true }] }
    function shown(root, name) {
        const found = []
        const seen = new Set()
        const walk = item => {
            if (!item || item.visible === false || seen.has(item))
                return
            seen.add(item)
            if (item.objectName.startsWith(name))
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
            if (item.contentItem && item.contentItem !== item)
                walk(item.contentItem)
        }
        walk(root)
        return found
    }
    function overlay() { return testCase.Window.window.contentItem }
    // The cards top to bottom, as drawn.
    function cards(page) {
        return shown(page, "articleCard_").sort((a, b) => a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y)
    }
    function titles(page) { return cards(page).map(c => c.article.title) }
    function card(page, title) { return cards(page).find(c => c.article.title === title) }

    function test_list_sheet_andPublish_data() { return layouts_data() }
    function test_list_sheet_andPublish(data) {
        const page = openPage(data.desktop)
        tryVerify(() => cards(page).length >= 3, 3000)
        const seeded = ["Reading candlesticks", "Volume tells the story", "Support and resistance"]
        compare(titles(page).filter(t => seeded.includes(t)), seeded)
        const draft = card(page, "Volume tells the story")
        compare(shown(draft, "draftTag").length, 1)
        compare(shown(card(page, "Reading candlesticks"), "draftTag").length, 0)

        // A failed publish shows the store's text; the draft stays a draft.
        EducationFixture.failNextUpdate("Missing or insufficient permissions.")
        mouseClick(findChild(draft, "publishArticle"))
        tryVerify(() => SnackBar.bar.showing && SnackBar.bar.message.startsWith("Error: ")
            && SnackBar.bar.message.endsWith("Missing or insufficient permissions."), 3000)
        SnackBar.bar.clearQueue()
        compare(EducationFixture.stored("volume", "isPublished"), "false")

        mouseClick(findChild(page, "addArticle"))
        tryVerify(() => shown(overlay(), "educationArticleForm").length === 1, 2000)
        const form = shown(overlay(), "educationArticleForm")[0]
        wait(400) // the sheet's opening
        compare(findChild(form, "saveArticle").label, "Create Article")
        compare(findChild(form, "articleOrder").text, "0")
        verify(findChild(form, "articlePublished").checked)
        const title = data.desktop ? "Desk lesson" : "Phone lesson"
        findChild(form, "articleTitle").text = title
        findChild(form, "articleContent").text = "Lesson body"
        // No category chosen yet: nothing is written.
        mouseClick(findChild(form, "saveArticle"))
        wait(50)
        compare(EducationFixture.countWhere("title", title), 0)
        mouseClick(findChild(form, "category_Risk Management"))
        findChild(form, "articleOrder").text = "9x"
        mouseClick(findChild(form, "saveArticle"))
        wait(50)
        compare(EducationFixture.countWhere("title", title), 0, "an order with letters writes nothing")
        findChild(form, "articleOrder").text = "5"
        mouseClick(findChild(form, "saveArticle"))
        tryVerify(() => EducationFixture.countWhere("title", title) === 1, 3000)
        tryVerify(() => shown(overlay(), "educationArticleForm").length === 0, 2000)
        tryVerify(() => titles(page).includes(title), 3000)

        // The edit sheet opens with the stored article.
        mouseClick(findChild(card(page, "Reading candlesticks"), "editArticle"))
        tryVerify(() => shown(overlay(), "educationArticleForm").length === 1, 2000)
        const edit = shown(overlay(), "educationArticleForm")[0]
        wait(400)
        compare(findChild(edit, "saveArticle").label, "Update Article")
        compare(findChild(edit, "articleTitle").text, "Reading candlesticks")
        compare(edit.category, "Technical Analysis")
        mouseClick(findChild(edit, "closeArticleForm"))
        tryVerify(() => shown(overlay(), "educationArticleForm").length === 0, 2000)
    }

    function test_publish_thenDragTheFirstCardLast() {
        const page = openPage(false)
        tryVerify(() => cards(page).length >= 3, 3000)
        mouseClick(findChild(card(page, "Volume tells the story"), "publishArticle"))
        tryVerify(() => EducationFixture.stored("volume", "isPublished") === "true", 3000)
        tryVerify(() => findChild(card(page, "Volume tells the story"), "publishArticle").iconName === "eye-off", 3000)
        compare(shown(card(page, "Volume tells the story"), "draftTag").length, 0)

        const before = titles(page)
        const first = cards(page)[0]
        const list = findChild(page, "articleList")
        const handle = findChild(first, "dragHandle")
        const start = handle.mapToItem(list, handle.width / 2, handle.height / 2)
        const last = cards(page)[before.length - 1]
        const end = last.mapToItem(list, 0, last.height / 2).y
        wait(600) // past the double-press interval of the tap before
        mousePress(list, start.x, start.y)
        for (let step = 1; step <= 12; ++step)
            mouseMove(list, start.x, start.y + (end - start.y) * step / 12)
        mouseRelease(list, start.x, end)
        const expected = before.slice(1).concat([before[0]])
        tryVerify(() => JSON.stringify(titles(page)) === JSON.stringify(expected), 3000, JSON.stringify(titles(page)))
        compare(EducationFixture.countWhere("order", String(before.length - 1)), 1)
    }
}
