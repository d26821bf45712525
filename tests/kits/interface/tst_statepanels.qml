import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Routing
import Tessaron.Theme
import Tessaron.Kit

TestCase {
    id: testCase
    name: "StatePanels"
    when: windowShown
    width: 420
    height: 640

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    // The test case itself is not shown: components go on the window's content.
    readonly property Item stage: parent

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }

    function useTheme(mode) {
        theme.value.setThemeMode(mode)
        tryCompare(AppColors, "isDark", mode === darkMode)
    }

    // `ready` (item) waits for the moment worth showing.
    function renderInBothThemes(component, name, ready) {
        for (const mode of [lightMode, darkMode]) {
            useTheme(mode)
            const item = createTemporaryObject(component, stage)
            if (ready)
                ready(item)
            verify(frames.drawn(item))
            verify(kitRenders.save(item, name + (mode === darkMode ? "-dark" : "-light")))
            item.destroy()
        }
    }

    function visibleTexts(item) {
        const texts = []
        const walk = node => {
            if (!node.visible)
                return
            if (typeof node.text === "string" && node.text !== "" && node.font !== undefined
                    && node.font.family !== "Lucide")
                texts.push(node.text)
            for (let i = 0; i < node.children.length; ++i)
                walk(node.children[i])
        }
        walk(item)
        return texts
    }

    // ---- EmptyStateWidget and ErrorStateWidget ------------------------------------

    Component {
        id: emptyStateComponent
        EmptyStateWidget {
            width: 400; height: 500
            icon: "briefcase"
            title: "No holdings yet"
            message: "Add a transaction to start your portfolio."
        }
    }
    SignalSpy { id: actionSpy; signalName: "action" }

    function test_emptyStateShowsItsButtonOnlyWithActionAndLabel_data() {
        return [
            { tag: "action and label", actionable: true, label: "Add transaction", shown: true },
            { tag: "action without label", actionable: true, label: "", shown: false },
            { tag: "label without action", actionable: false, label: "Add transaction", shown: false },
        ]
    }

    function test_emptyStateShowsItsButtonOnlyWithActionAndLabel(data) {
        const panel = createTemporaryObject(emptyStateComponent, stage,
                                            { actionable: data.actionable, actionLabel: data.label })
        const button = findChild(panel, "actionButton")
        compare(button.visible, data.shown)
        compare(visibleTexts(panel).indexOf("Add transaction") >= 0, data.shown)
        actionSpy.target = panel
        actionSpy.clear()
        if (data.shown) {
            mouseClick(button)
            compare(actionSpy.count, 1)
        }
    }

    Component {
        id: errorStateComponent
        ErrorStateWidget { width: 400; height: 500; message: "The server did not answer." }
    }
    SignalSpy { id: retrySpy; signalName: "retry" }

    function test_errorStateWithoutRetryShowsItsTextsOnly() {
        const panel = createTemporaryObject(errorStateComponent, stage)
        compare(visibleTexts(panel), ["Something went wrong", "The server did not answer."])
        compare(findChild(panel, "icon").name, "alert-circle")
        compare(findChild(panel, "icon").color, AppColors.textTertiary)
        verify(!findChild(panel, "actionButton").visible)
    }

    function test_errorStateRetries() {
        const panel = createTemporaryObject(errorStateComponent, stage, { retryable: true })
        compare(visibleTexts(panel), ["Something went wrong", "The server did not answer.", "Retry"])
        retrySpy.target = panel
        retrySpy.clear()
        mouseClick(findChild(panel, "actionButton"))
        compare(retrySpy.count, 1)
    }

    // ---- EmptyWidget --------------------------------------------------------------

    Component {
        id: emptyWidgetComponent
        EmptyWidget { width: 400; height: 500 }
    }

    function test_emptyWidgetHasItsDefaultsAndScrollsWhenCramped() {
        const panel = createTemporaryObject(emptyWidgetComponent, stage)
        compare(visibleTexts(panel),
                ["No data available", "There's nothing to show right now. Please check back later."])
        compare(findChild(panel, "icon").name, "inbox")
        compare(findChild(panel, "icon").color, AppColors.violet)
        compare(panel.contentHeight, panel.height)

        panel.height = 80
        verify(panel.contentHeight > 80)
        compare(findChild(panel, "icon").mapToItem(panel.contentItem, 0, 0).y, 16)
    }

    // ---- ListLoadingWidget ------------------------------------------------------------

    Component {
        id: listLoadingComponent
        ListLoadingWidget { width: 400; height: 600 }
    }

    function test_listLoadingWithNoItemsIsEmpty() {
        const list = createTemporaryObject(listLoadingComponent, stage, { itemCount: 0 })
        compare(list.count, 0)
        compare(list.contentHeight, 0)
        compare(list.topMargin, 12)
    }

    function test_listLoadingCardsHaveTheRowsShape() {
        const list = createTemporaryObject(listLoadingComponent, stage,
                                           { itemCount: 3, itemHeight: 120, titleWidth: 200, subtitleWidth: 160 })
        compare(list.count, 3)
        // Each card: 16 padding around 120 of content, then a 12 gap.
        compare(list.contentHeight, 3 * (120 + 32 + 12))
        const title = findChild(list, "titleBar")
        compare(title.width, 200)
        compare(title.height, 16)
        compare(findChild(list, "subtitleBar").width, 160)
        compare(findChild(list, "circle").width, 44)
        compare(title.mapToItem(list, 0, 0).x, 12 + 16)
    }

    // ---- NotFoundPage ------------------------------------------------------------------

    Component {
        id: notFoundComponent
        NotFoundPage { width: 420; height: 640 }
    }

    // The application's pages open the kit's error page for unknown locations.
    function test_applicationRegistersTheKitsNotFoundPage() {
        compare(pages.url("NotFoundPage").toString(), "qrc:/qt/qml/Tessaron/Kit/qml/NotFoundPage.qml")
        const page = createTemporaryObject(Qt.createComponent(pages.url("NotFoundPage")), stage,
                                           { router: routerWatch.value })
        verify(page)
        compare(page.objectName, "notFoundPage")
    }

    function test_goToHomeReplacesTheNotFoundPage() {
        const router = routerWatch.value
        router.go("/news")
        router.pushLocation("/no-such-place")
        compare(router.depth, 2)
        const page = createTemporaryObject(notFoundComponent, stage, { router: router })
        compare(visibleTexts(page), [
            "Hmm, we couldn't open that",
            "This link may have expired or already been used. Let's get you back to the app.",
            "Go to Home"
        ])
        mouseClick(findChild(page, "goHomeButton"))
        compare(router.currentLocation, "/home")
        compare(router.depth, 1)
        verify(!router.canPop)
    }

    // ---- Renders -------------------------------------------------------------------------

    Component {
        id: emptyStateStage
        Rectangle {
            width: 400; height: 420
            color: AppColors.background
            EmptyStateWidget {
                anchors.fill: parent
                icon: "briefcase"
                title: "No holdings yet"
                message: "Add a transaction to start tracking your portfolio."
                actionLabel: "Add transaction"
                actionable: true
            }
        }
    }

    Component {
        id: errorStateStage
        Rectangle {
            width: 400; height: 420
            color: AppColors.background
            ErrorStateWidget { anchors.fill: parent; message: "The server did not answer. Check your connection."; retryable: true }
        }
    }

    Component {
        id: emptyWidgetStage
        Rectangle {
            width: 400; height: 360
            color: AppColors.background
            EmptyWidget { anchors.fill: parent }
        }
    }

    Component {
        id: listLoadingStage
        Rectangle {
            width: 400; height: 420
            color: AppColors.background
            ListLoadingWidget { anchors.fill: parent; itemCount: 8; itemHeight: 80; titleWidth: 180; subtitleWidth: 140 }
        }
    }

    Component {
        id: notFoundStage
        Rectangle {
            width: 412; height: 700
            color: AppColors.background
            NotFoundPage { anchors.fill: parent }
        }
    }

    function test_renders() {
        renderInBothThemes(emptyStateStage, "EmptyStateWidget-withAction")
        renderInBothThemes(errorStateStage, "ErrorStateWidget-withRetry")
        renderInBothThemes(emptyWidgetStage, "EmptyWidget-default")
        // The highlight held halfway across the first card.
        renderInBothThemes(listLoadingStage, "ListLoadingWidget-brokers", item => {
            const shimmer = findChild(item, "shimmer")
            shimmer.running = false
            shimmer.progress = 0.5
        })
        renderInBothThemes(notFoundStage, "NotFoundPage-default")
    }
}
