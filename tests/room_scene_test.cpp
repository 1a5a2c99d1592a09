// The room scene that the monster rooms (level16, level19, level22) and the
// later puzzle rooms (level17, level18, level24, level25, level26) share, on
// the real rooms: the order of their frame steps, their buttons and camera,
// the clock, the exit crystal, the continue prompt, and the hero's sword and
// skill. Where an exact edge matters the world is frozen and the hero and the
// foes are put where the case needs them.
#include <algorithm>
#include <cmath>

#include "levels/rooms/room_scene.h"
#include "support/stage3_routes.h"

namespace ostrevia::testing {
namespace {

const char* const kRooms[] = {"level16", "level17", "level18", "level19",
                              "level22", "level24", "level25", "level26"};
bool fights(const std::string& room) { return room == "level16" || room == "level19" || room == "level22"; }

class RoomScene : public Stage3Fixture {
 public:
  // The steps a room runs each frame, without the "sala" placeholder.
  std::vector<std::string> steps() {
    std::vector<std::string> out = room()->ordenPasos();
    out.erase(std::remove(out.begin(), out.end(), "sala"), out.end());
    return out;
  }
  // The map point the camera holds at the screen's centre (level22's map,
  // drawn 120 px lower, shows it 120 px lower too).
  Point centreOfView() {
    const auto& m = room()->map();
    return {280 - m->viewX(), 210 - m->viewY()};
  }
  // The hero put at (x, y) in a frozen world, and the camera left to settle.
  Point viewWithHeroAt(float x, float y) {
    put(heroe(), x, y);
    step(150);   // a tenth of the way each frame
    return centreOfView();
  }
  double foeHp(int i) { return fight()->foes().hp(i); }
};

TEST_F(RoomScene, EachRoomRunsItsStepsInItsOwnOrder) {
  const std::vector<std::string> fight = {"comprobarMuerteEnemigos", "EnemyMovimiento", "EnemyDamage",
                                          "ataquePJ", "moverEnergyBall", "lanzarSkill"};
  auto with = [&](std::vector<std::string> head) {
    head.insert(head.end(), fight.begin(), fight.end());
    return head;
  };
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"level16", with({"movimientoFrame", "CrystalCollision", "abrirPuerta"})},
      {"level17", with({"movimientoFrame", "CrystalTimeCollision", "CrystalCollision"})},
      {"level18", with({"movimientoFrame", "CrystalCollision", "moverPinchos"})},
      {"level19", with({"movimientoFrame", "CrystalCollision"})},
      {"level22", with({"movimientoFrame", "CrystalCollision", "CrystalTimeCollision"})},
      {"level24", with({"movimientoFrame", "CrystalCollision"})},
      {"level25", with({"movimientoFrame", "CrystalCollision", "comprobarBolas"})},
      {"level26", with({"movimientoFrame", "CrystalCollision"})},
  };
  for (const auto& [name, want] : cases) {
    bootRoom(name);
    EXPECT_EQ(steps(), want) << name;
    EXPECT_TRUE(pf::Physics::running()) << name << ": the world runs once the room is built";
    EXPECT_EQ(room()->map()->trackingLevel(), std::string(name) == "level25" || std::string(name) == "level26"
                                                  ? 1.0f
                                                  : 0.1f)
        << name;
  }
}

TEST_F(RoomScene, Level24IsBuiltAsEnteredByName) {
  bootRoom("level24");
  EXPECT_EQ(scene(), "level24");
  EXPECT_FLOAT_EQ(heroe()->x, 640);
  EXPECT_FLOAT_EQ(heroe()->y, 464);
  EXPECT_EQ(textOf("textoHPHeroe"), "HP: 50 / 50");
  EXPECT_EQ(textOf("textoNivel"), "level24");
  EXPECT_EQ(clockText(), "00:20");
  EXPECT_FALSE(find("continueSiButton")) << "the prompt waits hidden";
  EXPECT_FALSE(find("textoEnemigo")) << "a room without foes never shows the foe HUD";
  EXPECT_TRUE(room()->crystal()->isVisible);

  presetSave("I.txt", "es");
  bootRoom("level24");
  EXPECT_EQ(textOf("textoNivel"), "nivel24");
  presetSave("I.txt", "fr");
  bootRoom("level24");
  EXPECT_EQ(textOf("textoNivel"), "level24");
}

