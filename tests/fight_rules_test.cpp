// The fight of stage three's combat rooms on the real scenes: the zombies'
// skins, the sword's box, the contact hits and their locks, the skill balls,
// a foe's death and the foe HUD. The hero and the foes are put where each
// case needs them in a frozen world; the rooms' maps play no part.
#include <set>

#include "levels/fight/foe_kinds.h"
#include "support/fight_support.h"

namespace ostrevia::testing {
namespace {

constexpr float kHx = 320, kHy = 320;   // where the hero stands in these scenarios
const std::set<int> kSkins{0, 3, 6, 9, 48, 51, 54, 57};

class FightRules : public FightFixture {
 protected:
  // Boots into a room, the hero on (kHx, kHy), every foe far away.
  void bootFrozen(const std::string& name) { FightFixture::bootFrozen(name, kHx, kHy); }
  // Foe i, held still, put at (x, y) with `hp` left; it strikes only when asked to.
  void place(int i, float x, float y, double hp, bool strikes = false) {
    if (strikes) {
      still(i);
      fight()->foes().EnemyHitLock[i] = false;
    } else {
      calm(i);
    }
    fight()->foes().EnemyHP[i] = hp;
    put(foe(i), x, y);
  }
  double hp(int i) { return fight()->foes().hp(i); }
  // The walking frames' offset a foe is drawn with.
  static int skinOf(const pf::SpritePtr& f) {
    const std::string was = f->sequence();
    f->setSequence("walking_down");   // its first frame is frame 2 of the skin
    const int offset = f->sheetFrame() - 2;
    f->setSequence(was);
    f->play();
    return offset;
  }
  pf::ObjectPtr foeHud() { return find("textoEnemigo"); }
};

TEST_F(FightRules, EachOfTheEightSkinsMovesTheWalkingFramesOnly) {
  const int offsets[8] = {0, 3, 6, 9, 48, 51, 54, 57};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(skinOffset(k), offsets[k]) << "skin " << k;
  // Skin 5's walk runs on its own frames; death and attack poses stay put.
  const auto seqs = secuenciasEnemigo(foeKind("Zombies"), 51);
  auto frames = [&](const std::string& name) {
    for (const auto& s : seqs)
      if (s.name == name) return s.frames;
    return std::vector<int>{};
  };
  EXPECT_EQ(frames("walking_down"), (std::vector<int>{53, 54, 53, 52}));
  EXPECT_EQ(frames("walking_up"), (std::vector<int>{89, 90, 89, 88}));
  EXPECT_EQ(frames("muerto"), (std::vector<int>{4}));
  EXPECT_EQ(frames("attack_right"), (std::vector<int>{34}));
}

TEST_F(FightRules, AWaveSharesOneSkinAndLevel23DrawsOnePerZombie) {
  struct Room {
    const char* name;
    int perWave;
    int waves;
  };
  for (Room r : {Room{"level27", 2, 2}, Room{"level29", 3, 3}}) {
    bootRoom(r.name);
    while (numEnemigos() < r.perWave * r.waves) step();
    for (int w = 0; w < r.waves; ++w) {
      const int first = w * r.perWave + 1;
      const int skin = skinOf(foe(first));
      EXPECT_TRUE(kSkins.count(skin)) << r.name << " foe " << first << ": " << skin;
      for (int i = first + 1; i < first + r.perWave; ++i)
        EXPECT_EQ(skinOf(foe(i)), skin) << r.name << ": foe " << i << " is of the wave of foe " << first;
    }
  }
  bootRoom("level23");
  ASSERT_EQ(numEnemigos(), 20);
  std::set<int> seen;
  for (int i = 1; i <= 20; ++i) {
    const int skin = skinOf(foe(i));
    EXPECT_TRUE(kSkins.count(skin)) << "level23 foe " << i << ": " << skin;
    seen.insert(skin);
  }
  EXPECT_GT(seen.size(), 1u) << "twenty zombies drawn with a skin each cannot all look alike";
}

TEST_F(FightRules, TheSwingHitsTheBoxInFrontOfTheWeaponWithItsEdges) {
  struct Case {
    float dx, dy;   // foe minus weapon
    bool hit;
  };
  struct Facing {
    const char* arrow;
    std::vector<Case> cases;
  };
  const Facing facings[] = {
      {"flechaDerecha", {{0, -36, true}, {56, 36, true}, {-1, 0, false}, {57, 0, false}, {28, -37, false}, {28, 37, false}}},
      {"flechaIzquierda", {{0, 36, true}, {-56, -36, true}, {1, 0, false}, {-57, 0, false}, {-28, 37, false}, {-28, -37, false}}},
      {"flechaAbajo", {{-36, 0, true}, {36, 56, true}, {0, -1, false}, {0, 57, false}, {-37, 28, false}, {37, 28, false}}},
      {"flechaArriba", {{36, 0, true}, {-36, -56, true}, {0, 1, false}, {0, -57, false}, {37, -28, false}, {-37, -28, false}}},
  };
  bootFrozen("level27");
  for (const Facing& f : facings) {
    turnAt(f.arrow, kHx, kHy);
    const float wx = weapon()->x, wy = weapon()->y;
    for (const Case& c : f.cases) {
      parkFoes({1});   // the waves keep coming
      place(1, wx + c.dx, wy + c.dy, 60);
      const int slashes = plays("audio/SE/Slash2.mp3");
      swing();
      ASSERT_TRUE(weapon()->isVisible) << f.arrow << ": no swing";
      EXPECT_FLOAT_EQ(weapon()->x, wx) << f.arrow << ": the weapon moved";
      EXPECT_DOUBLE_EQ(hp(1), c.hit ? 55 : 60) << f.arrow << " (" << c.dx << ", " << c.dy << ")";
      EXPECT_EQ(plays("audio/SE/Slash2.mp3") - slashes, c.hit ? 1 : 0) << f.arrow << " (" << c.dx << ", " << c.dy << ")";
      ASSERT_TRUE(untilSwordFree());
    }
  }
}

TEST_F(FightRules, AHeldAttackSwingsOnceEveryTwoSwingTimesAndHitsOncePerSwing) {
  bootFrozen("level27");
  turnAt("flechaDerecha", kHx, kHy);
  place(1, weapon()->x + 20, weapon()->y, 60);
  pressAttack();
  // AttackSpeed 150: the swing and the lock after it each last 247.5 ms, and
  // the n-th swing is due n x 495 ms after the first.
  std::vector<int> hits, shown;
  for (int frame = 0; frame < 40; ++frame) {
    const double before = hp(1);
    step();
    if (hp(1) < before) hits.push_back(frame);
    if (weapon()->isVisible) shown.push_back(frame);
  }
  releaseAttack();
  EXPECT_EQ(hits, (std::vector<int>{0, 15, 30}));
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 15, 16, 17, 18, 19, 20, 21, 22, 30, 31, 32, 33, 34, 35, 36, 37}));
  EXPECT_DOUBLE_EQ(hp(1), 45);
}

