#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// The MACD tool's names, tones and icons of signal and divergence keys, its
// quick scans and its wording, shared by the phone and the desktop layouts.
// A tone is "gain", "loss" or "info"; the pages map it onto their palette.
class MacdWords : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static MacdWords *create(QQmlEngine *, QJSEngine *) { return new MacdWords; }

    // The tool's own icon.
    static QString toolIcon() { return QStringLiteral("activity"); }

    // "Bullish Crossover" ... for the six known keys, else prettyKey.
    Q_INVOKABLE static QString signalLabel(const QString &key);
    // The phone's tone: "loss" for the three bearish keys, else "gain".
    Q_INVOKABLE static QString signalTone(const QString &key);
    Q_INVOKABLE static QString signalIcon(const QString &key);
    // Absent or "bullish..." read gain, "bearish..." loss, anything else gain.
    Q_INVOKABLE static QString divergenceTone(const QVariant &key);
    Q_INVOKABLE static QString divergenceIcon(const QVariant &key);
    // Absent and "none" mean the same.
    Q_INVOKABLE static bool sameDivergence(const QVariant &a, const QVariant &b);
    // Whether a divergence key names one: present and not "none".
    Q_INVOKABLE static bool hasDivergence(const QVariant &key);
    // "bullish_confirmation" gives "Bullish Confirmation".
    Q_INVOKABLE static QString prettyKey(const QString &key);
    // "Daily", "Weekly" ("weekly", "1w"), "Monthly" ("monthly", "1m").
    Q_INVOKABLE static QString frameWord(const QString &timeframe);
    // "1D", "1W" ("weekly" only), "1M" ("monthly" only).
    Q_INVOKABLE static QString timeframeLabel(const QString &timeframe);
    // 0 daily and anything else, 1 weekly or "1w", 2 monthly or "1m".
    Q_INVOKABLE static int timeframeIndex(const QString &timeframe);
    // "daily", "weekly", "monthly" of an index (another gives "daily").
    Q_INVOKABLE static QString timeframeOf(int index);
    // Whether the offered timeframes fit a segmented control: at most three,
    // holding the query's canonical one.
    Q_INVOKABLE static bool framesFitSegments(const QStringList &offered, const QString &timeframe);

    // The quick scans: [{label, signal, divergence (null or a key), icon, tone}].
    Q_INVOKABLE static QVariantList presets();
    // The first quick scan the query matches, or -1.
    Q_INVOKABLE static int presetIndex(const QString &signal, const QVariant &divergence);
    // The divergence choices: [{label, key (null for any), bearish}].
    Q_INVOKABLE static QVariantList divergenceOptions();

    // "12 bullish crossovers", "1 stock above zero", "0 stocks".
    Q_INVOKABLE static QString resultTitle(int count, const QString &signalKey);
    // A signal's name in sentence case, "MACD" kept: "MACD above zero".
    Q_INVOKABLE static QString signalWord(const QString &key, const QString &label = {});
    // The desktop's tone of a signal: gain, loss, or info for an unknown key.
    Q_INVOKABLE static QString deskTone(const QString &key);
    // The desktop's tone of a divergence: gain, loss, or info.
    Q_INVOKABLE static QString deskDivergenceTone(const QVariant &key);
    // "Bull div" / "Bear div" of the phone's chip; "Bullish" / "Bearish" of the table.
    Q_INVOKABLE static QString divergenceChip(const QString &key);
    Q_INVOKABLE static QString divergenceTag(const QString &key);

    // Why a stock matched the query's signal, from the option's name and description.
    Q_INVOKABLE static QString readingLine(const QString &symbol, const QString &name, const QString &description);
    // The fine-tune trigger's line: the signal's name and its divergence.
    Q_INVOKABLE static QString fineTuneLine(const QString &signalName, const QVariant &divergence);
    // The learn sheet's content.
    Q_INVOKABLE static QVariantMap education();
};

} // namespace tessaron
