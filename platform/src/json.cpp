// Flat JSON records on nlohmann-json.
#include "platform/json.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace pf::json {
namespace {

// The ordered variant writes members in the order the record yields them, where plain
// nlohmann::json would sort them by key.
nlohmann::ordered_json toJson(const Record& r) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (const auto& [key, value] : r) {
    if (std::holds_alternative<bool>(value)) {
      j[key] = std::get<bool>(value);
    } else if (std::holds_alternative<double>(value)) {
      double d = std::get<double>(value);
      if (!std::isfinite(d)) {
        j[key] = nullptr;   // JSON has no infinity or NaN
      } else if (d == std::floor(d) && std::fabs(d) < 9.0e15) {
        // Below 9.0e15 a double still holds every whole number exactly (the limit is 2^53, about
        // 9.007e15) and the cast can't overflow: 3.0 is written as 3, while 2.5 and 1e16 stay
        // doubles.
        j[key] = static_cast<long long>(d);   // whole numbers without ".0"
      } else {
        j[key] = d;
      }
    } else if (std::holds_alternative<std::string>(value)) {
      j[key] = std::get<std::string>(value);
    } else {
      j[key] = nullptr;
    }
  }
  return j;
}

bool fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

}  // namespace

std::string encode(const Record& r) { return toJson(r).dump(); }

std::string encodePretty(const Record& r) { return toJson(r).dump(2); }

std::optional<Record> decode(const std::string& text, std::string* error) {
  // The last argument turns exceptions off, so bad text gives a discarded value to test for.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    fail(error, "not valid JSON");
    return std::nullopt;
  }
  if (!j.is_object()) {
    fail(error, "not a JSON object");
    return std::nullopt;
  }
  Record r;
  for (const auto& [key, v] : j.items()) {
    // Integers come back as doubles too. A null becomes monostate, so an infinity or NaN that was
    // encoded doesn't return as a number. One nested array or object refuses the whole record.
    if (v.is_boolean()) r[key] = v.get<bool>();
    else if (v.is_number()) r[key] = v.get<double>();
    else if (v.is_string()) r[key] = v.get<std::string>();
    else if (v.is_null()) r[key] = std::monostate{};
    else {
      fail(error, "member \"" + key + "\" is not a number, text or flag");
      return std::nullopt;
    }
  }
  return r;
}

}  // namespace pf::json