TEST_F(FightRules, OneSwingHitsEveryFoeInItsBoxOnceWithAnEffectOfItsOwn) {
  bootFrozen("level29");
  ASSERT_EQ(numEnemigos(), 3);
  turnAt("flechaDerecha", kHx, kHy);
  const float wx = weapon()->x, wy = weapon()->y;
  const Point at[3] = {{wx + 10, wy}, {wx + 30, wy - 20}, {wx + 50, wy + 20}};
  for (int i = 1; i <= 3; ++i) place(i, at[i - 1].x, at[i - 1].y, 60);
  pressAttack();
  step(10);   // held through the whole swing
  releaseAttack();
  for (int i = 1; i <= 3; ++i) {
    EXPECT_DOUBLE_EQ(hp(i), 55) << "foe " << i;
    auto fx = fight()->efectos().sword(i);
    ASSERT_TRUE(fx) << i;
    EXPECT_EQ(fx->sequence(), "on") << i;
    EXPECT_FLOAT_EQ(fx->x, at[i - 1].x) << i;
    EXPECT_FLOAT_EQ(fx->y, at[i - 1].y) << i;
  }
  EXPECT_EQ(plays("audio/SE/Slash2.mp3"), 3);
}

TEST_F(FightRules, AFoeBroughtToNoHPIsFoundDeadTheFrameAfterAndNeverStrikesAgain) {
  bootFrozen("level27");
  turnAt("flechaDerecha", kHx, kHy);
  // In the sword's box and in reach of the hero.
  place(1, kHx + 30, weapon()->y, 5);
  auto f = foe(1);
  const int hpHero = game().HP;
  swing();
  EXPECT_DOUBLE_EQ(hp(1), 0);
  EXPECT_TRUE(fight()->foes().alive(1)) << "found dead only at the next frame's check";
  EXPECT_TRUE(f->isVisible);
  EXPECT_EQ(plays("audio/SE/Monster7.mp3"), 0);
  EXPECT_FALSE(foeHud()) << "the HUD hides at 0";
  // Free to strike from the next frame on: the death check comes first.
  fight()->foes().EnemyHitLock[1] = false;
  step();
  EXPECT_TRUE(fight()->foes().dead(1));
  EXPECT_FALSE(f->isVisible);
  EXPECT_FALSE(pf::Physics::hasBody(f));
  EXPECT_EQ(f->parent(), nullptr) << "a wave room's dead foe leaves the map";
  EXPECT_EQ(plays("audio/SE/Monster7.mp3"), 1);
  step(60);
  EXPECT_EQ(game().HP, hpHero) << "a dead foe never strikes";
  EXPECT_EQ(plays("audio/SE/Monster7.mp3"), 1) << "it dies once";
}

