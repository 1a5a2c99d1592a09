/*
 * Copies the player's progress between the game and a flat record, game.datosCloud, whose fields
 * are named by the tables below. One function builds the record anew, one refreshes it in place
 * and logs it, and one checks it and then writes its values back through the save functions. Hero
 * levels are read and written for the hero in game.PJ, so these functions switch PJ from hero to
 * hero and put the player's own choice back at the end.
 */
#include "shell/cloud.h"

#include <array>
#include <cmath>

#include "shell/save_store.h"
#include "shell/stats.h"

namespace ostrevia {
namespace {

// The four heroes mirrored in the record and the prefix of their fields.
struct CloudHero {
  const char* hero;
  const char* prefix;
};
constexpr std::array<CloudHero, 4> kCloudHeroes{
    {{"Cron", "cron"}, {"Sol", "sol"}, {"ShadowMan", "shadowMan"}, {"Gren", "gren"}}};
// Indexed by the same number as kStats and as the savers in RecuperarDatosNube(). The three lists
// must keep one order, or a level would be stored under another stat.
constexpr std::array<const char*, 7> kEndings{"_AT", "_AS", "_P", "_HP", "_MP", "_S", "_Sk"};

// Whole-number fields other than the stat levels.
struct NumberField {
  const char* name;
  int Game::*global;
  // Lowest value validCloudRecord() accepts: 0 for progress, gold and records, 1 for the boss
  // levels.
  int min;
};
// ActualizarEnvioDatosCloud() refers to these rows by position in its labels and order arrays, so
// a new or moved row must be matched there.
constexpr std::array<NumberField, 8> kNumbers{{{"W", &Game::worldMapControl, 0},
                                               {"G", &Game::dinero, 0},
                                               {"recordDm1", &Game::recordDm1, 0},
                                               {"recordDm2", &Game::recordDm2, 0},
                                               {"recordDm3", &Game::recordDm3, 0},
                                               {"BossForgotten", &Game::BossForgotten, 1},
                                               {"BossShadow", &Game::BossShadow, 1},
                                               {"BossVira", &Game::BossVira, 1}}};

// For Sol and stat 3 this gives "sol_HP".
std::string field(const CloudHero& h, int stat) { return std::string(h.prefix) + kEndings[stat]; }

// Unlocks are stored as text while the other fields are numbers; validCloudRecord() insists on
// that type.
std::string flagText(bool f) { return f ? "1" : "0"; }

// std::get throws when the value is not a double, so this is meant for records that
// validCloudRecord() has accepted.
int asInt(const pf::json::Value& v) { return static_cast<int>(std::lround(std::get<double>(v))); }

// Reads the four heroes' levels into the record; prints their lines if asked.
void fillHeroLevels(Game& game, pf::json::Record& rec, bool printLines) {
  for (const auto& h : kCloudHeroes) {
    // Leaves PJ on the last hero of the table; the caller must save the name beforehand and call
    // restoreCurrentHero() afterwards.
    game.PJ = h.hero;
    std::string line = std::string(" ") + h.hero + " = [";
    for (int s = 0; s < 7; ++s) {
      const int level = loadStatPJ(game, kStats[s]);
      rec[field(h, s)] = static_cast<double>(level);
      line += (s ? ", " : "") + std::to_string(level);
    }
    if (printLines) pf::print(line + "]");
  }
}

void restoreCurrentHero(Game& game, const std::string& pj) {
  game.PJ = pj;
  cargarAtributos(game);
}

}  // namespace

const std::vector<std::string>& cloudFieldNames() {
  // Built on the first call and kept: 28 stat fields (4 heroes by 7 stats), 2 unlocks and 8
  // numbers, 38 names in all.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& h : kCloudHeroes)
      for (int s = 0; s < 7; ++s) n.push_back(field(h, s));
    n.push_back("shadowMan_unlock");
    n.push_back("gren_unlock");
    for (const auto& f : kNumbers) n.push_back(f.name);
    return n;
  }();
  return names;
}

void InicializaDatosCloud(Game& game) {
  pf::print(" ** InicializaDatosCloud **");
  const std::string pj = game.PJ;
  // Starts empty and replaces the old record at the end, so fields left over from an earlier one
  // disappear.
  pf::json::Record rec;
  fillHeroLevels(game, rec, false);
  rec["shadowMan_unlock"] = flagText(game.ShadowManUnlock);
  rec["gren_unlock"] = flagText(game.GrenUnlock);
  for (const auto& f : kNumbers) rec[f.name] = static_cast<double>(game.*f.global);
  game.datosCloud = std::move(rec);
  restoreCurrentHero(game, pj);
}

