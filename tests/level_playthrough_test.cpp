// Scripted play-throughs of level0 and level2 in normal mode with Cron at
// level 1: the pad walks him, the crystals pay their seconds, and each room
// leaves nothing of its own behind.
#include "level_support.h"

namespace ostrevia::testing {
namespace {

// Stand-in for a room built by another issue: leads straight on.
class Corridor : public pf::Scene {
 public:
  explicit Corridor(std::string to) : to_(std::move(to)) {}
  void show(pf::ScenePhase phase) override {
    if (phase == pf::ScenePhase::Will) pf::SceneManager::gotoScene(to_, pf::Effect::Fade, 800);
  }

 private:
  std::string to_;
};

using PlayThrough = LevelFixture;

TEST_F(PlayThrough, WinsLevel0ThenLevel2) {
  bootRoom("level0");
  pf::SceneManager::registerScene("level1", [] { return std::make_unique<Corridor>("level2"); });
  ASSERT_TRUE(room());
  EXPECT_EQ(clockText(), "00:20");
  EXPECT_EQ(game().secondsLeft, 20);
  EXPECT_EQ(pf::Audio::channelFile(1), "audio/BGM/Dungeon1.mp3");
  EXPECT_FLOAT_EQ(heroe()->x, 64);
  EXPECT_FLOAT_EQ(heroe()->y, 256);

  // Holding the right arrow moves him 4 px a frame.
  fingerOn("flechaDerecha");
  step();
  const float x0 = heroe()->x;
  step(3);
  EXPECT_FLOAT_EQ(heroe()->x, x0 + 12);
  EXPECT_EQ(heroe()->sequence(), "walking_right");
  EXPECT_TRUE(room()->facing().miraDerecha);

  EXPECT_FALSE(screenshot("level0_in_play").empty());
  // Up through the doorway, along the hall, down into the crystal's chamber.
  ASSERT_TRUE(walkPath({kLevel0Route.begin(), kLevel0Route.end() - 1}));
  LevelScene* level0 = room();
  const pf::OwnerId owner0 = level0->ownerId();
  EXPECT_GT(game().secondsLeft, 20 / 3) << "the walk must leave a third of the clock";
  const int before = holdUntilWon("flechaDerecha");
  ASSERT_TRUE(level0->finNivel()) << "crystal not taken";
  // The crystal's frame: 10 s more, the clock stopped, the next room asked for.
  EXPECT_EQ(game().secondsLeft, before + 10);
  EXPECT_EQ(textOf("textoBonus"), "+10s");
  EXPECT_TRUE(level0->clockTimer().paused());
  EXPECT_TRUE(asked("level1"));
  EXPECT_EQ(pf::SceneManager::currentName(), "level0") << "level1 is made once level0 is gone";
  EXPECT_EQ(pf::SceneManager::loaded("level1"), nullptr);
  // A touch on Restart in the frame whose timers tear the room down.
  const int hp = game().HP;
  const float rx = pf::Display::screenOriginX() + 51, ry = pf::Display::screenOriginY() + 77;
  press(rx, ry, 2);
  step();
  release(rx, ry, 2);
  EXPECT_EQ(game().HP, hp) << "Restart cannot kill a hero who has won";
  EXPECT_EQ(pf::SceneManager::loaded("level0"), nullptr);
  EXPECT_EQ(owned(owner0), 0);
  EXPECT_EQ(pf::SceneManager::currentName(), "level1");
  EXPECT_TRUE(room() == nullptr);
  EXPECT_TRUE(pf::SceneManager::inTransition());
  // The bonus text fades on across the change of room, then is gone.
  ASSERT_NE(find("textoBonus"), nullptr) << "the +10s fades across the change";
  EXPECT_LT(find("textoBonus")->alpha, 1.0f);
  int fade = 1;
  while (pf::SceneManager::currentName() == "level1" && fade < 100) {
    step();
    ++fade;
  }
  EXPECT_NEAR(fade, 24, 2) << "an 800 ms fade";
  step(50 - fade);
  EXPECT_EQ(find("textoBonus"), nullptr) << "removed at the end of its 1500 ms fade";
  const int carried = game().secondsLeft;

  // level2 shows the clock level0 left and counts on from it.
  ASSERT_TRUE(nextVisit(owner0));
  EXPECT_EQ(pf::SceneManager::currentName(), "level2");
  EXPECT_EQ(clockText(), formatoReloj(carried));
  EXPECT_FLOAT_EQ(heroe()->x, 80);
  EXPECT_FLOAT_EQ(heroe()->y, 1024);

  // Ten tiles straight up: the time crystal adds 60 s, the room goes on.
  ASSERT_TRUE(walkTo({64, 1024}));
  fingerOn("flechaArriba");
  int beforeTime = 0;
  for (int i = 0; i < 120 && find("CrystalTime"); ++i) {
    beforeTime = game().secondsLeft;
    step();
  }
  EXPECT_FALSE(find("CrystalTime"));
  EXPECT_EQ(game().secondsLeft, beforeTime + 60);
  EXPECT_EQ(textOf("textoBonus"), "+60s");
  EXPECT_FALSE(room()->clockTimer().paused()) << "the clock runs on";
  EXPECT_FALSE(room()->finNivel());
  ASSERT_TRUE(walkTo({64, 704}));
  EXPECT_FALSE(screenshot("level2_in_play").empty());
  LevelScene* level2 = room();
  const pf::OwnerId owner2 = level2->ownerId();
  ASSERT_TRUE(walkPath({kLevel2Route.begin(), kLevel2Route.end() - 1}));
  EXPECT_GT(game().secondsLeft, (beforeTime + 60) / 3) << "the maze must leave a third of the clock";
  const int beforeExit = holdUntilWon("flechaDerecha");
  ASSERT_TRUE(level2->finNivel()) << "crystal not taken";
  EXPECT_EQ(game().secondsLeft, beforeExit + 10);
  EXPECT_EQ(pf::SceneManager::requests().back(), "level3");
  const auto& r = pf::SceneManager::requests();
  EXPECT_LT(std::find(r.begin(), r.end(), "level1"), std::find(r.begin(), r.end(), "level2"));
  step(2);
  EXPECT_EQ(owned(owner2), 0);
}

}  // namespace
}  // namespace ostrevia::testing