TEST_F(FightRules, AFoeStrikesWithinThirtyThreePixelsOnBothAxes) {
  struct Case {
    float dx, dy;
    bool strikes;
  };
  const Case cases[] = {{33, 0, true},   {-33, 0, true},  {0, 33, true},    {0, -33, true},
                        {33, -33, true}, {34, 0, false},  {-34, 0, false},  {0, 34, false},
                        {0, -34, false}, {33, 34, false}, {-34, -33, false}};
  bootFrozen("level27");
  for (const Case& c : cases) {
    game().HP = game().HPMax;
    place(1, kHx + c.dx, kHy + c.dy, 60, true);
    step();
    EXPECT_EQ(game().HP, game().HPMax - (c.strikes ? 4 : 0)) << "(" << c.dx << ", " << c.dy << ")";
  }
}

TEST_F(FightRules, AFoeStrikesOncePerSecondOfItsOwnLock) {
  bootFrozen("level27");
  place(1, kHx + 20, kHy, 60, true);
  std::vector<int> strikes;
  for (int frame = 0; frame < 62; ++frame) {
    if (frame == 10) place(2, kHx - 20, kHy, 60, true);   // foe 1's lock does not hold it
    const int before = game().HP;
    step();
    if (game().HP < before) {
      EXPECT_EQ(before - game().HP, 4) << "frame " << frame;
      strikes.push_back(frame);
    }
  }
  // Foe 1 at 0, 30 and 60; foe 2 at 10 and 40.
  EXPECT_EQ(strikes, (std::vector<int>{0, 10, 30, 40, 60}));
}