// Only the monster rooms fight: the attack button shows there, the skill
// button there from tier 1 on; the puzzle rooms hide both whatever the tier.
TEST_F(RoomScene, OnlyTheMonsterRoomsShowTheAttackAndSkillButtons) {
  for (const char* skill : {"1", "3"}) {
    presetSave("Cron_Sk.txt", skill);
    for (const char* name : kRooms) {
      bootRoom(name);
      const bool fighting = fights(name);
      EXPECT_EQ(find("botonAtaque") != nullptr, fighting) << name << " at skill level " << skill;
      EXPECT_EQ(find("botonEnergyBall") != nullptr, fighting && std::string(skill) != "1")
          << name << " at skill level " << skill;
      const bool action = std::string(name) == "level17" || std::string(name) == "level25" ||
                          std::string(name) == "level26";
      EXPECT_EQ(find("botonAccion") != nullptr, action) << name;
    }
  }
}

TEST_F(RoomScene, TouchesWhereThePuzzleRoomsHideTheirButtonsNeverSwingOrCast) {
  presetSave("Cron_Sk.txt", "3");
  for (const char* name : {"level17", "level18", "level24", "level25", "level26"}) {
    bootRoom(name);
    const Valores& v = game().valores;
    const int mp = game().MP;
    for (int k = 0; k < 3; ++k) {
      press(v.botonAtaqueX, v.botonAtaqueY, 2);
      press(v.botonSkill1X, v.botonSkill1Y, 3);
      for (int f = 0; f < 10; ++f) {
        step();
        EXPECT_FALSE(room()->hero().PJArma->isVisible) << name;
        EXPECT_FALSE(ball(1)->isVisible) << name;
      }
      release(v.botonAtaqueX, v.botonAtaqueY, 2);
      release(v.botonSkill1X, v.botonSkill1Y, 3);
      step();
    }
    EXPECT_EQ(game().MP, mp) << name;
    EXPECT_EQ(room()->hero().indiceBola, 1) << name;
  }
}

// The camera keeps the point shown at the screen's centre inside the card's
// bounds, the hero's side of the screen included (a wider screen shows more
// to the left); level25 and level26 never move their view.
TEST_F(RoomScene, TheCameraKeepsEachRoomInItsBounds) {
  struct Case {
    int windowW, windowH;
    float ox;   // the visible screen's left edge in content units
  };
  // On the widest screen level22's map is narrower than the view: its x pair
  // comes out crossed and is taken the other way round.
  int crossed = 0;
  for (Case s : {Case{560, 420, 0}, Case{840, 420, -140}, Case{1680, 420, -560}}) {
    for (const char* name : kRooms) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(s.windowW) + "x" + std::to_string(s.windowH));
      enterRoom(name, 600, 0, s.windowW, s.windowH);
      freeze();
      const RoomConfig& c = room()->config();
      const auto& m = room()->map();
      if (!c.camera) {
        const Point before = centreOfView();
        const Point far = viewWithHeroAt(m->width(), m->height());
        EXPECT_FLOAT_EQ(far.x, before.x);
        EXPECT_FLOAT_EQ(far.y, before.y);
        continue;
      }
      const CameraMargins& k = *c.camera;
      float xMin = (560 - s.ox) * 0.5f + k.A, xMax = m->width() - (560 - s.ox) * 0.5f + k.B;
      float yMin = 210 + k.C, yMax = m->height() - 210 + k.D;
      if (xMin > xMax) std::swap(xMin, xMax), ++crossed;
      if (yMin > yMax) std::swap(yMin, yMax), ++crossed;
      const Point lo = viewWithHeroAt(-2000, -2000);
      EXPECT_NEAR(lo.x, xMin, 1.01);
      EXPECT_NEAR(lo.y, yMin, 1.01);
      const Point hi = viewWithHeroAt(m->width() + 2000, m->height() + 2000);
      EXPECT_NEAR(hi.x, xMax, 1.01);
      EXPECT_NEAR(hi.y, yMax, 1.01);
    }
  }
  EXPECT_GT(crossed, 0) << "no room's bounds came out crossed";
}

