// level7, the rolling-rock room, on the real scene and map: the rocks' rolls
// and wraps, their hit boxes, the narrowed exit crystal, the quake on
// channel 2, a death answered YES and a win.
#include "rooms2_support.h"

namespace ostrevia::testing {
namespace {

class Level7 : public RoomsFixture {
 protected:
  Level7Scene* level7() { return roomAs<Level7Scene>(); }
  int audioLines(const std::string& line) {
    const auto& log = pf::Audio::log();
    return static_cast<int>(std::count(log.begin(), log.end(), line));
  }
};

TEST_F(Level7, RocksRollLeftAndWrapBackToColumn44OnTheirFrame) {
  bootRoom("level7");
  Level7Scene* r = level7();
  struct Case { int rock; float y; int steps; double lowest; };
  // Rock 1: 224 steps of 6 px from 1392 down to 48, put back on the 225th
  // frame; rock 2: 182 steps of 7.4 px down to about 45.2, back on the 183rd.
  const Case cases[] = {{1, 192, 224, 48}, {2, 320, 182, 45.2}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(r->roca(c.rock).x, 1392);
    EXPECT_DOUBLE_EQ(r->roca(c.rock).y, c.y);
    EXPECT_EQ(r->roca(c.rock).sprite->sequence(), "rodando_izq");
    EXPECT_EQ(r->roca(c.rock).sprite->title, "Roca" + std::to_string(c.rock));
  }
  int wrapped[2] = {0, 0};
  int earthAtWrap[2] = {0, 0};
  double lowest[2] = {1e9, 1e9};
  for (int frame = 1; frame <= 230; ++frame) {
    double before[2] = {r->roca(1).x, r->roca(2).x};
    step();
    if (frame == 150) screenshot("level7_rocks_rolling");
    for (int k = 0; k < 2; ++k) {
      const double x = r->roca(k + 1).x;
      if (x > before[k] && !wrapped[k]) {
        wrapped[k] = frame;
        earthAtWrap[k] = plays("audio/SE/Earth1.mp3");
      }
      if (!wrapped[k]) lowest[k] = std::min(lowest[k], x);
      EXPECT_FLOAT_EQ(r->roca(k + 1).sprite->x, static_cast<float>(x)) << "recorded = shown";
    }
  }
  for (const Case& c : cases) {
    EXPECT_EQ(wrapped[c.rock - 1], c.steps + 1) << "rock " << c.rock;
    EXPECT_NEAR(lowest[c.rock - 1], c.lowest, 1e-6) << "rock " << c.rock;
  }
  EXPECT_EQ(earthAtWrap[1], 1) << "rock 2 wraps first, with a rumble";
  EXPECT_EQ(earthAtWrap[0], 2);
  EXPECT_DOUBLE_EQ(r->roca(1).y, 192) << "only x changes";
  EXPECT_FALSE(r->finNivel()) << "the start is out of both runs";
}

TEST_F(Level7, ARockKillsWithinItsBoxOnceAndYesRebuildsTheRoom) {
  bootRoom("level7");
  struct Case { int rock; float dx, dy; bool hit; };
  // Relative to where the rock will be after this frame's roll (rock 1
  // rolls on whole pixels, rock 2 on fractions of one).
  const Case cases[] = {{1, 21, 0, false}, {1, 0, 29, false}, {2, 0, -29, false}, {2, -21, 0, false},
                        {1, 20, 28, true},  {1, -20, -28, true}, {2, 0, -28, true}};
  int deaths = 0;
  for (const Case& c : cases) {
    Level7Scene* r = level7();
    ASSERT_TRUE(r);
    const auto& rock = r->roca(c.rock);
    placeHero(static_cast<float>(rock.x - r->rocaSpeed(c.rock)) + c.dx, static_cast<float>(rock.y) + c.dy);
    EXPECT_EQ(r->finNivel(), c.hit) << "rock " << c.rock << " at " << c.dx << ", " << c.dy;
    if (!c.hit) {
      placeHero(48, 64);
      continue;
    }
    ++deaths;
    auto hp = std::dynamic_pointer_cast<pf::Text>(find("textoHPHeroe"));
    EXPECT_EQ(hp->text(), "HP: " + std::to_string(game().HPMax) + " / 0");
    EXPECT_EQ(hp->fillColor(), kRed);
    EXPECT_EQ(heroe()->sequence(), "muerto");
    EXPECT_EQ(game().HP, 0);
    const int earth = plays("audio/SE/Earth1.mp3");
    // The rocks roll on over the dead hero: no second kill, cry or prompt.
    step(30);
    EXPECT_EQ(plays("audio/SE/Cron_Cry.mp3"), deaths);
    EXPECT_LE(plays("audio/SE/Earth1.mp3"), earth + 1) << "at most a wrap";
    EXPECT_EQ(pf::Audio::channelFile(2), "audio/BGS/Quake.mp3") << "the quake goes on behind the prompt";
    waitForPrompt();
    pf::Audio::clearLog();
    LevelScene* fresh = answerYes();
    ASSERT_TRUE(fresh);
    Level7Scene* again = level7();
    ASSERT_TRUE(again);
    EXPECT_DOUBLE_EQ(again->rocaSpeed(1), 6);
    EXPECT_DOUBLE_EQ(again->rocaSpeed(2), 7.4);
    EXPECT_GT(again->roca(1).x, 1300) << "back at column 44";
    EXPECT_TRUE(find("CrystalTime"));
    EXPECT_FLOAT_EQ(heroe()->x, 48);
    EXPECT_EQ(audioLines("play 2 audio/BGS/Quake.mp3 loops=-1"), 1) << "the quake restarts once";
    EXPECT_EQ(audioLines("stop 2"), 1);
    deaths = 0;
    pf::Audio::clearLog();
  }
  EXPECT_EQ(game().continue_, 3);
}

TEST_F(Level7, TheExitCrystalTakesOnlyTwelvePixelsAcrossTheTimeCrystalSixteen) {
  bootRoom("level7");
  Level7Scene* r = level7();
  struct Case { float x, y; const char* crystal; bool taken; };
  const Case cases[] = {{176 + 17, 96, "CrystalTime", false}, {176 + 16, 96, "CrystalTime", true},
                        {176 - 13, 448, "Crystal", false},    {176 + 13, 448, "Crystal", false},
                        {176 - 12, 448, "Crystal", true}};
  for (const Case& c : cases) {
    const int before = game().secondsLeft;
    placeHero(c.x, c.y);
    EXPECT_EQ(!find(c.crystal), c.taken) << c.crystal << " at " << c.x;
    if (c.taken) {
      EXPECT_EQ(game().secondsLeft, before + (std::string(c.crystal) == "Crystal" ? 10 : 60));
    }
  }
  EXPECT_TRUE(r->finNivel());
  EXPECT_EQ(pf::SceneManager::requests().back(), "level8");
}

TEST_F(Level7, TheQuakeLoopsOnChannelTwoAndOutlivesTheRoomButItsRocksDoNot) {
  bootRoom("level7");
  // A build's own log: channel 2 stopped, then the quake looped there.
  const pf::OwnerId owner = level7()->ownerId();
  tapTitle("botonMenu");
  waitForPrompt();
  pf::Audio::clearLog();
  ASSERT_TRUE(answerYes());
  ASSERT_NO_FATAL_FAILURE(expectStopThenPlay("play 2 audio/BGS/Quake.mp3 loops=-1"));
  EXPECT_EQ(owned(owner), 0);
  // Won by the script: the quake plays on over the fade to the next room
  // (here a quiet stand-in, since the real level8 stops channel 2 itself).
  pf::SceneManager::registerScene("level8", [] { return std::make_unique<pf::Scene>(); });
  const pf::OwnerId owner2 = level7()->ownerId();
  const int frames0 = pf::Engine::frame();
  ASSERT_TRUE(playLevel7());
  EXPECT_LT((pf::Engine::frame() - frames0) / 30.0, 20) << "the walk and the waits for the rocks";
  pf::Audio::clearLog();
  step(3);
  EXPECT_EQ(owned(owner2), 0) << "rocks, checks and timers die with the room";
  EXPECT_EQ(audioLines("stop 2"), 0);
  EXPECT_EQ(pf::Audio::channelFile(2), "audio/BGS/Quake.mp3");
  step(240);
  EXPECT_EQ(plays("audio/SE/Earth1.mp3"), 0) << "no rock rolls on after the teardown";
}

}  // namespace
}  // namespace ostrevia::testing