TEST_F(FightRules, AFatalStrikeKillsOnceAndTheFoesAfterItStrikeNoMore) {
  bootFrozen("level27");
  game().HP = 3;
  place(1, kHx + 20, kHy, 60, true);
  place(2, kHx - 20, kHy, 60, true);
  step();
  EXPECT_TRUE(room()->finNivel());
  EXPECT_EQ(game().HP, 0) << "0, not below, and foe 2 never struck";
  EXPECT_EQ(textOf("textoHPHeroe"), "HP: 50 / 0");
  EXPECT_EQ(heroe()->sequence(), "muerto");
  EXPECT_EQ(plays("audio/SE/Damage1.mp3"), 1);
  EXPECT_EQ(plays("audio/SE/Cron_Cry.mp3"), 1) << "one death, one cry";
  int frames = 0;
  for (; frames < 60 && !find("continueSiButton"); ++frames) step();
  EXPECT_EQ(frames, 45) << "the prompt 1500 ms after the strike";
  EXPECT_EQ(plays("audio/SE/Damage1.mp3"), 1);
}

TEST_F(FightRules, TwoZombiesStrikingInOneFrameTakeEightHPWithOneEffectAndAShortRedTint) {
  bootFrozen("level27");
  // One strike first: what the effect shows a frame after it starts.
  place(1, kHx + 20, kHy, 60, true);
  step();
  auto fx = fight()->golpes().e1SwordAnimation;
  ASSERT_TRUE(fx);
  const int frameAfterOne = fx->frame();
  ASSERT_EQ(fx->sequence(), "on");
  step(45);   // its effect over, foe 1 struck again at 1000 ms and held since
  calm(1);
  parkFoes();
  step(40);
  game().HP = game().HPMax;
  place(1, kHx + 20, kHy + 5, 60, true);
  place(2, kHx - 20, kHy - 5, 60, true);
  const int effects = static_cast<int>(pf::Display::findByTitle("e1SwordAnimation").size());
  step();
  EXPECT_EQ(game().HP, game().HPMax - 8);
  EXPECT_EQ(pf::Display::findByTitle("e1SwordAnimation").size(), static_cast<std::size_t>(effects))
      << "one strike effect for the room";
  EXPECT_EQ(fx->sequence(), "on");
  EXPECT_EQ(fx->frame(), frameAfterOne) << "played from its start once in the frame";
  EXPECT_FLOAT_EQ(fx->x, kHx);
  EXPECT_FLOAT_EQ(fx->y, kHy - 16);
  // Red for 100 ms.
  int red = 0;
  while (colourOf(heroe()) == kRed && red < 10) {
    ++red;
    step();
  }
  EXPECT_EQ(red, 3) << "the frame of the strikes and two more";
  EXPECT_EQ(colourOf(heroe()), (pf::Color{1, 1, 1}));
}

TEST_F(FightRules, TheFoeHUDShowsHPAndTurnsYellowBelowSeventyAndRedAtAQuarter) {
  struct Case {
    double after;
    const char* text;
    pf::Color colour;
  };
  const Case cases[] = {{43, "HP: 60 / 43", kGreen},
                        {42, "HP: 60 / 42", kYellow},
                        {16, "HP: 60 / 16", kYellow},
                        {15, "HP: 60 / 15", kRed}};
  bootFrozen("level27");
  EXPECT_FALSE(foeHud()) << "hidden before the first hit";
  turnAt("flechaDerecha", kHx, kHy);
  for (const Case& c : cases) {
    parkFoes({1});
    place(1, weapon()->x + 20, weapon()->y, c.after + game().Atack);
    swing();
    ASSERT_TRUE(foeHud()) << c.text;
    EXPECT_EQ(textOf("textoEnemigo"), c.text);
    EXPECT_EQ(colourOf(foeHud()), c.colour) << c.text;
    EXPECT_TRUE(find("caraEnemigo")) << c.text;
    EXPECT_TRUE(find("fondoEnemigo")) << c.text;
    ASSERT_TRUE(untilSwordFree());
  }
  place(1, weapon()->x + 20, weapon()->y, game().Atack);
  swing();
  EXPECT_FALSE(foeHud());
  EXPECT_FALSE(find("caraEnemigo"));
  EXPECT_FALSE(find("fondoEnemigo"));
}

