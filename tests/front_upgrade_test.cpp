// The upgrade screen: row states by gold and cap, the confirmation panel,
// a purchase and its files, refusals, the info overlay and leaving.
#include "front_checks.h"

namespace ostrevia {
namespace {

using namespace front;

// Row suffixes, joined to prefixes such as "verde" or "precio" to form object names. The save
// files use other suffixes: row Ats is kept in Cron_AS.txt, row Att in Cron_AT.txt.
const char* kFilas[] = {"Att", "Ats", "Pow", "HP", "MP", "Speed", "Skill"};

class FrontUpgrade : public FrontScreen {
 protected:
  void open(const std::string& gold) { openWithGold("upgrade", gold); }
};

TEST_F(FrontUpgrade, FreshHeroRowsFollowTheGold) {
  // One short of the 50 that the Ats row costs; no row is cheaper, so all seven must be red.
  open("49");
  EXPECT_EQ(textOf("nivelHeroe"), "LVL : 1");
  EXPECT_EQ(textOf("actualSkill"), "0");
  EXPECT_EQ(textOf("siguienteSkill"), "1");
  EXPECT_EQ(textOf("precioSkill"), "2000");
  // Attack Speed improves downwards: each level here takes 10 off, from 150 to 140.
  EXPECT_EQ(textOf("siguienteAts"), "140");
  EXPECT_EQ(textOf("precioAts"), "50");
  EXPECT_EQ(find("PJEnergyBall"), nullptr);   // Skill 0: no ball
  for (const char* f : kFilas) {
    EXPECT_NE(find(std::string("rojo") + f), nullptr) << f;
    EXPECT_EQ(find(std::string("verde") + f), nullptr) << f;
  }
  tapTitle("rojoAts");
  EXPECT_TRUE(played("Buzzer1"));
  EXPECT_EQ(find("mejoraPanel"), nullptr);
}

TEST_F(FrontUpgrade, ExactGoldBuysALevelAndSavesLevelThenGold) {
  open("50");
  ASSERT_NE(find("verdeAts"), nullptr);
  tapTitle("verdeAts");
  ASSERT_NE(find("mejoraPanel"), nullptr);
  EXPECT_EQ(textOf("mejoraTexto1"), "Upgrade Attack Speed ?");
  EXPECT_EQ(textOf("mejoraTexto2"), "Current Value: 150");
  EXPECT_EQ(textOf("mejoraTexto3"), "Improved Value: 140");
  EXPECT_EQ(textOf("mejoraTexto4"), "Cost: 50");
  // While the panel is open the screen's own buttons and green rows are gone, so nothing behind it
  // can be tapped.
  EXPECT_EQ(find("backButton"), nullptr);
  EXPECT_EQ(find("infoButton"), nullptr);
  EXPECT_EQ(find("verdeAts"), nullptr);

  tapTitle("mejoraSi");
  EXPECT_TRUE(played("Up3"));
  EXPECT_EQ(find("mejoraPanel"), nullptr);
  EXPECT_EQ(readSave("Cron_AS.txt"), "2");
  EXPECT_EQ(readSave("G.txt"), "0");
  EXPECT_EQ(textOf("dineroTexto"), "0");
  EXPECT_EQ(textOf("nivelHeroe"), "LVL : 2");
  EXPECT_EQ(textOf("actualAts"), "140");
  EXPECT_EQ(textOf("nivelAts"), "2");
  EXPECT_EQ(game().AttackSpeed, 140);
  // The purchase left 50 - 50 = 0 gold, so every row turns red, the one just bought included.
  for (const char* f : kFilas) EXPECT_NE(find(std::string("rojo") + f), nullptr) << f;
}

TEST_F(FrontUpgrade, ConfirmingRechecksGoldAndAFailedWriteCostsNothing) {
  open("100");
  tapTitle("verdeAtt");
  game().dinero = 99;   // the gold changed while the panel was open
  // The row costs exactly 100: it was green at 100 and is refused at 99. The refusal also closes
  // the panel.
  tapTitle("mejoraSi");
  EXPECT_TRUE(played("Buzzer1"));
  EXPECT_EQ(game().dinero, 99);
  EXPECT_EQ(readSave("Cron_AT.txt"), "1");
  EXPECT_EQ(find("mejoraPanel"), nullptr);

  game().dinero = 100;
  shutdown();
  open("100");
  tapTitle("verdeAtt");
  // Armed only once the panel is open, so the one failure falls on the first write of the
  // purchase, the level. Gold must then stay at 100 both in memory and on file.
  pf::Storage::failNextWrites(1);
  tapTitle("mejoraSi");
  EXPECT_EQ(game().dinero, 100);
  EXPECT_EQ(readSave("G.txt"), "100");
  EXPECT_EQ(readSave("Cron_AT.txt"), "1");
  EXPECT_EQ(textOf("actualAtt"), "5");
  EXPECT_NE(find("verdeAtt"), nullptr);
}

TEST_F(FrontUpgrade, EveryRowAtItsCapShowsMaxAndSkillShowsItsTier) {
  // Ten is the cap for these six rows, while Skill stops at 4, so at 3 it has one purchase left.
  for (const char* f : {"AT", "AS", "P", "HP", "MP", "S"}) presetSave(std::string("Cron_") + f + ".txt", "10");
  presetSave("Cron_Sk.txt", "3");
  open("1000000");
  // The hero level is the sum of the seven saved levels less 6: 6 x 10 + 3 - 6 = 57. The Skill
  // purchase below makes it 58.
  EXPECT_EQ(textOf("nivelHeroe"), "LVL : 57");
  for (const char* f : {"Att", "Ats", "Pow", "HP", "MP", "Speed"}) {
    EXPECT_EQ(textOf(std::string("flecha") + f), "MAX") << f;
    // With a million gold neither colour can be missing for want of money; a capped row has no
    // button at all.
    EXPECT_EQ(find(std::string("verde") + f), nullptr) << f;
    EXPECT_EQ(find(std::string("rojo") + f), nullptr) << f;
    EXPECT_EQ(textOf(std::string("precio") + f), "") << f;
  }
  ASSERT_NE(find("PJEnergyBall"), nullptr);
  // The pointer is kept across the purchase, so the later sequence check passes only if this same
  // sprite changes. Its number is one less than the saved level: 3 gives energy_ball_2, 4 gives
  // energy_ball_3.
  auto ball = std::dynamic_pointer_cast<pf::Sprite>(find("PJEnergyBall"));
  EXPECT_EQ(ball->sequence(), "energy_ball_2");
  tapTitle("verdeSkill");
  EXPECT_EQ(textOf("mejoraTexto1"), "Upgrade Super FireBall (x2) ?");
  tapTitle("mejoraSi");
  EXPECT_EQ(readSave("Cron_Sk.txt"), "4");
  EXPECT_EQ(textOf("flechaSkill"), "MAX");
  EXPECT_EQ(find("verdeSkill"), nullptr);
  EXPECT_EQ(find("precioSkill"), nullptr);
  EXPECT_EQ(textOf("nivelHeroe"), "LVL : 58");
  EXPECT_EQ(ball->sequence(), "energy_ball_3");
  EXPECT_EQ(game().dinero, 1000000 - 8000);
}

TEST_F(FrontUpgrade, FrenchPanelInfoOverlayAndLeavingOnce) {
  presetSave("I.txt", "fr");
  open("100");
  tapTitle("verdeHP");
  EXPECT_EQ(textOf("mejoraTexto1"), "Promouvoir Maximum de vie?");
  EXPECT_EQ(textOf("mejoraTexto3"), "Valeur Accrue: 75");
  // Declining writes neither the level nor the gold, and the green row comes back.
  tapTitle("mejoraNo");
  EXPECT_EQ(readSave("Cron_HP.txt"), "1");
  EXPECT_EQ(readSave("G.txt"), "100");
  EXPECT_NE(find("verdeHP"), nullptr);

  tapTitle("infoButton");
  ASSERT_NE(find("cerrarInfo"), nullptr);
  EXPECT_EQ(find("backButton"), nullptr);
  EXPECT_EQ(find("verdeHP"), nullptr);
  tapTitle("cerrarInfo");
  EXPECT_EQ(find("cerrarInfo"), nullptr);
  EXPECT_NE(find("verdeHP"), nullptr);

  // Back with two fingers released in one frame: the second finger presses
  // neither this back button again nor the roster's, built under it.
  game().secondsLeft = 3;
  tapTitleWithTwoFingers("backButton");
  // The clock was set to 3 beforehand so that its reset on leaving can be seen.
  EXPECT_EQ(game().secondsLeft, game().secondsIni);
  ASSERT_TRUE(stepUntilScene("myHeroes"));
  // Ten more frames give a stray second request time to show before the counts are read.
  step(10);
  EXPECT_EQ(askedCount("myHeroes"), 1);
  EXPECT_EQ(askedCount("menu"), 0);
  EXPECT_EQ(scene(), "myHeroes");
  expectTornDown("upgrade");
}

}  // namespace
}  // namespace ostrevia
