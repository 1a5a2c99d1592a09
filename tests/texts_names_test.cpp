// One name per place and per skill: what the victory cards' unlock lines
// call a stage or a boss is what the world map and the victory subtitles
// call it, and the skill the upgrade panel offers is the one the skill's
// description names, in every language.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "languages/texts.h"
#include "screens/upgrade_texts.h"
#include "story/victory/victory_cards.h"

namespace ostrevia {
namespace {

// Case and spacing aside ("Super FireBall" is "SuperFireBall").
std::string plano(const std::string& s) {
  std::string out;
  for (unsigned char c : s)
    if (c != ' ') out += char(std::tolower(c));
  return out;
}

TEST(TextNames, TheSpanishUnlockLinesNameWhatTheMapAndTheVictoriesName) {
  // Each card and the victoryText entry of what it opens.
  const std::pair<const char*, int> abre[] = {{"victoryLvlTutorial", 14}, {"victoryLvl9", 15},
                                              {"victoryLvl10", 16},       {"victoryLvl20", 18},
                                              {"victoryLvl29", 19},       {"victoryLvl30", 20}};
  // victoryLvl19 is left out: ShadowMan is a hero's name as well, never
  // translated, and only his unlock line calls him "Hombre Sombra".
  for (const auto& [escena, entrada] : abre) {
    const VictoryCard* c = victoryCard(escena);
    ASSERT_NE(c, nullptr) << escena;
    std::string linea(c->desbloqueoEs);
    while (!linea.empty() && linea.back() == ' ') linea.pop_back();
    const std::string nombre = linea.substr(linea.find(": ") + 2);
    EXPECT_EQ(item(textsEs().victoryText, entrada), nombre) << escena;
  }
}

TEST(TextNames, TheUpgradePanelOffersTheSkillItsDescriptionNames) {
  struct Heroe {
    const char* nombre;
    const std::vector<std::string> Texts::*skills;
  };
  const Heroe heroes[] = {{"Cron", &Texts::CronSkill},
                          {"Sol", &Texts::SolSkill},
                          {"ShadowMan", &Texts::ShadowManSkill},
                          {"Gren", &Texts::GrenSkill},
                          {"ForgottenKnight", &Texts::ForgottenKnightSkill},
                          {"Vira", &Texts::ViraSkill}};
  for (const char* idioma : {"en", "es", "fr"}) {
    for (const Heroe& h : heroes) {
      // Tier t on the panel buys the skill of description t + 1.
      for (int t = 0; t < 3; ++t) {
        // Gren's second and third tiers are his Green Arrow, which the panel
        // sells as bigger shurikens in every language.
        if (std::string(h.nombre) == "Gren" && t > 0) continue;
        const std::string panel = nombreMejora(idioma, Stat::Skill, h.nombre, t);
        const std::string descripcion = item(idiomaControl(idioma).*(h.skills), t + 1);
        EXPECT_NE(plano(descripcion).find(plano(panel)), std::string::npos)
            << idioma << " " << h.nombre << ": the panel sells \"" << panel << "\", the description reads \""
            << descripcion << "\"";
      }
    }
  }
}

}  // namespace
}  // namespace ostrevia
