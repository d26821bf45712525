import QtQuick
import Tessaron.ScannerKit

// A spinner and a sentence on a panel ("Scanning stocks...").
ScannerLoadingCard { }
