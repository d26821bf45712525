import QtQuick
import Tessaron.ScannerKit

// What failed, the notifier's sentence and "Try again" (retry()).
ScannerErrorCard { }
