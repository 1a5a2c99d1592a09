// The hero roster: buying with gold, choosing a hero, leaving once.
#include <algorithm>

#include "front_checks.h"

namespace ostrevia {
namespace {

using namespace front;

class FrontHeroes : public FrontScreen {
 protected:
  void open(const std::string& gold) { openWithGold("myHeroes", gold); }
  // A portrait missing from the screen also gives false, so only a true result proves that the
  // face is there.
  bool grey(const std::string& hero) {
    auto f = find("cara" + hero);
    return f && f->fillEffect() == pf::FillEffect::Grayscale;
  }
};

TEST_F(FrontHeroes, NewGameShowsCronAndTheLockedHeroesGrey) {
  open("0");
  EXPECT_EQ(textOf("nivelHeroe"), "LVL 1");
  EXPECT_EQ(textOf("valoresAtributos"), "5\n150\n50\n50\n10\n4\n0");
  EXPECT_NE(find("nombreCron"), nullptr);
  EXPECT_EQ(find("nombreSol"), nullptr);
  for (const char* h : {"ShadowMan", "Gren", "ForgottenKnight", "Vira"}) EXPECT_TRUE(grey(h)) << h;
  EXPECT_FALSE(grey("Sol"));
}

TEST_F(FrontHeroes, ShadowManCostsExactly3000) {
  // One coin short, then the exact price in a second run: 2999 is refused and 3000 accepted, so
  // the price itself is enough.
  open("2999");
  tapTitle("caraShadowMan");
  ASSERT_NE(find("compraPJ"), nullptr);
  EXPECT_EQ(textOf("compraPrecio"), "This Hero costs 3000");
  EXPECT_EQ(find("backButton"), nullptr);   // hidden while the dialog is open
  tapTitle("caraCron");                     // faces do nothing meanwhile
  EXPECT_EQ(game().PJ, "Cron");
  // A refusal must leave the saved gold and the unlock file as they were, with the dialog up until
  // compraNo closes it.
  tapTitle("compraSi");
  EXPECT_TRUE(played("Buzzer1"));
  EXPECT_NE(find("compraPJ"), nullptr);
  EXPECT_EQ(readSave("G.txt"), "2999");
  EXPECT_EQ(readSave("ShadowMan_unlock.txt"), "0");
  tapTitle("compraNo");
  EXPECT_EQ(find("compraPJ"), nullptr);
  EXPECT_NE(find("backButton"), nullptr);

  // The first run ends before open presets G.txt again, so the second boot starts from 3000.
  shutdown();
  open("3000");
  tapTitle("caraShadowMan");
  tapTitle("compraSi");
  EXPECT_TRUE(played("Saint6"));
  EXPECT_EQ(find("compraPJ"), nullptr);
  EXPECT_EQ(readSave("G.txt"), "0");
  EXPECT_EQ(textOf("dineroTexto"), "0");
  EXPECT_EQ(readSave("ShadowMan_unlock.txt"), "1");
  EXPECT_FALSE(grey("ShadowMan"));
  EXPECT_EQ(readSave("PJ.txt"), "Cron");   // bought, not chosen

  // Owned now: a touch chooses him instead of offering him again.
  tapTitle("caraShadowMan");
  EXPECT_EQ(find("compraPJ"), nullptr);
  EXPECT_EQ(readSave("PJ.txt"), "ShadowMan");
  EXPECT_EQ(game().PJ, "ShadowMan");
  EXPECT_EQ(textOf("valoresAtributos"), "7\n145\n50\n30\n20\n4.4\n0");
  EXPECT_NE(find("seleccionShadowMan"), nullptr);
  EXPECT_EQ(find("seleccionCron"), nullptr);
}

TEST_F(FrontHeroes, ChoosingAHeroSavesItAndReloadsTheStats) {
  presetSave("Sol_HP.txt", "3");
  open("0");
  // Lowering HP first makes the reload visible: it must rise to 75, Sol's maximum with the saved
  // 3, instead of staying at 1.
  game().HP = 1;
  tapTitle("caraSol");
  EXPECT_EQ(readSave("PJ.txt"), "Sol");
  EXPECT_EQ(game().HPMax, 75);
  EXPECT_EQ(game().HP, 75);
  EXPECT_EQ(textOf("nivelHeroe"), "LVL 3");
  EXPECT_NE(find("nombreSol"), nullptr);
  EXPECT_EQ(find("nombreCron"), nullptr);

  // "PJ.txt" cannot be written: the hero read back stays, and so does the frame.
  pf::Storage::failNextWrites(1);
  tapTitle("caraCron");
  EXPECT_EQ(readSave("PJ.txt"), "Sol");
  EXPECT_EQ(game().PJ, "Sol");
  EXPECT_NE(find("seleccionSol"), nullptr);
  EXPECT_EQ(find("seleccionCron"), nullptr);
}

TEST_F(FrontHeroes, AFailedWriteDuringAPurchaseKeepsTheGold) {
  open("8000");
  tapTitle("caraVira");
  // Armed with the dialog already open, so the single failing write falls inside the purchase.
  // Gold in memory, gold on disk and the lock must all stay as before; the second try finds the
  // failure used up and takes 8000 from 8000.
  pf::Storage::failNextWrites(1);
  tapTitle("compraSi");
  EXPECT_EQ(game().dinero, 8000);
  EXPECT_EQ(readSave("G.txt"), "8000");
  EXPECT_FALSE(game().ViraUnlock);
  EXPECT_TRUE(grey("Vira"));
  EXPECT_NE(find("compraPJ"), nullptr);   // still offered; a second try can succeed
  tapTitle("compraSi");
  EXPECT_EQ(readSave("G.txt"), "0");
  EXPECT_EQ(readSave("Vira_unlock.txt"), "1");
}

TEST_F(FrontHeroes, BackThenUpgradeLeavesOnce) {
  open("0");
  // Both places are read before the first tap, so the second can still be aimed where the upgrade
  // button was once leaving has begun.
  auto back = find("backButton")->contentBounds();
  auto up = find("upgradeButton")->contentBounds();
  tap(back.x + back.w / 2, back.y + back.h / 2);
  tap(up.x + up.w / 2, up.y + up.h / 2);
  ASSERT_TRUE(stepUntilScene("menu"));
  const auto& r = pf::SceneManager::requests();
  EXPECT_EQ(std::count(r.begin(), r.end(), std::string("upgrade")), 0);
  expectTornDown("myHeroes");
}

}  // namespace
}  // namespace ostrevia
