/*
 * Turns the shared game state into a flat list of name and value pairs for a state dump. It only
 * reads the Game it is given. Layout constants, the sound handle and the cloud record stay out of
 * the list.
 */
#include "shell/dump.h"

namespace ostrevia {

std::vector<std::pair<std::string, pf::DumpValue>> dumpGlobals(const Game& g) {
  using pf::DumpValue;
  // The digits are joined into one text, leftmost first: {2, 0, 1, 5} becomes "2015". A leading
  // zero survives, which a number would lose.
  std::string combinacion;
  for (int d : g.combinacionCajaFuerte) combinacion += std::to_string(d);
  // Keys repeat the member names except "continue", a C++ keyword that the member can only carry
  // with an underscore. gpgs is given as present or not, since a pointer's value may differ
  // between runs.
  return {
      {"worldMapControl", DumpValue::of(g.worldMapControl)},
      {"dinero", DumpValue::of(g.dinero)},
      {"idioma", DumpValue::of(g.idioma)},
      {"volumen", DumpValue::of(g.volumen)},
      {"mode", DumpValue::of(g.mode)},
      {"PJ", DumpValue::of(g.PJ)},
      {"ShadowManUnlock", DumpValue::of(g.ShadowManUnlock)},
      {"GrenUnlock", DumpValue::of(g.GrenUnlock)},
      {"ForgottenKnightUnlock", DumpValue::of(g.ForgottenKnightUnlock)},
      {"ViraUnlock", DumpValue::of(g.ViraUnlock)},
      {"recordDm1", DumpValue::of(g.recordDm1)},
      {"recordDm2", DumpValue::of(g.recordDm2)},
      {"recordDm3", DumpValue::of(g.recordDm3)},
      {"BossForgotten", DumpValue::of(g.BossForgotten)},
      {"BossShadow", DumpValue::of(g.BossShadow)},
      {"BossVira", DumpValue::of(g.BossVira)},
      {"Atack", DumpValue::of(g.Atack)},
      {"AttackSpeed", DumpValue::of(g.AttackSpeed)},
      {"Power", DumpValue::of(g.Power)},
      {"HP", DumpValue::of(g.HP)},
      {"HPMax", DumpValue::of(g.HPMax)},
      {"MP", DumpValue::of(g.MP)},
      {"MPMax", DumpValue::of(g.MPMax)},
      {"Speed", DumpValue::of(g.Speed)},
      {"Skill", DumpValue::of(g.Skill)},
      {"secondsIni", DumpValue::of(g.secondsIni)},
      {"secondsLeft", DumpValue::of(g.secondsLeft)},
      {"level", DumpValue::of(g.level)},
      {"continue", DumpValue::of(g.continue_)},
      {"enemigosDm1", DumpValue::of(g.enemigosDm1)},
      {"enemigosDm2", DumpValue::of(g.enemigosDm2)},
      {"enemigosDm3", DumpValue::of(g.enemigosDm3)},
      {"combinacionCajaFuerte", DumpValue::of(combinacion)},
      {"version", DumpValue::of(g.version)},
      {"gpgs", DumpValue::of(g.gpgs != nullptr)},
  };
}

}  // namespace ostrevia
