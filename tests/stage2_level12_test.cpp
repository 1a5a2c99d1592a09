// level12, the bomb switches, on the real scenes: what the build lays out,
// the switches' reach, the good switch showing and hiding the crystal, a
// wrong switch's bomb, the grass that tells the good switch for every draw
// and again after a continue, where the grass shows on screen, every way out
// leaving nothing behind, a screenshot in play, and the room won by its
// player for every draw within its budget. Where exact distances matter the
// physics is frozen and the hero is put, never walked.
#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "support/exits.h"
#include "support/level12_route.h"
#include "support/rooms_monsters.h"

namespace ostrevia::testing {
namespace {

constexpr const char* kSwitch2 = "audio/SE/Switch2.mp3";
constexpr const char* kSaint6 = "audio/SE/Saint6.mp3";
constexpr const char* kSleep = "audio/SE/Sleep.mp3";
constexpr const char* kBomba = "audio/SE/Bomba.mp3";
constexpr const char* kCry = "audio/SE/Cron_Cry.mp3";

struct Colour {
  const char* nombre;
  int reposo;   // the off pose, the on sequence's first frame
};
constexpr std::array<Colour, 4> kColores = {{{"rojo", 1}, {"amarillo", 4}, {"verde", 7}, {"azul", 10}}};

class Level12 : public Stage3Fixture {
 protected:
  // The room entered with 60 s on the clock, the game's draws from `seed`,
  // its world frozen.
  void enter(unsigned long long seed) {
    enterRoom("level12", 60, seed);
    freeze();
  }
  pf::SpritePtr sw(int k) { return shownSprite("Interruptor" + std::to_string(k)); }
  std::string on(int k) { return std::string(kColores[size_t(k - 1)].nombre) + "_on"; }
  std::string off(int k) { return std::string(kColores[size_t(k - 1)].nombre) + "_off"; }
  void at(float x, float y) { put(heroe(), x, y); }
  // Right against switch k from below.
  void under(int k) { at(sw(k)->x, sw(k)->y + 32); }
  void pressAction() {
    pressTitle("botonAccion", 2);
    step();
  }
  void releaseAction() {
    releaseTitle("botonAccion", 2);
    step();
  }
  void useSwitch(int k) {
    under(k);
    pressAction();
    releaseAction();
  }
  bool crystalShown() { return room()->crystal()->isVisible; }

