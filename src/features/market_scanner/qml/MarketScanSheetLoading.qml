import QtQuick
import Tessaron.MarketScanner
import Tessaron.ScannerKit

// "Loading levels..." while the sheet's detail loads.
ScannerLoadingCard {
    objectName: "sheetLoading"
    message: "Loading levels..."
}
