import QtQuick
Item {
    property string kind: "pivot"
}