// ---- the clock, the exit crystal and the prompt ----

TEST_F(RoomScene, TheClockWarnsFromNineTurnsRedFromThreeAndEndsTheHeroAtZero) {
  enterRoom("level24", 10);
  EXPECT_EQ(clockText(), "00:10");
  EXPECT_EQ(colourOf(find("relojTexto")), kClock1);
  struct Tick {
    const char* shown;
    pf::Color colour;
  };
  const Tick ticks[] = {{"00:09", kClock2}, {"00:08", kClock2}, {"00:07", kClock2}, {"00:06", kClock2},
                        {"00:05", kClock2}, {"00:04", kClock2}, {"00:03", kClock3}, {"00:02", kClock3},
                        {"00:01", kClock3}, {"00:00", kClock3}};
  for (const Tick& t : ticks) {
    const int sounds = plays("audio/BGS/Clock.mp3");
    const int frames = nextTick();
    EXPECT_NEAR(frames, 30, 1) << t.shown;
    EXPECT_EQ(clockText(), t.shown);
    EXPECT_EQ(colourOf(find("relojTexto")), t.colour) << t.shown;
    EXPECT_EQ(plays("audio/BGS/Clock.mp3") - sounds, 1) << t.shown;
  }
  EXPECT_TRUE(room()->finNivel());
  EXPECT_EQ(game().HP, 0);
  EXPECT_EQ(textOf("textoHPHeroe"), "HP: 50 / 0");
  EXPECT_EQ(colourOf(find("textoHPHeroe")), kRed);
  step(43);
  EXPECT_FALSE(find("continueSiButton")) << "the prompt comes 1500 ms after the death";
  step(3);
  EXPECT_TRUE(find("continueSiButton"));
  // The ticks that come after it change nothing.
  step(60);
  EXPECT_EQ(clockText(), "00:00");
  EXPECT_EQ(game().secondsLeft, 0);
}

TEST_F(RoomScene, AClockAtZeroOnEntryStillEndsTheHeroOneSecondLater) {
  enterRoom("level24", 0);
  EXPECT_EQ(clockText(), "00:00");
  step(25);
  EXPECT_FALSE(room()->finNivel());
  step(8);
  EXPECT_TRUE(room()->finNivel()) << "a clock already out still ticks once, and that tick ends him";
  EXPECT_EQ(game().secondsLeft, 0);
}

TEST_F(RoomScene, TheExitCrystalTakenWithThreeSecondsLeftLeavesThirteenForTheNextRoom) {
  enterRoom("level24", 3);
  freeze();
  LevelScene* r = room();
  put(heroe(), r->crystal()->x, r->crystal()->y);
  step();
  ASSERT_TRUE(r->finNivel());
  EXPECT_EQ(game().secondsLeft, 13);
  EXPECT_EQ(r->reloj().relojTexto->text(), "00:03") << "the bonus is not drawn on the clock";
  EXPECT_EQ(textOf("textoBonus"), "+10s");
  EXPECT_TRUE(asked("level25"));
  ASSERT_TRUE(stepUntilScene("level25", 60));
  EXPECT_EQ(clockText(), "00:13");
}

TEST_F(RoomScene, StandingOnTheCrystalMidSwingTakesItTheFrameTheWeaponHides) {
  bootRoom("level16");
  freeze();
  parkFoes();
  LevelScene* r = room();
  const auto c = r->crystal();
  put(heroe(), c->x, c->y + 80);
  step();
  swing();
  ASSERT_TRUE(weapon()->isVisible);
  put(heroe(), c->x, c->y + 20);   // into the pick-up box while the weapon shows
  int hidden = -1, taken = -1;
  for (int f = 0; f < 30 && taken < 0; ++f) {
    step();
    if (hidden < 0 && !weapon()->isVisible) hidden = f;
    if (r->finNivel()) taken = f;
    if (taken < 0) {
      EXPECT_TRUE(weapon()->isVisible || hidden == f) << "frame " << f;
    }
  }
  EXPECT_GT(hidden, 0);
  EXPECT_EQ(taken, hidden) << "taken on the frame the weapon is put away, not before";
}

