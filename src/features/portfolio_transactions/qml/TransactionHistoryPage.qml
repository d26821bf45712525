import QtQuick

Item {
    property var router: null
    property string symbol: ""
}
