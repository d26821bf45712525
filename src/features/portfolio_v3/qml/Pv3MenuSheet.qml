import QtQuick
import Tessaron.Core
import Tessaron.PortfolioKit
import Tessaron.PortfolioV3

// The portfolio page's menu; closes with the chosen row's key.
Pv3SheetScaffold {
    id: sheet
    objectName: "pv3MenuSheet"
    subtitle: "Manage this portfolio"
    readonly property var rows: [
        { key: "log", icon: "receipt", title: "Transaction log", subtitle: "Every buy, sell, bonus and dividend" },
        { key: "import", icon: "download", title: "Import", subtitle: "From MeroShare, or a CSV file" },
        { key: "settings", icon: "sliders-horizontal", title: "How we calculate", subtitle: "Tax rate and selling costs" },
        { key: "style", icon: "repeat", title: "Portfolio style", subtitle: "Go back to the classic portfolio" }
    ]
    body: Column {
        spacing: DesignMetrics.w(8)
        Repeater {
            model: sheet.rows
            Pv3MenuAction {
                required property var modelData
                objectName: "menu_" + modelData.key
                width: parent ? parent.width : 0
                icon: modelData.icon
                title: modelData.title
                subtitle: modelData.subtitle
                run: () => sheet.close(modelData.key)
            }
        }
    }
}
