#pragma once

#include <simdjson.h>

#include <cstdint>
#include <string_view>

// simdjson's own parse-and-walk of a reply, the yardstick for the hot
// readers: every value visited once, strings decoded, numbers parsed.
namespace tessaron::bench {

inline void walkValue(simdjson::ondemand::value value, std::uint64_t &sum)
{
    using simdjson::ondemand::json_type;
    switch (value.type()) {
    case json_type::object:
        for (auto field : value.get_object()) {
            sum += std::string_view(field.unescaped_key()).size();
            walkValue(field.value(), sum);
        }
        break;
    case json_type::array:
        for (auto element : value.get_array())
            walkValue(element.value(), sum);
        break;
    case json_type::string: sum += std::string_view(value.get_string()).size(); break;
    case json_type::number: sum += std::uint64_t(double(value.get_double()) != 0); break;
    case json_type::boolean: sum += bool(value.get_bool()); break;
    case json_type::null: sum += bool(value.is_null()); break;
    }
}

// Parses and walks `json` (an object or a list at the top).
inline std::uint64_t walk(simdjson::ondemand::parser &parser, const simdjson::padded_string &json)
{
    std::uint64_t sum = 0;
    simdjson::ondemand::document document = parser.iterate(json);
    if (document.type() == simdjson::ondemand::json_type::object) {
        for (auto field : document.get_object()) {
            sum += std::string_view(field.unescaped_key()).size();
            walkValue(field.value(), sum);
        }
    } else {
        for (auto element : document.get_array())
            walkValue(element.value(), sum);
    }
    return sum;
}

} // namespace tessaron::bench
