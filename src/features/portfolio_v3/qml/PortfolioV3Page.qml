import QtQuick

Item {
    objectName: "portfolioV3Page"
}
