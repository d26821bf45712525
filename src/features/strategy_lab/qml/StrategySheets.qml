import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab
import Tessaron.Kit

// The two sheets of the strategy pages, opened over the page that holds this:
// a pick's stock sheet and a kind's explainer. Each returns at once.
//   StrategySheets { id: sheets }   sheets.showStockSheet("support-bounce", row)
Item {
    id: sheets

    // Haptics where the platform has them.
    signal selectionClick()

    property string shownKind
    property var shownRow: ({})

    function showStockSheet(kindKey, row) {
        shownKind = kindKey
        shownRow = row
        stockHost.createObject(sheets).presentWith(stockBody)
    }
    // The alpha plan's own explainer.
    function showAlphaExplainer() {
        selectionClick()
        explainerHost.createObject(sheets).presentWith(alphaExplainerBody)
    }
    function showExplainer(kindKey) {
        selectionClick()
        shownKind = kindKey
        explainerHost.createObject(sheets).presentWith(explainerBody)
    }

    Component {
        id: stockHost
        AppBottomSheet {
            destroyOnClose: true
            initialSize: 0.82
            minSize: 0.5
            maxSize: 0.95
            sheetColor: AppColors.background
            barrierColor: "#8c000000"
        }
    }
    Component {
        id: stockBody
        StrategyStockSheet { kindKey: sheets.shownKind; row: sheets.shownRow }
    }
    Component {
        id: explainerHost
        AppBottomSheet {
            destroyOnClose: true
            maxHeightRatio: 1
            sheetColor: AppColors.surface
        }
    }
    Component {
        id: explainerBody
        StrategyExplainerSheet { kind: StrategyLabKit.kind(sheets.shownKind) }
    }
    Component {
        id: alphaExplainerBody
        StrategyAlphaExplainerSheet { }
    }
}