TEST_F(RoomScene, ReleasingYesTwiceChangesSceneOnce) {
  bootRoom("level24");
  dieByRestart();
  waitForPrompt();
  const auto yes = find("continueSiButton");
  ASSERT_TRUE(yes);
  press(yes->x, yes->y, 1);
  release(yes->x, yes->y, 1);
  press(yes->x, yes->y, 1);
  release(yes->x, yes->y, 1);
  step(3);
  const auto& req = pf::SceneManager::requests();
  EXPECT_EQ(std::count(req.begin(), req.end(), "continue"), 1);
  EXPECT_EQ(game().level, "level24");
  ASSERT_TRUE(stepUntilScene("level24", 90)) << "YES brings the room back, built afresh";
  EXPECT_FALSE(room()->finNivel());
  EXPECT_EQ(game().HP, game().HPMax);
}

// ---- the sword and the skill in the monster rooms ----

TEST_F(RoomScene, TheSwordsBoxHasItsEdgesInTheMonsterRooms) {
  struct Case {
    float dx, dy;   // foe minus weapon
    bool hit;
  };
  const std::pair<const char*, std::vector<Case>> facings[] = {
      {"flechaDerecha", {{0, -36, true}, {56, 36, true}, {-1, 0, false}, {57, 0, false}, {28, 37, false}}},
      {"flechaIzquierda", {{0, 36, true}, {-56, -36, true}, {1, 0, false}, {-57, 0, false}, {-28, -37, false}}},
      {"flechaAbajo", {{-36, 0, true}, {36, 56, true}, {0, -1, false}, {0, 57, false}, {37, 28, false}}},
      {"flechaArriba", {{36, 0, true}, {-36, -56, true}, {0, 1, false}, {0, -57, false}, {-37, -28, false}}},
  };
  bootFrozen("level16", 320, 320);
  const double atack = game().Atack;
  for (const auto& [arrow, cases] : facings) {
    turnAt(arrow, 320, 320);
    const float wx = weapon()->x, wy = weapon()->y;
    for (const Case& c : cases) {
      calm(1);
      fight()->foes().EnemyHP[1] = 20;
      put(foe(1), wx + c.dx, wy + c.dy);
      swing();
      EXPECT_DOUBLE_EQ(foeHp(1), c.hit ? 20 - atack : 20) << arrow << " (" << c.dx << ", " << c.dy << ")";
      ASSERT_TRUE(untilSwordFree());
    }
  }
}

TEST_F(RoomScene, AHeldButtonSwingsOnceEveryTwoSwingTimes) {
  for (const char* level : {"1", "5"}) {
    presetSave("Cron_AS.txt", level);
    bootFrozen("level16", 320, 320);
    // The swing and the lock after it each last AttackSpeed x 1.65 ms; held,
    // the n-th swing starts on the first frame at or after n x their sum.
    const double period = 2 * game().AttackSpeed * 1.65;
    turnAt("flechaDerecha", 320, 320);
    pressAttack();
    std::vector<int> starts;
    bool was = false;
    for (int f = 0; f < 90; ++f) {
      step();
      const bool shown = weapon()->isVisible;
      if (shown && !was) starts.push_back(f);
      was = shown;
    }
    releaseAttack();
    ASSERT_GE(starts.size(), 3u) << "AttackSpeed level " << level;
    for (size_t i = 1; i < starts.size(); ++i)
      EXPECT_EQ(starts[i] - starts[0], static_cast<int>(std::ceil(static_cast<double>(i) * period / pf::Engine::kFrameMs - 1e-6)))
          << "AttackSpeed level " << level << ", swing " << i;
  }
}

