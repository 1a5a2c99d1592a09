// Stat tables (`atributos`) and the hero-stat loaders.
//
// For each hero and stat: 10 values by level (index 0 = level 1) and 9 gold
// prices (index 0 = the price from level 1 to 2). Skill is a four-level stat
// (values 0,1,2,3); the others have ten levels.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "shell/game.h"

namespace ostrevia {

inline constexpr std::array<std::string_view, 6> kHeroes = {
    "Cron", "Sol", "ShadowMan", "Gren", "ForgottenKnight", "Vira"};

enum class Stat { Att, Ats, Pow, HP, MP, Speed, Skill };
inline constexpr std::array<Stat, 7> kStats = {Stat::Att, Stat::Ats, Stat::Pow, Stat::HP,
                                               Stat::MP, Stat::Speed, Stat::Skill};

struct StatTable {
  std::array<double, 10> values;   // by level
  std::array<int, 9> prices;       // step k -> k+1 at index k-1
};

// Index in kHeroes, or nullopt for a name that is not a hero.
std::optional<int> heroIndex(std::string_view hero);
bool isHero(std::string_view hero);
std::string_view statName(Stat s);           // "Att", "Ats", ...
std::string_view statFileEnding(Stat s);     // "_AT.txt", "_AS.txt", ...
int statMaxLevel(Stat s);                    // 10, or 4 for Skill

// The stat table of a hero (the `atributos` list hero + stat, e.g. CronAtt
// and CronAtt_Money). nullptr for a name that is not a hero.
const StatTable* atributos(std::string_view hero, Stat s);
// Value at a level (clamped to 1..10); 0 for an unknown hero.
double statValue(std::string_view hero, Stat s, int level);
// Price from level to level + 1 (0 at or above the top).
int statPrice(std::string_view hero, Stat s, int level);

// Stat loaders for game.PJ: read the saved level (creating the file with "1"
// when missing, clamping to the stat's range), set the stat globals and
// return the level.
int loadAttPJ(Game& game);
int loadAtsPJ(Game& game);
int loadPowPJ(Game& game);
int loadHPPJ(Game& game);     // HPMax and HP
int loadMPPJ(Game& game);     // MPMax and MP
int loadSpeedPJ(Game& game);
int loadSkillPJ(Game& game);
int loadStatPJ(Game& game, Stat s);

// All seven for game.PJ (refills HP and MP).
void cargarAtributos(Game& game);

}  // namespace ostrevia
