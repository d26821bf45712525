/*
 * Turns the typed texts of a journal form into position figures, and the whole form into a journal
 * record that is handed to the notifier. Each row holds its own texts and signals an edit of them;
 * the editor answers by parsing the rows again, working out one summary, and pushing display
 * figures back into the rows. Loading fills the rows silently and publishes everything at the end,
 * and it takes effect once per editor. Saving is a coroutine that reads the form before its first
 * suspension and afterwards touches the editor only if it still exists.
 */
#include "features/trading_journal/journaleditor.h"

#include "core/time/markettime.h"
#include "features/trading_journal/journalformat.h"
#include "features/trading_journal/journalnotifier.h"
#include "market/notifiers/stocknotifier.h"

#include <QLocale>

namespace tessaron {

namespace {

// Stands in for a suggested quantity, risk or reward that has no value.
const QString Dash = QStringLiteral("—");

Decimal hundred()
{
    return Decimal::fromInt(100);
}

// Callers that show a rounded percentage round before asking, so a figure displayed as zero also
// gets the neutral sign 0.
int signOf(Decimal value)
{
    return value.isZero() ? 0 : value.isNegative() ? -1 : 1;
}

QString editorRupees(Decimal value, int decimals)
{
    return QStringLiteral("Rs ") + JournalFormat::grouped(value, decimals);
}

// A zero or negative number becomes an empty field, so an unset stop or amount loads as blank, not
// as a typed 0.
QString fieldText(Decimal value, int decimals)
{
    return value > Decimal() ? JournalFormat::plain(value, decimals) : QString();
}

// The risk share of the risk/reward bar: 1 to 99, or none for an even, faded bar.
std::optional<int> riskShare(const std::optional<Decimal> &risk, const std::optional<Decimal> &reward)
{
    // A missing side counts as 0. Risk 50 and reward 150 give 50 / 200 * 100 = 25.
    const Decimal r = risk.value_or(Decimal());
    const Decimal total = r + reward.value_or(Decimal());
    // Also keeps the division below from dividing by zero when neither side is known.
    if (total <= Decimal())
        return std::nullopt;
    const qint64 share = (r / total * hundred()).rounded(0).floorWhole();
    // The clamp keeps a sliver of both sides visible: reward alone gives 0 and becomes 1, risk
    // alone gives 100 and becomes 99.
    return int(std::clamp<qint64>(share, 1, 99));
}

// Judged on the exact ratio, not the rounded one on screen: 2 and above is "gain", from 1 up to
// but not including 2 is "primary", below 1 is "loss".
QString ratioTone(const std::optional<Decimal> &ratio)
{
    if (!ratio)
        return QStringLiteral("muted");
    if (*ratio >= Decimal::fromInt(2))
        return QStringLiteral("gain");
    return *ratio >= Decimal::fromInt(1) ? QStringLiteral("primary") : QStringLiteral("loss");
}

// Makes zero or less a missing value, so that the desk formatter is handed "none" and not a 0 to
// print.
std::optional<Decimal> positive(Decimal value)
{
    return value > Decimal() ? std::optional(value) : std::nullopt;
}

} // namespace

PositionSummary positionSummary(
    const QList<EntryFigures> &entries, Decimal ltp, Decimal stop, const QList<Decimal> &targetPrices)
{
    PositionSummary s;
    Decimal value;
    for (const EntryFigures &entry : entries) {
        // A half-typed row has a zero on one side and must not add to the units or the fees.
        if (entry.units <= Decimal() || entry.price <= Decimal())
            continue;
        const Decimal cost = entry.units * entry.price;
        s.fees += JournalCalculations::buyFee(entry.units, entry.price);
        value += cost;
        s.units += entry.units;
    }
    // Fees are part of the capital, so wacc is the break-even price including buying charges;
    // charges on a later sale are not counted.
    s.capital = value + s.fees;
    s.wacc = s.units > Decimal() ? s.capital / s.units : Decimal();
    // With no known price the pnl stays at 0, and the percentage below follows it.
    if (s.units > Decimal() && ltp > Decimal() && s.wacc > Decimal())
        s.pnl = (ltp - s.wacc) * s.units;
    if (s.capital > Decimal())
        s.pnlPercent = s.pnl / s.capital * hundred();
    // Only the highest target sets the reward. Starting from 0 means an empty list or blank target
    // rows leave no reward.
    Decimal top;
    for (const Decimal price : targetPrices)
        top = std::max(top, price);
    // A stop at or above wacc locks in no loss, so there is no risk figure and, further down, no
    // ratio.
    if (s.wacc > Decimal() && stop > Decimal() && stop < s.wacc)
        s.risk = s.wacc - stop;
    if (s.wacc > Decimal() && top > Decimal() && top > s.wacc)
        s.reward = top - s.wacc;
    if (s.risk && s.reward && *s.risk > Decimal())
        s.ratio = *s.reward / *s.risk;
    return s;
}

// The alert outcome matters only for an activated journal with alerts; a draft or a journal
// without alerts gets its sentence whatever alertsInStep says.
QString journalSaveMessage(bool asDraft, bool hasAlerts, bool alertsInStep)
{
    if (asDraft)
        return hasAlerts ? QStringLiteral("Draft saved. Alerts start when you activate it")
                         : QStringLiteral("Draft saved");
    if (!hasAlerts)
        return QStringLiteral("Journal activated");
    return alertsInStep ? QStringLiteral("Journal activated with price alerts")
                        : QStringLiteral("Journal activated. Alerts will switch on shortly");
}

// --- rows

void JournalEntryRow::loadFrom(const BuyingEntry &entry)
{
    // Members are set directly, without signals, so filling a row does not trigger a recompute per
    // field. The caller has to recompute and announce the rows afterwards, as JournalEditor::load
    // does.
    m_amount = fieldText(entry.amountInvested, 0);
    m_price = fieldText(entry.price, 2);
    m_units = fieldText(entry.units, 0);
    m_note = entry.note;
    // An entry saved with a note opens with the note visible.
    m_noteOpen = !entry.note.isEmpty();
    m_alert = entry.alert;
    m_alertKey = entry.alertKey;
    m_alertDirection = entry.alertDirection;
    // Kept so that saving can tell an untouched price from an edited one, which decides whether
    // the saved alert direction is carried over.
    m_loadedPrice = entry.price;
}

// textsChanged is wired to the editor's recompute, so each real change of amount, price or units
// refreshes all figures. Ignoring an equal text avoids needless passes when a bound field writes
// back what it just read.
void JournalEntryRow::setAmountText(const QString &text)
{
    if (text != m_amount) {
        m_amount = text;
        Q_EMIT textsChanged();
    }
}

void JournalEntryRow::setPriceText(const QString &text)
{
    if (text != m_price) {
        m_price = text;
        Q_EMIT textsChanged();
    }
}

void JournalEntryRow::setUnitsText(const QString &text)
{
    if (text != m_units) {
        m_units = text;
        Q_EMIT textsChanged();
    }
}

// Notes have a signal of their own because no figure depends on them, so typing one does not
// recompute.
void JournalEntryRow::setNoteText(const QString &text)
{
    if (text != m_note) {
        m_note = text;
        Q_EMIT noteChanged();
    }
}

void JournalEntryRow::setNoteOpen(bool open)
{
    if (open != m_noteOpen) {
        m_noteOpen = open;
        Q_EMIT noteChanged();
    }
}

void JournalEntryRow::setAlert(bool on)
{
    if (on != m_alert) {
        m_alert = on;
        Q_EMIT alertChanged();
    }
}

// Called from recompute for each row. figuresChanged is not connected back to recompute, so
// pushing figures cannot start a loop, and the comparison keeps views quiet when an edit elsewhere
// left this row's figures alone.
void JournalEntryRow::setFigures(QVariantMap figures, qint64 suggested)
{
    m_suggested = suggested;
    if (figures != m_figures) {
        m_figures = std::move(figures);
        Q_EMIT figuresChanged();
    }
}

// Silent like the entry's version. A target carries only its alert key: it has no stored direction
// and so no loaded price to compare with.
void JournalTargetRow::loadFrom(const SellingTarget &target)
{
    m_price = fieldText(target.price, 2);
    m_units = fieldText(target.units, 0);
    m_note = target.note;
    m_noteOpen = !target.note.isEmpty();
    m_alert = target.alert;
    m_alertKey = target.alertKey;
}

void JournalTargetRow::setPriceText(const QString &text)
{
    if (text != m_price) {
        m_price = text;
        Q_EMIT textsChanged();
    }
}

void JournalTargetRow::setUnitsText(const QString &text)
{
    if (text != m_units) {
        m_units = text;
        Q_EMIT textsChanged();
    }
}

void JournalTargetRow::setNoteText(const QString &text)
{
    if (text != m_note) {
        m_note = text;
        Q_EMIT noteChanged();
    }
}

void JournalTargetRow::setNoteOpen(bool open)
{
    if (open != m_noteOpen) {
        m_noteOpen = open;
        Q_EMIT noteChanged();
    }
}

void JournalTargetRow::setAlert(bool on)
{
    if (on != m_alert) {
        m_alert = on;
        Q_EMIT alertChanged();
    }
}

void JournalTargetRow::setFigures(QVariantMap figures)
{
    if (figures != m_figures) {
        m_figures = std::move(figures);
        Q_EMIT figuresChanged();
    }
}

// --- editor

JournalEditor::JournalEditor(QObject *parent) : QObject(parent) { }

// A save may still be suspended when the editor goes away. It holds its own share of this flag and
// reads false there instead of touching a destroyed object.
JournalEditor::~JournalEditor()
{
    *m_alive = false;
}

// Null once the notifier has been destroyed, since the member is a QPointer. The body lives here
// because the header only forward-declares the type and QPointer needs the full one to cast back.
TradingJournalNotifier *JournalEditor::notifier() const
{
    return m_notifier;
}

StockNotifier *JournalEditor::stocks() const
{
    return m_stocks;
}

void JournalEditor::setNotifier(TradingJournalNotifier *notifier)
{
    if (m_notifier != notifier) {
        m_notifier = notifier;
        Q_EMIT notifierChanged();
    }
}

void JournalEditor::setStocks(StockNotifier *stocks)
{
    if (m_stocks != stocks) {
        m_stocks = stocks;
        // Both properties share this one signal, so bindings on either are read again.
        Q_EMIT notifierChanged();
    }
}

// Only a variant holding exactly a TradingJournalModel counts as a journal to edit; anything else,
// such as an undefined route argument, starts a new one.
void JournalEditor::start(const QVariant &journal)
{
    std::optional<TradingJournalModel> edited;
    if (journal.canConvert<TradingJournalModel>() && journal.metaType() == QMetaType::fromType<TradingJournalModel>())
        edited = journal.value<TradingJournalModel>();
    // Without a stock notifier the list is empty, and load falls back to prices stored in the
    // journal.
    load(edited, m_stocks ? m_stocks->stocks() : QList<StockModel>());
}

void JournalEditor::load(const std::optional<TradingJournalModel> &journal, const QList<StockModel> &liveStocks)
{
    // A second call would append the saved rows again and overwrite what the user has typed since.
    if (m_didLoad)
        return;
    m_didLoad = true;
    m_loaded = journal;
    if (journal) {
        m_title = journal->title;
        // Points into liveStocks, which outlives this call; it must not be kept beyond it.
        const StockModel *live = nullptr;
        for (const StockModel &stock : liveStocks) {
            if (stock.symbol.toUpper() == journal->stockSymbol.toUpper()) {
                live = &stock;
                break;
            }
        }
        m_symbol = live ? live->symbol : journal->stockSymbol;
        if (live) {
            // Zero means "price unknown" throughout the editor, so a value that does not convert
            // hides the profit instead of distorting it.
            m_ltp = Decimal::fromDouble(live->ltp).value_or(Decimal());
            m_changePercent = live->changePercent;
        } else {
            // With the stock absent from the list, the first entry's price stands in for the live
            // one, or the plan price when there are no entries.
            m_ltp = journal->buyingEntries.isEmpty() ? journal->buyingPlanPrice : journal->buyingEntries.first().price;
            m_changePercent = 0;
        }
        m_stockName = journal->stockName;
        m_stopLossAlert = journal->stopLossAlert;
        m_trailingAlert = journal->trailingStopLossAlert;
        m_stopLoss = fieldText(journal->stopLoss, 2);
        m_trailing = fieldText(journal->trailingStopLoss, 2);
        // All saved rows are loaded, even above MaxRows; that limit is checked only when a row is
        // added.
        for (const BuyingEntry &entry : journal->buyingEntries)
            makeEntry()->loadFrom(entry);
        for (const SellingTarget &target : journal->sellingTargets)
            makeTarget()->loadFrom(target);
    }
    // Together with the refusal to remove the last row, this keeps at least one entry and one
    // target on the form.
    if (m_entries.isEmpty())
        makeEntry();
    if (m_targets.isEmpty())
        makeTarget();
    // Figures are worked out before these signals go out, so views that build rows on rowsChanged
    // find them filled.
    recompute();
    Q_EMIT loaded();
    Q_EMIT titleChanged();
    Q_EMIT stockChanged();
    Q_EMIT rowsChanged();
    Q_EMIT stopsChanged();
}

// The editor is the row's QObject parent and so owns it. The connection is what makes typed text
// reach recompute. Announcing the new row with rowsChanged is left to the caller.
JournalEntryRow *JournalEditor::makeEntry()
{
    auto *row = new JournalEntryRow(this);
    connect(row, &JournalEntryRow::textsChanged, this, &JournalEditor::recompute);
    m_entries.append(row);
    return row;
}

JournalTargetRow *JournalEditor::makeTarget()
{
    auto *row = new JournalTargetRow(this);
    connect(row, &JournalTargetRow::textsChanged, this, &JournalEditor::recompute);
    m_targets.append(row);
    return row;
}

// Shown in Nepal time and with the C locale, so month names and AM/PM stay English on any system,
// as in "Saved Mar 4, 2:05 PM".
QString JournalEditor::savedText() const
{
    return m_loaded ? QStringLiteral("Saved ")
            + QLocale::c().toString(MarketTime::toNepal(m_loaded->updatedAt), QStringLiteral("MMM d, h:mm AP"))
                    : QString();
}

void JournalEditor::setTitle(const QString &title)
{
    if (title != m_title) {
        m_title = title;
        Q_EMIT titleChanged();
    }
}

QString JournalEditor::ltpText() const
{
    return JournalFormat::grouped(m_ltp, 2);
}

// Builds a new list of base pointers for QML on each read; the rows themselves still belong to the
// editor.
QList<QObject *> JournalEditor::entries() const
{
    return {m_entries.begin(), m_entries.end()};
}

QList<QObject *> JournalEditor::targets() const
{
    return {m_targets.begin(), m_targets.end()};
}

void JournalEditor::setStopLossText(const QString &text)
{
    if (text != m_stopLoss) {
        m_stopLoss = text;
        Q_EMIT stopsChanged();
        recompute();
    }
}

void JournalEditor::setTrailingText(const QString &text)
{
    if (text != m_trailing) {
        m_trailing = text;
        Q_EMIT stopsChanged();
        recompute();
    }
}

// The switches feed no figure, so nothing is recomputed; whether a switch counts is decided at
// save time.
void JournalEditor::setStopLossAlert(bool on)
{
    if (on != m_stopLossAlert) {
        m_stopLossAlert = on;
        Q_EMIT stopsChanged();
    }
}

void JournalEditor::setTrailingAlert(bool on)
{
    if (on != m_trailingAlert) {
        m_trailingAlert = on;
        Q_EMIT stopsChanged();
    }
}

// A variant of another type is ignored and leaves the current stock in place.
void JournalEditor::chooseStock(const QVariant &stock)
{
    if (stock.metaType() == QMetaType::fromType<StockModel>())
        chooseStock(stock.value<StockModel>());
}

void JournalEditor::chooseStock(const StockModel &stock)
{
    m_symbol = stock.symbol;
    // The first name that is not empty wins: security name, company name, then the symbol.
    m_stockName = !stock.securityName.isEmpty() ? stock.securityName
        : !stock.companyName.isEmpty()          ? stock.companyName
                                                : stock.symbol;
    m_ltp = Decimal::fromDouble(stock.ltp).value_or(Decimal());
    m_changePercent = stock.changePercent;
    if (m_ltp > Decimal()) {
        const QString price = JournalFormat::plain(m_ltp, 2);
        // Only blank prices are filled, so a typed or loaded price survives a change of stock.
        // Each setPriceText already runs recompute, which is why m_ltp has to be set before this
        // loop.
        for (JournalEntryRow *row : std::as_const(m_entries)) {
            if (row->priceText().trimmed().isEmpty())
                row->setPriceText(price);
        }
    }
    Q_EMIT stockChanged();
    // Still needed when no row was filled, because profit, hints and suggested quantities depend
    // on the new price.
    recompute();
}

void JournalEditor::addEntry()
{
    if (m_entries.size() >= MaxRows)
        return;
    JournalEntryRow *row = makeEntry();
    // A new entry starts at the live price when it is known; a new target is left blank.
    if (m_ltp > Decimal())
        row->setPriceText(JournalFormat::plain(m_ltp, 2));
    Q_EMIT rowsChanged();
    recompute();
}

void JournalEditor::addTarget()
{
    if (m_targets.size() >= MaxRows)
        return;
    makeTarget();
    Q_EMIT rowsChanged();
    recompute();
}

// A null or foreign object fails the contains check and is ignored, as is an attempt to remove the
// last row.
void JournalEditor::removeEntry(QObject *row)
{
    auto *entry = qobject_cast<JournalEntryRow *>(row);
    if (m_entries.size() <= 1 || !m_entries.contains(entry))
        return;
    // The row leaves the list and views are told before it is deleted. Deletion waits for the
    // event loop because the call may come from a control that is still bound to this row.
    m_entries.removeOne(entry);
    Q_EMIT rowsChanged();
    entry->deleteLater();
    recompute();
}

void JournalEditor::removeTarget(QObject *row)
{
    auto *target = qobject_cast<JournalTargetRow *>(row);
    if (m_targets.size() <= 1 || !m_targets.contains(target))
        return;
    m_targets.removeOne(target);
    Q_EMIT rowsChanged();
    target->deleteLater();
    recompute();
}

// Setting the text triggers recompute, after which typed and suggested units agree and the "Use"
// offer disappears.
void JournalEditor::useSuggested(QObject *row)
{
    auto *entry = qobject_cast<JournalEntryRow *>(row);
    if (entry && entry->suggested() > 0)
        entry->setUnitsText(QString::number(entry->suggested()));
}

// Runs in two stages: first all rows are parsed and summed up, then each row gets its figures. The
// order matters because a target's gain is measured against the wacc of all entries.
void JournalEditor::recompute()
{
    QList<EntryFigures> figures;
    figures.reserve(m_entries.size());
    for (const JournalEntryRow *row : std::as_const(m_entries))
        figures.append({row->units(), row->price()});
    QList<Decimal> targetPrices;
    targetPrices.reserve(m_targets.size());
    for (const JournalTargetRow *row : std::as_const(m_targets))
        targetPrices.append(row->price());
    const PositionSummary summary = positionSummary(figures, m_ltp, journalNumber(m_stopLoss), targetPrices);

    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        JournalEntryRow *row = m_entries[i];
        const Decimal units = figures[i].units;
        const Decimal price = figures[i].price;
        const Decimal cost = units * price;
        const Decimal fee = JournalCalculations::buyFee(units, price);
        // A row without a price of its own is sized at the live price, so an amount alone can
        // already yield a suggestion.
        const qint64 suggested
            = JournalCalculations::suggestedQuantity(row->amount(), price > Decimal() ? price : m_ltp);
        // No offer is made when it would change nothing: a suggestion of 50 against 50 typed units
        // leaves the text empty.
        const bool offersUse = suggested >= 1 && Decimal::fromInt(suggested) != units.rounded(0);
        row->setFigures(
            {{QStringLiteral("alertEnabled"), price > Decimal()},
                {QStringLiteral("subtotal"), cost > Decimal() ? JournalFormat::grouped(cost, 2) : QString()},
                {QStringLiteral("fee"), fee > Decimal() ? JournalFormat::grouped(fee, 2) : QString()},
                {QStringLiteral("suggested"), suggested},
                {QStringLiteral("suggestedText"),
                    suggested > 0 ? JournalFormat::grouped(Decimal::fromInt(suggested), 0) : Dash},
                {QStringLiteral("priceHint"),
                    m_ltp > Decimal() ? JournalFormat::grouped(m_ltp, 0) : QStringLiteral("Price")},
                {QStringLiteral("deskPriceHint"),
                    m_ltp > Decimal() ? JournalFormat::deskPrice(m_ltp) : QStringLiteral("Price")},
                {QStringLiteral("deskSharesHint"),
                    suggested < 1 ? QStringLiteral("Shares") : QString::number(suggested)},
                {QStringLiteral("deskUse"), offersUse ? QStringLiteral("Use %1").arg(suggested) : QString()},
                {QStringLiteral("deskCost"), JournalFormat::deskPrice(positive(cost))},
                {QStringLiteral("deskFee"), JournalFormat::deskPrice(positive(fee))}},
            suggested);
    }
    for (JournalTargetRow *row : std::as_const(m_targets)) {
        const Decimal price = row->price();
        const Decimal value = row->units() * price;
        std::optional<Decimal> gain;
        // The gain is measured from wacc, not from the live price: wacc 200 and target 230 give 30
        // / 200 * 100 = 15 percent. Without a wacc it stays unknown.
        if (summary.wacc > Decimal() && price > Decimal())
            gain = (price - summary.wacc) / summary.wacc * hundred();
        row->setFigures({{QStringLiteral("alertEnabled"), price > Decimal()},
            {QStringLiteral("deskValue"), JournalFormat::deskPrice(positive(value))},
            {QStringLiteral("deskGain"), JournalFormat::signedPercent(gain, 2)},
            {QStringLiteral("deskGainSign"), gain ? signOf(gain->rounded(2)) : 0}});
    }
    // Compared on exact values, so views reread the summary texts only when a number really moved.
    if (summary != m_summary) {
        m_summary = summary;
        Q_EMIT summaryChanged();
    }
}

