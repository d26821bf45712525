#!/usr/bin/env python3
"""The date style check over small files: each writes a date for the screen
outside the one formatter, or does not."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "check-date-style.py")

# file name -> (its text, flagged?)
CASES = {
    "DayMonthYear.cpp": ('return QLocale::c().toString(day, QStringLiteral("dd MMM yyyy"));', True),
    "TwoDigitDay.cpp": ('return c.toString(d, QStringLiteral("MMM dd, yyyy"));', True),
    "Weekday.cpp": ('const auto f = QStringLiteral("ddd, d MMM yyyy");', True),
    "PlainPattern.h": ('inline constexpr const char *kLabel = "MMM d";', True),
    "MonthTable.cpp": ('static const char *months[] = {"Jan", "Feb", "Mar"};', True),
    "LocaleMonth.cpp": ("return QLocale::c().monthName(day.month(), QLocale::ShortFormat);", True),
    "LocaleDay.cpp": ("return QLocale::c().dayName(day.dayOfWeek());", True),
    "FormatDate.qml": ('Text { text: Qt.formatDate(day, "MMM d, yyyy") }', True),
    "SingleQuoted.js": ("function f(d) { return Qt.formatDate(d, 'd MMM') }", True),
    "DeviceStyle.qml": ("Text { text: day.toLocaleDateString() }", True),
    "StandaloneMonth.qml": ('Text { text: Qt.locale("C").standaloneMonthName(m) }', True),
    "IsoKey.cpp": ('return day.toString(QStringLiteral("yyyy-MM-dd"));', False),
    "IsoKey.qml": ('Text { text: Qt.formatDate(day, "yyyy-MM-dd") }', False),
    "ClockOnly.cpp": ('return c.toString(t, QStringLiteral("h:mm AP"));', False),
    "TheFormatter.cpp": ("return DeskFormat::date(time, now);", False),
    "Sentence.cpp": ('return QStringLiteral("MMM is short for a month, ddd for a day");', False),
    "RecordField.h": ('QString monthName() const { return text(QStringLiteral("monthName")); }', False),
    "Commented.cpp": ('// once wrote "dd MMM yyyy" by hand\n/* "MMM d" */\nreturn DeskFormat::date(t, n);', False),
}


class CheckDateStyle(unittest.TestCase):
    def test_cases(self):
        with tempfile.TemporaryDirectory() as root:
            for name, (text, _) in CASES.items():
                with open(os.path.join(root, name), "w") as f:
                    f.write(text + "\n")
            run = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
            flagged = {os.path.basename(line.split(":")[0]) for line in run.stdout.splitlines()}
            for name, (_, faulted) in CASES.items():
                with self.subTest(name):
                    self.assertEqual(name in flagged, faulted, run.stdout)
            self.assertEqual(run.returncode, 1 if flagged else 0)

    def test_the_formatter_itself_is_not_read(self):
        root = os.path.join(os.path.dirname(__file__), "..", "..")
        home = os.path.join(root, "src", "kits", "desk", "deskformat.cpp")
        run = subprocess.run([sys.executable, SCRIPT, home], capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stdout)


if __name__ == "__main__":
    unittest.main()
