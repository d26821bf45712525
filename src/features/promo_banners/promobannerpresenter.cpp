/*
 * Turns preload() and present() calls into numbered signals for the attached host and suspends
 * each caller until its answer arrives. Both calls raise m_lastRequest, emit, then wait in
 * answerOf(), which wakes on each answered() and looks in m_answers for its own number. A host
 * must be attached first: without one, or while held back, both return false at once and no number
 * is used.
 */
#include "features/promo_banners/promobannerpresenter.h"

#include <qcorosignal.h>

namespace tessaron {

void PromoBannerPresenter::setPageCurrent(QObject *host, bool current)
{
    if (!host || host != m_host || m_pageCurrent == current)
        return;
    m_pageCurrent = current;
    Q_EMIT pageCurrentChanged();
}

void PromoBannerPresenter::attach(QObject *host, bool current)
{
    m_host = host;
    m_pageCurrent = current;
    m_expecting = true;
    Q_EMIT pageCurrentChanged();
    Q_EMIT expectingBannerChanged();
}

void PromoBannerPresenter::attemptEnded()
{
    if (!m_expecting)
        return;
    m_expecting = false;
    Q_EMIT expectingBannerChanged();
}

void PromoBannerPresenter::detach(QObject *host)
{
    if (m_host != host)
        return;
    // Cleared before answered() goes out: the loop in answerOf() rechecks m_host when it wakes,
    // and with a host still set it would go back to waiting.
    m_host = nullptr;
    m_expecting = false;
    Q_EMIT pageCurrentChanged();
    Q_EMIT expectingBannerChanged();
    Q_EMIT answered(); // every open request ends unanswered
}

void PromoBannerPresenter::answer(int request, bool value)
{
    // Valid numbers run from 1 to m_lastRequest. After three requests, 0 and 4 are ignored, and a
    // second answer to 2 leaves the first in place.
    if (request <= 0 || request > m_lastRequest || m_answers.contains(request))
        return;
    m_answers.insert(request, value);
    Q_EMIT answered();
}

QCoro::Task<bool> PromoBannerPresenter::answerOf(int request)
{
    // The host may answer while the request is still being sent.
    while (!m_answers.contains(request) && m_host)
        co_await qCoro(this, &PromoBannerPresenter::answered);
    const bool value = m_answers.value(request, false);
    // Keep a marker so that a late second answer is refused.
    m_answers.insert(request, value);
    co_return value;
}

QCoro::Task<bool> PromoBannerPresenter::preload(QString imageUrl)
{
    if (!m_host || m_heldBack)
        co_return false;
    const int request = ++m_lastRequest;
    Q_EMIT preloadRequested(request, imageUrl.trimmed());
    co_return co_await answerOf(request);
}

QCoro::Task<bool> PromoBannerPresenter::present(PromoBanner banner)
{
    if (!m_host || m_heldBack)
        co_return false;
    const int request = ++m_lastRequest;
    // Shown: the wait for it is over.
    attemptEnded();
    Q_EMIT presentRequested(request, banner.toVariantMap());
    co_return co_await answerOf(request);
}

} // namespace tessaron

#include "moc_promobannerpresenter.cpp"
