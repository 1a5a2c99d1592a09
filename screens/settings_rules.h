// The volume steps of the options screen as plain rules. The setting is one
// of the texts "0", "0.10", "0.25", "0.50", "0.75", "1"; a file may hold any
// other text, which reads as its number (or 1 when it is not one).
#pragma once

#include <string>

namespace pf {
class GameServices;
}

namespace ostrevia {

double volumenNumero(const std::string& volumen);
// Bars shown: 0 none, 0.1 one, 0.25 two, 0.5 three, 0.75 four, else five.
int barrasVolumen(const std::string& volumen);
// "1" -> "0.75" -> "0.50" -> "0.25" -> "0.10" -> "0"; any other text -> "0".
std::string bajarVolumen(const std::string& volumen);
// "0" -> "0.10" -> "0.25" -> "0.50" -> "0.75" -> "1"; any other text -> "1".
std::string subirVolumen(const std::string& volumen);

// Whether the options screen reports the player as signed in: only the
// Google Play Games facility answers that question, so on any platform but
// Android (and without a facility) the player counts as not connected.
bool usuarioConectado(pf::GameServices* gpgs, const std::string& plataforma);

}  // namespace ostrevia
