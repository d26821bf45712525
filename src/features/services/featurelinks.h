#pragma once

#include "features/services/servicecatalogue.h"

#include <optional>

class QRegularExpression;

namespace tessaron {

// Finds catalogue tools by feature key or title, and turns feature keys in
// texts into tool titles. The lookup is built once from the catalogue.
namespace FeatureLinks {

struct Link {
    QString key;
    ServiceItem service;
};

// Trimmed, lower case, "&" as " and ", every other run of characters but
// a-z and 0-9 as one "_", no leading or trailing "_".
QString slug(const QString &text);
// The tool a feature key or a title names, in any case or spacing.
std::optional<ServiceItem> resolve(const std::optional<QString> &text);
// Every snake_case token that names a tool replaced by the tool's title.
QString humanize(const QString &text);
// The tool of the first token that names one.
std::optional<ServiceItem> firstIn(const QString &text);
// One link per linkable tool, by title.
QList<Link> all();
// A lower-case word with at least one "_"-joined further part.
const QRegularExpression &tokenPattern();

} // namespace FeatureLinks

} // namespace tessaron
