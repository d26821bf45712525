import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// The list page with no strategy: the intro, why to build one, and the way in.
Column {
    id: empty

    signal buildAsked()

    objectName: "strategiesEmpty"
    spacing: DesignMetrics.w(14)

    StrategyIntro { width: parent.width }
    ScannerEmptyCard {
        width: parent.width
        icon: "blocks"
        title: "No strategies yet"
        message: "Build one by stacking rules from the scanners you already use. Only the stocks that pass every rule show up."
    }
    ScannerSolidButton {
        objectName: "buildFirst"
        width: parent.width
        label: "Build your first strategy"
        icon: "plus"
        onTapped: empty.buildAsked()
    }
}
