import QtQuick
Item { objectName: "consolidationPage" }
