import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The desktop view (being built): the phone's tools in the desk frame.
Rectangle {
    id: desk
    objectName: "comparableDesk"

    required property Item page
    property bool moversFirst: false

    color: AppColors.background
}
