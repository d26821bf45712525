import QtQuick
import Tessaron.Home

// The phone's stock search sheet (it goes once closed), handing back the
// picked stock or null.
StockSearchSheet {
    objectName: "swingStockSearch"
}
