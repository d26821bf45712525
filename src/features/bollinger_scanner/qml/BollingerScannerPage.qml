import QtQuick
import QtQuick.Controls
import Tessaron.BollingerScanner
import Tessaron.Theme

Page {
    id: page
    objectName: "bollingerScannerPage"
    background: Rectangle { color: AppColors.background }
    BollingerScannerWatch { id: boll }
}
