#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

class PortfoliosNotifier;
class SelectedPortfolioIdNotifier;

// The portfolio strip's commands over the classic portfolio list and the
// selection: create (then select), rename, delete (then clear the selection
// when it was the deleted one), each resolving to the failure's message, or
// to an empty text. A name is trimmed; an empty one, or a rename to the same
// name, does nothing and is refused (`acceptsName`) so the dialog stays.
class PortfolioSwitcherActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::PortfoliosNotifier *portfolios READ portfolios WRITE setPortfolios NOTIFY changed)
    Q_PROPERTY(tessaron::SelectedPortfolioIdNotifier *selection READ selection WRITE setSelection NOTIFY changed)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
public:
    static constexpr int MaxNameLength = 30;

    explicit PortfolioSwitcherActions(QObject *parent = nullptr);

    PortfoliosNotifier *portfolios() const;
    void setPortfolios(PortfoliosNotifier *portfolios);
    SelectedPortfolioIdNotifier *selection() const;
    void setSelection(SelectedPortfolioIdNotifier *selection);
    int count() const;
    // Only while the list holds fewer than the store allows.
    bool canCreate() const;

    // Whether the dialog may close with this text: a name left after
    // trimming that differs from `current` (empty for a new portfolio).
    Q_INVOKABLE static bool acceptsName(const QString &text, const QString &current = QString());

    QCoro::Task<QString> create(QString name);
    QCoro::Task<QString> rename(QString portfolioId, QString name);
    QCoro::Task<QString> remove(QString portfolioId);
    Q_INVOKABLE QCoro::QmlTask createTask(const QString &name) { return create(name); }
    Q_INVOKABLE QCoro::QmlTask renameTask(const QString &portfolioId, const QString &name)
    {
        return rename(portfolioId, name);
    }
    Q_INVOKABLE QCoro::QmlTask removeTask(const QString &portfolioId) { return remove(portfolioId); }

Q_SIGNALS:
    void changed();

private:
    QPointer<PortfoliosNotifier> m_portfolios;
    QPointer<SelectedPortfolioIdNotifier> m_selection;
};

} // namespace tessaron
