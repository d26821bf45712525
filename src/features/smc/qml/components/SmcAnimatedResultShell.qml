import QtQuick
import Tessaron.ScannerKit

// The results block: a new `contentKey` cross-fades the old state out and the
// new one in, rising from 4 % of its height; the same key redraws in place.
ScannerResultShell { }
