import QtQuick

Item {
    id: trendPage
    objectName: "trendContinuationPage"
    property var router: null
}
