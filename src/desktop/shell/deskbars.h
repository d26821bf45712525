#pragma once

#include "core/theme/thememode.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

struct MarketIndexModel;
struct MarketSummary;

// The rules of the desktop's top and status bars, apart from the drawing.

// What the status bar shows in the width left after its status and as-of
// texts: the breadth (with a summary, from 320), its turnover (from 470) and
// how many index chips, 1 to 4 and never more than there are indices.
struct DeskStatusFill {
    bool breadth = false;
    bool turnover = false;
    int chips = 0;
    bool operator==(const DeskStatusFill &) const = default;
};
DeskStatusFill deskStatusFill(double width, bool hasSummary, int indexCount);

// The chip's name of an index: without a trailing "Index" (any case, with the
// blanks before it), trimmed. "NEPSE Index" gives "NEPSE".
QString deskIndexChipName(const QString &name);

// The indices the status bar offers: the NEPSE index first, the others after
// it in list order, at most four.
QList<MarketIndexModel> deskMainIndices(const QList<MarketIndexModel> &indices);

// "Connecting" before the first summary, "Market open" for the exact status
// "open", else "Market closed".
QString deskMarketStatusText(const std::optional<MarketSummary> &summary);

// The mode the top bar's theme switch sets: light when the look is dark (a
// dark mode, or the system's dark look), dark in every other case.
ThemeMode deskThemeToggleTarget(ThemeMode mode, bool lookIsDark);

// QML's DeskBars: the rules above that the bars' QML asks for.
class DeskBars : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static DeskBars *create(QQmlEngine *, QJSEngine *) { return new DeskBars; }

    Q_INVOKABLE tessaron::ThemeModes::ThemeMode themeToggleTarget(
        tessaron::ThemeModes::ThemeMode mode, bool lookIsDark) const
    {
        return deskThemeToggleTarget(mode, lookIsDark);
    }
    Q_INVOKABLE QString chipName(const QString &name) const { return deskIndexChipName(name); }
};

} // namespace tessaron
