/*
 * Reads and writes the small text files of "files/" for the loaders and savers, and turns their
 * text into numbers. A read first asks valorPendiente whether an unfinished batch owes the file a
 * value, and goes to disk only when none does. A write that succeeds is passed to anotarGuardado,
 * which may write an owed batch through writeSave again; one that fails goes to the console and
 * the failure hook. readOrCreate reports trouble inside its return value, as marker strings that
 * reportInvalid recognises later.
 */
#include "shell/save_file.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

// The last non-blank line, trimmed; "" when there is none.
std::string lastLine(const std::string& text) {
  // Walks back from the end, one line at a time. For "7\n\n" the pieces after both newlines trim
  // to nothing, end drops from 3 to 2 to 1, and "7" is returned.
  std::size_t end = text.size();
  while (end > 0) {
    std::size_t start = text.rfind('\n', end - 1);
    start = start == std::string::npos ? 0 : start + 1;
    auto t = trim(text.substr(start, end - start));
    if (!t.empty()) return t;
    // start - 1 is the newline itself, so the next piece ends just before it. At start 0 the
    // subtraction would wrap round, so end becomes 0 and the loop stops.
    end = start == 0 ? 0 : start - 1;
  }
  return "";
}

std::function<void(const std::string&, const std::string&)>& ganchoFallo() {
  static std::function<void(const std::string&, const std::string&)> h;
  return h;
}

// One line with the file and the reason, and the game is told.
void noGuardado(const std::string& name, const std::string& reason) {
  pf::print("cannot save " + name + ": " + reason);
  if (ganchoFallo()) ganchoFallo()(name, reason);
}

}  // namespace

std::optional<std::string> readOrCreate(const std::string& name, const std::string& defaultText,
                                        const std::string& missingLine, bool blankAfter) {
  // An owed value is newer than what the disk holds, so it wins, and the file is neither read nor
  // created.
  if (auto pendiente = valorPendiente(name)) return *pendiente;
  const std::string relative = "files/" + name;
  pf::Storage::ReadError error;
  // One byte over the limit is asked for so that the size test below can tell a file of exactly
  // 4096 bytes, which is accepted, from a larger one.
  auto text = pf::Storage::readText(relative, kMaxSaveBytes + 1, &error);
  if (!text && !error.missing) {
    // There but unreadable: keep it, the loader uses the default.
    return std::string(kCannotRead) + error.reason;
  }
  if (!text) {
    // Without a save folder that can be made, one line says why for each
    // file (start-up reads the current hero's files twice).
    static std::set<std::string> dichos;
    // Each name is told once while the folder cannot be made. Once it can, the set is cleared, so
    // a folder lost later is reported again.
    std::string porQue;
    if (!pf::Storage::exists("files") && !pf::Storage::makeDir("files", &porQue)) {
      if (dichos.insert(name).second) noGuardado(name, porQue);
      return std::nullopt;
    }
    dichos.clear();
    pf::print(missingLine);
    if (blankAfter) pf::print("");
    // The result is not needed: writeSave reports its own failure, and the caller uses its default
    // on nullopt either way.
    writeSave(name, defaultText);
    return std::nullopt;
  }
  if (text->size() > kMaxSaveBytes) return std::string(kTooLarge);
  return lastLine(*text);
}

bool writeSave(const std::string& name, const std::string& value) {
  std::string error;
  bool escrito = pf::Storage::writeAtomic("files/" + name, value, &error);
  // A save folder that went missing is made again, as a first start makes
  // it; when it cannot be, that is the reason.
  if (!escrito && !pf::Storage::exists("files") && pf::Storage::makeDir("files", &error))
    escrito = pf::Storage::writeAtomic("files/" + name, value, &error);
  if (!escrito) {
    noGuardado(name, error);
    return false;
  }
  // Only a value that reached the disk is noted. While a batch writes its own files anotarGuardado
  // returns at once, which stops the two from calling each other without end. The true below
  // speaks for this file alone, even if the owed batch fails again.
  anotarGuardado(name, value);
  return true;
}

std::optional<std::vector<std::string>> readLinesQuietly(const std::string& name) {
  if (auto pendiente = valorPendiente(name)) return std::vector<std::string>{*pendiente};
  auto text = pf::Storage::readText("files/" + name, kMaxSaveBytes + 1);
  if (!text || text->size() > kMaxSaveBytes) return std::nullopt;
  std::vector<std::string> lineas;
  std::size_t inicio = 0;
  while (inicio < text->size()) {
    std::size_t fin = text->find('\n', inicio);
    if (fin == std::string::npos) fin = text->size();
    if (auto l = trim(text->substr(inicio, fin - inicio)); !l.empty()) lineas.push_back(std::move(l));
    // Steps over the newline. A last line without one has fin at the size, so inicio passes it and
    // the loop ends.
    inicio = fin + 1;
  }
  return lineas;
}

void setSaveFailureHook(std::function<void(const std::string& file, const std::string& reason)> hook) {
  ganchoFallo() = std::move(hook);
}

void reportInvalid(const std::string& name, const std::string& content, const std::string& used) {
  std::string shown = "vacio";
  // A prefix test, because the reason follows the marker; kTooLarge carries no reason and is
  // compared whole.
  if (content.rfind(kCannotRead, 0) == 0) {
    pf::print(" cannot read " + name + ": " + content.substr(std::char_traits<char>::length(kCannotRead)) +
              "; usamos " + used);
    return;
  }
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
  // from_chars takes a '-' but not a '+', so the plus is skipped here: "+7" gives 7. "12a" stops
  // at the 'a', short of e, and is refused, as is a number too big for int.
  if (*b == '+') ++b;
  int v = 0;
  auto [p, ec] = std::from_chars(b, e, v);
  if (ec != std::errc() || p != e) return std::nullopt;
  return v;
}

std::optional<double> parseNumber(const std::string& text) {
  if (text.empty() || text.size() > 32) return std::nullopt;
  // strtod alone would also take leading blanks, exponents, hex, "inf" and "nan"; this filter
  // refuses them first.
  for (char c : text)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+'))
      return std::nullopt;
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it, so an old error would make a good
  // number fail.
  errno = 0;
  double v = std::strtod(text.c_str(), &end);
  if (errno != 0 || end != text.c_str() + text.size()) return std::nullopt;
  return v;
}

}  // namespace ostrevia
