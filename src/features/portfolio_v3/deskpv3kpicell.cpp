#include "features/portfolio_v3/deskpv3kpicell.h"

#include "features/portfolio_v3/deskpv3book.h"

namespace tessaron {

DeskPv3KpiCell::DeskPv3KpiCell(QObject *parent) : QObject(parent) { }

void DeskPv3KpiCell::setBook(DeskPv3Book *book)
{
    if (m_book == book)
        return;
    disconnect(m_connection);
    m_book = book;
    if (m_book)
        m_connection = connect(m_book, &DeskPv3Book::kpisChanged, this, &DeskPv3KpiCell::read);
    read();
    Q_EMIT inputChanged();
}

void DeskPv3KpiCell::setIndex(int index)
{
    if (m_index == index)
        return;
    m_index = index;
    read();
    Q_EMIT inputChanged();
}

void DeskPv3KpiCell::read()
{
    const DeskPv3Kpi kpi = m_book ? m_book->kpi(m_index) : DeskPv3Kpi {};
    const auto assign = [this](QString &field, const QString &value, void (DeskPv3KpiCell::*changed)()) {
        if (field == value)
            return;
        field = value;
        Q_EMIT(this->*changed)();
    };
    assign(m_label, kpi.label, &DeskPv3KpiCell::labelChanged);
    assign(m_value, kpi.value, &DeskPv3KpiCell::valueChanged);
    assign(m_sub, kpi.sub, &DeskPv3KpiCell::subChanged);
    assign(m_tone, kpi.tone, &DeskPv3KpiCell::toneChanged);
    assign(m_subTone, kpi.subTone, &DeskPv3KpiCell::subToneChanged);
    assign(m_hint, kpi.hint, &DeskPv3KpiCell::hintChanged);
}

} // namespace tessaron

#include "moc_deskpv3kpicell.cpp"