class FightBalls : public FightRules {
 protected:
  // A cast facing the way the hero faces; returns the first ball it threw.
  pf::SpritePtr cast() {
    const int first = room()->hero().indiceBola;
    pressSkill();
    step();
    releaseSkill();
    return ball(first);
  }
};

TEST_F(FightBalls, ABallHitsOnlyTheLowestLiveFoeWithinThirtyTwoPixels) {
  struct Case {
    const char* arrow;
    float across;   // the foe's offset across the flight
    bool hits;
  };
  const Case cases[] = {{"flechaAbajo", 32, true},    {"flechaAbajo", -32, true},
                        {"flechaAbajo", 33, false},   {"flechaDerecha", 32, true},
                        {"flechaDerecha", -33, false}, {"flechaArriba", -32, true}};
  presetSave("Cron_Sk.txt", "2");   // Skill 1: one straight ball
  bootFrozen("level27");
  for (const Case& c : cases) {
    game().MP = game().MPMax;
    parkFoes();
    ASSERT_TRUE(untilSkillFree());
    turnAt(c.arrow, kHx, kHy);
    auto b = cast();
    ASSERT_TRUE(b && b->isVisible) << c.arrow;
    // Put ahead of the ball's next place, the offset across the flight.
    const bool vertical = std::string(c.arrow) == "flechaAbajo" || std::string(c.arrow) == "flechaArriba";
    const float ahead = std::string(c.arrow) == "flechaArriba" ? -10.f : 10.f;
    const float fx = vertical ? b->x + c.across : b->x + ahead;
    const float fy = vertical ? b->y + ahead : b->y + c.across;
    place(1, fx, fy, 60);
    int frames = 0;
    while (b->isVisible && frames < 130) {
      step();
      ++frames;
    }
    EXPECT_DOUBLE_EQ(hp(1), c.hits ? 10 : 60) << c.arrow << " " << c.across;
    if (c.hits) {
      EXPECT_EQ(frames, 1) << c.arrow << " " << c.across;
    }
  }
  // Two foes in reach: the lower index alone is hit, then a dead one is passed over.
  for (bool firstDead : {false, true}) {
    game().MP = game().MPMax;
    parkFoes();
    ASSERT_TRUE(untilSkillFree());
    turnAt("flechaAbajo", kHx, kHy);
    place(1, kHx + 5, kHy + 20, firstDead ? 0 : 60);
    place(2, kHx - 5, kHy + 20, 60);
    place(3, kHx, kHy + 25, 60);
    if (firstDead) step();   // found dead
    auto b = cast();
    step();
    EXPECT_FALSE(b->isVisible);
    EXPECT_DOUBLE_EQ(hp(1), firstDead ? 0 : 10);
    EXPECT_DOUBLE_EQ(hp(2), firstDead ? 10 : 60);
    EXPECT_DOUBLE_EQ(hp(3), 60);
    step(3);
    EXPECT_DOUBLE_EQ(hp(firstDead ? 2 : 1), 10) << "a hidden ball hits no more";
    EXPECT_DOUBLE_EQ(hp(firstDead ? 3 : 2), 60);
  }
}

