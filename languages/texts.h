// The game's text tables (English, Spanish, French) and the language lookup.
//
// One field per key. Lists numbered from 1 in the game's design are
// std::vector<std::string> with index 0 holding item 1; use item(list, n)
// for 1-based access (it returns "" for n out of range, never throws).
// Texts are shown as they stand: "\n" starts a new line, "\t" stays.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ostrevia {

struct Game;

struct Texts {
  std::string loadingText;
  std::string failConnection;
  std::string menuTittle;
  std::string adventureMenuText;
  std::string deathMatchMenuText;
  std::string myHeroesMenuText;
  std::string myHeroesTittle;
  std::string compraPJ;
  std::string deathMatchTittle;
  std::string dazSoldiersText;
  std::string zombieAttackText;
  std::string theFarmText;
  std::string infoDM1;
  std::string infoDM2;
  std::string infoDM3;
  std::string playDMText;
  std::string volumenText;
  std::string googleONText;
  std::string googleOFFText;
  std::string sinGuardarText;         // the saves cannot be written
  std::string mainMenuGameOver;
  std::string playWorldMapText;
  std::string backWorldMapText;
  std::string worldMapText;
  std::string HeroText;
  std::string level;
  std::string continueText;
  std::string continueSiText;
  std::string continueNoText;
  std::string mainMenuHUDText;
  std::string levelBoss;
  std::string mapaRotoText;          // a room whose map cannot be loaded
  std::string mapaMundoRotoText;     // the world map's own map
  std::string mapaRotoAyudaText;     // above the loader's line
  std::string mapaNoAdmitidoAyudaText;   // the same, for a valid map in a form the game does not take

  // long texts
  std::string info;                   // seven lines: Att, Ats, Pow, HP, MP, Speed, Skill
  std::string creditosRolesText;      // roles column of the credits
  std::string creditosPersonasText;   // names column, level with the roles

  // lists (index 0 = item 1)
  std::vector<std::string> CronSkill;              // 3: skill tiers 1..3
  std::vector<std::string> SolSkill;               // 3
  std::vector<std::string> ShadowManSkill;         // 3
  std::vector<std::string> GrenSkill;              // 3
  std::vector<std::string> ForgottenKnightSkill;   // 3
  std::vector<std::string> ViraSkill;              // 3
  std::vector<std::string> clase;                  // 6: by hero order
  std::vector<std::string> consejoGameOver;        // 3
  std::vector<std::string> optionsText;            // 5
  std::vector<std::string> victoryText;            // 25
  std::vector<std::string> introText;              // 20
};

// 1-based access to a list; "" when n is out of range.
const std::string& item(const std::vector<std::string>& list, int n);

// The table of a language code: "es" Spanish, "fr" French, anything else
// English. Each table is built once, on first request, and shared.
const Texts& idiomaControl(const std::string& idioma);
// The table of game.idioma.
const Texts& idiomaControl(const Game& game);

// Every key with its text or list, for checks over whole tables.
void forEachText(const Texts& t,
                 const std::function<void(const std::string& key, const std::string& text)>& onText,
                 const std::function<void(const std::string& key,
                                          const std::vector<std::string>& list)>& onList);

// The three tables (built on first use).
const Texts& textsEn();
const Texts& textsEs();
const Texts& textsFr();

}  // namespace ostrevia
