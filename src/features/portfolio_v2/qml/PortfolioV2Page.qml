import QtQuick

Item {
    objectName: "portfolioV2Page"
}
