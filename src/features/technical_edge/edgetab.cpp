/*
 * Follows one document notifier and turns its state into what the tab shows: a view name, the
 * document, and a copy of it read at the live quote. A landed document passes through follow,
 * which stores it, derives the priced copy and sections, and sets the view last. Quote changes
 * skip the document and redo only the priced part. Failures take an asynchronous detour, as the
 * error text depends on the failure itself, and a newer document or notifier cancels that detour.
 */
#include "features/technical_edge/edgetab.h"

#include "features/technical_edge/edgewords.h"
#include "kits/interface/brandedshare.h"

#include <QVariantMap>

#include <cmath>

namespace tessaron {

namespace {

QString toneName(EdgeTone tone)
{
    switch (tone) {
    case EdgeTone::bullish: return QStringLiteral("bullish");
    case EdgeTone::bearish: return QStringLiteral("bearish");
    case EdgeTone::neutral: break;
    }
    return QStringLiteral("neutral");
}

QCoro::Task<> nothingToLoad()
{
    co_return;
}

} // namespace

EdgeTabState::EdgeTabState(QObject *parent) : QObject(parent) { }

void EdgeTabState::setNotifier(StockSignalsNotifier *notifier)
{
    if (m_notifier == notifier)
        return;
    // Both ties to the old notifier go first, so neither its signals nor a pending failure read
    // can change the view of the new one.
    disconnect(m_connection);
    m_call.cancel();
    m_notifier = notifier;
    // Another symbol starts over from its first load.
    m_view = QStringLiteral("loading");
    m_errorText.clear();
    if (notifier)
        m_connection = connect(notifier, &StateNotifier::stateChanged, this, &EdgeTabState::follow);
    Q_EMIT notifierChanged();
    Q_EMIT viewChanged();
    // The new notifier may already hold a document or an error, for which no further signal need
    // come.
    follow();
}

void EdgeTabState::follow()
{
    // Returning while loading is what keeps the present view during a reload.
    if (!m_notifier || m_notifier->loading())
        return;
    if (!m_notifier->error().isEmpty()) {
        showFailure();
        return;
    }
    if (!m_notifier->value())
        return;
    // A failure still being read must not replace the document that has now landed.
    m_call.cancel();
    m_document = *m_notifier->value();
    Q_EMIT documentChanged();
    readPriced();
    setView(m_document.hasAnything() ? QStringLiteral("content") : QStringLiteral("empty"));
}

void EdgeTabState::setLivePrice(double price)
{
    if (price == m_livePrice)
        return;
    m_livePrice = price;
    readPriced();
    Q_EMIT quoteChanged();
}

void EdgeTabState::setLiveChangePct(double changePct)
{
    // NaN never equals itself, so without the second test setting "none" again would count as a
    // change each time.
    if (changePct == m_liveChangePct || (std::isnan(changePct) && std::isnan(m_liveChangePct)))
        return;
    m_liveChangePct = changePct;
    readPriced();
    Q_EMIT quoteChanged();
}

void EdgeTabState::readPriced()
{
    // Starts from the untouched document each time, so successive quotes do not build on one
    // another. A change that is not finite is passed as none.
    m_priced = m_document.atPrice(
        m_livePrice, std::isfinite(m_liveChangePct) ? std::optional(m_liveChangePct) : std::nullopt);
    // A live price can bring the levels in where the document had none.
    const QStringList sections = edgeSections(m_priced);
    Q_EMIT pricedChanged();
    if (sections != m_sections) {
        m_sections = sections;
        Q_EMIT sectionsChanged();
    }
}

QCoro::Task<> EdgeTabState::showFailure()
{
    // The notifier's last load rethrows its failure, whose type picks the sentence.
    auto result = co_await m_call.run(this, m_notifier->result());
    if (!result)
        co_return;
    // A success here means the notifier has moved past its error, so its state is read afresh
    // instead of showing a message.
    if (result->ok())
        follow();
    else
        setView(QStringLiteral("error"), edgeErrorMessage(result->failure()));
}

void EdgeTabState::setView(const QString &view, const QString &errorText)
{
    if (m_view == view && m_errorText == errorText)
        return;
    m_view = view;
    m_errorText = errorText;
    Q_EMIT viewChanged();
}

QVariantList EdgeTabState::reads() const
{
    QVariantList list;
    for (const EdgeRead &read : edgeReads(m_document))
        list.append(
            QVariantMap {{QStringLiteral("sentence"), read.sentence}, {QStringLiteral("tone"), toneName(read.tone)}});
    return list;
}

QString EdgeTabState::shareText() const
{
    return edgeShareSummary(m_priced, BrandedShare::defaultLink());
}

// 17 significant digits tell any two different doubles apart, so even the smallest price move
// gives a new key.
QString EdgeTabState::shareKey() const
{
    return QStringList {m_priced.symbol(), m_priced.asOfDate(), QString::number(m_priced.ltp(), 'g', 17)}.join(
        QLatin1Char('|'));
}

// The phrase only decides whether the change counts as a circuit; the sign of the change picks the
// side.
QString EdgeTabState::circuit() const
{
    if (!edgeCircuitPhrase(m_priced.changePct()))
        return {};
    return m_priced.changePct() >= 0 ? QStringLiteral("Upper circuit") : QStringLiteral("Lower circuit");
}

QString EdgeTabState::signalsStat() const
{
    return edgeSignalsStat(m_document);
}

// Without a notifier the caller still gets a task to await, one that finishes at once.
QCoro::QmlTask EdgeTabState::refresh()
{
    if (!m_notifier)
        return QCoro::QmlTask(nothingToLoad());
    return m_notifier->refresh();
}

void EdgeTabState::retry()
{
    if (m_notifier)
        m_notifier->refresh(); // runs on without anyone waiting
}

} // namespace tessaron

#include "moc_edgetab.cpp"
