// Flat JSON records for the game (the cloud save record): an object whose
// members are numbers, texts or flags. The tile maps use JSON internally.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace pf::json {

using Value = std::variant<std::monostate, bool, double, std::string>;
using Record = std::map<std::string, Value>;

std::string encode(const Record& r);                  // compact JSON object
std::string encodePretty(const Record& r);            // indented
// nullopt when the text is not a JSON object of plain members; *error says why.
std::optional<Record> decode(const std::string& text, std::string* error = nullptr);

}  // namespace pf::json
