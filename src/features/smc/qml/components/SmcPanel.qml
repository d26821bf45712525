import QtQuick
import Tessaron.ScannerKit

// The frame of every smart-money card: card colour, hairline border, 16
// rounded corners, the content inset by 12 unless given.
ScannerPanel { }
