/*
 * Holds the state behind an add or edit transaction sheet, from field texts to the written record.
 * Setters that touch the charges go through recalculate(), which rewrites the commission text; the
 * others only emit changed(), the one signal behind the properties that can change. submit() turns
 * on the field messages, checks, builds the record with transaction() and hands it to the target.
 * Clock and target come either from the constructor or, for a form made by QML, from the provider
 * container in componentComplete().
 */
#include "features/portfolio_transactions/transactionentry.h"

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/time/formatnpr.h"
#include "core/time/markettime.h"
#include "features/portfolio_transactions/transactionformat.h"
#include "features/portfolio_transactions/transactionrow.h"
#include "market/models/commissionutils.h"
#include "market/portfolio_state/classicportfolioproviders.h"

#include <QQmlEngine>

#include <QTimeZone>

#include <exception>
#include <utility>

namespace tessaron {

namespace TransactionEntry {

std::optional<Decimal> readNumber(const QString &text)
{
    return Decimal::fromString(text);
}

QString unitsError(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("Please enter a value");
    if (!readNumber(text))
        return QStringLiteral("Please enter a valid number");
    return {};
}

QString priceError(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("Please enter a price");
    if (!readNumber(text))
        return QStringLiteral("Please enter a valid price");
    return {};
}

bool chargesApply(TransactionType type, TransactionSource source)
{
    // A bonus entry, for one, matches neither side and is free of charges.
    return type == TransactionType::Sell || (type == TransactionType::Buy && source != TransactionSource::Ipo);
}

QString commissionPreview(
    TransactionType type, TransactionSource source, const QString &unitsText, const QString &priceText)
{
    const QString none = QStringLiteral("0");
    if (!chargesApply(type, source))
        return none;
    // Units "10" at price "250" give 2500, the amount charged; units "abc" count as 0, so the
    // amount is 0 and the preview "0".
    const Decimal amount = readNumber(unitsText).value_or(Decimal()) * readNumber(priceText).value_or(Decimal());
    if (amount <= Decimal())
        return none;
    // A sale's preview carries no tax: no profit is known yet.
    const CommissionBreakdown charges = type == TransactionType::Buy ? CommissionUtils::calculateBuyCommission(amount)
                                                                     : CommissionUtils::calculateSellCommission(amount);
    return charges.total.toFixed(2);
}

} // namespace TransactionEntry

namespace {

Decimal lowerCgtRate()
{
    // Parsed from text so the rate is exactly 0.05; lowerCgt() compares with it for equality.
    return *Decimal::fromString(u"0.05");
}

// The record's numbers as the sheet's fields start: 10 shows as "10.0".
QString fieldText(Decimal value)
{
    return TransactionFormat::units(value);
}

// The application's transactions of the written symbol.
class ContainerEntryTarget final : public TransactionEntryTarget {
public:
    explicit ContainerEntryTarget(ProviderContainer &container) : m_container(container) { }
    QCoro::Task<> addTransaction(StockTransaction transaction) override
    {
        // The symbol picks the provider before the record is moved away, and the local `notifier`
        // holds the object through the await.
        auto notifier = m_container.read(transactionsProvider(transaction.symbol));
        co_await notifier->addTransaction(std::move(transaction));
    }
    QCoro::Task<> updateTransaction(StockTransaction transaction) override
    {
        auto notifier = m_container.read(transactionsProvider(transaction.symbol));
        co_await notifier->updateTransaction(std::move(transaction));
    }

private:
    ProviderContainer &m_container;
};

} // namespace

TransactionEntryForm::TransactionEntryForm(QObject *parent) : QObject(parent) { }

// Sets everything componentComplete() would otherwise look up, so a form built this way is usable
// at once.
TransactionEntryForm::TransactionEntryForm(Clock &clock, TransactionEntryTarget &target, QObject *parent)
    : QObject(parent), m_clock(&clock), m_target(&target), m_date(clock.now())
{
}

TransactionEntryForm::~TransactionEntryForm() = default;

// Fills the members directly instead of through the setters, because those would run recalculate()
// and replace the recorded commission. The record's portfolio id is not copied: transaction()
// takes it from the form's portfolioId.
void TransactionEntryForm::startEdit(const StockTransaction &transaction)
{
    // From here editing() is true, which fixes the symbol and makes transaction() reuse the
    // record's id.
    m_existing = transaction;
    m_type = transaction.type;
    // A record without a source shows as a secondary buy; transaction() writes the source back
    // only for a buy.
    m_source = transaction.source.value_or(TransactionSource::SecondaryBuy);
    m_date = transaction.date;
    m_cgtRate = transaction.cgtRate;
    m_units = fieldText(transaction.units);
    m_price = fieldText(transaction.price);
    // The stored charges stay until a field, the type, the source or a tax
    // choice is touched.
    m_commission = fieldText(transaction.commission);
    m_reason = transaction.reason;
    m_customWacc = transaction.customWacc ? transaction.customWacc->toFixed(2) : QString();
    Q_EMIT changed();
}

void TransactionEntryForm::startEditRow(const TransactionRow &row)
{
    startEdit(row.transaction());
}

void TransactionEntryForm::chooseStock(const QString &symbol)
{
    // An edited record keeps its symbol, so a choice is ignored while editing.
    if (editing() || symbol.isEmpty())
        return;
    m_chosenSymbol = symbol;
    Q_EMIT changed();
}

void TransactionEntryForm::pickDay(const QDate &day)
{
    if (!day.isValid())
        return;
    // Midnight at Nepal's offset, so that day() returns the picked day. 5 March becomes 00:00
    // +05:45, which is 18:15 UTC on 4 March; read as UTC it would show the day before.
    const QDateTime picked(day, QTime(0, 0), QTimeZone(MarketTime::NepalOffsetSeconds));
    if (picked == m_date)
        return;
    m_date = picked;
    Q_EMIT changed();
}

void TransactionEntryForm::chooseCgt(bool lower)
{
    // The rate is no input of the preview, yet choosing one still replaces an edited record's
    // stored commission with the preview.
    m_cgtRate = lower ? lowerCgtRate() : StockTransaction::defaultCgtRate();
    recalculate();
}

void TransactionEntryForm::setHoldings(PortfolioNotifier *holdings)
{
    // Dropping the old connection first also keeps a repeated call with the same object from
    // connecting twice.
    if (m_holdings)
        disconnect(m_holdings, nullptr, this, nullptr);
    m_holdings = holdings;
    if (m_holdings)
        connect(m_holdings, &StateNotifier::stateChanged, this, &TransactionEntryForm::changed);
    Q_EMIT changed();
}

void TransactionEntryForm::setCurrentWacc(std::optional<Decimal> wacc)
{
    m_currentWacc = wacc;
    Q_EMIT changed();
}

std::optional<Decimal> TransactionEntryForm::heldWacc() const
{
    const QString held = symbol();
    if (held.isEmpty() || !m_holdings || !m_holdings->items())
        return std::nullopt;
    for (const PortfolioItem &item : *m_holdings->items()) {
        if (item.symbol == held)
            return item.wacc;
    }
    return std::nullopt;
}

void TransactionEntryForm::setCurrentWaccText(const QString &wacc)
{
    // Text that is no number clears the figure, and waccHint() then falls back to the holdings.
    setCurrentWacc(Decimal::fromString(wacc));
}

void TransactionEntryForm::setPortfolioId(const QString &id)
{
    if (id == m_portfolioId)
        return;
    m_portfolioId = id;
    Q_EMIT changed();
}

void TransactionEntryForm::setType(TransactionType type)
{
    // Only a change of type reruns the charges: tapping the chosen type keeps
    // the edited record's own.
    if (type == m_type)
        return;
    m_type = type;
    recalculate();
}

void TransactionEntryForm::setTypeIndex(int index)
{
    // Guards the cast below: an index from QML outside Buy to Bonus is ignored. A type added
    // outside that range could not be chosen.
    if (index >= int(TransactionType::Buy) && index <= int(TransactionType::Bonus))
        setType(TransactionType(index));
}

void TransactionEntryForm::setSource(TransactionSource source)
{
    // Unlike setType(), this has no check for the same value: choosing the current source again
    // also recomputes the commission.
    m_source = source;
    recalculate();
}

void TransactionEntryForm::setSourceIndex(int index)
{
    if (index >= int(TransactionSource::SecondaryBuy) && index <= int(TransactionSource::Auction))
        setSource(TransactionSource(index));
}

QStringList TransactionEntryForm::sourceLabels() const
{
    QStringList labels;
    // Walks the same range that setSourceIndex() accepts, in enum order; the two must change
    // together.
    for (int i = int(TransactionSource::SecondaryBuy); i <= int(TransactionSource::Auction); ++i)
        labels.append(TransactionFormat::sourceLabel(TransactionSource(i)));
    return labels;
}

void TransactionEntryForm::setUnitsText(const QString &text)
{
    if (text == m_units)
        return;
    m_units = text;
    recalculate();
}

void TransactionEntryForm::setPriceText(const QString &text)
{
    if (text == m_price)
        return;
    m_price = text;
    recalculate();
}

void TransactionEntryForm::setCustomWaccText(const QString &text)
{
    if (text == m_customWacc)
        return;
    m_customWacc = text;
    recalculate();
}

void TransactionEntryForm::setReason(const QString &text)
{
    if (text == m_reason)
        return;
    // No recalculation here, so editing only the reason leaves a recorded commission as it was.
    m_reason = text;
    Q_EMIT changed();
}

QString TransactionEntryForm::dateText() const
{
    return TransactionFormat::shortDate(m_date);
}

QString TransactionEntryForm::day() const
{
    return MarketTime::toNepal(m_date).date().toString(Qt::ISODate);
}

bool TransactionEntryForm::lowerCgt() const
{
    return m_cgtRate == lowerCgtRate();
}

QString TransactionEntryForm::priceError() const
{
    // A bonus has no price to check; transaction() writes 0 for it whatever the field holds.
    if (!m_validated || m_type == TransactionType::Bonus)
        return {};
    return TransactionEntry::priceError(m_price);
}

QString TransactionEntryForm::symbol() const
{
    if (m_existing)
        return m_existing->symbol;
    return m_chosenSymbol;
}

QString TransactionEntryForm::waccHint() const
{
    // A figure given through setCurrentWacc() wins over the loaded holding; with neither, the
    // example text is shown.
    const std::optional<Decimal> wacc = m_currentWacc ? m_currentWacc : heldWacc();
    return wacc ? wacc->toFixed(2) : QStringLiteral("e.g. 725.69");
}

void TransactionEntryForm::recalculate()
{
    m_commission = TransactionEntry::commissionPreview(m_type, m_source, m_units, m_price);
    Q_EMIT changed();
}

StockTransaction TransactionEntryForm::transaction() const
{
    StockTransaction record;
    const QDateTime now = m_clock ? m_clock->now() : QDateTime::currentDateTimeUtc();
    // A new record's id is the clock's time in milliseconds since the epoch: 1.5 seconds after it
    // gives "1500". An edit must keep the old id, as that is what ties the update to the stored
    // record.
    record.id = m_existing ? m_existing->id : QString::number(now.toMSecsSinceEpoch());
    record.symbol = symbol();
    record.portfolioId = m_portfolioId;
    record.type = m_type;
    record.units = TransactionEntry::readNumber(m_units).value_or(Decimal());
    record.price
        = m_type == TransactionType::Bonus ? Decimal() : TransactionEntry::readNumber(m_price).value_or(Decimal());
    record.date = m_date;
    // An IPO buy is written with no commission even when an untouched edit still holds a recorded
    // one in m_commission.
    const bool ipo = m_type == TransactionType::Buy && m_source == TransactionSource::Ipo;
    record.commission
        = ipo || m_commission.isEmpty() ? Decimal() : TransactionEntry::readNumber(m_commission).value_or(Decimal());
    record.reason = m_reason;
    if (m_type == TransactionType::Buy)
        record.source = m_source;
    // A rate chosen while the type was a sell is not carried into another type.
    record.cgtRate = m_type == TransactionType::Sell ? m_cgtRate : StockTransaction::defaultCgtRate();
    // Blank text leaves the record without a custom WACC, and so does text that cannot be read as
    // a number.
    if (m_type == TransactionType::Sell && !m_customWacc.trimmed().isEmpty())
        record.customWacc = TransactionEntry::readNumber(m_customWacc.trimmed());
    return record;
}

QCoro::Task<QVariantMap> TransactionEntryForm::submit()
{
    // Stays on after the first attempt, so the field messages then follow the texts as they are
    // corrected.
    m_validated = true;
    Q_EMIT changed();
    const auto answer = [](bool ok, const QString &message) {
        return QVariantMap {{QStringLiteral("ok"), ok}, {QStringLiteral("message"), message}};
    };
    // The message is empty because unitsError and priceError already carry the text beside the
    // fields.
    if (!unitsError().isEmpty() || !priceError().isEmpty())
        co_return answer(false, QString());
    if (symbol().isEmpty())
        co_return answer(false, QStringLiteral("Please select a stock"));
    if (!m_target)
        co_return answer(false, QStringLiteral("Error adding transaction: no portfolio store"));
    // Both are fixed before the await, so changes to the form during the write affect neither the
    // record nor the wording of the answer.
    const bool edit = editing();
    const StockTransaction record = transaction();
    try {
        if (edit)
            co_await m_target->updateTransaction(record);
        else
            co_await m_target->addTransaction(record);
    } catch (const std::exception &error) {
        co_return answer(false,
            (edit ? QStringLiteral("Error updating transaction: ") : QStringLiteral("Error adding transaction: "))
                + QString::fromUtf8(error.what()));
    }
    co_return answer(true,
        edit ? QStringLiteral("Transaction updated successfully") : QStringLiteral("Transaction added successfully"));
}

// Runs once QML has set the initial properties. A form that already has a target skips the
// container and keeps its own clock and target.
void TransactionEntryForm::componentComplete()
{
    // Made by QML: the application's clock, transactions and holdings.
    ProviderContainer *container = m_target ? nullptr : ProviderWatchBase::container(qmlEngine(this));
    if (container) {
        auto clock = container->read(clockProvider);
        auto holdings = container->read(portfolioProvider);
        m_clock = clock.get();
        m_ownTarget = std::make_unique<ContainerEntryTarget>(*container);
        m_target = m_ownTarget.get();
        // m_clock is a raw pointer and m_holdings a QPointer, so neither owns its object; this
        // pair keeps both alive as long as the form. `holdings` is copied, not moved, because it
        // is used again just below.
        m_held = std::make_shared<std::pair<std::shared_ptr<Clock>, std::shared_ptr<PortfolioNotifier>>>(
            std::move(clock), holdings);
        setHoldings(holdings.get());
    }
    // Today is only a default: a day picked or a record loaded before completion stays.
    if (!m_date.isValid() && !m_existing)
        m_date = m_clock ? m_clock->now() : QDateTime::currentDateTimeUtc();
    Q_EMIT changed();
}

QString TransactionEntryForm::commissionShown() const
{
    // What the preview or the record wrote, grouped: "Rs 0", "Rs 3,125.00".
    const bool number = TransactionEntry::readNumber(m_commission).has_value();
    // Only text that reads as a number is grouped; anything else is shown as it stands after "Rs
    // ".
    return QStringLiteral("Rs ") + (number ? groupFixedText(m_commission) : m_commission);
}

} // namespace tessaron

#include "moc_transactionentry.cpp"
