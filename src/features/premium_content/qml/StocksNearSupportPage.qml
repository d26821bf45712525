import QtQuick

Item { }
