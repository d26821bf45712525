#pragma once

#include "features/services/servicecatalogue.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tessaron {

// One tool as the shell shows and opens it.
struct DeskTool {
    QString title;
    QString subtitle;
    QString icon; // icon name of the bundled set
    ServiceSection section = ServiceSection::tradeTools;
    QStringList keywords; // further words the search matches
    bool searchable = true;
};

// What the shell needs of the tools catalogue: its search.
class DeskToolCatalogue {
public:
    virtual ~DeskToolCatalogue() = default;
    // Nothing for an empty query; otherwise every searchable tool (first per
    // title) whose title or a keyword contains the query, letter case
    // ignored, in catalogue order.
    virtual QList<DeskTool> searchServices(const QString &query) const = 0;
};

// A catalogue over a fixed list of tools.
class DeskToolList final : public DeskToolCatalogue {
public:
    explicit DeskToolList(QList<DeskTool> tools = {}) : m_tools(std::move(tools)) { }
    QList<DeskTool> searchServices(const QString &query) const override;

private:
    QList<DeskTool> m_tools;
};

// A catalogue tool as the shell shows it.
DeskTool deskToolOf(const ServiceItem &item);

// The tools hub's catalogue.
const DeskToolCatalogue &deskServiceTools();

} // namespace tessaron
