import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit
import Tessaron.PortfolioV3

// What to do with one holding; closes with "detail", "add", "alert" or
// "remove" so that the follow-up opens from the page.
Pv3SheetScaffold {
    id: sheet
    objectName: "pv3HoldingActionsSheet"
    property string symbol
    title: symbol
    subtitle: "What would you like to do?"
    body: Column {
        spacing: DesignMetrics.w(8)
        Pv3MenuAction {
            objectName: "action_detail"; width: parent.width; icon: "history"
            title: "View details & history"; run: () => sheet.close("detail")
        }
        Pv3MenuAction {
            objectName: "action_add"; width: parent.width; icon: "plus"
            title: "Add a transaction"; run: () => sheet.close("add")
        }
        Pv3MenuAction {
            objectName: "action_alert"; width: parent.width; icon: "bell"
            title: "Alert me at a price"; run: () => sheet.close("alert")
        }
        Pv3MenuAction {
            objectName: "action_remove"; width: parent.width; icon: "trash-2"; tone: AppColors.loss
            title: "Remove from portfolio"; run: () => sheet.close("remove")
        }
    }
}