// Formats the stored summary for both layouts in one map; only the stop and trailing values are
// parsed afresh from their fields.
QVariantMap JournalEditor::summaryTexts() const
{
    const PositionSummary &s = m_summary;
    const bool show = m_ltp > Decimal() && s.units > Decimal() && s.wacc > Decimal();
    const bool gain = !s.pnl.isNegative();
    // The sign is written before the currency, as in "-Rs 920.00", so the amount itself must be
    // positive. The percentage keeps its own minus and only ever gets a plus added.
    const Decimal absPnl = s.pnl.isNegative() ? -s.pnl : s.pnl;
    const std::optional<int> share = riskShare(s.risk, s.reward);
    const Decimal stop = journalNumber(m_stopLoss);
    std::optional<Decimal> fromWacc;
    // Signed distance, also given for a stop above wacc where there is no risk figure: stop 190
    // against wacc 200 gives -5 percent, stop 210 gives +5.
    if (stop > Decimal() && s.wacc > Decimal())
        fromWacc = (stop - s.wacc) / s.wacc * hundred();
    const bool deskProfitKnown = m_ltp > Decimal() && s.units > Decimal();
    return {
        // Phone card.
        {QStringLiteral("totalQty"), JournalFormat::grouped(s.units, 0) + QStringLiteral(" units")},
        {QStringLiteral("capital"), editorRupees(s.capital, 0)},
        {QStringLiteral("wacc"), editorRupees(s.wacc, 2)},
        {QStringLiteral("fees"), editorRupees(s.fees, 2)},
        {QStringLiteral("showPnl"), show},
        {QStringLiteral("pnlGain"), gain},
        {QStringLiteral("pnl"),
            show ? (gain ? QStringLiteral("+") : QStringLiteral("-")) + editorRupees(absPnl, 2)
                 : QStringLiteral("Rs 0.00")},
        {QStringLiteral("pnlPercent"),
            show ? (gain ? QStringLiteral("+") : QString()) + s.pnlPercent.rounded(2).toFixed(2) + u'%'
                 : QStringLiteral("0.00%")},
        {QStringLiteral("risk"), s.risk ? editorRupees(*s.risk, 2) : Dash},
        {QStringLiteral("reward"), s.reward ? editorRupees(*s.reward, 2) : Dash},
        {QStringLiteral("ratioPill"),
            s.ratio ? QStringLiteral("1 : ") + s.ratio->rounded(1).toFixed(1) + QStringLiteral(" R/R") : QString()},
        {QStringLiteral("riskShare"), share.value_or(50)},
        {QStringLiteral("barFaded"), !share.has_value()},
        // Desk figures.
        {QStringLiteral("deskShares"), JournalFormat::deskWhole(s.units)},
        {QStringLiteral("deskCapital"), QStringLiteral("Rs ") + JournalFormat::deskWhole(s.capital)},
        {QStringLiteral("deskCapitalCompact"), QStringLiteral("Rs ") + JournalFormat::deskCompact(s.capital)},
        {QStringLiteral("deskWacc"), JournalFormat::deskPrice(positive(s.wacc))},
        {QStringLiteral("deskFees"), JournalFormat::deskPrice(positive(s.fees))},
        {QStringLiteral("deskHasProfit"), deskProfitKnown},
        {QStringLiteral("deskProfit"), deskProfitKnown ? JournalFormat::deskProfit(s.pnl) : QStringLiteral("-")},
        {QStringLiteral("deskProfitSign"), signOf(s.pnl)},
        {QStringLiteral("deskProfitPercent"),
            deskProfitKnown ? JournalFormat::signedPercent(s.pnlPercent, 2) : QString()},
        {QStringLiteral("deskRisk"), JournalFormat::deskPrice(s.risk)},
        {QStringLiteral("deskReward"), JournalFormat::deskPrice(s.reward)},
        {QStringLiteral("deskRatio"), deskRatioLabel(s.ratio)},
        {QStringLiteral("deskRatioTone"), ratioTone(s.ratio)},
        {QStringLiteral("stopFromWacc"),
            fromWacc ? JournalFormat::signedPercent(fromWacc, 1) + QStringLiteral(" from WACC") : QString()},
        {QStringLiteral("stopFromWaccSign"), fromWacc ? signOf(fromWacc->rounded(1)) : 0},
        {QStringLiteral("stopHasValue"), stop > Decimal()},
        {QStringLiteral("trailingHasValue"), journalNumber(m_trailing) > Decimal()},
    };
}

