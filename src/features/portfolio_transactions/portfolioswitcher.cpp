/*
 * Runs the create, rename and delete commands of a portfolio switcher on a list notifier and a
 * selection notifier set as properties. Both are held as QPointers, so one that is destroyed reads
 * as null. Each command awaits the list first, adjusts the selection afterwards where needed, and
 * resolves to an empty text or to a message made from the caught exception.
 */
#include "features/portfolio_transactions/portfolioswitcher.h"

#include "market/portfolio_state/classicportfolio.h"
#include "market/repositories/portfoliorepository.h"

#include <exception>

namespace tessaron {

PortfolioSwitcherActions::PortfolioSwitcherActions(QObject *parent) : QObject(parent) { }

PortfoliosNotifier *PortfolioSwitcherActions::portfolios() const
{
    return m_portfolios;
}

SelectedPortfolioIdNotifier *PortfolioSwitcherActions::selection() const
{
    return m_selection;
}

void PortfolioSwitcherActions::setPortfolios(PortfoliosNotifier *portfolios)
{
    if (portfolios == m_portfolios)
        return;
    // Without this the old list would go on emitting changed() through this object.
    if (m_portfolios)
        disconnect(m_portfolios, nullptr, this, nullptr);
    m_portfolios = portfolios;
    if (m_portfolios)
        connect(m_portfolios, &StateNotifier::stateChanged, this, &PortfolioSwitcherActions::changed);
    Q_EMIT changed();
}

void PortfolioSwitcherActions::setSelection(SelectedPortfolioIdNotifier *selection)
{
    if (selection == m_selection)
        return;
    // The selection's own state is not connected: changed() tells of a new notifier here, not of a
    // new selected id.
    m_selection = selection;
    Q_EMIT changed();
}

int PortfolioSwitcherActions::count() const
{
    return m_portfolios && m_portfolios->portfolios() ? int(m_portfolios->portfolios()->size()) : 0;
}

bool PortfolioSwitcherActions::canCreate() const
{
    // A list that is not loaded counts as 0, so loaded() is needed to keep that from passing as
    // room for one more.
    return m_portfolios && m_portfolios->loaded() && count() < PortfolioRepository::MaxPortfolios;
}

bool PortfolioSwitcherActions::acceptsName(const QString &text, const QString &current)
{
    const QString name = text.trimmed();
    // Only `text` is trimmed: " Fund " against the current "Fund" is refused.
    return !name.isEmpty() && name != current;
}

namespace {

QString failure(const char *what, const std::exception &error)
{
    return QString::fromLatin1(what) + QString::fromUtf8(error.what());
}

} // namespace

QCoro::Task<QString> PortfolioSwitcherActions::create(QString name)
{
    // Local copies keep this command on the notifiers it started with, even if the properties are
    // set anew during the await.
    QPointer<PortfoliosNotifier> portfolios = m_portfolios;
    QPointer<SelectedPortfolioIdNotifier> selection = m_selection;
    if (!portfolios || !acceptsName(name))
        co_return QString();
    try {
        const Portfolio created = co_await portfolios->createPortfolio(name.trimmed());
        // Tested after the await, since the selection may have been destroyed meanwhile.
        if (selection)
            selection->select(created.id);
    } catch (const std::exception &error) {
        co_return failure("Failed to create portfolio: ", error);
    }
    co_return QString();
}

QCoro::Task<QString> PortfolioSwitcherActions::rename(QString portfolioId, QString name)
{
    QPointer<PortfoliosNotifier> portfolios = m_portfolios;
    // With no list or no name nothing is written, and the answer is the same empty text as after a
    // success.
    if (!portfolios || name.trimmed().isEmpty())
        co_return QString();
    try {
        co_await portfolios->updatePortfolio(portfolioId, name.trimmed());
    } catch (const std::exception &error) {
        co_return failure("Failed to rename portfolio: ", error);
    }
    co_return QString();
}

QCoro::Task<QString> PortfolioSwitcherActions::remove(QString portfolioId)
{
    QPointer<PortfoliosNotifier> portfolios = m_portfolios;
    QPointer<SelectedPortfolioIdNotifier> selection = m_selection;
    if (!portfolios)
        co_return QString();
    try {
        // Deleted before the selection is touched, so a failed delete leaves the selection as it
        // was.
        co_await portfolios->deletePortfolio(portfolioId);
    } catch (const std::exception &error) {
        co_return failure("Failed to delete portfolio: ", error);
    }
    // Cleared only when the deleted one is still the selection.
    if (selection && selection->selectedId() == portfolioId)
        selection->clear();
    co_return QString();
}

} // namespace tessaron

#include "moc_portfolioswitcher.cpp"