TEST_F(FightBalls, CronsSecondTierBallHitsFor55HereAndInTheNextRoomWithoutRaisingPower) {
  presetSave("Cron_Sk.txt", "3");   // Skill 2
  presetSave("Cron_MP.txt", "3");   // 30 MP: three casts
  bootFrozen("level27");
  ASSERT_EQ(game().Skill, 2);
  ASSERT_EQ(game().Power, 50);
  ASSERT_EQ(game().Atack, 5);
  const std::string savedPower = readSave("Cron_P.txt");
  ASSERT_FALSE(savedPower.empty());
  auto hitBelow = [&](const char* where) {
    parkFoes({1});
    ASSERT_TRUE(untilSkillFree()) << where;
    place(1, kHx, kHy + 42, 60);
    auto b = cast();
    ASSERT_TRUE(b && b->isVisible) << where;
    step();
    EXPECT_FALSE(b->isVisible) << where;
    EXPECT_DOUBLE_EQ(hp(1), 5) << where << ": 50 + 5";
    EXPECT_DOUBLE_EQ(fight()->power(), 55) << where;
    EXPECT_EQ(game().Power, 50) << where << ": the stored stat never changes";
  };
  hitBelow("level27, first cast");
  hitBelow("level27, second cast");
  // To level28 by the exit crystal.
  put(heroe(), room()->crystal()->x, room()->crystal()->y);
  ASSERT_TRUE(stepUntilScene("level28", 120));
  freeze();
  put(heroe(), kHx, kHy);
  parkFoes();
  step();
  EXPECT_DOUBLE_EQ(fight()->powerBase(), 50);
  hitBelow("level28");
  EXPECT_EQ(readSave("Cron_P.txt"), savedPower);
}

TEST_F(FightBalls, BelowTenMPTheSkillIsRefusedWithASound) {
  presetSave("Cron_Sk.txt", "2");
  bootFrozen("level27");
  game().MP = 9;
  auto b = cast();
  step(2);
  EXPECT_EQ(plays("audio/SE/Sleep.mp3"), 1);
  EXPECT_EQ(plays("audio/SE/Cron_Skill1.mp3"), 0);
  EXPECT_EQ(game().MP, 9);
  EXPECT_FALSE(b->isVisible);
  EXPECT_FALSE(room()->accionState().enfriamientoSkill);
  game().MP = 10;
  b = cast();
  EXPECT_TRUE(b->isVisible);
  EXPECT_EQ(game().MP, 0);
  EXPECT_EQ(plays("audio/SE/Sleep.mp3"), 1);
}

TEST_F(FightBalls, TheSkillButtonShowsFromTheFirstSkillTier) {
  for (auto [level, shown] : {std::pair{"1", false}, std::pair{"2", true}}) {
    presetSave("Cron_Sk.txt", level);
    bootRoom("level27");
    EXPECT_EQ(static_cast<bool>(find("botonEnergyBall")), shown) << "Cron_Sk " << level;
    EXPECT_TRUE(find("botonAtaque")) << "Cron_Sk " << level;
  }
  // Without a skill, a finger where the button would be casts nothing.
  presetSave("Cron_Sk.txt", "1");
  bootRoom("level27");
  const Valores& v = game().valores;
  press(v.botonSkill1X, v.botonSkill1Y, 2);
  step(3);
  release(v.botonSkill1X, v.botonSkill1Y, 2);
  step();
  EXPECT_EQ(game().MP, game().MPMax);
  EXPECT_FALSE(room()->accionState().enfriamientoSkill);
  EXPECT_EQ(plays("audio/SE/Sleep.mp3"), 0);
}

TEST_F(FightBalls, OneCastOfTwoBallsCostsTenMPAndArmsOneCoolDown) {
  presetSave("Cron_Sk.txt", "4");   // Skill 3: Cron throws two balls
  presetSave("Cron_MP.txt", "5");   // 70 MP
  bootFrozen("level27");
  const int mp = game().MP;
  pressSkill();
  std::vector<int> casts;
  for (int frame = 0; frame < 70; ++frame) {
    const int before = game().MP;
    step();
    if (game().MP < before) casts.push_back(frame);
  }
  releaseSkill();
  // The cast pose 750 ms, then the cool-down 250 ms: a cast every 999.79 ms.
  EXPECT_EQ(casts, (std::vector<int>{0, 30, 60}));
  EXPECT_EQ(game().MP, mp - 30);
  EXPECT_EQ(room()->hero().indiceBola, 7) << "two balls a cast, a spare after them";
  EXPECT_EQ(plays("audio/SE/Cron_Skill1.mp3"), 6);
}

}  // namespace
}  // namespace ostrevia::testing
