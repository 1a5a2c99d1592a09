// The foe's HP panel: text form, colour thresholds and visibility.
#include "shell/tests/combat_fixture.h"
#include "shell/toolkit/combat_foe_hud.h"

namespace ostrevia {
namespace {

using combat_test::CombatTest;

// Checks how the foe panel turns a maximum and a current HP into text, a fill colour and shown or
// hidden parts. The fixture starts with the text, background and both faces hidden. One function
// drives a single face; the other takes the struck kind's face first and the face to hide second.
// Number formatting is tested separately, without the engine.
const pf::Color kGreen{0.2f, 0.81f, 0.2f}, kYellow{1, 0.85f, 0}, kRed{1, 0, 0};

struct HudCase {
  double maximum, current;
  const char* text;
  pf::Color colour;
  bool shown;
};

class FoeHud : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    texto = pf::Display::newText({"HP: ??? / ???"});
    fondo = pf::Display::newImageRect("elements/fondoHUD.png", 189, 63);
    cara = pf::Display::newImageRect("faces/Zombies.png", 48, 48);
    zombie = pf::Display::newImageRect("faces/Zombies.png", 48, 48);
    // The text is wrapped in ObjectPtr because a braced list in a range-for needs elements of one
    // type.
    for (pf::ObjectPtr o : {pf::ObjectPtr(texto), fondo, cara, zombie}) o->isVisible = false;
  }
  pf::TextPtr texto;
  pf::ObjectPtr fondo, cara, zombie;
};

TEST_F(FoeHud, TextColourAndVisibilityAcrossTheThresholds) {
  // Green needs more than 70 % and yellow more than 25 %, so both limits belong to the lower
  // colour: 42 of 60 is yellow, 15 of 60 is red. A plain test of 63 > 0.7 * 90 would give green,
  // which the last row rules out.
  const HudCase cases[] = {
      {60, 60, "HP: 60 / 60", kGreen, true},   {60, 43, "HP: 60 / 43", kGreen, true},
      {60, 42, "HP: 60 / 42", kYellow, true},  // exactly 70 %
      {60, 16, "HP: 60 / 16", kYellow, true},  {60, 15, "HP: 60 / 15", kRed, true},  // exactly 25 %
      {60, 1, "HP: 60 / 1", kRed, true},       {60, 0, "HP: 60 / 0", kRed, false},
      {60, -7, "HP: 60 / -7", kRed, false},    {20, 15, "HP: 20 / 15", kGreen, true},
      {20, 14, "HP: 20 / 14", kYellow, true},  {20, 5, "HP: 20 / 5", kRed, true},
      {60, 57.5, "HP: 60 / 57.5", kGreen, true}, {1, 1, "HP: 1 / 1", kGreen, true},
      {90, 63, "HP: 90 / 63", kYellow, true},  // 0.7 * 90 falls just short of 63 in doubles
  };
  for (const HudCase& c : cases) {
    SCOPED_TRACE(c.text);
    // The rows share the same objects without a reset, so 20 / 15 after 60 / -7 also proves that a
    // hidden panel comes back.
    HUDParaUnTipoDeEnemigo(c.maximum, c.current, texto, fondo, cara);
    EXPECT_EQ(texto->text(), c.text);
    EXPECT_EQ(texto->fillColor(), c.colour);
    EXPECT_EQ(texto->isVisible, c.shown);
    EXPECT_EQ(fondo->isVisible, c.shown);
    EXPECT_EQ(cara->isVisible, c.shown);
  }
}

TEST_F(FoeHud, TwoFacesShowTheStruckKindAndHideTheOther) {
  // Shown beforehand, so that hiding it is a real change made by the call.
  zombie->isVisible = true;
  HUDParaDosTipoDeEnemigo(200, 150, texto, fondo, cara, zombie);
  EXPECT_TRUE(cara->isVisible && fondo->isVisible && texto->isVisible);
  EXPECT_FALSE(zombie->isVisible);
  HUDParaDosTipoDeEnemigo(30, 5, texto, fondo, zombie, cara);
  EXPECT_TRUE(zombie->isVisible);
  EXPECT_FALSE(cara->isVisible);
  EXPECT_EQ(texto->fillColor(), kRed);
  // At zero HP both faces go, the struck one included, yet the text is still updated.
  HUDParaDosTipoDeEnemigo(30, 0, texto, fondo, zombie, cara);
  EXPECT_FALSE(zombie->isVisible || cara->isVisible || fondo->isVisible || texto->isVisible);
  EXPECT_EQ(texto->text(), "HP: 30 / 0");
}

TEST_F(FoeHud, MissingObjectsAreSkipped) {
  HUDParaUnTipoDeEnemigo(60, 30, nullptr, nullptr, nullptr);
  HUDParaDosTipoDeEnemigo(60, 30, nullptr, fondo, nullptr, nullptr);
  EXPECT_TRUE(fondo->isVisible);
}

TEST(FoeHudText, NumbersInShortestForm) {
  EXPECT_EQ(hpNumber(60), "60");
  EXPECT_EQ(hpNumber(57.5), "57.5");
  // Negative zero must lose its sign.
  EXPECT_EQ(hpNumber(-0.0), "0");
  EXPECT_EQ(foeHpText(1000, 999.25), "HP: 1000 / 999.25");
  EXPECT_EQ(foeHpText(100000, 2500000), "HP: 100000 / 2500000");   // no exponent form
  EXPECT_EQ(hpNumber(0.1), "0.1");
}

}  // namespace
}  // namespace ostrevia
