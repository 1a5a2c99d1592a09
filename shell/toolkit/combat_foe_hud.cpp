/*
 * Turns a foe's HP into text, colour and visibility for its panel. Both HUD functions write the
 * text first through writeText and then show or hide the objects by whether current is above 0, so
 * they keep no state between calls.
 */
#include "shell/toolkit/combat_foe_hud.h"

#include <charconv>

namespace ostrevia {

namespace {

constexpr pf::Color kGreen{0.2f, 0.81f, 0.2f};
constexpr pf::Color kYellow{1, 0.85f, 0};
constexpr pf::Color kRed{1, 0, 0};

void setShown(const pf::ObjectPtr& obj, bool shown) {
  if (obj) obj->isVisible = shown;
}

void writeText(double maximum, double current, const pf::TextPtr& texto) {
  if (!texto) return;
  texto->setText(foeHpText(maximum, current));
  texto->setFillColor(foeHpColor(maximum, current));
}

}  // namespace

std::string hpNumber(double v) {
  // Negative zero compares equal to 0, so this assignment replaces it with plain zero.
  if (v == 0) v = 0;   // no "-0"
  // Plain digits, never an exponent: a boss of 100000 HP reads "100000".
  char buf[400];   // room for any double in plain digits
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  // to_chars writes no terminating zero, so the string's end comes from res.ptr.
  return std::string(buf, res.ptr);
}

std::string foeHpText(double maximum, double current) {
  return "HP: " + hpNumber(maximum) + " / " + hpNumber(current);
}

// The limits themselves fall to the lower colour: of 60 HP, 43 is green (430 > 420), 42 is yellow,
// 16 is yellow (64 > 60) and 15 is red. A maximum and current of 0 give red.
pf::Color foeHpColor(double maximum, double current) {
  // current > 0.7 max and current > 0.25 max, without rounding at the edges
  if (current * 10 > maximum * 7) return kGreen;
  if (current * 4 > maximum) return kYellow;
  return kRed;
}

void HUDParaUnTipoDeEnemigo(double maximum, double current, const pf::TextPtr& textoEnemigo,
                            const pf::ObjectPtr& fondoEnemigo, const pf::ObjectPtr& caraEnemigo) {
  writeText(maximum, current, textoEnemigo);
  const bool shown = current > 0;
  setShown(fondoEnemigo, shown);
  setShown(caraEnemigo, shown);
  setShown(textoEnemigo, shown);
}

void HUDParaDosTipoDeEnemigo(double maximum, double current, const pf::TextPtr& textoEnemigo,
                             const pf::ObjectPtr& fondoEnemigo, const pf::ObjectPtr& caraMostrar,
                             const pf::ObjectPtr& caraOcultar) {
  writeText(maximum, current, textoEnemigo);
  const bool shown = current > 0;
  setShown(fondoEnemigo, shown);
  setShown(textoEnemigo, shown);
  setShown(caraMostrar, shown);
  // This face is hidden whatever the HP, so a scene changes faces by swapping the last two
  // arguments.
  setShown(caraOcultar, false);
}

}  // namespace ostrevia
