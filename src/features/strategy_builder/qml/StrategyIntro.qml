import QtQuick
import Tessaron.Core
import Tessaron.ScannerKit

// The list page's opening card.
Column {
    width: parent ? parent.width : 0
    ScannerHero {
        objectName: "strategyIntro"
        width: parent.width
        icon: "blocks"
        title: "Your scanners, working together"
        subtitle: "A strategy only lists a stock when every rule in it agrees."
    }
    Item { width: 1; height: DesignMetrics.w(4) }
}
