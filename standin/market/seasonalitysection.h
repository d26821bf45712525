#pragma once

#include <QJsonObject>
#include <QString>

namespace tessaron::standin {

struct SignalSeries;

// How the security did in each Nepali month over the years of its history:
// the current month of its last trading day ("currentMonth"), the month with
// the highest average move ("bestMonth") and today's Nepali date ("today").
// A month's move runs from the last close before it to its own last close;
// months not yet complete are left out. The stock's own history always
// suffices here, so the sector never stands in ("substituted" false).
QJsonObject seasonalitySection(const SignalSeries &series, const QString &sector);

} // namespace tessaron::standin
