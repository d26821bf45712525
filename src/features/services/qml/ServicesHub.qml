import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.SnackBar
import Tessaron.Market
import Tessaron.Services

// The hub of all tools in the phone layout: the Trading Desk, then the
// catalogue's sections as grids of cards, and a search over every tool that
// filters as the user types.
Rectangle {
    id: hub
    objectName: "servicesHub"

    property Router router
    property TradingDeskNotifier desk: null
    property bool searching: false
    property string query: ""
    property var results: []
    readonly property int columns: ServicesCatalogue.gridColumns(width)

    color: AppColors.background

    ServiceOpenerWatch { id: opener }
    MarketSummaryStreamWatch { id: summary }
    readonly property bool marketOpen: summary.value !== null && summary.value.hasSummary
                                       && ServicesCatalogue.isMarketOpen(summary.value.summary.marketStatus)

    function openService(title) {
        if (opener.value)
            opener.value.open(hub.router, title)
    }
    function startSearch() {
        searching = true
    }
    function searchChanged(text) {
        query = text
        results = ServicesCatalogue.search(text)
    }
    function stopSearch() {
        searching = false
        query = ""
        results = []
    }
    function tell(context, outcome) {
        if (!outcome || outcome.message === "")
            return
        if (outcome.error)
            SnackBar.showErrorSnackBar(context, outcome.message)
        else
            SnackBar.showSuccessSnackBar(context, outcome.message)
    }
    function togglePin(context, title) {
        if (desk)
            desk.togglePin(title).then(outcome => hub.tell(context, outcome))
    }
    function showActions(title) {
        const sheet = sheetComponent.createObject(hub, { content: actionsComponent, actionsTitle: title })
        sheet.open()
        return sheet
    }
    function showEditor() {
        const sheet = sheetComponent.createObject(hub, { content: editorComponent, fraction: 0.7, minFraction: 0.4 })
        sheet.open()
        return sheet
    }

    Component {
        id: sheetComponent
        ServicesSheet {
            property string actionsTitle
        }
    }
    Component {
        id: actionsComponent
        ServiceActionsSheet {
            title: sheet ? sheet.actionsTitle : ""
            desk: hub.desk
            onOpenRequested: title => hub.openService(title)
            onPinRequested: title => hub.togglePin(hub, title)
            onEditRequested: hub.showEditor()
        }
    }
    Component {
        id: editorComponent
        TradingDeskEditSheet {
            id: editor
            desk: hub.desk
            onPinRequested: title => hub.togglePin(editor, title)
        }
    }

    CustomAppBar {
        id: normalBar
        objectName: "normalBar"
        width: parent.width
        visible: !hub.searching
        title: "Services"
        router: hub.router
        actions: Item {
            objectName: "searchButton"
            width: 48
            height: 48
            AppIcon { anchors.centerIn: parent; name: "search"; size: 22; color: AppColors.textPrimary }
            MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: hub.startSearch() }
            Accessible.role: Accessible.Button
            Accessible.name: "Search"
        }
    }

    ServicesSearchBar {
        id: searchBar
        width: parent.width
        height: normalBar.height
        visible: hub.searching
        active: hub.searching
        onBackRequested: hub.stopSearch()
        onTextEdited: text => hub.searchChanged(text)
    }

    DashainBandOverlay {
        id: band
        anchors.top: normalBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        ServicesSearchResults {
            anchors.fill: parent
            visible: hub.searching
            query: hub.query
            results: hub.results
            columns: hub.columns
            marketOpen: hub.marketOpen
            onOpenRequested: title => hub.openService(title)
            onActionsRequested: title => hub.showActions(title)
        }

        ServicesHubBody {
            anchors.fill: parent
            visible: !hub.searching
            desk: hub.desk
            columns: hub.columns
            marketOpen: hub.marketOpen
            bottomInset: band.bottomInset
            onOpenRequested: title => hub.openService(title)
            onActionsRequested: title => hub.showActions(title)
            onEditRequested: hub.showEditor()
        }
    }
}
