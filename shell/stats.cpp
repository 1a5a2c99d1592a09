/*
 * Turns a hero's saved stat levels into the numbers the game plays with, using constant tables of
 * values and upgrade prices. A load builds the file name from game.PJ and a per-stat ending, reads
 * and clamps the level, looks up its value, then writes both the stat globals and the matching
 * slot of game.nivelesPJ. The lookups take the hero as an argument and never touch Game, while the
 * loads serve only the hero in game.PJ, so that name must be set first.
 */
#include "shell/stats.h"

#include <algorithm>
#include <cmath>

#include "shell/save_file.h"

namespace ostrevia {
namespace {

// Skill stops at level 4, so the entries after the fourth just repeat 3. They are reachable
// because statValue clamps to 10 and not to the stat's own top: level 7 asked for directly still
// gives 3. The Skill price rows end in zeros to match, so the step from level 4 costs 0.
constexpr std::array<double, 10> kSkillValues{0, 1, 2, 3, 3, 3, 3, 3, 3, 3};

// atributos: [hero][stat], heroes in kHeroes order, stats in kStats order.
const StatTable kTables[6][7] = {
    // Cron
    {{{5, 7, 10, 18, 30, 42, 55, 70, 85, 105}, {100, 200, 400, 1000, 2000, 5000, 15000, 25000, 50000}},
     {{150, 140, 130, 120, 110, 100, 90, 80, 65, 50}, {50, 100, 200, 600, 1200, 2000, 6000, 15000, 30000}},
     {{50, 55, 60, 70, 80, 90, 100, 115, 130, 150}, {50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000}},
     {{50, 75, 100, 200, 350, 500, 750, 1000, 1250, 1500}, {100, 200, 400, 800, 1600, 3500, 9000, 20000, 40000}},
     {{10, 20, 30, 50, 70, 100, 130, 160, 200, 250}, {50, 100, 200, 500, 1000, 2500, 5000, 10000, 20000}},
     {{4, 4.15, 4.3, 4.5, 4.7, 4.9, 5.1, 5.2, 5.4, 5.6}, {250, 500, 750, 1000, 2000, 5000, 10000, 20000, 40000}},
     {kSkillValues, {2000, 5000, 8000, 0, 0, 0, 0, 0, 0}}},
    // Sol
    {{{5, 6, 7, 8, 10, 12, 15, 18, 21, 25}, {50, 100, 200, 500, 1000, 2000, 3000, 5000, 10000}},
     {{150, 142, 134, 126, 118, 110, 100, 90, 80, 70}, {50, 100, 200, 600, 1200, 2500, 6000, 15000, 30000}},
     {{50, 65, 80, 120, 150, 180, 240, 300, 400, 500}, {100, 200, 400, 800, 1600, 4000, 10000, 25000, 50000}},
     {{50, 60, 75, 140, 220, 300, 400, 500, 575, 650}, {50, 100, 200, 500, 1000, 2500, 6000, 15000, 30000}},
     {{30, 60, 100, 200, 400, 600, 900, 1300, 1800, 2500}, {100, 200, 400, 1000, 2000, 4000, 15000, 20000, 40000}},
     {{4, 4.2, 4.4, 4.8, 5, 5.2, 5.35, 5.5, 5.65, 5.8}, {250, 500, 750, 1000, 2000, 5000, 10000, 20000, 40000}},
     {kSkillValues, {2000, 5000, 8000, 0, 0, 0, 0, 0, 0}}},
    // ShadowMan
    {{{7, 8, 9, 11, 14, 18, 25, 32, 40, 50}, {75, 150, 300, 750, 1500, 3000, 7500, 16000, 32000}},
     {{145, 135, 125, 113, 100, 85, 70, 65, 50, 35}, {50, 100, 200, 600, 1200, 3000, 8500, 20000, 40000}},
     {{50, 60, 70, 100, 120, 140, 165, 190, 215, 240}, {75, 150, 300, 750, 1500, 3000, 8000, 20000, 40000}},
     {{30, 50, 70, 140, 270, 400, 550, 700, 850, 1000}, {75, 150, 300, 700, 1400, 3000, 8000, 12000, 24000}},
     {{20, 40, 90, 150, 250, 400, 550, 700, 900, 1200}, {75, 150, 300, 600, 1200, 3000, 8000, 12000, 24000}},
     {{4.4, 4.6, 4.8, 5.2, 5.4, 5.6, 5.8, 6, 6.2, 6.4}, {250, 500, 750, 1000, 2000, 5000, 10000, 20000, 40000}},
     {kSkillValues, {2000, 5000, 8000, 0, 0, 0, 0, 0, 0}}},
    // Gren
    {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {100, 100, 200, 500, 1000, 1000, 3000, 5000, 10000}},
     {{80, 74, 68, 62, 56, 50, 44, 38, 32, 25}, {100, 100, 150, 1000, 2000, 4000, 8000, 20000, 40000}},
     {{10, 12, 15, 20, 24, 29, 34, 40, 47, 55}, {200, 200, 400, 500, 1000, 3500, 10000, 20000, 40000}},
     {{20, 30, 40, 50, 60, 75, 90, 105, 125, 150}, {200, 200, 250, 900, 1800, 3500, 9000, 10000, 20000}},
     {{300, 450, 600, 1200, 1800, 2400, 3700, 5000, 6500, 8000}, {200, 200, 450, 500, 1000, 3000, 10000, 25000, 50000}},
     {{4.5, 4.75, 5, 5.25, 5.5, 5.75, 6.25, 6.5, 6.75, 7}, {700, 700, 700, 700, 2000, 5000, 10000, 20000, 40000}},
     {kSkillValues, {1100, 5000, 8000, 0, 0, 0, 0, 0, 0}}},
    // ForgottenKnight
    {{{20, 40, 50, 80, 120, 150, 200, 250, 320, 400}, {100, 200, 400, 1000, 2000, 5000, 15000, 25000, 50000}},
     {{220, 210, 200, 185, 170, 155, 140, 125, 110, 95}, {50, 100, 200, 600, 1200, 2000, 6000, 15000, 30000}},
     {{25, 30, 35, 40, 50, 60, 70, 85, 100, 125}, {50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000}},
     {{100, 150, 200, 400, 700, 1000, 1500, 2000, 2500, 3000}, {100, 200, 400, 800, 1600, 3500, 9000, 20000, 40000}},
     {{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, {50, 100, 200, 500, 1000, 2500, 5000, 10000, 20000}},
     {{2.5, 2.75, 3, 3.25, 3.5, 3.75, 4, 4.25, 4.5, 4.75}, {250, 500, 750, 1000, 2000, 5000, 10000, 20000, 40000}},
     {kSkillValues, {2000, 5000, 8000, 0, 0, 0, 0, 0, 0}}},
    // Vira
    {{{7, 8, 9, 11, 14, 18, 23, 30, 38, 50}, {50, 100, 200, 500, 1000, 2000, 3000, 5000, 10000}},
     {{210, 190, 180, 165, 150, 140, 130, 120, 110, 100}, {50, 100, 200, 600, 1200, 2500, 6000, 15000, 30000}},
     {{40, 50, 60, 70, 85, 100, 120, 140, 165, 190}, {50, 100, 200, 500, 1000, 2500, 6000, 15000, 30000}},
     {{90, 140, 185, 325, 650, 800, 1500, 1800, 2300, 2800}, {100, 200, 400, 800, 1600, 4000, 10000, 25000, 50000}},
     {{300, 600, 900, 1200, 1500, 1800, 2200, 3000, 4000, 5000}, {100, 200, 400, 1000, 2000, 4000, 15000, 20000, 40000}},
     {{4, 4.15, 4.3, 4.5, 4.7, 4.9, 5.1, 5.2, 5.4, 5.6}, {250, 500, 750, 1000, 2000, 5000, 10000, 20000, 40000}},
     {kSkillValues, {2000, 5000, 8000, 0, 0, 0, 0, 0, 0}}},
};

// Per stat: name, file ending, generic name used in the console line.
struct StatInfo {
  // Views of string literals, valid for the whole run. They are copied into a std::string before
  // being joined to other text.
  std::string_view name, ending, generic;
};
// Rows must stay in the order of the Stat enumerators, because idx() uses the enumerator's number
// as the row here and as the column of kTables. A swapped row would load one stat from another
// stat's file.
constexpr StatInfo kInfo[7] = {{"Att", "_AT.txt", "PJ_AT"}, {"Ats", "_AS.txt", "PJ_AS"},
                               {"Pow", "_P.txt", "PJ_P"},   {"HP", "_HP.txt", "PJ_HP"},
                               {"MP", "_MP.txt", "PJ_MP"},  {"Speed", "_S.txt", "PJ_S"},
                               {"Skill", "_Sk.txt", "PJ_Sk"}};

int idx(Stat s) { return static_cast<int>(s); }

// Speed keeps its fraction (4.15 stays 4.15); the other stats take the rounded whole number n.
void setStatGlobals(Game& game, Stat s, double v) {
  const int n = static_cast<int>(std::lround(v));
  switch (s) {
    case Stat::Att: game.Atack = n; break;
    case Stat::Ats: game.AttackSpeed = n; break;
    case Stat::Pow: game.Power = n; break;
    // Sets the current HP together with the maximum, so a load also heals: Vira at level 10 ends
    // with 2800 in both. MP works the same way.
    case Stat::HP: game.HPMax = game.HP = n; break;
    case Stat::MP: game.MPMax = game.MP = n; break;
    case Stat::Speed: game.Speed = v; break;
    case Stat::Skill: game.Skill = n; break;
  }
}

// Returns a reference into n, so the caller stores a level by assigning to the result; the
// reference lasts as long as n does.
int& levelSlot(NivelesPJ& n, Stat s) {
  switch (s) {
    case Stat::Att: return n.AT;
    case Stat::Ats: return n.AS;
    case Stat::Pow: return n.P;
    case Stat::HP: return n.HP;
    case Stat::MP: return n.MP;
    case Stat::Speed: return n.S;
    // Skill leaves the switch for the return below, so each path through the function returns a
    // slot.
    case Stat::Skill: break;
  }
  return n.Sk;
}

}  // namespace

// The match is exact, including case: "Sol" gives 1, "sol" gives nullopt. The index is also the
// hero's row in kTables, so kHeroes and the tables must keep the same order.
std::optional<int> heroIndex(std::string_view hero) {
  for (int i = 0; i < static_cast<int>(kHeroes.size()); ++i)
    if (kHeroes[i] == hero) return i;
  return std::nullopt;
}

bool isHero(std::string_view hero) { return heroIndex(hero).has_value(); }
std::string_view statName(Stat s) { return kInfo[idx(s)].name; }
std::string_view statFileEnding(Stat s) { return kInfo[idx(s)].ending; }
int statMaxLevel(Stat s) { return s == Stat::Skill ? 4 : 10; }

// Points into the constant tables, so the result stays valid and must not be freed. Callers have
// to check for nullptr before using it.
const StatTable* atributos(std::string_view hero, Stat s) {
  auto h = heroIndex(hero);
  return h ? &kTables[*h][idx(s)] : nullptr;
}

// Levels count from 1 and array positions from 0. Sol's Att at level 3 reads position 2, which is
// 7; level 0 reads as level 1 and level 15 as level 10.
double statValue(std::string_view hero, Stat s, int level) {
  const StatTable* t = atributos(hero, s);
  return t ? t->values[std::clamp(level, 1, 10) - 1] : 0;
}

// A level outside 1 to 9 has no next step and must be stopped here, since the array index is not
// checked. For Cron's Att, level 1 costs 100 and level 9, the last step, costs 50000.
int statPrice(std::string_view hero, Stat s, int level) {
  const StatTable* t = atributos(hero, s);
  if (!t || level < 1 || level > 9) return 0;
  return t->prices[level - 1];
}

// Loads one stat from a file such as "Cron_AT.txt". The value and the level are stored together at
// the end, so the globals and nivelesPJ agree whichever way the level was found.
int loadStatPJ(Game& game, Stat s) {
  const StatInfo& info = kInfo[idx(s)];
  if (!isHero(game.PJ)) {
    // The hero's name becomes a file name: never read or write for others.
    pf::print(" PJ no válido, no cargamos " + std::string(info.generic) + ": " + game.PJ);
    // Leaves before anything is stored, so the globals and levels of the previously loaded hero
    // remain; the returned 1 does not mean that level 1 was applied.
    return 1;
  }
  const std::string file = game.PJ + std::string(info.ending);
  const std::string generic(info.generic);
  // Stays 1 when there is no line to read or when the line is not a number.
  int level = 1;
  auto line = readOrCreate(file, "1",
                           " FILE NOT FOUND - Creamos " + generic + ".txt e inicializamos " +
                               generic + " = 1");
  if (line) {
    auto v = parseInt(*line);
    const int top = statMaxLevel(s);
    if (!v) {
      reportInvalid(file, *line, "1");
    } else if (*v < 1 || *v > top) {
      // A number out of range goes to the nearest end instead of back to 1: 11 for HP loads as 10,
      // 7 for Skill as 4, and 0 as 1.
      level = std::clamp(*v, 1, top);
      reportInvalid(file, *line, std::to_string(level));
    } else {
      level = *v;
    }
  }
  setStatGlobals(game, s, statValue(game.PJ, s, level));
  levelSlot(game.nivelesPJ, s) = level;
  return level;
}

int loadAttPJ(Game& game) { return loadStatPJ(game, Stat::Att); }
int loadAtsPJ(Game& game) { return loadStatPJ(game, Stat::Ats); }
int loadPowPJ(Game& game) { return loadStatPJ(game, Stat::Pow); }
int loadHPPJ(Game& game) { return loadStatPJ(game, Stat::HP); }
int loadMPPJ(Game& game) { return loadStatPJ(game, Stat::MP); }
int loadSpeedPJ(Game& game) { return loadStatPJ(game, Stat::Speed); }
int loadSkillPJ(Game& game) { return loadStatPJ(game, Stat::Skill); }

// Must run again whenever game.PJ changes, because the stat globals hold one hero at a time. For a
// name that is not a hero it stores nothing and prints one line per stat.
void cargarAtributos(Game& game) {
  for (Stat s : kStats) loadStatPJ(game, s);
}

}  // namespace ostrevia
