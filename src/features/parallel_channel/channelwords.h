#pragma once

#include <QString>

namespace tessaron {

class ChannelRow;

// A band's short name ("Bottom", "Middle", "Top"), its section title ("Near
// support" ...) and its sentence; another key reads as itself, with no sentence.
QString channelBandName(const QString &band);
QString channelBandTitle(const QString &band);
QString channelBandSentence(const QString &band);
// The rail's label: the name, then " · " and the count when there is one.
QString channelRailLabel(const QString &band, qint64 count);
// "Very neat" from 0.85, "Neat" from 0.7, else "Rough".
QString channelFitWord(double fit);
// "Jan 5 → Mar 28"; both as they came unless both are days.
QString channelRange(const QString &from, const QString &to);
// The faces of the filter selects: a value outside the options reads as
// itself ("0.60", "120 days", the sort key).
QString channelFitFace(double minFit);
QString channelWindowFace(qint64 days);
QString channelSortFace(const QString &key);
// The sheet's "What this means": the band's sentence, a blank, the slope's.
QString channelMeaning(const ChannelRow &row);
// "+1.25%" or "-1.50%".
QString channelChange(double changePct);

} // namespace tessaron
