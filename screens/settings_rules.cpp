/*
 * Turns the stored volume text into a number, a bar count and its neighbouring steps. Stepping
 * matches the text exactly while the bars compare the parsed number, so "0.1" shows one bar yet
 * steps up to "1".
 */
#include "screens/settings_rules.h"

#include <array>
#include <cstdlib>

#include "platform/services.h"

namespace ostrevia {

namespace {
constexpr std::array<const char*, 6> kPasos = {"0", "0.10", "0.25", "0.50", "0.75", "1"};

int indicePaso(const std::string& v) {
  for (std::size_t i = 0; i < kPasos.size(); ++i)
    if (v == kPasos[i]) return int(i);
  return -1;
}
}  // namespace

double volumenNumero(const std::string& volumen) {
  const char* s = volumen.c_str();
  char* end = nullptr;
  const double v = std::strtod(s, &end);
  // strtod leaves end at the start when it finds no number, so "abc" gives full volume.
  if (end == s) return 1;
  return v;
}

int barrasVolumen(const std::string& volumen) {
  const double v = volumenNumero(volumen);
  if (v == 0) return 0;
  if (v == 0.1) return 1;
  if (v == 0.25) return 2;
  if (v == 0.5) return 3;
  if (v == 0.75) return 4;
  return 5;
}

std::string bajarVolumen(const std::string& volumen) {
  const int i = indicePaso(volumen);
  // The test covers both the lowest step (0) and unlisted text (-1).
  return i > 0 ? kPasos[i - 1] : "0";
}

std::string subirVolumen(const std::string& volumen) {
  const int i = indicePaso(volumen);
  return i >= 0 && i + 1 < int(kPasos.size()) ? kPasos[i + 1] : "1";
}

bool usuarioConectado(pf::GameServices* gpgs, const std::string& plataforma) {
  return plataforma == "Android" && gpgs && gpgs->isConnected();
}

}  // namespace ostrevia
