import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Routing

// The small button at a row's end that opens its stock page.
DeskIconButton {
    objectName: "smOpenButton"

    property string symbol

    icon: "external-link"
    iconSize: 14
    boxSize: 26
    color: DeskPalette.textMuted
    tooltip: "Open " + symbol
    pressAction: () => {
        if (symbol.length > 0 && router.value)
            router.value.pushLocation(RouteLocations.stockDetail(symbol))
    }

    AppRouterWatch { id: router }
}
