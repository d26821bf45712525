/*
 * Keeps six texts of one key figure in step with a book and pushes three of them into a bound
 * object as properties. A new book, a new index or the book's kpisChanged signal runs read(),
 * which compares the entry with the cached fields and signals just those that differ. setStat()
 * leaves the book alone and fills its new target from that cache.
 */
#include "features/portfolio_v3/deskpv3kpicell.h"

#include "features/portfolio_v3/deskpv3book.h"

namespace tessaron {

DeskPv3KpiCell::DeskPv3KpiCell(QObject *parent) : QObject(parent) { }

void DeskPv3KpiCell::setBook(DeskPv3Book *book)
{
    if (m_book == book)
        return;
    // The former book is cut off first, or its later changes would still run read() here. Before
    // the first connection this does nothing.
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

void DeskPv3KpiCell::setStat(QObject *stat)
{
    if (m_stat == stat)
        return;
    m_stat = stat;
    // read() writes on a difference, so a new target would get nothing until a text changed; it is
    // filled from the cache here.
    show("label", m_label);
    show("value", m_value);
    show("sub", m_sub);
    Q_EMIT inputChanged();
}

void DeskPv3KpiCell::show(const char *name, const QString &text) const
{
    if (m_stat)
        m_stat->setProperty(name, text);
}

void DeskPv3KpiCell::read()
{
    // Without a book a default entry is read, which replaces the texts of the former book.
    const DeskPv3Kpi kpi = m_book ? m_book->kpi(m_index) : DeskPv3Kpi {};
    const auto assign
        = [this](QString &field, const QString &value, void (DeskPv3KpiCell::*changed)(), const char *shown = nullptr) {
              if (field == value)
                  return;
              // The field is stored before its signal goes out, so a handler's getter returns the
              // new text. Fields assigned further down are still old then: a handler of
              // labelChanged can see the former value and sub.
              field = value;
              if (shown)
                  show(shown, field);
              Q_EMIT(this->*changed)();
          };
    assign(m_label, kpi.label, &DeskPv3KpiCell::labelChanged, "label");
    assign(m_value, kpi.value, &DeskPv3KpiCell::valueChanged, "value");
    assign(m_sub, kpi.sub, &DeskPv3KpiCell::subChanged, "sub");
    assign(m_tone, kpi.tone, &DeskPv3KpiCell::toneChanged);
    assign(m_subTone, kpi.subTone, &DeskPv3KpiCell::subToneChanged);
    assign(m_hint, kpi.hint, &DeskPv3KpiCell::hintChanged);
}

} // namespace tessaron

#include "moc_deskpv3kpicell.cpp"
