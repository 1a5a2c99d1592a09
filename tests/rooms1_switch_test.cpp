// The switch-and-fire rooms level1, level3 and level8 on the real scenes and
// maps: which switch sequences put every fire out, the hero's box under a
// switch, the reveal, presses that must do nothing, a death answered YES,
// the teardown, and a scripted win of each room.
#include <algorithm>
#include <cstdio>

#include "levels/puzzles/switch_fire.h"
#include "support/stage1_routes.h"

namespace ostrevia::testing {
namespace {

class SwitchRooms : public Stage1Fixture {
 protected:
  SwitchFireRoom* sala() { return dynamic_cast<SwitchFireRoom*>(pf::SceneManager::current()); }

  // The hero right below switch k, touching it, then one press.
  void work(int k) {
    auto sw = sala()->interruptor(k);
    placeHero(sw->x, 112);
    pulsarAccion();
  }
  std::string fires() {
    std::string s;
    for (int n = 1; n <= sala()->fires(); ++n) s += sala()->fuegoEncendido(n) ? 'R' : 'G';
    return s;
  }
};

struct Sequence {
  const char* room;
  std::vector<int> switches;
  const char* firesAfter;   // R burning, G green
  bool revealed;
};

TEST_F(SwitchRooms, SwitchSequencesSolveOnlyAsWired) {
  const Sequence cases[] = {
      {"level1", {}, "RRR", false},
      {"level1", {2, 1}, "GGG", true},
      {"level1", {2, 3}, "GGG", true},
      {"level1", {1, 3}, "RRR", false},
      {"level1", {2, 2}, "RRR", false},
      {"level3", {1, 4}, "RGGR", false},
      {"level3", {1, 4, 2}, "GGRR", false},
      {"level3", {2, 3}, "GGGG", true},
      {"level3", {1, 2, 3, 4}, "GRRG", false},
      {"level8", {}, "RRGRR", false},
      {"level8", {2}, "GRRRR", false},
      {"level8", {2, 4}, "GRGRG", false},
      {"level8", {2, 4, 3}, "GGGGG", true},
      {"level8", {1, 2, 4, 5}, "GGGGG", true},
  };
  for (const Sequence& c : cases) {
    SCOPED_TRACE(std::string(c.room) + " case " + std::to_string(&c - cases));
    enterRoom(c.room);
    ASSERT_TRUE(sala());
    EXPECT_FALSE(find("Crystal")) << "hidden until solved";
    pf::Audio::clearLog();
    for (int k : c.switches) work(k);
    step();   // the solved test runs on the next frame
    EXPECT_EQ(fires(), c.firesAfter);
    EXPECT_EQ(sala()->puzzleResuelto(), c.revealed);
    EXPECT_EQ(find("Crystal") != nullptr, c.revealed);
    EXPECT_EQ(plays("Fire1"), static_cast<int>(c.switches.size())) << "one per press";
    EXPECT_EQ(plays("Switch2"), static_cast<int>(c.switches.size()));
    EXPECT_EQ(plays("Saint6"), c.revealed ? 1 : 0);
    for (int n = 1; n <= sala()->fires(); ++n)
      EXPECT_EQ(sala()->fuego(n)->sequence(), sala()->fuegoEncendido(n) ? "rojo_movimiento" : "verde_movimiento");
  }
}

TEST_F(SwitchRooms, HeroBoxUnderASwitchIsExact) {
  struct Box {
    float x, y;
    int works;   // 0: none
  } cases[] = {{296, 112, 1}, {320, 112, 1}, {321, 112, 0}, {385, 112, 2}, {360, 112.9f, 2},
               {386, 112, 0}, {308, 113, 0}, {445, 112, 3}, {446, 112, 0}, {308, 150, 0}};
  enterRoom("level1");
  ASSERT_TRUE(sala());
  for (const Box& b : cases) {
    SCOPED_TRACE("hero at " + std::to_string(b.x) + ", " + std::to_string(b.y));
    const std::string before = fires();
    pf::Audio::clearLog();
    placeHero(b.x, b.y);
    heroe()->x = b.x;   // exactly there when the touch is handled, before the physics step
    heroe()->y = b.y;
    pressTitle("botonAccion", 2);
    step();
    auto boton = find("botonAccion");
    ASSERT_TRUE(boton);
    EXPECT_EQ(boton->fillColor(), (pf::Color{1, 0.3f, 0.2f})) << "a press always tints";
    releaseTitle("botonAccion", 2);
    step();
    EXPECT_EQ(boton->fillColor(), (pf::Color{1, 1, 1}));
    EXPECT_EQ(plays("Switch2"), b.works ? 1 : 0);
    if (!b.works) {
      EXPECT_EQ(fires(), before);
    } else {
      EXPECT_NE(fires(), before);
      EXPECT_EQ(sala()->interruptor(b.works)->sequence(), "on");
    }
  }
}

TEST_F(SwitchRooms, RevealShowsTheCrystalOnceAndLaterPressesChangeNoFire) {
  enterRoom("level1");
  work(2);
  work(1);
  step();
  ASSERT_TRUE(sala()->puzzleResuelto());
  auto crystal = find("Crystal");
  ASSERT_TRUE(crystal);
  EXPECT_FLOAT_EQ(crystal->x, 368);
  EXPECT_FLOAT_EQ(crystal->y, 224);
  pf::Audio::clearLog();
  work(3);
  step(3);
  EXPECT_EQ(fires(), "GGG");
  EXPECT_EQ(plays("Switch2"), 1);
  EXPECT_EQ(plays("Fire1"), 0);
  EXPECT_EQ(plays("Saint6"), 0);
}

TEST_F(SwitchRooms, Level3BuildsASecondCrystalAndLeavesTheFirstShown) {
  enterRoom("level3");
  auto first = sala()->crystal();
  work(2);
  work(3);
  step();
  auto second = sala()->crystal();
  ASSERT_NE(first, second);
  for (const auto& c : {first, second}) {
    EXPECT_TRUE(c->shownOnStage());
    EXPECT_EQ(c->title, "Crystal");
    EXPECT_EQ(c->sequence(), "girando");
    EXPECT_FLOAT_EQ(c->x, 544);
    EXPECT_FLOAT_EQ(c->y, 224);
  }
  SwitchFireRoom* r = sala();
  placeHero(548, 224);
  ASSERT_TRUE(r->finNivel());
  EXPECT_FALSE(second->isVisible) << "the pick-up takes the second sprite";
  EXPECT_TRUE(first->isVisible) << "the first stays until the map goes";
  EXPECT_EQ(pf::SceneManager::requests().back(), "level4");
}

TEST_F(SwitchRooms, PressesWhileDeadWorkNothingButStillWhiten) {
  enterRoom("level1");
  const int hp = game().HP;
  ASSERT_GT(hp, 0);
  tapTitle("botonMenu");   // Restart: the hero dies
  ASSERT_EQ(game().HP, 0);
  auto sw = sala()->interruptor(2);
  placeHero(sw->x, 112);
  expectDeadPressOnlyWhitens();
  EXPECT_EQ(fires(), "RRR");
  EXPECT_EQ(plays("Switch2"), 0);
}

// One finger holds an arrow while another works the button; a touch that
// begins elsewhere and ends on the button only whitens it; one that slides
// off the button keeps the red tint until the next release there.
TEST_F(SwitchRooms, ActionButtonTouchesAcrossFingers) {
  enterRoom("level1");
  placeHero(240, 112);
  fingerOn("flechaDerecha");
  step(2);
  const float x0 = heroe()->x;
  pressTitle("botonAccion", 2);
  step();
  releaseTitle("botonAccion", 2);
  step();
  EXPECT_FLOAT_EQ(heroe()->x, x0 + 8) << "the walk goes on through the other finger's press";
  lift();
  step();

  auto boton = find("botonAccion");
  ASSERT_TRUE(boton);
  const float bx = boton->contentBounds().x + 20, by = boton->contentBounds().y + 20;
  auto sw = sala()->interruptor(2);
  placeHero(sw->x, 112);
  const std::string before = fires();
  press(420, 60, 3);   // right half, away from the button
  step();
  move(bx, by, 3);
  step();
  release(bx, by, 3);
  step();
  EXPECT_EQ(boton->fillColor(), (pf::Color{1, 1, 1}));
  EXPECT_EQ(fires(), before) << "only a touch that begins on the button works a switch";

  press(bx, by, 3);
  step();
  EXPECT_NE(fires(), before);
  move(420, 60, 3);
  step();
  release(420, 60, 3);
  step();
  EXPECT_EQ(boton->fillColor(), (pf::Color{1, 0.3f, 0.2f})) << "slid off: still red";
  tap(bx, by);
  EXPECT_EQ(boton->fillColor(), (pf::Color{1, 1, 1}));
}

// A death in each switch room, answered YES, brings the room back as its
// card has it, whatever was solved before; the old room owns nothing.
TEST_F(SwitchRooms, DeathAndYesReentersEachRoomAfresh) {
  const std::pair<const char*, std::vector<int>> rooms[] = {
      {"level1", {2, 1}}, {"level3", {2, 3}}, {"level8", {2, 3, 4}}};
  for (const auto& [name, solve] : rooms) {
    SCOPED_TRACE(name);
    enterRoom(name, 45);
    const std::string fresh = fires();
    for (int k : solve) work(k);
    step();
    ASSERT_TRUE(sala()->puzzleResuelto());
    const pf::OwnerId owner = sala()->ownerId();
    tapTitle("botonMenu");
    const int atDeath = game().secondsLeft;
    step(50);   // the prompt shows 1500 ms after the death
    ASSERT_TRUE(find("continueSiButton"));
    tapTitle("continueSiButton");
    EXPECT_EQ(game().level, name);
    for (int i = 0; i < 200 && !(sala() && sala()->ownerId() != owner); ++i) step();
    while (pf::SceneManager::inTransition()) step();
    ASSERT_TRUE(sala());
    EXPECT_EQ(scene(), name);
    EXPECT_NE(sala()->ownerId(), owner);
    EXPECT_EQ(owned(owner), 0) << "nothing of the old visit survives";
    EXPECT_EQ(fires(), fresh);
    EXPECT_FALSE(sala()->puzzleResuelto());
    EXPECT_FALSE(find("Crystal"));
    EXPECT_GT(game().HP, 0);
    EXPECT_EQ(game().secondsLeft, atDeath) << "more than 20 s left: the clock is kept";
  }
}

TEST_F(SwitchRooms, Level8EndsTheAmbientSoundOfChannel2) {
  boot("gameOver");
  pf::PlayOptions o;
  o.channel = 2;
  o.loops = pf::kForever;
  pf::Audio::play(pf::Audio::loadSound("audio/BGS/Quake.mp3"), o);
  ASSERT_EQ(pf::Audio::channelFile(2), "audio/BGS/Quake.mp3");
  pf::SceneManager::gotoScene("level8", pf::Effect::Fade, 0);
  ASSERT_TRUE(stepUntilScene("level8", 60));
  EXPECT_EQ(pf::Audio::channelFile(2), "");
}

// The clock's last tick and the crystal's pick-up in one frame: whichever
// runs first sets finNivel and the other does nothing; never both.
TEST_F(SwitchRooms, LastTickAndCrystalInOneFrameResolveOnce) {
  enterRoom("level1", 30);
  work(2);
  work(1);
  step();
  ASSERT_TRUE(sala()->puzzleResuelto());
  placeHero(240, 208);   // off the crystal
  // Find the clock's beat: frames between two ticks.
  auto ticks = [&] { return sala()->clockTimer().timesFired(); };
  int t = ticks();
  while (ticks() == t) step();
  t = ticks();
  int period = 0;
  while (ticks() == t) {
    step();
    ++period;
  }
  step(period - 1);   // the next tick is due in the coming frame
  game().secondsLeft = 1;
  heroe()->x = 368;   // onto the crystal in the very frame of the last tick
  heroe()->y = 208;
  const int before = ticks();
  const size_t requests = pf::SceneManager::requests().size();
  step();
  ASSERT_EQ(ticks(), before + 1) << "the tick and the pick-up share the frame";
  const bool won = pf::SceneManager::requests().size() > requests;
  if (won) {
    EXPECT_EQ(pf::SceneManager::requests().back(), "level2");
    EXPECT_GT(game().HP, 0);
    EXPECT_EQ(game().secondsLeft, 11) << "the tick after the pick-up changes nothing";
  } else {
    EXPECT_EQ(game().HP, 0);
    EXPECT_EQ(game().secondsLeft, 0);
    EXPECT_TRUE(find("Crystal")) << "a dead hero takes no crystal";
  }
  step(60);
  EXPECT_EQ(pf::SceneManager::requests().size(), requests + (won ? 1 : 0)) << "one way out, once";
  EXPECT_EQ(find("continueSiButton") != nullptr, !won);
}

// Scripted wins: each route, walked with the pad and worked with the action
// button, reveals the crystal and leaves by it, well within the clock.
TEST_F(SwitchRooms, ScriptedRoutesWinEachRoom) {
  const RouteWin wins[] = {{"level1", &kLevel1Route, "level2"},
              {"level3", &kLevel3Route, "level4"},
              {"level8", &kLevel8Route, "level9"}};
  for (const RouteWin& w : wins) {
    SCOPED_TRACE(w.room);
    enterRoom(w.room, 60);
    frames_ = 0;
    SwitchFireRoom* r = sala();
    const pf::OwnerId owner = r->ownerId();
    ASSERT_TRUE(playRoute(*w.route));
    ASSERT_TRUE(r->finNivel()) << "the route ends on the crystal";
    EXPECT_TRUE(r->puzzleResuelto());
    EXPECT_EQ(pf::SceneManager::requests().back(), w.next);
    std::printf("%s: route of %d frames (%.1f s)\n", w.room, frames_, frames_ / 30.0);
    step(2);
    EXPECT_EQ(owned(owner), 0) << "no timer, listener, body or sprite of the room outlives it";
  }
}

TEST_F(SwitchRooms, ScreenshotsInPlay) {
  const std::pair<const char*, std::vector<int>> rooms[] = {{"level1", {2}}, {"level3", {1, 4}}, {"level8", {2, 4}}};
  for (const auto& [name, presses] : rooms) {
    enterRoom(name);
    for (int k : presses) work(k);
    placeHero(sala()->interruptor(1)->x, 112);
    step(10);
    screenshot(std::string("rooms1_") + name);
  }
}

}  // namespace
}  // namespace ostrevia::testing
