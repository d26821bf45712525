import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// The hub's first tab until the alpha plan's own list is merged: the plan's
// first load and its failure. It takes the StrategiesNotifier.
Item {
    id: slot
    objectName: "alphaSlot"

    property var notifier: null
    property real room: DesignMetrics.w(400)

    implicitHeight: room

    StrategyDetailLoading {
        width: slot.width
        visible: slot.notifier === null || slot.notifier.isLoading
        room: slot.room
    }
    StrategyDetailError {
        width: slot.width
        visible: slot.notifier !== null && !slot.notifier.hasPlan && slot.notifier.error !== ""
        room: slot.room
        message: slot.notifier ? slot.notifier.error : ""
        onRetry: slot.notifier.refresh()
    }
}
