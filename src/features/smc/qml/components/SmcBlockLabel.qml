import QtQuick
import Tessaron.ScannerKit

// The caption over a block of the filters sheet ("SORT BY").
ScannerBlockLabel { }
