// The foe's HP panel, refreshed by a fighting scene after every hit on a foe.
#pragma once

#include <string>

#include "platform/platform.h"

namespace ostrevia {

// A number in its shortest decimal form: 60, 57.5, -3.
std::string hpNumber(double v);
// "HP: " + maximum + " / " + current.
std::string foeHpText(double maximum, double current);
// Green above 70 % of the maximum, yellow above 25 %, red otherwise.
pf::Color foeHpColor(double maximum, double current);

// Writes the text and its colour, shows panel, face and text, and hides all
// three again when current <= 0. Empty objects are skipped.
void HUDParaUnTipoDeEnemigo(double maximum, double current, const pf::TextPtr& textoEnemigo,
                            const pf::ObjectPtr& fondoEnemigo, const pf::ObjectPtr& caraEnemigo);

// The same with two faces (the third boss fight): shows `caraMostrar`, hides
// `caraOcultar`; at current <= 0 hides panel, text and both faces.
void HUDParaDosTipoDeEnemigo(double maximum, double current, const pf::TextPtr& textoEnemigo,
                             const pf::ObjectPtr& fondoEnemigo, const pf::ObjectPtr& caraMostrar,
                             const pf::ObjectPtr& caraOcultar);

}  // namespace ostrevia
