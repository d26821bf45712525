import QtQuick
import Tessaron.Theme

// The desktop layout.
Rectangle {
    property var notifier: null
    property bool marketOpen: false
    property var openStockAction: null
    color: AppColors.background
}
