import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Market
import Tessaron.SnackBar
import Tessaron.Services

// The desktop body of "/services": every tool as a square tile, grouped by
// category, one category or the search results; the side pane holds the
// search and the categories. The chosen category outlives the page (the
// sidebar's Tools destinations set it too); the query does not.
DeskToolLayout {
    id: page
    objectName: "desktopServicesPage"

    property string pageName
    property string displayLocation
    property var router: null

    property string query: ""
    readonly property string q: query.trim()
    readonly property bool searching: q !== ""
    readonly property var desk: deskWatch.value
    readonly property var pinned: desk ? desk.titles : []
    readonly property bool deskFull: pinned.length >= 8
    readonly property int section: sectionWatch.value ? sectionWatch.value.section : -1
    readonly property var categories: DeskToolCatalog.categories(pinned)
    readonly property var category: section < 0 ? null : DeskToolCatalog.category(section)
    readonly property var results: searching ? ServicesCatalogue.search(q) : []
    readonly property bool marketOpen: summary.value !== null && summary.value.hasSummary
                                       && ServicesCatalogue.isMarketOpen(summary.value.summary.marketStatus)

    function open(title) {
        if (opener.value && page.router)
            opener.value.open(page.router, title)
    }
    function editDesk() {
        deskEditor.open(page, page.desk)
    }
    function togglePin(title) {
        if (!page.desk)
            return
        page.desk.togglePin(title).then(outcome => {
            if (!outcome || outcome.message === "")
                return
            if (outcome.error)
                SnackBar.showErrorSnackBar(page, outcome.message)
            else
                SnackBar.showSuccessSnackBar(page, outcome.message)
        })
    }
    function clearSearch() {
        search.text = ""
        page.query = ""
    }
    function select(sectionNumber) {
        if (page.query !== "")
            page.clearSearch()
        if (sectionWatch.value)
            sectionWatch.value.section = sectionNumber
    }
    function handleKey(event) {
        const ctrl = (event.modifiers & (Qt.ControlModifier | Qt.MetaModifier)) !== 0
        const alt = (event.modifiers & Qt.AltModifier) !== 0
        const fieldFocused = search.input.activeFocus
        if (event.key === Qt.Key_Escape) {
            if (page.query !== "" || fieldFocused) {
                page.clearSearch()
                keys.forceActiveFocus()
                event.accepted = true
            }
            return
        }
        if (event.key === Qt.Key_F && ctrl && !alt) {
            search.input.forceActiveFocus()
            search.input.selectAll()
            event.accepted = true
            return
        }
        if (fieldFocused || ctrl || alt)
            return
        const t = event.text
        if (t.length === 1 && t.trim() !== "" && t.charCodeAt(0) > 31 && t.charCodeAt(0) !== 127) {
            search.text = search.text + t
            search.input.cursorPosition = search.text.length
            page.query = search.text
            search.input.forceActiveFocus()
            event.accepted = true
        }
    }

    TradingDeskWatch { id: deskWatch }
    DeskTradingDeskEditor { id: deskEditor }
    DeskServicesSectionWatch { id: sectionWatch }
    ServiceOpenerWatch { id: opener }
    MarketSummaryStreamWatch { id: summary }
    Component.onCompleted: Qt.callLater(() => { if (page && page.desk) page.desk.init() })

    // The page's own focus: type-to-search, Ctrl+F and Escape.
    Item {
        id: keys
        objectName: "servicesPageKeys"
        focus: true
        Keys.onPressed: event => page.handleKey(event)
        Component.onCompleted: forceActiveFocus()
    }

    title: searching ? "Search" : category ? category.title : "All Tools"
    icon: DeskToolIcon { icon: page.category ? page.category.icon : "layout-dashboard" }
    trailing: Row {
        spacing: 10
        AppText {
            objectName: "servicesResultCount"
            visible: page.searching
            anchors.verticalCenter: parent.verticalCenter
            text: page.results.length + (page.results.length === 1 ? " tool" : " tools")
            style: DeskText.label
        }
        AppText {
            objectName: "servicesPinnedCounter"
            visible: !page.searching && page.section === 1
            anchors.verticalCenter: parent.verticalCenter
            text: page.pinned.length + "/8"
            style: DeskText.numberSmall
            ToolTip.visible: counterHover.hovered
            ToolTip.text: "Pinned tools"
            HoverHandler { id: counterHover }
        }
        DeskButton {
            objectName: "servicesEditDesk"
            visible: !page.searching && page.section === 1
            label: "Edit desk"
            icon: "pencil"
            compact: true
            pressAction: () => page.editDesk()
        }
        Item { width: 6; height: 1 }
    }
    side: [
        DeskPaneSection {
            title: ""
            Column {
                width: parent.width
                spacing: 12
                DeskSearchField {
                    id: search
                    objectName: "servicesSearch"
                    width: parent.width
                    fieldHeight: 36
                    hint: "Search tools"
                    changeAction: text => page.query = text
                    submitAction: () => { if (page.results.length > 0) page.open(page.results[0].title) }
                    keyAction: event => page.handleKey(event)
                    trailing: page.query !== "" ? clearButton : keyHint
                }
                DeskServicesCategoryList {
                    width: parent.width
                    page: page
                }
            }
        }
    ]
    body: DeskServicesGrid {
        page: page
    }

    Component { id: clearButton; DeskIconButton { icon: "x"; tooltip: "Clear"; boxSize: 22; iconSize: 13; pressAction: () => page.clearSearch() } }
    Component { id: keyHint; DeskKeyHint { text: "Ctrl F" } }
}
