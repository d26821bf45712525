#pragma once

#include "features/portfolio_switch/portfoliostyle.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

// What showing the style sheet comes to: the style in force afterwards, the
// success message to show (none when nothing changed) and the page that
// replaces the current one (none unless opened from a portfolio page).
struct PortfolioStyleSheetOutcome {
    PortfolioStyle style = PortfolioStyle::fresh;
    QString message;
    QString replaceWith;
};
// `result` is what the sheet closed with, none when dismissed; `mounted`
// whether the page that opened it is still shown.
PortfolioStyleSheetOutcome portfolioStyleSheetOutcome(
    PortfolioStyle current, std::optional<PortfolioStyle> result, bool mounted, bool fromPortfolioPage);

// The user's portfolio style for the running application: read from the
// device once, then changed only through set(), which also marks the
// check-in done. A failed write still changes the style in memory.
class PortfolioStyleNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from PortfolioStyleWatch")
    // "classic" or "fresh".
    Q_PROPERTY(QString style READ styleName NOTIFY styleChanged)
    Q_PROPERTY(bool classic READ isClassic NOTIFY styleChanged)
    // The route that opens the user's portfolio screen.
    Q_PROPERTY(QString path READ path NOTIFY styleChanged)
public:
    explicit PortfolioStyleNotifier(BoxStore &store, QObject *parent = nullptr);

    PortfolioStyle style() const { return m_style; }
    QString styleName() const { return portfolioStyleStorageValue(m_style); }
    bool isClassic() const { return m_style == PortfolioStyle::classic; }
    QString path() const { return portfolioStylePath(m_style); }

    QCoro::Task<> set(PortfolioStyle style);
    Q_INVOKABLE QCoro::QmlTask set(const QString &style);
    Q_INVOKABLE QCoro::QmlTask markCheckInDone();

    // For the style sheet's opener: `result` is the style name the sheet
    // closed with, or undefined. Gives {style, message, replaceWith}.
    Q_INVOKABLE QVariantMap sheetOutcome(
        const QString &current, const QVariant &result, bool mounted, bool fromPortfolioPage) const;

Q_SIGNALS:
    void styleChanged();

private:
    BoxStore &m_store;
    PortfolioStyle m_style;
};

// The path that opens the user's portfolio: from the notifier when one is at
// hand, else from the device's storage.
QString openPortfolioPath(const PortfolioStyleNotifier *notifier, const BoxStore &store);

} // namespace tessaron
