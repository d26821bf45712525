import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The actions of one classic portfolio: "Rename", and "Delete" when the
// portfolio may be deleted. Closes with "rename", "delete" or undefined; the
// caller then opens that action's dialog, so the sheet is gone first.
AppBottomSheet {
    id: sheet
    objectName: "portfolioActionSheet"

    property string name
    property bool deletable: false

    destroyOnClose: true
    sheetColor: AppColors.surface
    cornerRadius: 16
    body.spacing: DesignMetrics.w(4)
    body.leftPadding: DesignMetrics.w(16)
    body.rightPadding: DesignMetrics.w(16)
    body.bottomPadding: DesignMetrics.w(16)

    AppText {
        objectName: "actionSheetName"
        width: parent.width
        bottomPadding: DesignMetrics.w(8)
        text: sheet.name
        style: AppTextStyle.text16SemiBold.poppins
        color: AppColors.textPrimary
    }
    PortfolioActionTile {
        objectName: "renameAction"
        width: parent.width
        icon: "pencil"
        label: "Rename"
        onTapped: sheet.closeWith("rename")
    }
    PortfolioActionTile {
        objectName: "deleteAction"
        visible: sheet.deletable
        width: parent.width
        icon: "trash-2"
        label: "Delete"
        destructive: true
        onTapped: sheet.closeWith("delete")
    }
}
