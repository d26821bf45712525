import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Seasonality

// Opens one month's detail sheet over the page: 0.72 of the screen, dragged
// between 0.45 and 0.94.
QtObject {
    id: opener

    property var page: null
    property var month: undefined
    property var drift: undefined
    property string targetName: ""

    function open(month, drift, targetName) {
        opener.month = month
        opener.drift = drift
        opener.targetName = targetName
        if (opener.page)
            opener.page.selectionClick()
        return sheetHost.createObject(opener.page).presentWith(sheetBody)
    }

    readonly property Component sheetHost: Component {
        AppBottomSheet {
            destroyOnClose: true
            sheetColor: AppColors.surface
            initialSize: 0.72
            minSize: 0.45
            maxSize: 0.94
            maxHeightRatio: 0.94
        }
    }
    readonly property Component sheetBody: Component {
        SeasonMonthSheet { month: opener.month; drift: opener.drift; targetName: opener.targetName }
    }
}
