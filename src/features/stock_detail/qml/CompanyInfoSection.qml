import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.StockDetail

// "Company Info": the detail document's reference figures as tiles, hidden
// until the document has any of them.
//   CompanyInfoSection { width: parent.width; document: documentWatch.value }
ColumnLayout {
    id: root

    property var document: null
    readonly property alias rowCount: tiles.count

    visible: info.shown
    spacing: DesignMetrics.w(12)

    CompanyInfoModel {
        id: info
        document: root.document
    }

    CustomTitleWidget {
        Layout.fillWidth: true
        title: "Company Info"
    }

    Column {
        Layout.fillWidth: true
        spacing: DesignMetrics.w(4)

        Repeater {
            id: tiles
            model: info.rows
            delegate: KeyValueTile {
                required property int index
                required property var model
                objectName: "companyInfo_" + model.label
                width: parent.width
                label: model.label
                value: model.value
                backgroundColor: index % 2 === 0 ? AppColors.card : AppColors.background
            }
        }
    }
}
