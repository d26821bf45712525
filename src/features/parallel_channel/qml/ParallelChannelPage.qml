import QtQuick
Item { objectName: "parallelChannelPage" }