TEST_F(RoomScene, ABallHitsAFoeExactly32PixelsAwayOnBothAxes) {
  presetSave("Cron_Sk.txt", "2");   // tier 1: one straight ball
  for (float off : {32.0f, 33.0f}) {
    bootFrozen("level16", 320, 320);
    turnAt("flechaDerecha", 320, 320);
    calm(1);
    pressSkill();
    step();
    releaseSkill();
    auto b = ball(1);
    ASSERT_TRUE(b && b->isVisible);
    const float speed = static_cast<float>(game().PJEnergyBallSpeed);
    // Where the ball will be after the next frame's flight step.
    put(foe(1), b->x + speed + off, b->y - off);
    step();
    EXPECT_EQ(foeHp(1) < 20, off == 32.0f) << "foe " << off << " px off";
    EXPECT_EQ(b->isVisible, off != 32.0f);
  }
}

TEST_F(RoomScene, ForgottenKnightAtTierThreeThrowsFiveBallsForTenMp) {
  presetSave("PJ.txt", "ForgottenKnight");
  presetSave("ForgottenKnight_unlock.txt", "1");
  presetSave("ForgottenKnight_Sk.txt", "4");
  bootFrozen("level16", 320, 320);
  ASSERT_EQ(game().Skill, 3);
  const int mp = game().MP;
  pressSkill();
  step();
  releaseSkill();
  EXPECT_EQ(game().MP, mp - 10);
  EXPECT_EQ(room()->hero().indiceBola, 6);
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(ball(i)->isVisible) << "ball " << i;
  EXPECT_FALSE(ball(6)->isVisible) << "the next ready ball waits hidden";
}

TEST_F(RoomScene, CronsTierTwoBonusHoldsInItsRoomAndIsGoneInTheNext) {
  presetSave("Cron_Sk.txt", "3");   // tier 2
  bootFrozen("level16", 320, 320);
  const double own = game().Power, atack = game().Atack;
  turnAt("flechaDerecha", 320, 320);
  calm(1);
  fight()->foes().EnemyHP[1] = 100;
  pressSkill();
  step();
  releaseSkill();
  put(foe(1), ball(1)->x + 20, ball(1)->y);
  step(2);
  EXPECT_DOUBLE_EQ(foeHp(1), 100 - (own + atack)) << "the ball strikes with the hero's Power and his Atack";
  EXPECT_DOUBLE_EQ(game().Power, own) << "the stored stat is never raised";
  // Out by the exit crystal into level17.
  LevelScene* r = room();
  ASSERT_TRUE(untilSkillFree());
  put(heroe(), r->crystal()->x, r->crystal()->y);
  for (int i = 0; i < 10 && !r->finNivel(); ++i) step();
  ASSERT_TRUE(r->finNivel());
  ASSERT_TRUE(stepUntilScene("level17", 60));
  EXPECT_DOUBLE_EQ(game().Power, own);
  ASSERT_TRUE(fight());
  EXPECT_DOUBLE_EQ(fight()->power(), own) << "level17 starts from the hero's own Power";
}

TEST_F(RoomScene, TheViewStacksTheMapThePadTheButtonsTheHudThePromptAndTheFoeHud) {
  bootRoom("level24");
  std::vector<std::string> titles;
  for (const auto& o : room()->view().children()) titles.push_back(o == room()->map()->group() ? "mapa" : o->title);
  const std::vector<std::string> want = {
      "mapa",          "flechaArriba",     "flechaAbajo",      "flechaIzquierda", "flechaDerecha",
      "flechaAbajoDer", "flechaAbajoIzq",  "flechaArribaDer",  "flechaArribaIzq", "botonInvisible",
      "botonAccion",   "botonAtaque",      "botonEnergyBall",  "botonMenu",       "textoMenu",
      "fondoHeroe",    "fondoReloj",       "caraHeroe",        "textoHPHeroe",    "textoMPHeroe",
      "continueScreen", "continueSiButton", "continueNoButton", "continueText",   "continueSiText",
      "continueNoText", "fondoEnemigo",    "caraEnemigo",      "textoEnemigo"};
  EXPECT_EQ(titles, want);
  // The title and the clock are drawn above the view.
  for (const char* t : {"textoNivel", "relojTexto"}) {
    auto o = find(t);
    ASSERT_TRUE(o) << t;
    EXPECT_NE(o->parent(), &room()->view()) << t;
  }
}

}  // namespace
}  // namespace ostrevia::testing
