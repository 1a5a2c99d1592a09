// Helpers for writing the text tables (internal to languages/).
#pragma once

#include <initializer_list>
#include <string>

#include "languages/texts.h"

namespace ostrevia::lang {

// Joins lines with "\n" (no line break after the last one).
inline std::string lines(std::initializer_list<const char*> ls) {
  std::string out;
  bool first = true;
  for (const char* l : ls) {
    if (!first) out += '\n';
    out += l;
    first = false;
  }
  return out;
}

// The credits columns: "CREDITS"-style heading, two empty lines, then each
// role (or its people) followed by an empty line, and a final empty line.
inline std::string creditsColumn(const char* heading, std::initializer_list<const char*> rows) {
  std::string out = std::string(heading) + "\n\n";
  for (const char* r : rows) out += std::string("\n") + r + "\n";
  out += "\n";
  return out;
}

Texts makeEnglish();
Texts makeSpanish();
Texts makeFrench();

}  // namespace ostrevia::lang
