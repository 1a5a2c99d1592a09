// The first room of stages two and three starts the stage: at every load,
// from the room before or after a continue, the clock is set to 20 s (an
// hour in easy mode) whatever was left, and the stage's music starts over
// from its beginning on channel 1.
#include <algorithm>
#include <string>

#include "support/fight_support.h"

namespace ostrevia::testing {
namespace {

struct Etapa {
  const char* room;
  const char* music;
};

class StageStart : public FightFixture, public ::testing::WithParamInterface<Etapa> {
 protected:
  // Channel 1 stopped, then the stage's track played on it for ever.
  bool musicRestarted() const {
    const auto& log = pf::Audio::log();
    auto stop = std::find(log.rbegin(), log.rend(), "stop 1");
    auto play = std::find(log.rbegin(), log.rend(), std::string("play 1 ") + GetParam().music + " loops=-1");
    return stop != log.rend() && play != log.rend() && play < stop;   // reversed: the play after the stop
  }
};

TEST_P(StageStart, EveryEntrySetsTheClockAndRestartsTheMusic) {
  const Etapa& e = GetParam();
  struct Case {
    const char* mode;
    int seconds;
  };
  for (const Case& c : {Case{"normal", 20}, Case{"easy", 3600}}) {
    SCOPED_TRACE(c.mode);
    presetSave("Mode.txt", c.mode);
    // From another room, with plenty of time left from before.
    bootRoom("level0");
    game().secondsLeft = 500;
    room()->siguienteEscena(e.room);
    ASSERT_TRUE(stepUntilScene(e.room));
    EXPECT_EQ(game().secondsIni, c.seconds);
    EXPECT_EQ(game().secondsLeft, c.seconds);
    EXPECT_EQ(clockText(), formatoReloj(c.seconds));
    EXPECT_TRUE(musicRestarted());
    EXPECT_EQ(pf::Audio::channelFile(1), e.music);
    // A continue, whatever was left (35 s the continue scene keeps, 3 s it
    // lifts): the room sets its own clock again, and the track starts over.
    for (int left : {35, 3}) {
      SCOPED_TRACE(left);
      freeze();
      game().secondsLeft = left;
      pf::Audio::clearLog();
      ASSERT_TRUE(continueYes());
      EXPECT_EQ(scene(), e.room);
      EXPECT_EQ(game().secondsIni, c.seconds);
      EXPECT_EQ(game().secondsLeft, c.seconds);
      EXPECT_TRUE(musicRestarted()) << "the music starts again at the continue";
      EXPECT_EQ(pf::Audio::channelFile(1), e.music);
    }
    shutdown();
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, StageStart,
                         ::testing::Values(Etapa{"level11", "audio/BGM/Night_Forest.mp3"},
                                           Etapa{"level21", "audio/BGM/GhostTown.mp3"}),
                         [](const ::testing::TestParamInfo<Etapa>& i) { return std::string(i.param.room); });

}  // namespace
}  // namespace ostrevia::testing
