/*
 * Keeps a copy of one figure, picked by index from the holding facts, and passes on only the
 * fields that differ. Each figuresChanged, and each new source or index, leads to read(), which
 * pushes label and value into the target object and announces tone, hint and accessible name by
 * signal.
 */
#include "features/portfolio_v3/deskpv3figureline.h"

#include "features/portfolio_v3/deskpv3holdingfacts.h"

namespace tessaron {

DeskPv3FigureLine::DeskPv3FigureLine(QObject *parent) : QObject(parent) { }

void DeskPv3FigureLine::setFacts(DeskPv3HoldingFacts *facts)
{
    if (m_facts == facts)
        return;
    disconnect(m_connection);
    m_facts = facts;
    if (m_facts)
        m_connection = connect(m_facts, &DeskPv3HoldingFacts::figuresChanged, this, &DeskPv3FigureLine::read);
    read();
    Q_EMIT inputChanged();
}

void DeskPv3FigureLine::setIndex(int index)
{
    if (m_index == index)
        return;
    m_index = index;
    read();
    Q_EMIT inputChanged();
}

void DeskPv3FigureLine::setLine(QObject *line)
{
    if (m_line == line)
        return;
    m_line = line;
    // read() writes only differences, so a newly set target gets the texts already held here, or
    // it would stay without them until they next change.
    show("label", m_label);
    show("value", m_value);
    Q_EMIT inputChanged();
}

void DeskPv3FigureLine::show(const char *name, const QString &text) const
{
    if (m_line)
        m_line->setProperty(name, text);
}

void DeskPv3FigureLine::read()
{
    // A named local, so the reference below stays valid when there are no facts.
    const QList<DeskPv3Figure> none;
    const QList<DeskPv3Figure> &figures = m_facts ? m_facts->figures() : none;
    // An index out of range, such as 3 among three figures or the initial -1, gives a default
    // figure.
    const DeskPv3Figure figure = m_index >= 0 && m_index < figures.size() ? figures.at(m_index) : DeskPv3Figure {};
    bool named = false;
    if (m_label != figure.label) {
        m_label = figure.label;
        show("label", m_label);
        named = true;
    }
    if (m_value != figure.value) {
        m_value = figure.value;
        show("value", m_value);
        named = true;
    }
    if (m_tone != figure.tone) {
        m_tone = figure.tone;
        Q_EMIT toneChanged();
    }
    if (m_hint != figure.hint) {
        m_hint = figure.hint;
        Q_EMIT hintChanged();
    }
    // Joined after both parts are up to date, so a change of label and value together is told
    // once: "Quantity" and "12" give "Quantity 12".
    if (named) {
        m_accessibleName = m_label + QLatin1Char(' ') + m_value;
        Q_EMIT accessibleNameChanged();
    }
}

} // namespace tessaron

#include "moc_deskpv3figureline.cpp"
