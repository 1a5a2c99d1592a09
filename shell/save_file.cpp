#include "shell/save_file.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/platform.h"
#include "shell/save_batch.h"

namespace ostrevia {
namespace {

std::string trim(const std::string& s) {
  const char* ws = " \t\r\n";
  auto b = s.find_first_not_of(ws);
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

bool tooLarge(const std::string& relative) {
  std::error_code ec;
  auto full = pf::Storage::path(relative);
  if (full.empty()) return false;
  auto size = std::filesystem::file_size(full, ec);
  return !ec && size > kMaxSaveBytes;
}

}  // namespace

std::optional<std::string> readOrCreate(const std::string& name, const std::string& defaultText,
                                        const std::string& missingLine, bool blankAfter) {
  const std::string relative = "files/" + name;
  if (tooLarge(relative)) return std::string(kTooLarge);
  auto lines = pf::Storage::readLines(relative, kMaxSaveBytes);
  if (!lines && pf::Storage::exists(relative)) {
    // There but unreadable (a folder, no permission): keep it, use the default.
    return std::string();
  }
  if (!lines) {
    pf::print(missingLine);
    if (blankAfter) pf::print("");
    writeSave(name, defaultText);
    return std::nullopt;
  }
  for (auto it = lines->rbegin(); it != lines->rend(); ++it) {
    auto t = trim(*it);
    if (!t.empty()) return t;
  }
  return std::string();
}

bool writeSave(const std::string& name, const std::string& value) {
  std::string error;
  if (!pf::Storage::writeAtomic("files/" + name, value, &error)) {
    pf::print("file not found  " + error);
    return false;
  }
  anotarGuardado(name, value);
  return true;
}

void reportInvalid(const std::string& name, const std::string& content, const std::string& used) {
  std::string shown = "vacio";
  if (content == kTooLarge) {
    pf::print(" FICHERO NO VALIDO - " + name + " es demasiado grande; usamos " + used);
    return;
  }
  if (!content.empty()) {
    shown = "\"";
    shown.append(content, 0, 24);
    shown += content.size() > 24 ? "...\"" : "\"";
  }
  pf::print(" FICHERO NO VALIDO - " + name + " contiene " + shown + "; usamos " + used);
}

std::optional<int> parseInt(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const char* b = text.data();
  const char* e = b + text.size();
  if (*b == '+') ++b;
  int v = 0;
  auto [p, ec] = std::from_chars(b, e, v);
  if (ec != std::errc() || p != e) return std::nullopt;
  return v;
}

std::optional<double> parseNumber(const std::string& text) {
  if (text.empty() || text.size() > 32) return std::nullopt;
  for (char c : text)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+'))
      return std::nullopt;
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(text.c_str(), &end);
  if (errno != 0 || end != text.c_str() + text.size()) return std::nullopt;
  return v;
}

}  // namespace ostrevia
