#pragma once

#include "features/ipo/ipoapply.h"

#include <QHash>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// One saved login as the apply sheet lists it.
struct ApplyAccount {
    QString credId;
    ApplyLogin login;
    QString subtitle;
    // The fields still needed to apply, in the vault's order.
    QStringList missing;
};

// The apply sheet's picker: which logins are marked, each one's quantity
// text, and what follows from them (totals, the button). A mark or a
// quantity once set stays for the life of the sheet, across reloads.
class ApplySheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int minApplyUnits READ minApplyUnits WRITE setMinApplyUnits NOTIFY changed)
    Q_PROPERTY(int maxApplyUnits READ maxApplyUnits WRITE setMaxApplyUnits NOTIFY changed)
    // Exact price text ("100"); "0" or empty for none.
    Q_PROPERTY(QString issuePrice READ issuePrice WRITE setIssuePrice NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // [{credId, label, subtitle, missing, chip, complete, selected, units, unitsError}]
    Q_PROPERTY(QVariantList accounts READ accountRows NOTIFY changed)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY changed)
    Q_PROPERTY(int totalUnits READ totalUnits NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(QString amountText READ amountText NOTIFY changed)
    Q_PROPERTY(bool hasUnitsError READ hasUnitsError NOTIFY changed)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY changed)
public:
    explicit ApplySheetModel(QObject *parent = nullptr);

    int minApplyUnits() const { return m_min; }
    void setMinApplyUnits(int units);
    int maxApplyUnits() const { return m_max; }
    void setMaxApplyUnits(int units);
    const QString &issuePrice() const { return m_price; }
    void setIssuePrice(const QString &price);
    bool loading() const { return m_loading; }
    int defaultUnits() const { return m_min > 0 ? m_min : 10; }

    // The loaded logins in vault order; the first call ends the loading.
    void setAccounts(QList<ApplyAccount> accounts);
    const QList<ApplyAccount> &accounts() const { return m_accounts; }
    QVariantList accountRows() const;

    Q_INVOKABLE void setSelected(const QString &credId, bool selected);
    Q_INVOKABLE void setUnitsText(const QString &credId, const QString &text);
    Q_INVOKABLE QString unitsText(const QString &credId) const { return m_units.value(credId); }
    Q_INVOKABLE QString labelOf(const QString &credId) const;

    int selectedCount() const;
    int totalUnits() const;
    QString totalText() const;
    QString amountText() const;
    bool hasUnitsError() const;
    // "Applying…" is the sheet's while in flight.
    QString buttonLabel() const;
    Q_INVOKABLE bool canSubmit(bool inFlight) const;

    QList<ApplyRequestItem> buildItems() const;
    // Hands the marked logins to the issue's notifier; nothing when none has
    // a quantity of 1 or more.
    Q_INVOKABLE void submitTo(tessaron::ApplyNotifier *notifier) const;

    // "Add CRN to use" or "Complete details to use"; empty for a complete login.
    static QString missingChip(const QStringList &missing);

Q_SIGNALS:
    void changed();

private:
    bool isSelected(const ApplyAccount &account) const;

    int m_min = 0;
    int m_max = 0;
    QString m_price;
    bool m_loading = true;
    QList<ApplyAccount> m_accounts;
    QHash<QString, bool> m_marks;
    QHash<QString, QString> m_units;
};

} // namespace tessaron
