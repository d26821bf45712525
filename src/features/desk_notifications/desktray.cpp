/*
 * Turns market and watchlist data into the tray icon's tooltip and menu, and menu clicks into
 * calls on hooks. hostCreated() must have set the icon successfully before update() does anything.
 * From then on update() builds the texts with static helpers that touch no state, compares them
 * with what was last sent and passes on just the differences. The menu keys tie the two halves
 * together: menuFor() writes them and onMenuItemClick() reads them, so they must change together.
 */
#include "features/desk_notifications/desktray.h"

#include "kits/desk/deskformat.h"
#include "market/models/marketasof.h"

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

const QString Gap = QStringLiteral("   ");

// Reduces an index name to a form fit for comparison: "Sensitive Float Index" becomes "sensitive
// float".
QString bareIndexName(const QString &name)
{
    return name.toLower().remove(QLatin1String(" index")).trimmed();
}

QString statusText(const std::optional<TrayMarketStatus> &summary)
{
    if (!summary)
        return {};
    // Any status other than exactly "open" reads as closed, an empty one included.
    QString text = summary->marketStatus == QLatin1String("open") ? QStringLiteral("Market open")
                                                                  : QStringLiteral("Market closed");
    if (!summary->asOf.isEmpty())
        text += QStringLiteral(" · ") + summary->asOf;
    return text;
}

