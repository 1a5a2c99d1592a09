// Fixed texts of the upgrade screen: the confirmation panel's four lines in
// English, Spanish and French, the stat names, the skill tier names, and the
// class strengths and weaknesses.
#pragma once

#include <string>

#include "shell/stats.h"

namespace ostrevia {

struct LineasMejora {
  std::string titulo, actual, mejorado, coste;
};

// The panel's lines for idioma ("es", "fr", else English).
LineasMejora textoMejora(const std::string& idioma, const std::string& nombre,
                         const std::string& actual, const std::string& siguiente,
                         const std::string& precio);

// The name a purchase of row s shows: the stat's name, or for Skill the tier
// the purchase gives (by hero and current tier 0..2).
std::string nombreMejora(const std::string& idioma, Stat s, const std::string& hero, int skill);

struct ClaseHeroe {
  int entradaClase;   // entry of the `clase` list
  const char* pros;
  const char* contras;
};
ClaseHeroe claseHeroe(const std::string& hero);

}  // namespace ostrevia
