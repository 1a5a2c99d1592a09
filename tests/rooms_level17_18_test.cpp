// level17 and level18 on the real scenes. level17: the switches' reach, the
// sections each flips, the bridges' bodies under the hero's feet, the action
// button acting on its release and never once the room is over, the time
// crystal. level18: the spikes' strike schedule by the sounds they make,
// their kill box, bodies while drawing back, the still spike, one death for
// two boxes, the freeze once the room is over and the rebuild after a
// continue. Then each room won by the player of its play-through, and a
// screenshot of each in play. Where exact distances matter the physics is
// frozen and the hero is put, never walked.
#include <algorithm>
#include <functional>
#include <array>
#include <string>
#include <vector>

#include "support/rooms_bridges_spikes.h"

namespace ostrevia::testing {
namespace {

constexpr const char* kSwitch2 = "audio/SE/Switch2.mp3";
constexpr const char* kPuente = "audio/SE/Puente.mp3";
constexpr const char* kPincho = "audio/SE/Pincho.mp3";
constexpr const char* kSlash2 = "audio/SE/Slash2.mp3";

// The sprites with that title on one of the running room's map layers,
// shown or not (the withdrawn pieces are hidden).
std::vector<pf::SpritePtr> onLayer(const std::string& layer, const std::string& title) {
  std::vector<pf::SpritePtr> out;
  auto* r = dynamic_cast<LevelScene*>(pf::SceneManager::current());
  pf::Group* g = r && r->map() ? r->map()->layer(layer) : nullptr;
  if (!g) return out;
  for (auto& o : g->children())
    if (o->title == title)
      if (auto s = std::dynamic_pointer_cast<pf::Sprite>(o)) out.push_back(s);
  return out;
}
pf::SpritePtr firstOn(const std::string& layer, const std::string& title) {
  auto v = onLayer(layer, title);
  return v.empty() ? nullptr : v.front();
}

class RoomsFixture : public Stage3Fixture {
 protected:
  void enterFrozen(const std::string& name) {
    bootRoom(name);
    freeze();
  }
  void at(float x, float y) { put(heroe(), x, y); }
  // One press and one release of the action button, a frame each.
  void pressAction() {
    pressTitle("botonAccion", 2);
    step();
  }
  void releaseAction() {
    releaseTitle("botonAccion", 2);
    step();
  }
};

// ================================================================ level17

// The six sections by their tiles, as the player sees them.
struct Seccion {
  int x0, x1, y0, y1;
  bool vertical, laid;
};
const std::array<Seccion, 6> kSecciones = {{{16, 17, 17, 19, true, true},
                                            {14, 15, 15, 16, false, false},
                                            {3, 4, 17, 19, true, false},
                                            {5, 7, 15, 16, false, true},
                                            {5, 6, 8, 9, false, false},
                                            {24, 25, 18, 19, true, true}}};

class Level17 : public RoomsFixture {
 protected:
  // The pieces of section s (1-6), found by their tiles.
  std::vector<pf::SpritePtr> pieces(int s) {
    const Seccion& sec = kSecciones[size_t(s - 1)];
    std::vector<pf::SpritePtr> out;
    for (auto& p : onLayer("terreno", "Puente")) {
      const int tx = tileOf(p->x), ty = tileOf(p->y);
      if (tx >= sec.x0 && tx <= sec.x1 && ty >= sec.y0 && ty <= sec.y1) out.push_back(p);
    }
    return out;
  }
  // Laid: every piece shown and without a body; withdrawn: every piece hidden
  // with a body. Anything else is a fault.
  std::string state(int s) {
    int laid = 0, withdrawn = 0;
    auto ps = pieces(s);
    for (auto& p : ps) {
      const bool body = pf::Physics::hasBody(p);
      if (p->isVisible && !body) ++laid;
      if (!p->isVisible && body) ++withdrawn;
    }
    if (laid == int(ps.size())) return "laid";
    if (withdrawn == int(ps.size())) return "withdrawn";
    return "mixed";
  }
  std::array<std::string, 6> states() {
    std::array<std::string, 6> out;
    for (int s = 1; s <= 6; ++s) out[size_t(s - 1)] = state(s);
    return out;
  }
  static std::array<std::string, 6> buildStates() {
    std::array<std::string, 6> out;
    for (size_t s = 0; s < 6; ++s) out[s] = kSecciones[s].laid ? "laid" : "withdrawn";
    return out;
  }
  pf::SpritePtr sw(int n) { return firstOn("terreno", "Interruptor" + std::to_string(n)); }
  // The hero put right against switch n's lower side, and the button used.
  void useSwitch(int n) {
    at(sw(n)->x, sw(n)->y + 32);
    pressAction();
    releaseAction();
  }
};

TEST_F(Level17, BuildsFourSwitchesAndThirtyPiecesAsTheTableHasThem) {
  enterFrozen("level17");
  const std::array<Tile, 4> tiles{{{12, 20}, {6, 20}, {4, 6}, {15, 3}}};
  pf::Group* terreno = room()->map()->layer("terreno");
  for (int n = 1; n <= 4; ++n) {
    auto s = sw(n);
    ASSERT_TRUE(s) << n;
    auto [px, py] = pf::TileMap::tilesToPixels(tiles[size_t(n - 1)].x, tiles[size_t(n - 1)].y);
    EXPECT_FLOAT_EQ(s->x, px) << n;
    EXPECT_FLOAT_EQ(s->y, py) << n;
    EXPECT_EQ(s->parent(), terreno) << n;
    EXPECT_TRUE(pf::Physics::hasBody(s)) << n;
    EXPECT_EQ(s->sequence(), "amarillo_on");
    EXPECT_FALSE(s->isPlaying()) << "a switch shows its first frame until used";
    EXPECT_EQ(s->sheetFrame(), 4);
  }
  EXPECT_EQ(onLayer("terreno", "Puente").size(), 30u);
  int vertical = 0;
  const std::array<size_t, 6> counts{6, 4, 6, 6, 4, 4};
  for (int s = 1; s <= 6; ++s) {
    auto ps = pieces(s);
    EXPECT_EQ(ps.size(), counts[size_t(s - 1)]) << "section " << s;
    for (auto& p : ps) {
      EXPECT_EQ(p->parent(), terreno);
      EXPECT_EQ(p->sequence(), kSecciones[size_t(s - 1)].vertical ? "vertical" : "horizontal") << "section " << s;
      vertical += p->sequence() == "vertical";
    }
  }
  EXPECT_EQ(vertical, 16);
  EXPECT_EQ(states(), buildStates());
  EXPECT_EQ(room()->ordenPasos().at(1), "CrystalTimeCollision") << "the time crystal is tested before the exit";
}

TEST_F(Level17, SwitchReachIsSixteenEitherSideAndLevelToThirtySixBelow) {
  enterFrozen("level17");
  auto s = sw(1);
  struct Case {
    float dx, dy;
    bool reach;
  };
  // From below, beside and above, each edge in and just out.
  const Case cases[] = {{0, 32, true},   {-16, 32, true}, {16, 32, true},  {0, 36, true},  {0, 0, true},
                        {-16, 0, true},  {-17, 32, false}, {17, 32, false}, {0, 37, false}, {0, -1, false},
                        {0, -32, false}, {-32, 0, false}, {32, 0, false},  {16.5f, 36, false}};
  auto expected = buildStates();
  for (const Case& c : cases) {
    const int before = plays(kSwitch2);
    at(s->x + c.dx, s->y + c.dy);
    pressAction();
    releaseAction();
    EXPECT_EQ(plays(kSwitch2) - before, c.reach ? 1 : 0) << "(" << c.dx << ", " << c.dy << ")";
    if (c.reach) std::swap(expected[0], expected[1]);
    EXPECT_EQ(states(), expected) << "(" << c.dx << ", " << c.dy << ")";
    EXPECT_EQ(colourOf(find("botonAccion")), (pf::Color{1, 1, 1})) << "tinted white again";
  }
}

TEST_F(Level17, EachSwitchFlipsItsSectionsAndASecondUseRestoresThem) {
  enterFrozen("level17");
  const std::vector<std::vector<int>> works{{1, 2}, {3, 4}, {5}, {6}};
  for (int n = 1; n <= 4; ++n) {
    auto expected = buildStates();
    for (int s : works[size_t(n - 1)]) expected[size_t(s - 1)] = expected[size_t(s - 1)] == "laid" ? "withdrawn" : "laid";
    pf::Audio::clearLog();
    useSwitch(n);
    EXPECT_EQ(states(), expected) << "switch " << n << " once";
    EXPECT_EQ(sw(n)->sequence(), "amarillo_on");
    EXPECT_TRUE(sw(n)->isPlaying()) << "switch " << n << " plays its lever";
    // Switch2, then Puente.
    const auto& log = pf::Audio::log();
    auto a = std::find_if(log.begin(), log.end(), [](const std::string& l) { return l.find(kSwitch2) != l.npos; });
    auto b = std::find_if(log.begin(), log.end(), [](const std::string& l) { return l.find(kPuente) != l.npos; });
    ASSERT_TRUE(a != log.end() && b != log.end());
    EXPECT_LT(a, b);
    useSwitch(n);
    EXPECT_EQ(states(), buildStates()) << "switch " << n << " twice";
  }
  // The lever goes over and comes back within its 150 ms: up to 40 and down
  // to 4 again, where it stops.
  useSwitch(4);
  std::vector<int> frames;
  for (int i = 0; i < 8; ++i) {
    frames.push_back(sw(4)->sheetFrame());
    step();
  }
  const auto top = std::find(frames.begin(), frames.end(), 40);
  ASSERT_NE(top, frames.end()) << "the lever never goes over";
  EXPECT_TRUE(std::is_sorted(frames.begin(), top));
  EXPECT_TRUE(std::is_sorted(top, frames.end(), std::greater<int>()));
  EXPECT_EQ(frames.back(), 4);
  EXPECT_FALSE(sw(4)->isPlaying());
}

TEST_F(Level17, AWithdrawnBridgeStopsTheHeroAndALaidOneCarriesHim) {
  bootRoom("level17");
  ASSERT_TRUE(beginRoute());
  auto h = heroe();
  // West along the bank's path to bridge 3, withdrawn at the build: up
  // against it he stands on the bank.
  ASSERT_TRUE(andar(*this, true, 96));
  andar(*this, false, 500, true);
  EXPECT_NEAR(h->y, 624, 0.5) << "stopped by the withdrawn pieces of row 19";
  // Switch 2 lays it: he walks up over it onto the west bank.
  ASSERT_TRUE(andar(*this, false, 656));
  ASSERT_TRUE(usarInterruptor17(*this, 2));
  ASSERT_TRUE(andar(*this, false, 656));
  ASSERT_TRUE(andar(*this, true, 96));
  ASSERT_TRUE(andar(*this, false, 500));
  EXPECT_NEAR(h->y, 500, 3) << "over the laid bridge";
  EXPECT_FALSE(room()->finNivel());
}

TEST_F(Level17, TheSwitchActsOnTheReleaseNotOnThePress) {
  enterFrozen("level17");
  at(sw(2)->x, sw(2)->y + 32);
  pressAction();
  EXPECT_EQ(plays(kSwitch2), 0);
  EXPECT_EQ(states(), buildStates());
  EXPECT_EQ(colourOf(find("botonAccion")), (pf::Color{1, 0.3f, 0.2f})) << "tinted on the press";
  step(5);
  EXPECT_EQ(states(), buildStates());
  releaseAction();
  EXPECT_EQ(plays(kSwitch2), 1);
  EXPECT_EQ(plays(kPuente), 1);
  EXPECT_EQ(state(3), "laid");
  EXPECT_EQ(state(4), "withdrawn");
}

TEST_F(Level17, OnceTheHeroHasDiedTheButtonDoesNothing) {
  enterFrozen("level17");
  at(sw(1)->x, sw(1)->y + 32);
  dieByRestart();
  auto button = find("botonAccion");
  button->setFillColor(0.5f, 0.5f, 0.5f);   // any tint change would show
  pressAction();
  releaseAction();
  EXPECT_EQ(plays(kSwitch2), 0);
  EXPECT_EQ(states(), buildStates());
  EXPECT_EQ(colourOf(button), (pf::Color{0.5f, 0.5f, 0.5f})) << "not even the tint";
}

TEST_F(Level17, OnceTheCrystalIsTakenTheButtonDoesNothing) {
  enterFrozen("level17");
  auto button = find("botonAccion");
  auto s1 = sw(1);
  auto section1 = pieces(1);
  button->setFillColor(0.5f, 0.5f, 0.5f);
  // On the crystal, then right against switch 1, in the frame the room ends:
  // the next room is built at once, so the old button is reached directly.
  auto c = room()->crystal();
  at(c->x, c->y);
  step();
  ASSERT_TRUE(asked("level18"));
  put(heroe(), s1->x, s1->y + 32);
  for (pf::Phase phase : {pf::Phase::Began, pf::Phase::Ended}) {
    pf::TouchEvent e;
    e.phase = phase;
    e.x = button->x;
    e.y = button->y;
    e.target = button;
    ASSERT_TRUE(button->touchHandler());
    button->touchHandler()(e);
  }
  EXPECT_EQ(plays(kSwitch2), 0);
  EXPECT_EQ(colourOf(button), (pf::Color{0.5f, 0.5f, 0.5f}));
  for (auto& p : section1) EXPECT_TRUE(p->isVisible);
}

TEST_F(Level17, TheTimeCrystalsBoxIsTwelveEitherSideAndGivesSixtySeconds) {
  struct Case {
    float dx, dy;
    bool taken;
  };
  const Case cases[] = {{12, 0, true},   {-12, 0, true},   {0, -42, true},  {0, 32, true},
                        {12.5f, 0, false}, {-13, 0, false}, {0, -43, false}, {0, 33, false}};
  for (const Case& c : cases) {
    enterFrozen("level17");
    auto t = room()->crystalTime();
    const int before = game().secondsLeft;
    at(t->x + c.dx, t->y + c.dy);
    step();
    EXPECT_EQ(!t->isVisible, c.taken) << "(" << c.dx << ", " << c.dy << ")";
    EXPECT_EQ(game().secondsLeft - before, c.taken ? 60 : 0) << "(" << c.dx << ", " << c.dy << ")";
    EXPECT_EQ(plays("audio/SE/Powerup.mp3"), c.taken ? 1 : 0);
    EXPECT_FALSE(room()->finNivel());
    shutdown();
  }
}

// ================================================================ level18

constexpr int kSpikes = 14;

class Level18 : public RoomsFixture {
 protected:
  pf::SpritePtr spike(int i) { return firstOn("objetosSuperioresHeroe", "Pincho[" + std::to_string(i) + "]"); }
  std::array<float, kSpikes> ys() {
    std::array<float, kSpikes> out{};
    for (int i = 1; i <= kSpikes; ++i) out[size_t(i - 1)] = spike(i)->y;
    return out;
  }
  // Frames since the room's build, read off spike 1 (6 px a frame from 112)
  // while it makes its first strike.
  int framesSinceBuild() { return static_cast<int>(std::lround((spike(1)->y - 112) / 6)); }
};

TEST_F(Level18, BuildsFourteenSpikesAtRestWithBodies) {
  bootRoom("level18");
  pf::Group* upper = room()->map()->layer("objetosSuperioresHeroe");
  const int moved = framesSinceBuild();
  ASSERT_LE(moved, 9) << "still in the first strike";
  for (int i = 1; i <= kSpikes; ++i) {
    auto s = spike(i);
    ASSERT_TRUE(s) << i;
    const DatosPincho& d = kPinchosNivel18[size_t(i - 1)];
    EXPECT_EQ(s->parent(), upper) << i;
    EXPECT_TRUE(pf::Physics::hasBody(s)) << i;
    EXPECT_EQ(s->sheetFrame(), 60) << i;
    EXPECT_FLOAT_EQ(s->rotation, i <= 10 ? 180 : 0) << i;
    EXPECT_FLOAT_EQ(s->x, (d.tile.x - 0.5f) * 32) << i;
    // Every moving spike has struck for the same frames since the build.
    const float rest = i <= 10 ? 112 : 208;
    EXPECT_NEAR(s->y, rest + (i <= 10 ? 1 : -1) * d.golpe * moved, 1e-3) << i;
  }
  EXPECT_FLOAT_EQ(spike(9)->y, 112);
  const auto order = room()->ordenPasos();
  auto it = std::find(order.begin(), order.end(), "CrystalCollision");
  ASSERT_NE(it, order.end());
  EXPECT_EQ(*(it + 1), "moverPinchos");
}

TEST_F(Level18, StrikeEndsSoundOnFramesTenElevenAndSixteenAndBodiesFollowThePhases) {
  bootRoom("level18");
  freeze();
  put(heroe(), 48, 160);
  const int start = framesSinceBuild();
  ASSERT_LT(start, 9) << "the test begins before the first strike ends";
  std::vector<std::pair<int, int>> sounds;   // (frame after the build, plays on it)
  bool bodyInSecondStrike = false;
  for (int frame = start + 1; frame <= 200; ++frame) {
    const int before = plays(kPincho);
    step();
    if (plays(kPincho) > before) sounds.push_back({frame, plays(kPincho) - before});
    // Spike 2's first retreat ends on frame 77; its second strike has no body.
    if (frame == 76) {
      EXPECT_TRUE(pf::Physics::hasBody(spike(2))) << "solid while drawing back";
    }
    if (frame > 77 && frame < 88) bodyInSecondStrike |= pf::Physics::hasBody(spike(2));
    if (frame == 88) {
      EXPECT_TRUE(pf::Physics::hasBody(spike(2))) << "solid again at its strike's end";
    }
  }
  EXPECT_FALSE(bodyInSecondStrike) << "after its first retreat a striking spike has no body";
  ASSERT_GE(sounds.size(), 3u);
  EXPECT_EQ(sounds[0], std::make_pair(10, 1));   // spike 14
  EXPECT_EQ(sounds[1], std::make_pair(11, 5));   // spikes 1, 8, 10, 11, 12
  EXPECT_EQ(sounds[2], std::make_pair(16, 1));   // spike 13
  EXPECT_FALSE(room()->finNivel());
}

TEST_F(Level18, OvershootsAreKept) {
  bootRoom("level18");
  freeze();
  put(heroe(), 48, 160);
  for (int i = framesSinceBuild(); i < 10; ++i) step();
  EXPECT_NEAR(spike(14)->y, 138, 1e-3);
  for (int i = 10; i < 97; ++i) step();
  EXPECT_TRUE(pf::Physics::hasBody(spike(14)));
  step();   // frame 98: 138 + 88 x 0.8
  EXPECT_NEAR(spike(14)->y, 208.4, 1e-2);
  EXPECT_FALSE(pf::Physics::hasBody(spike(14))) << "at rest its body goes";
}

TEST_F(Level18, KillBoxRunsFromTwentyLeftToTwentyTwoRightAndSixteenUpAndDown) {
  // Spike 2 (x 272) in its first strike, 6 px a frame down from 112; the
  // hero is put against where it will be after the frame's move.
  struct Case {
    float dx, dy;
  };
  const Case safe[] = {{-21, 0}, {23, 0}, {0, 17}, {0, -17}, {23, 17}};
  const Case kills[] = {{-20, 0}, {22, 0}, {0, 16}, {0, -16}, {22, -16}};
  enterFrozen("level18");
  for (const Case& c : safe) {
      auto s = spike(2);
      ASSERT_LT(s->y + 6, 176) << "still striking";
      at(s->x + c.dx, s->y + 6 + c.dy);
      step();
      EXPECT_FALSE(room()->finNivel()) << "(" << c.dx << ", " << c.dy << ")";
    }
  EXPECT_EQ(plays(kSlash2), 0);
  shutdown();
  for (const Case& c : kills) {
    enterFrozen("level18");
    auto s = spike(2);
    ASSERT_LT(s->y + 6, 176) << "still striking";
    at(s->x + c.dx, s->y + 6 + c.dy);
    step();
    EXPECT_TRUE(room()->finNivel()) << "(" << c.dx << ", " << c.dy << ")";
    EXPECT_EQ(game().HP, 0);
    EXPECT_EQ(plays(kSlash2), 1);
    EXPECT_EQ(plays("audio/SE/Cron_Cry.mp3"), 1);
    shutdown();
  }
}

TEST_F(Level18, ADrawingBackSpikeBlocksButNeverKills) {
  bootRoom("level18");
  // After the first strikes, spike 3 (x 400) draws back for 66 frames.
  for (int i = framesSinceBuild(); i < 12; ++i) step();
  // Walked at from the left along row 6, the hero stops against its body.
  put(heroe(), 336, 176);
  for (int i = 0; i < 20; ++i) {
    fingerOn("flechaDerecha");
    step();
  }
  lift();
  step();
  EXPECT_LE(heroe()->x, 368.5f) << "spike 3's body holds him back";
  EXPECT_FALSE(room()->finNivel());
  // Inside its box all through its retreat, physics frozen: alive.
  freeze();
  while (spike(3)->y > 113) {
    at(spike(3)->x, spike(3)->y);
    step();
    ASSERT_FALSE(room()->finNivel()) << "killed by a spike drawing back at y " << spike(3)->y;
  }
}

TEST_F(Level18, SpikeNineNeverMovesNorKills) {
  enterFrozen("level18");
  for (int i = 0; i < 300; ++i) {
    at(spike(9)->x, spike(9)->y + (i % 2 ? 16 : 0));
    step();
    ASSERT_FLOAT_EQ(spike(9)->y, 112);
    ASSERT_TRUE(pf::Physics::hasBody(spike(9)));
  }
  EXPECT_FALSE(room()->finNivel());
}

TEST_F(Level18, TwoBoxesAtOnceKillOnce) {
  // Spikes 3 and 4 (x 400 and 432) strike together; x 416 lies in both boxes.
  enterFrozen("level18");
  at(416, spike(3)->y + 6);
  step();
  EXPECT_TRUE(room()->finNivel());
  EXPECT_EQ(plays(kSlash2), 1);
  EXPECT_EQ(plays("audio/SE/Cron_Cry.mp3"), 1);
  // Both still took their step.
  EXPECT_FLOAT_EQ(spike(3)->y, spike(4)->y);
  EXPECT_FLOAT_EQ(spike(4)->y, spike(5)->y);
}

TEST_F(Level18, EverythingFreezesOnceTheRoomIsOver) {
  // After a death...
  enterFrozen("level18");
  step(30);
  dieByRestart();
  auto before = ys();
  const int sounds = plays(kPincho);
  step(120);
  EXPECT_EQ(ys(), before);
  EXPECT_EQ(plays(kPincho), sounds);
  shutdown();
  // ... and in the very frame the exit crystal is taken.
  enterFrozen("level18");
  step(5);
  std::vector<pf::SpritePtr> spikes;
  for (int i = 1; i <= kSpikes; ++i) spikes.push_back(spike(i));
  std::vector<float> y0;
  for (auto& s : spikes) y0.push_back(s->y);
  auto c = room()->crystal();
  at(c->x, c->y);
  step();
  ASSERT_TRUE(asked("level19"));
  for (size_t i = 0; i < spikes.size(); ++i) EXPECT_FLOAT_EQ(spikes[i]->y, y0[i]) << i + 1;
}

TEST_F(Level18, AContinueRebuildsTheSpikesAtRestAndInStep) {
  bootRoom("level18");
  step(120);   // out of step by now
  ASSERT_NE(spike(8)->y, spike(1)->y);
  const pf::OwnerId owner = room()->ownerId();
  dieByRestart();
  waitForPrompt(90);
  tapTitle("continueSiButton");
  for (int i = 0; i < 200 && (!room() || room()->ownerId() == owner); ++i) step();
  ASSERT_TRUE(room());
  ASSERT_NE(room()->ownerId(), owner);
  EXPECT_FALSE(room()->finNivel());
  const int moved = framesSinceBuild();
  EXPECT_LE(moved, 9);
  for (int i = 1; i <= kSpikes; ++i) {
    const DatosPincho& d = kPinchosNivel18[size_t(i - 1)];
    EXPECT_NEAR(spike(i)->y, (i <= 10 ? 112 : 208) + (i <= 10 ? 1 : -1) * d.golpe * moved, 1e-3) << i;
    EXPECT_TRUE(pf::Physics::hasBody(spike(i))) << i;
  }
}

// ================================================================ play-throughs

class BridgesSpikesPlay : public RoomsFixture {
 protected:
  // level17 entered with 20 s on the clock, then level18 with what is left.
  void playBoth() {
    enterRoom("level17", 20, 1);
    LevelScene* l17 = room();
    const pf::OwnerId owner = l17->ownerId();
    const int entered = game().secondsLeft;
    ASSERT_TRUE(jugarLevel17(*this)) << "level17 not won";
    std::printf("  level17: entered with %d s, left with %d s\n", entered, game().secondsLeft);
    ASSERT_TRUE(stepUntilScene("level18", 60));
    ASSERT_TRUE(nextRoom(l17));
    EXPECT_EQ(owned(owner), 0) << "nothing of level17 is left";
    const int entered18 = game().secondsLeft;
    ASSERT_TRUE(jugarLevel18(*this)) << "level18 not won";
    std::printf("  level18: entered with %d s, left with %d s\n", entered18, game().secondsLeft);
    EXPECT_GT(game().secondsLeft, 10);
    EXPECT_TRUE(stepUntilScene("level19", 60));
  }
};

TEST_F(BridgesSpikesPlay, CronAtLevelOneWinsBothRooms) {
  playBoth();
  EXPECT_DOUBLE_EQ(game().Speed, 4);
}

TEST_F(BridgesSpikesPlay, CronOfSpeedThreeWinsBothRooms) {
  presetSave("Cron_S.txt", "3");
  playBoth();
  EXPECT_DOUBLE_EQ(game().Speed, 4.3);
}

// ================================================================ screenshots

TEST_F(RoomsFixture, ScreenshotsOfBothRoomsInPlay) {
  enterRoom("level17", 20);
  ASSERT_TRUE(beginRoute());
  ASSERT_TRUE(usarInterruptor17(*this, 2));
  step(3);
  EXPECT_FALSE(screenshot("rooms_level17_bridge3_laid").empty());
  shutdown();
  enterRoom("level18", 40);
  ASSERT_TRUE(beginRoute());
  ASSERT_TRUE(andar(*this, true, 150));
  // Spike 1 half way across the gallery in a strike.
  auto s1 = find("Pincho[1]");
  ASSERT_TRUE(s1);
  float last = s1->y;
  for (int i = 0; i < 200; ++i) {
    step();
    if (s1->y > last && s1->y >= 150) break;
    last = s1->y;
  }
  EXPECT_GE(s1->y, 150);
  EXPECT_FALSE(room()->finNivel());
  EXPECT_FALSE(screenshot("rooms_level18_spikes").empty());
}

}  // namespace
}  // namespace ostrevia::testing