// Key and label alone make up the signature, so a change in another field of an item does not
// resend the menu.
QString signatureOf(const QList<TrayMenuItem> &items)
{
    QStringList lines;
    for (const TrayMenuItem &item : items)
        lines.append(item.key + QLatin1Char('|') + item.label);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

DeskTray::DeskTray(TrayIcon &icon, TrayHooks hooks) : m_icon(icon), m_hooks(std::move(hooks)) { }

void DeskTray::hostCreated()
{
    // In order, the callbacks focus the window, pop up the menu and handle a chosen entry. They
    // capture this, so the listener must not be used after the tray is gone.
    m_icon.setListener({[this] {
                            if (m_hooks.focusWindow)
                                m_hooks.focusWindow();
                        },
        [this] { m_icon.popUpMenu(); }, [this](const QString &key) { onMenuItemClick(key); }});
    // A failed setIcon() is tried again at the next hostCreated(). After the first success the
    // remembered texts are dropped, so the next update() sends both in full; later hosts skip this
    // block and keep them.
    if (!m_iconReady && m_icon.setIcon(QLatin1String(IconFile))) {
        m_iconReady = true;
        m_lastIndexText.reset();
        m_lastSignature.reset();
    }
}

void DeskTray::hostDisposed()
{
    m_icon.setListener({});
}

QString DeskTray::indexText(const MarketIndexModel *nepse)
{
    if (!nepse)
        return {};
    // The arrow carries the direction, so the percentage is formatted from the absolute value:
    // -0.5 gives ▼ and 0.5. Zero gets no arrow.
    const double change = nepse->perChange;
    const QString arrow = change > 0 ? QStringLiteral("▲") : change < 0 ? QStringLiteral("▼") : QString();
    return DeskFormat::price(nepse->currentValue) + QLatin1Char(' ') + arrow
        + DeskFormat::percent(std::abs(change), 2, false);
}

QList<TrayMenuItem> DeskTray::menuFor(const TrayInputs &inputs)
{
    QList<TrayMenuItem> items;
    if (const MarketIndexModel *nepse = nepseIndexIn(inputs.indices)) {
        items.append({QStringLiteral("nepse"),
            QStringLiteral("NEPSE") + Gap + DeskFormat::price(nepse->currentValue) + Gap
                + DeskFormat::signedNumber(nepse->change) + QStringLiteral(" (") + DeskFormat::percent(nepse->perChange)
                + QLatin1Char(')')});
    }
    // Sought in this fixed order and compared whole, so "sensitive" does not pick up "sensitive
    // float". An absent index leaves no row.
    for (const char *wanted : {"sensitive", "float", "sensitive float"}) {
        const auto it = std::find_if(inputs.indices.cbegin(), inputs.indices.cend(),
            [wanted](const MarketIndexModel &index) { return bareIndexName(index.index) == QLatin1String(wanted); });
        if (it != inputs.indices.cend()) {
            items.append({QStringLiteral("index"),
                it->index + Gap + DeskFormat::price(it->currentValue) + Gap + DeskFormat::percent(it->perChange)});
        }
    }
    if (const QString status = statusText(inputs.summary); !status.isEmpty())
        items.append({{}, status, TrayMenuItem::Kind::Normal, true});

    QList<TrayWatchItem> watched = inputs.signedIn ? inputs.watchItems : QList<TrayWatchItem> {};
    // Sorted before the cut, so the eight lowest positions stay; equal positions keep their
    // incoming order.
    std::stable_sort(watched.begin(), watched.end(),
        [](const TrayWatchItem &a, const TrayWatchItem &b) { return a.position < b.position; });
    if (watched.size() > MostWatchItems)
        watched.resize(MostWatchItems);
    if (!watched.isEmpty()) {
        items.append(TrayMenuItem::separator());
        items.append({QStringLiteral("watchlist"), QStringLiteral("Watchlist")});
        for (const TrayWatchItem &item : std::as_const(watched)) {
            std::optional<double> price = item.lastTradedPrice;
            std::optional<double> change = item.changePercent;
            // A live quote replaces price and change together, and only when its price is above
            // zero. With a stored price of 500, a live 512 shows 512, while a live 0 leaves 500
            // and the stored change.
            const auto live = inputs.stocks.constFind(item.symbol);
            if (live != inputs.stocks.cend() && live->ltp > 0) {
                price = live->ltp;
                change = live->changePercent;
            }
            // A missing or non-positive price shows the placeholder; the change may still follow
            // it.
            QString label
                = item.symbol + Gap + (price && *price > 0 ? DeskFormat::price(*price) : DeskFormat::placeholder);
            if (change)
                label += Gap + DeskFormat::percent(*change);
            items.append({QStringLiteral("stock:") + item.symbol, label});
        }
    }
    items.append(TrayMenuItem::separator());
    items.append({QStringLiteral("open"), QStringLiteral("Open Tessaron")});
    return items;
}

void DeskTray::update(const TrayInputs &inputs)
{
    if (!m_iconReady)
        return;
    const MarketIndexModel *nepse = nepseIndexIn(inputs.indices);
    const QString text = indexText(nepse);
    // The optional starts unset and so differs even from an empty text: the first update without
    // an index still sets the plain name.
    if (text != m_lastIndexText) {
        m_lastIndexText = text;
        m_icon.setToolTip(nepse ? QStringLiteral("NEPSE ") + text : QStringLiteral("Tessaron"));
    }
    const QList<TrayMenuItem> items = menuFor(inputs);
    const QString signature = signatureOf(items);
    if (signature != m_lastSignature) {
        m_lastSignature = signature;
        m_icon.setMenu(items);
    }
}

void DeskTray::onMenuItemClick(const QString &key)
{
    // The window comes forward whatever the key, before the home check. The "open" entry needs no
    // more than this and matches no branch below.
    if (m_hooks.focusWindow)
        m_hooks.focusWindow();
    // A missing homeMounted hook counts as not mounted.
    if (!m_hooks.homeMounted || !m_hooks.homeMounted())
        return;
    if (key == QLatin1String("nepse") || key == QLatin1String("index")) {
        if (m_hooks.openSection)
            m_hooks.openSection(QStringLiteral("/live-nepse"));
    } else if (key.startsWith(QLatin1String("stock:"))) {
        // Drops the six characters of "stock:", so "stock:ABC" opens "ABC".
        if (m_hooks.openStock)
            m_hooks.openStock(key.mid(6));
    } else if (key == QLatin1String("watchlist")) {
        if (m_hooks.openSection)
            m_hooks.openSection(QStringLiteral("/watchlist"));
    }
}

} // namespace tessaron
