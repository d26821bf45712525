import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing

// The compact, non-scrolling table of the leader lists: a header row, a rule,
// then one row per entry with hairlines between rows. Cells are the texts of
// the model's roles; coloured cells take the gain colour when the row's
// positive role is set, else the loss colour (or `colourOf` decides). A row
// with a symbol opens that stock; a row without one opens nothing.
Column {
    id: table

    property var model: null
    property list<string> headers
    property var weights: [] // one per column
    property var roles: [] // the model role of each column's cell
    property var coloured: [] // columns drawn in gain or loss
    property string positiveRole: "isPositive"
    // Optional (row, column) -> colour for a cell, overriding the above.
    property var colourOf: null

    readonly property real totalWeight: weights.reduce((sum, w) => sum + w, 0)

    function columnWidth(column) {
        return totalWeight > 0 ? width * weights[column] / totalWeight : 0
    }
    function openStock(symbol) {
        const text = (symbol || "").trim()
        if (text === "" || !routerWatch.value)
            return
        routerWatch.value.pushLocation("/stock-detail?symbol=" + encodeURIComponent(text))
    }

    AppRouterWatch { id: routerWatch }

    Row {
        objectName: "leaderTableHeader"
        width: table.width
        Repeater {
            model: table.headers.length
            AppText {
                required property int index
                width: table.columnWidth(index)
                text: table.headers[index]
                style: AppTextStyle.text12Bold.textSecondary
                horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                elide: Text.ElideRight
            }
        }
    }
    Item { width: 1; height: DesignMetrics.w(3) }
    Rectangle {
        width: table.width
        height: DesignMetrics.w(2)
        color: AppColors.withOpacityFactor(AppColors.textTertiary, 0.2)
    }
    Item { width: 1; height: DesignMetrics.w(6) }

    Repeater {
        id: rows
        model: table.model

        Column {
            id: entry

            required property int index
            required property var model
            readonly property string symbol: model.symbol || ""
            readonly property bool tappable: symbol.trim() !== ""

            objectName: "leaderRow_" + index
            width: table.width

            Item {
                width: table.width
                height: cells.implicitHeight

                Row {
                    id: cells
                    width: parent.width
                    Repeater {
                        model: table.roles.length
                        AppText {
                            required property int index
                            readonly property bool isColoured: table.coloured.indexOf(index) >= 0
                            objectName: "cell_" + index
                            width: table.columnWidth(index)
                            text: entry.model[table.roles[index]] ?? ""
                            style: index === 0 ? AppTextStyle.text12SemiBold : AppTextStyle.text12Regular
                            color: table.colourOf ? table.colourOf(entry.model, index)
                                : !isColoured ? AppColors.textPrimary
                                : entry.model[table.positiveRole] ? AppColors.gain : AppColors.loss
                            horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                }
                MouseArea {
                    objectName: "rowTap"
                    anchors.fill: parent
                    enabled: entry.tappable
                    cursorShape: entry.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: table.openStock(entry.symbol)
                }
            }
            Item {
                readonly property bool between: entry.index < rows.count - 1
                visible: between
                width: table.width
                height: between ? DesignMetrics.w(14) + hairline.height : 0
                Rectangle {
                    id: hairline
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: Math.max(1, DesignMetrics.w(1))
                    color: AppColors.withOpacityFactor(AppColors.textTertiary, 0.1)
                }
            }
        }
    }
}
