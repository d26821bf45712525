import QtQuick

Item {
    property string symbol
}