  // A seed for each good switch 1 to 4, as the grass shows it.
  std::array<unsigned long long, 4> seedsForEveryDraw() {
    std::array<unsigned long long, 4> seeds{};
    int found = 0;
    for (unsigned long long seed = 1; seed <= 60 && found < 4; ++seed) {
      enterRoom("level12", 60, seed);
      const int k = interruptorDeLaHierba(*this);
      if (k >= 1 && seeds[size_t(k - 1)] == 0) seeds[size_t(k - 1)] = seed, ++found;
      shutdown();
    }
    EXPECT_EQ(found, 4) << "60 seeds do not draw every switch";
    return seeds;
  }
};

TEST_F(Level12, BuildsTheSwitchesTheGrassTheHiddenCrystalAndTheIdleBomb) {
  enter(5);
  pf::Group* terreno = room()->map()->layer("terreno");
  for (int k = 1; k <= 4; ++k) {
    auto s = sw(k);
    ASSERT_TRUE(s) << k;
    auto [px, py] = pf::TileMap::tilesToPixels(float(5 + 2 * k), 11);
    EXPECT_FLOAT_EQ(s->x, px) << k;
    EXPECT_FLOAT_EQ(s->y, py) << k;
    EXPECT_EQ(s->parent(), terreno) << k;
    EXPECT_TRUE(pf::Physics::hasBody(s)) << k;
    EXPECT_EQ(s->sequence(), on(k));
    EXPECT_FALSE(s->isPlaying()) << "a switch shows its off pose until pressed";
    EXPECT_EQ(s->sheetFrame(), kColores[size_t(k - 1)].reposo) << k;
  }
  // The grass comes after the switches, on the same layer, with no body.
  auto hierba = shownSprite("Hierba");
  ASSERT_TRUE(hierba);
  EXPECT_EQ(hierba->parent(), terreno);
  EXPECT_FALSE(pf::Physics::hasBody(hierba));
  EXPECT_EQ(hierba->sequence(), "on");
  EXPECT_EQ(hierba->sheetFrame(), 178);
  const auto& kids = terreno->children();
  auto index = [&](const pf::ObjectPtr& o) { return std::find(kids.begin(), kids.end(), o) - kids.begin(); };
  EXPECT_GT(index(hierba), index(sw(4)));
  // The outdoor sheet is cut as 221 frames of a page of 256: frame 178 lies
  // where the full page's cut puts it, row 23, column 2.
  auto corto = pf::Display::newImageSheet("tilesets/Outside_B.png", {32, 32, 221});
  auto entero = pf::Display::newImageSheet("tilesets/Outside_B.png", {32, 32, 256});
  const auto a = corto->frame(178), b = entero->frame(178);
  EXPECT_EQ(std::vector<int>({a.x, a.y, a.w, a.h}), std::vector<int>({b.x, b.y, b.w, b.h}));
  EXPECT_EQ(std::vector<int>({a.x, a.y}), std::vector<int>({32, 704}));
  // The crystal at (10, 4), hidden; the bomb idle at its layer's origin.
  auto c = room()->crystal();
  auto [cx, cy] = pf::TileMap::tilesToPixels(10, 4);
  EXPECT_FLOAT_EQ(c->x, cx);
  EXPECT_FLOAT_EQ(c->y, cy);
  EXPECT_FALSE(c->isVisible);
  auto bomba = std::dynamic_pointer_cast<pf::Sprite>(pf::Display::findByTitle("BombaAnimation").at(0));
  EXPECT_EQ(bomba->parent(), room()->map()->layer("objetosSuperioresHeroe"));
  EXPECT_EQ(bomba->sequence(), "off");
  EXPECT_EQ(bomba->sheetFrame(), 20);
  EXPECT_FLOAT_EQ(bomba->x, 0);
  EXPECT_FLOAT_EQ(bomba->y, 0);
  // The action button alone besides the arrows and Restart.
  EXPECT_TRUE(find("botonAccion"));
  EXPECT_FALSE(find("botonAtaque"));
  EXPECT_FALSE(find("botonEnergyBall"));
}

TEST_F(Level12, ASwitchIsWorkedFromSixteenEitherSideAndLevelToThirtySixBelow) {
  enter(5);
  const int k = interruptorDeLaHierba(*this);
  ASSERT_GE(k, 1);
  // The start tile, midway between switches 2 and 3, works none; the
  // button is tinted on the press and white again on the release.
  pressAction();
  EXPECT_EQ(colourOf(find("botonAccion")), (pf::Color{1, 0.3f, 0.2f}));
  releaseAction();
  EXPECT_EQ(colourOf(find("botonAccion")), (pf::Color{1, 1, 1}));
  EXPECT_EQ(plays(kSwitch2), 0);
  EXPECT_FALSE(room()->finNivel());
  // Round the good switch: each press in reach flips the crystal.
  struct Case {
    float dx, dy;
    bool reach;
  };
  const Case cases[] = {{0, 0, true},    {0, 36, true},   {16, 36, true},  {-16, 0, true},   {16, 0, true},
                        {-16, 36, true}, {0, 37, false},  {17, 0, false},  {-17, 36, false}, {16, 37, false},
                        {17, 36, false}, {-17, 0, false}, {0, -1, false},  {0, 64, false},   {32, 32, false}};
  auto s = sw(k);
  bool shown = false;
  for (const Case& c : cases) {
    const int before = plays(kSwitch2);
    at(s->x + c.dx, s->y + c.dy);
    pressAction();
    EXPECT_EQ(plays(kSwitch2), before) << "nothing until the release";
    releaseAction();
    EXPECT_EQ(plays(kSwitch2) - before, c.reach ? 1 : 0) << "(" << c.dx << ", " << c.dy << ")";
    if (c.reach) shown = !shown;
    EXPECT_EQ(crystalShown(), shown) << "(" << c.dx << ", " << c.dy << ")";
  }
  EXPECT_FALSE(room()->finNivel());
}

TEST_F(Level12, TheGoodSwitchShowsHidesAndShowsTheCrystalAgain) {
  enter(9);
  const int k = interruptorDeLaHierba(*this);
  ASSERT_GE(k, 1);
  LevelScene* r = room();
  auto c = r->crystal();
  auto standOnCrystal = [&](int frames) {
    at(c->x, c->y);
    for (int i = 0; i < frames && !r->finNivel(); ++i) step();
    return r->finNivel();
  };
  EXPECT_FALSE(standOnCrystal(150)) << "taken while hidden";
  struct Press {
    bool shows;
    const char* lever;
    const char* sound;
  };
  const Press presses[] = {{true, "on", kSaint6}, {false, "off", kSleep}, {true, "on", kSaint6}};
  for (const Press& p : presses) {
    pf::Audio::clearLog();
    useSwitch(k);
    EXPECT_EQ(crystalShown(), p.shows);
    EXPECT_EQ(sw(k)->sequence(), std::string(p.lever) == "on" ? on(k) : off(k));
    EXPECT_TRUE(sw(k)->isPlaying());
    EXPECT_EQ(plays(kSwitch2), 1);
    EXPECT_EQ(plays(p.sound), 1);
    EXPECT_EQ(plays(p.shows ? kSleep : kSaint6), 0);
    step(12);
    EXPECT_FALSE(sw(k)->isPlaying()) << "the lever plays once, in 300 ms";
    EXPECT_EQ(sw(k)->sheetFrame(), kColores[size_t(k - 1)].reposo + (p.shows ? 36 : 0));
    if (!p.shows) {
      EXPECT_FALSE(standOnCrystal(150)) << "taken once hidden again";
    }
  }
  // Shown a second time, the first frame on it takes it.
  at(c->x, c->y);
  step();
  EXPECT_TRUE(r->finNivel());
  EXPECT_TRUE(asked("level13"));
}

TEST_F(Level12, AWrongSwitchSetsOffTheBombAndKillsAtAnyHp) {
  for (bool full : {true, false}) {
    enter(5);
    const int k = interruptorDeLaHierba(*this);
    ASSERT_GE(k, 1);
    const int wrong = k % 4 + 1;
    game().HP = full ? game().HPMax : 1;
    const int seconds = game().secondsLeft;
    useSwitch(wrong);
    const std::string what = full ? "at HPMax" : "at 1 HP";
    EXPECT_EQ(game().HP, 0) << what;
    EXPECT_EQ(textOf("textoHPHeroe"), "HP: " + std::to_string(game().HPMax) + " / 0") << what;
    EXPECT_TRUE(room()->finNivel());
    EXPECT_EQ(heroe()->sequence(), "muerto");
    EXPECT_EQ(sw(wrong)->sequence(), on(wrong));
    EXPECT_TRUE(sw(wrong)->isPlaying());
    for (const char* s : {kSwitch2, kBomba, kCry}) EXPECT_EQ(plays(s), 1) << s << " " << what;
    EXPECT_FALSE(crystalShown());
    auto bomba = std::dynamic_pointer_cast<pf::Sprite>(pf::Display::findByTitle("BombaAnimation").at(0));
    EXPECT_FLOAT_EQ(bomba->x, heroe()->x);
    EXPECT_FLOAT_EQ(bomba->y, heroe()->y);
    EXPECT_EQ(bomba->sequence(), "on");
    EXPECT_TRUE(bomba->isPlaying());
    // The prompt 1500 ms after the release, the clock standing meanwhile.
    int frames = 1;   // the release's own frame
    for (; frames < 90 && !find("continueSiButton"); ++frames) step();
    EXPECT_NEAR(frames, 45, 1) << what;
    EXPECT_EQ(game().secondsLeft, seconds);
    EXPECT_FALSE(bomba->isPlaying());
    EXPECT_EQ(bomba->sheetFrame(), 16) << "the explosion stays on its last frame";
    // Restart and the action button are dead now: no tint, no press.
    tapTitle("botonMenu");
    EXPECT_EQ(plays(kCry), 1);
    auto button = find("botonAccion");
    button->setFillColor(0.5f, 0.5f, 0.5f);
    useSwitch(k);
    EXPECT_EQ(colourOf(button), (pf::Color{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(plays(kSwitch2), 1);
    EXPECT_FALSE(crystalShown());
    EXPECT_TRUE(find("continueSiButton"));
    shutdown();
  }
}

TEST_F(Level12, TheGrassTellsTheGoodSwitchForEveryDrawAndAfterEveryContinue) {
  const auto seeds = seedsForEveryDraw();
  for (int k = 1; k <= 4; ++k) {
    enter(seeds[size_t(k - 1)]);
    auto hierba = shownSprite("Hierba");
    ASSERT_TRUE(hierba);
    auto [gx, gy] = pf::TileMap::tilesToPixels(float(14 + k), 10);
    EXPECT_FLOAT_EQ(hierba->x, gx) << "switch " << k;
    EXPECT_FLOAT_EQ(hierba->y, gy) << "switch " << k;
    useSwitch(k);
    EXPECT_TRUE(crystalShown()) << "switch " << k;
    EXPECT_FALSE(room()->finNivel()) << "switch " << k;
    shutdown();
  }
  // After a bomb and YES the room is built afresh and draws again; the
  // grass shows each new draw.
  enter(seeds[0]);
  std::set<int> draws;
  for (int visit = 0; visit < 10; ++visit) {
    const int k = interruptorDeLaHierba(*this);
    ASSERT_GE(k, 1) << "visit " << visit;
    draws.insert(k);
    for (int j = 1; j <= 4; ++j) {
      EXPECT_EQ(sw(j)->sequence(), on(j)) << "visit " << visit;
      EXPECT_FALSE(sw(j)->isPlaying()) << "visit " << visit;
    }
    EXPECT_FALSE(crystalShown()) << "visit " << visit;
    EXPECT_EQ(std::dynamic_pointer_cast<pf::Sprite>(pf::Display::findByTitle("BombaAnimation").at(0))->sheetFrame(),
              20);
    if (visit % 2 == 1) {
      useSwitch(k);   // the good one: the crystal, then a wrong one
      ASSERT_TRUE(crystalShown()) << "visit " << visit << ": the grass lies for switch " << k;
    }
    useSwitch(k % 4 + 1);
    ASSERT_EQ(game().HP, 0);
    waitForPrompt();
    LevelScene* before = room();
    tapTitle("continueSiButton");
    ASSERT_TRUE(nextRoom(before)) << "visit " << visit;
    freeze();
  }
  EXPECT_GT(draws.size(), 1u) << "ten continues, always the same switch";
}

TEST_F(Level12, TheGrassStripIsBareFloorOnScreenClearOfTheControls) {
  enter(5);
  auto hierba = shownSprite("Hierba");
  ASSERT_TRUE(hierba);
  for (int x = 15; x <= 18; ++x) {
    const int id = room()->map()->tileAt("terreno", x, 10) - 1;   // the valley sheet's local id
    EXPECT_TRUE(id >= 0 && id <= 2) << "(" << x << ", 10) is not plain floor: tile " << id;
  }
  // What covers the screen besides the map: the HUD, arrows, buttons and
  // the texts above the view (the near-transparent pad does not count).
  std::vector<pf::Object::Bounds> controls;
  for (const auto& o : room()->view().children())
    if (o != room()->map()->group() && o->shownOnStage() && o->alpha > 0.05f) controls.push_back(o->contentBounds());
  for (const char* t : {"relojTexto", "textoNivel"})
    if (auto o = find(t)) controls.push_back(o->contentBounds());
  // Whether strip tile x is whole on the screen and under no control.
  auto seen = [&](int x) {
    auto [px, py] = pf::TileMap::tilesToPixels(float(x), 10);
    auto [sx, sy] = hierba->parentToContent(px, py);
    const float x0 = sx - 16, x1 = sx + 16, y0 = sy - 16, y1 = sy + 16;
    if (x0 < 0 || y0 < 0 || x1 > 560 || y1 > 420) return false;
    for (const auto& b : controls)
      if (x0 < b.x + b.w && b.x < x1 && y0 < b.y + b.h && b.y < y1) return false;
    return true;
  };
  auto settle = [&](float x, float y) {
    at(x, y);
    step(60);   // the view eases after him
  };
  // From the start all four tiles show; under each switch at least its own.
  const float startX = heroe()->x, startY = heroe()->y;
  settle(startX, startY);
  for (int x = 15; x <= 18; ++x) EXPECT_TRUE(seen(x)) << "from the start, tile (" << x << ", 10)";
  for (int k = 1; k <= 4; ++k) {
    settle(sw(k)->x, sw(k)->y + 32);
    EXPECT_TRUE(seen(14 + k)) << "under switch " << k;
    std::printf("under switch %d the strip shows tiles:", k);
    for (int x = 15; x <= 18; ++x)
      if (seen(x)) std::printf(" %d", x);
    std::printf("\n");
  }
}

TEST_F(Level12, LeavesNothingBehindByAnyWayOut) {
  for (Salida way : {Salida::Cristal, Salida::Si, Salida::No}) {
    SCOPED_TRACE(nombreSalida(way));
    enter(5);
    expectLeavesNothing(*this, way, {kSwitch2, kSaint6, kSleep, kBomba});
    shutdown();
  }
  // And after a bomb: the explosion and the switches go with the room.
  enter(5);
  const pf::OwnerId owner = room()->ownerId();
  useSwitch(interruptorDeLaHierba(*this) % 4 + 1);
  waitForPrompt();
  tapTitle("continueNoButton");
  for (int i = 0; i < 60 && LevelFixture::owned(owner) != 0; ++i) step();
  EXPECT_EQ(LevelFixture::owned(owner), 0);
  EXPECT_TRUE(pf::Display::findByTitle("BombaAnimation").empty());
}

TEST_F(Level12, ScreenshotInPlay) {
  enterRoom("level12", 60);
  ASSERT_TRUE(beginRoute());
  const int k = interruptorDeLaHierba(*this);
  ASSERT_GE(k, 1);
  ASSERT_TRUE(andar(*this, true, sw(k)->x));
  pulsarAccion(*this);
  ASSERT_TRUE(crystalShown());
  step(15);
  std::printf("%s\n", screenshot("level12_crystal_shown").c_str());
  useSwitch(k % 4 + 1);
  step(6);
  std::printf("%s\n", screenshot("level12_bomb").c_str());
}

// The player of the play-through, for each draw, with Cron as stage one's
// gold buys him and at his starting stats: within 8 s of the clock.
void expectWonEveryDraw(Level12& f, const std::array<unsigned long long, 4>& seeds) {
  for (int k = 1; k <= 4; ++k) {
    f.enterRoom("level12", 30, seeds[size_t(k - 1)]);
    const int frame0 = pf::Engine::frame();
    EXPECT_TRUE(jugarLevel12(f)) << "switch " << k;
    const double seconds = (pf::Engine::frame() - frame0) / 30.0;
    std::printf("level12, switch %d, Speed %.1f: won in %.1f s, %d s left\n", k, f.game().Speed, seconds,
                f.game().secondsLeft);
    EXPECT_LE(seconds, 8.0) << "switch " << k;
    EXPECT_GE(f.game().secondsLeft, 30 - 8 + 10) << "switch " << k;
    EXPECT_TRUE(f.asked("level13"));
    f.shutdown();
  }
}

TEST_F(Level12, ThePlayerWinsEveryDrawWithCronAsBought) {
  const auto seeds = seedsForEveryDraw();
  presetCronEtapaDos(*this);
  expectWonEveryDraw(*this, seeds);
}

TEST_F(Level12, ThePlayerWinsEveryDrawWithCronAtHisStartingStats) {
  expectWonEveryDraw(*this, seedsForEveryDraw());
}

}  // namespace
}  // namespace ostrevia::testing