void ActualizarEnvioDatosCloud(Game& game) {
  pf::print(" ** ActualizarEnvioDatosCloud **");
  const std::string pj = game.PJ;
  // A reference, so the record is updated in place: known fields are overwritten and any others
  // stay.
  pf::json::Record& rec = game.datosCloud;
  fillHeroLevels(game, rec, true);
  rec["shadowMan_unlock"] = flagText(game.ShadowManUnlock);
  pf::print(" ShadowMan Unlock = " + flagText(game.ShadowManUnlock));
  rec["gren_unlock"] = flagText(game.GrenUnlock);
  pf::print(" Gren Unlock = " + flagText(game.GrenUnlock));
  const std::array<const char*, 8> labels{" WorldMap = ",     " Gold = ",
                                          " DM1 record = ",   " DM2 record = ",
                                          " DM3 record = ",   " BossForgotten  = ",
                                          " BossShadow  = ",  " BossVira  = "};
  // Printed in the order gold, progress, records, bosses.
  const std::array<int, 8> order{1, 0, 2, 3, 4, 5, 6, 7};
  // The first pass takes i = 1, which pairs " Gold = " with field "G"; i indexes labels and
  // kNumbers alike.
  for (int i : order) {
    const auto& f = kNumbers[i];
    rec[f.name] = static_cast<double>(game.*f.global);
    pf::print(labels[i] + std::to_string(game.*f.global));
  }
  restoreCurrentHero(game, pj);
}

// Stops at the first fault and describes it in error, which may be null. Fields that are not
// looked up here do not make the record invalid.
bool validCloudRecord(const pf::json::Record& rec, std::string* error) {
  auto fail = [&](const std::string& name, const char* why) {
    if (error) *error = name + ": " + why;
    return false;
  };
  auto wholeNumber = [&](const std::string& name, double lo, double hi) {
    auto it = rec.find(name);
    if (it == rec.end()) return fail(name, "missing");
    const double* d = std::get_if<double>(&it->second);
    if (!d) return fail(name, "not a number");
    // The floor comparison rejects fractions such as 2.5 and also NaN, which is unequal to itself;
    // infinities fail the range tests.
    if (*d != std::floor(*d) || *d < lo || *d > hi) return fail(name, "out of range");
    return true;
  };
  for (const auto& h : kCloudHeroes)
    for (int s = 0; s < 7; ++s)
      if (!wholeNumber(field(h, s), 1, statMaxLevel(kStats[s]))) return false;
  for (const char* name : {"shadowMan_unlock", "gren_unlock"}) {
    auto it = rec.find(name);
    if (it == rec.end()) return fail(name, "missing");
    const std::string* t = std::get_if<std::string>(&it->second);
    // The pointer is null when the value is not text, so it is tested before being read.
    if (!t || (*t != "0" && *t != "1")) return fail(name, "not \"0\" or \"1\"");
  }
  // The upper limit is the largest 32-bit int, so the later conversion in asInt() stays in range.
  for (const auto& f : kNumbers)
    if (!wholeNumber(f.name, f.min, 2147483647.0)) return false;
  return true;
}

bool RecuperarDatosNube(Game& game) {
  pf::print(" ** RecuperarDatosNube **");
  std::string error;
  // The whole record is checked before the first write, so a bad field near the end cannot leave
  // the saves half replaced. It is also what lets the code below use at() and get() without
  // handling their exceptions.
  if (!validCloudRecord(game.datosCloud, &error)) {
    pf::print(" Datos de nube no válidos (" + error + "); no restauramos nada");
    return false;
  }
  const pf::json::Record& rec = game.datosCloud;
  const std::string pj = game.PJ;
  using Saver = void (*)(Game&, int);
  const std::array<Saver, 7> savers{saveAttPJ, saveAtsPJ, savePowPJ, saveHPPJ,
                                    saveMPPJ,  saveSpeedPJ, saveSkillPJ};
  for (const auto& h : kCloudHeroes) {
    game.PJ = h.hero;
    pf::print(std::string(" Actualizamos ficheros de ") + h.hero);
    std::string line = std::string(" ") + h.hero + " = [";
    for (int s = 0; s < 7; ++s) {
      const int level = asInt(rec.at(field(h, s)));
      savers[s](game, level);
      line += (s ? ", " : "") + std::to_string(level);
    }
    pf::print(line + "]");
  }
  pf::print(" Actualizamos ficheros de unlocks");
  saveShadowMan(game, std::get<std::string>(rec.at("shadowMan_unlock")) == "1");
  saveGren(game, std::get<std::string>(rec.at("gren_unlock")) == "1");
  // Set before saveMoney(), which is given just the game and no amount; worldMapControl and
  // saveMapNube() follow the same order.
  game.dinero = asInt(rec.at("G"));
  saveMoney(game);
  game.worldMapControl = asInt(rec.at("W"));
  saveMapNube(game);
  pf::print(" Actualizamos ficheros de deathMatch");
  saveRecordDm1(game, asInt(rec.at("recordDm1")));
  saveRecordDm2(game, asInt(rec.at("recordDm2")));
  saveRecordDm3(game, asInt(rec.at("recordDm3")));
  pf::print(" Actualizamos ficheros de Bosses");
  // Unlike the record savers above, saveFileBoss() is not given the game, so its result is
  // assigned to the field here.
  game.BossForgotten = saveFileBoss("BossForgotten", asInt(rec.at("BossForgotten")));
  game.BossShadow = saveFileBoss("BossShadow", asInt(rec.at("BossShadow")));
  game.BossVira = saveFileBoss("BossVira", asInt(rec.at("BossVira")));
  pf::print(" Cargamos nuestro heroe actual");
  // The loop above ended on Gren. The player's hero is put back after the levels are saved, so
  // that cargarAtributos() runs for that hero with the restored values in place.
  game.PJ = pj;
  loadNamePJ(game, pj);
  cargarAtributos(game);
  pf::print("END OPEN SNAPSHOT");
  return true;
}

}  // namespace ostrevia