void JournalEditor::setSaving(bool saving)
{
    if (saving != m_saving) {
        m_saving = saving;
        Q_EMIT savingChanged();
    }
}

// The form QML can await; C++ callers use saveTask directly.
QCoro::QmlTask JournalEditor::save(bool asDraft)
{
    return saveTask(asDraft);
}

// Problems are answered as a map with ok false, in the order the checks stand. The form is copied
// into a journal before the first co_await, so edits made while the save is pending do not reach
// it.
QCoro::Task<QVariantMap> JournalEditor::saveTask(bool asDraft)
{
    const auto failed = [](const QString &message, bool switchToEntry = false) {
        return QVariantMap {{QStringLiteral("ok"), false}, {QStringLiteral("message"), message},
            {QStringLiteral("switchToEntry"), switchToEntry}};
    };
    // An empty message marks a repeated press while a save is running, which has nothing to tell
    // the user. No suspension lies between this test and setSaving(true), so two calls cannot both
    // get through.
    if (m_saving)
        co_return failed(QString());
    if (m_symbol.isEmpty())
        co_return failed(QStringLiteral("Please select a stock first"));

    QList<BuyingEntry> entries;
    for (const JournalEntryRow *row : std::as_const(m_entries)) {
        const Decimal units = row->units();
        const Decimal price = row->price();
        // The same rule as in positionSummary, so what is stored matches the figures on screen. An
        // incomplete row is dropped without a message, together with its note and alert.
        if (units <= Decimal() || price <= Decimal())
            continue;
        BuyingEntry entry;
        entry.units = units;
        entry.price = price;
        entry.amountInvested = row->amount();
        entry.buyFee = JournalCalculations::buyFee(units, price);
        entry.note = row->noteText().trimmed();
        entry.alert = row->alert();
        entry.alertKey = row->alertKey();
        // A changed or new price lets the direction be decided again.
        entry.alertDirection = price == row->loadedPrice() ? row->alertDirection() : QString();
        entries.append(entry);
    }
    QList<SellingTarget> targets;
    for (const JournalTargetRow *row : std::as_const(m_targets)) {
        const Decimal units = row->units();
        // A target needs units as well as a price to be stored, although its gain is shown from
        // the price alone.
        const Decimal price = row->price();
        if (units <= Decimal() || price <= Decimal())
            continue;
        SellingTarget target;
        target.units = units;
        target.price = price;
        target.note = row->noteText().trimmed();
        target.alert = row->alert();
        target.alertKey = row->alertKey();
        targets.append(target);
    }
    // A draft may have no entries at all. The true flag asks the page to show the entry section,
    // where the problem can be solved.
    if (!asDraft && entries.isEmpty())
        co_return failed(QStringLiteral("Add at least one entry to activate"), true);
    if (!m_notifier)
        co_return failed(QStringLiteral("Could not save: the journal list is not ready"));

    setSaving(true);
    const Decimal stopLoss = journalNumber(m_stopLoss);
    const Decimal trailing = journalNumber(m_trailing);
    // A switch left on over an empty level counts as off, so no alert is stored without a price to
    // watch.
    const bool stopAlert = m_stopLossAlert && stopLoss > Decimal();
    const bool trailingAlert = m_trailingAlert && trailing > Decimal();
    const JournalStatus status = asDraft ? JournalStatus::Draft : JournalStatus::Active;
    const QString name = m_stockName.isEmpty() ? m_symbol : m_stockName;
    bool hasAlerts = stopAlert || trailingAlert;
    for (const BuyingEntry &entry : entries)
        hasAlerts = hasAlerts || entry.alert;
    for (const SellingTarget &target : targets)
        hasAlerts = hasAlerts || target.alert;

    TradingJournalModel journal;
    if (m_loaded) {
        // Starting from the loaded record keeps the fields this form does not edit; only those
        // assigned below change.
        journal = *m_loaded;
        journal.stockSymbol = m_symbol;
        journal.stockName = name;
        journal.title = m_title.trimmed();
        journal.buyingEntries = entries;
        journal.sellingTargets = targets;
        journal.stopLoss = stopLoss;
        journal.trailingStopLoss = trailing;
        journal.stopLossAlert = stopAlert;
        journal.trailingStopLossAlert = trailingAlert;
        journal.updatedAt = QDateTime::currentDateTimeUtc();
        // A completed or stopped-out journal keeps its status whichever button was pressed, so
        // editing one does not reopen it.
        const bool closed
            = m_loaded->status == JournalStatus::Completed || m_loaded->status == JournalStatus::StoppedOut;
        journal.status = closed ? m_loaded->status : status;
    } else {
        journal = TradingJournalModel::create(m_symbol, name, m_title.trimmed(), entries, targets, stopLoss, trailing,
            stopAlert, trailingAlert, status, QDateTime::currentDateTimeUtc());
    }

    // Copied into the coroutine's frame, because members of the editor may be gone once the
    // co_await below resumes.
    const std::shared_ptr<bool> alive = m_alive;
    QPointer<TradingJournalNotifier> notifier = m_notifier;
    QVariantMap outcome;
    try {
        bool inStep = false;
        if (m_loaded) {
            // The answer says whether the alerts are in step, not whether the journal was stored:
            // false still ends as ok with a softer sentence. A failed save arrives as an
            // exception.
            const bool updated = co_await notifier->updateJournal(journal);
            inStep = updated;
        } else {
            const bool added = co_await notifier->addJournal(journal);
            inStep = added;
        }
        outcome = {{QStringLiteral("ok"), true},
            {QStringLiteral("message"), journalSaveMessage(asDraft, hasAlerts, inStep)},
            {QStringLiteral("switchToEntry"), false}};
    } catch (const std::exception &error) {
        // The helper captures nothing from the editor, so it can be used here even if the editor
        // was destroyed meanwhile.
        outcome = failed(QStringLiteral("Could not save: ") + QString::fromUtf8(error.what()));
    }
    // Must come before any use of a member after the wait. The outcome is returned either way, so
    // a caller still waiting gets its answer.
    if (*alive)
        setSaving(false);
    co_return outcome;
}

} // namespace tessaron

#include "moc_journaleditor.cpp"
