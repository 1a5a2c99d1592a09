/*
 * Picks the text table for a language code and hands out shared, read-only references to it. Each
 * table is built by its make function on the first request and then lives until the program ends,
 * so callers may keep the reference. Screens read single fields directly and numbered lists
 * through item(), while forEachText() walks a whole table with the name of each key.
 */
#include "languages/text_builder.h"
#include "shell/game.h"

namespace ostrevia {

// A local static is initialised once, even if several threads ask at the same time.
const Texts& textsEn() {
  static const Texts t = lang::makeEnglish();
  return t;
}
const Texts& textsEs() {
  static const Texts t = lang::makeSpanish();
  return t;
}
const Texts& textsFr() {
  static const Texts t = lang::makeFrench();
  return t;
}

// The comparison is exact: "ES" or an empty code gets English.
const Texts& idiomaControl(const std::string& idioma) {
  if (idioma == "es") return textsEs();
  if (idioma == "fr") return textsFr();
  return textsEn();
}

// Nothing is cached, so a change of game.idioma takes effect at the next call; references taken
// before it still point to the old table.
const Texts& idiomaControl(const Game& game) { return idiomaControl(game.idioma); }

// With three items, n = 3 gives index 2, while 0 and 4 give the shared empty string. That string
// is static because a reference is returned.
const std::string& item(const std::vector<std::string>& list, int n) {
  static const std::string none;
  if (n < 1 || n > static_cast<int>(list.size())) return none;
  return list[static_cast<std::size_t>(n - 1)];
}

void forEachText(const Texts& t,
                 const std::function<void(const std::string&, const std::string&)>& onText,
                 const std::function<void(const std::string&, const std::vector<std::string>&)>&
                     onList) {
// #k turns the field name into the key, so key and field cannot drift apart. A new field still has
// to be listed below, or checks over whole tables miss it.
#define OSTREVIA_TEXT(k) onText(#k, t.k)
#define OSTREVIA_LIST(k) onList(#k, t.k)
  OSTREVIA_TEXT(loadingText);
  OSTREVIA_TEXT(failConnection);
  OSTREVIA_TEXT(menuTittle);
  OSTREVIA_TEXT(adventureMenuText);
  OSTREVIA_TEXT(deathMatchMenuText);
  OSTREVIA_TEXT(myHeroesMenuText);
  OSTREVIA_TEXT(myHeroesTittle);
  OSTREVIA_TEXT(compraPJ);
  OSTREVIA_TEXT(deathMatchTittle);
  OSTREVIA_TEXT(dazSoldiersText);
  OSTREVIA_TEXT(zombieAttackText);
  OSTREVIA_TEXT(theFarmText);
  OSTREVIA_TEXT(infoDM1);
  OSTREVIA_TEXT(infoDM2);
  OSTREVIA_TEXT(infoDM3);
  OSTREVIA_TEXT(playDMText);
  OSTREVIA_TEXT(volumenText);
  OSTREVIA_TEXT(googleONText);
  OSTREVIA_TEXT(googleOFFText);
  OSTREVIA_TEXT(sinGuardarText);
  OSTREVIA_TEXT(mainMenuGameOver);
  OSTREVIA_TEXT(playWorldMapText);
  OSTREVIA_TEXT(backWorldMapText);
  OSTREVIA_TEXT(worldMapText);
  OSTREVIA_TEXT(HeroText);
  OSTREVIA_TEXT(level);
  OSTREVIA_TEXT(continueText);
  OSTREVIA_TEXT(continueSiText);
  OSTREVIA_TEXT(continueNoText);
  OSTREVIA_TEXT(mainMenuHUDText);
  OSTREVIA_TEXT(levelBoss);
  OSTREVIA_TEXT(mapaRotoText);
  OSTREVIA_TEXT(mapaMundoRotoText);
  OSTREVIA_TEXT(mapaRotoAyudaText);
  OSTREVIA_TEXT(mapaNoAdmitidoAyudaText);
  OSTREVIA_TEXT(info);
  OSTREVIA_TEXT(creditosRolesText);
  OSTREVIA_TEXT(creditosPersonasText);
  OSTREVIA_LIST(CronSkill);
  OSTREVIA_LIST(SolSkill);
  OSTREVIA_LIST(ShadowManSkill);
  OSTREVIA_LIST(GrenSkill);
  OSTREVIA_LIST(ForgottenKnightSkill);
  OSTREVIA_LIST(ViraSkill);
  OSTREVIA_LIST(clase);
  OSTREVIA_LIST(consejoGameOver);
  OSTREVIA_LIST(optionsText);
  OSTREVIA_LIST(victoryText);
  OSTREVIA_LIST(introText);
#undef OSTREVIA_TEXT
#undef OSTREVIA_LIST
}

}  // namespace ostrevia
