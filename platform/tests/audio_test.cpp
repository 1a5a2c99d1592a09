// Audio bookkeeping and call log, headless (no device) and on SDL's dummy device.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

#include "platform/audio.h"
#include "platform/storage.h"
#include "wav_fixture.h"

namespace fs = std::filesystem;

namespace pf::detail {   // the engine's audio start and stop (internal.h)
// Checks which channel a sound gets, what stopping and volume do, and what the call log says of
// it. Each test runs on short silent files in a temporary asset folder, with audio started
// headless by the fixture; the last test restarts it on a device, because there a sound really
// runs out. Audio state is shared by the whole process, so the fixture puts volume, asset folder
// and channels back after each test.
bool audioInit(bool headless);
void audioShutdown();
}  // namespace pf::detail

namespace {

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run side by side out of each other's folder.
    root_ = fs::temp_directory_path() / ("ostrevia-audio-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "audio/SE");
    fs::create_directories(root_ / "audio/BGM");
    for (const char* f : {"audio/SE/Ice1.wav", "audio/SE/Cancel1.wav", "audio/BGM/Dungeon1.wav"})
      wav_test::writeSilentWav(root_ / f, 60);
    previousAssets_ = pf::System::assetDir();
    pf::System::setAssetDir(root_.string());
    pf::detail::audioInit(true);
    // Comes after audioInit, so that the tests can count log entries from index 0.
    pf::Audio::clearLog();
  }
  // Audio is shut down before the files it loaded are deleted. Channel 0 stands for all channels
  // here.
  void TearDown() override {
    pf::Audio::stop(0);
    pf::Audio::setVolume(1);
    pf::detail::audioShutdown();
    pf::System::setAssetDir(previousAssets_);
    fs::remove_all(root_);
  }
  fs::path root_;
  std::string previousAssets_;
};

TEST_F(AudioTest, MusicOnChannelOneAmbientOnTwoOthersElsewhere) {
  auto music = pf::Audio::loadStream("audio/BGM/Dungeon1.wav");
  auto se = pf::Audio::loadSound("audio/SE/Ice1.wav");
  ASSERT_TRUE(music.valid());
  ASSERT_TRUE(se.valid());
  EXPECT_EQ(pf::Audio::play(music, {.channel = 1, .loops = pf::kForever}), 1);
  EXPECT_EQ(pf::Audio::play(se, {.channel = 2, .loops = pf::kForever}), 2);
  EXPECT_EQ(pf::Audio::channelFile(1), "audio/BGM/Dungeon1.wav");
  EXPECT_TRUE(pf::Audio::isChannelPlaying(2));
  // Plain sounds never land on 1 or 2; when all are busy the oldest one-shot is reused.
  std::vector<int> used;
  // Channels 3 to 16 are 14 places: the 14th play (index 13) takes 16, and the 15th comes back to
  // 3, which holds the oldest one-shot. The loops on 1 and 2 must survive this.
  for (int i = 0; i < 15; ++i) used.push_back(pf::Audio::play(se));
  EXPECT_EQ(used.front(), 3);
  EXPECT_EQ(used[13], 16);
  EXPECT_EQ(used.back(), 3);
  for (int ch : used) EXPECT_GT(ch, 2);
  EXPECT_EQ(pf::Audio::channelFile(1), "audio/BGM/Dungeon1.wav");
  // Entry 1 is the loop on channel 2, so entry 2 is the first plain play. kForever is logged as
  // -1.
  EXPECT_EQ(pf::Audio::log()[0], "play 1 audio/BGM/Dungeon1.wav loops=-1");
  EXPECT_EQ(pf::Audio::log()[2], "play 3 audio/SE/Ice1.wav loops=0");
}

TEST_F(AudioTest, StopByChannelAndStopAll) {
  auto music = pf::Audio::loadStream("audio/BGM/Dungeon1.wav");
  auto se = pf::Audio::loadSound("audio/SE/Cancel1.wav");
  pf::Audio::play(music, {.channel = 1, .loops = -1});
  pf::Audio::play(se, {.channel = 2, .loops = -1});
  const int ch = pf::Audio::play(se);
  pf::Audio::stop(1);
  EXPECT_FALSE(pf::Audio::isChannelPlaying(1));
  EXPECT_EQ(pf::Audio::channelFile(1), "");
  EXPECT_TRUE(pf::Audio::isChannelPlaying(2));
  pf::Audio::stopAll();
  EXPECT_FALSE(pf::Audio::isChannelPlaying(2));
  EXPECT_FALSE(pf::Audio::isChannelPlaying(ch));
  pf::Audio::stop(99);   // out of range: logged, harmless
  const auto& log = pf::Audio::log();
  // stopAll leaves the entry "stop 0", the same as stopping channel 0.
  EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
            (std::vector<std::string>{"stop 1", "stop 0", "stop 99"}));
}

TEST_F(AudioTest, VolumeIsClampedAndLogged) {
  // The log shows the clamped value, not the one asked for. 0.25 must stay last, as the volume
  // read back after the loop is compared with it.
  for (auto [in, shown] : {std::pair{0.5f, "volume 0.5"}, {0.1f, "volume 0.1"}, {1.5f, "volume 1"},
                           {-2.0f, "volume 0"}, {0.25f, "volume 0.25"}}) {
    pf::Audio::setVolume(in);
    EXPECT_EQ(pf::Audio::log().back(), shown);
  }
  EXPECT_FLOAT_EQ(pf::Audio::volume(), 0.25f);
}

TEST_F(AudioTest, TheCallLogKeepsTheNewestCallsAndCountsThemAll) {
  // Well past the cap, so old entries must have been dropped. The size may lie between three
  // quarters of the cap and the cap, which leaves the log free to drop entries in batches.
  const int calls = int(pf::Audio::kLogCap) * 3 + 5;
  for (int i = 0; i < calls; ++i) pf::Audio::stop(1000 + i);   // out of range: logged only
  const auto& log = pf::Audio::log();
  EXPECT_EQ(pf::Audio::logTotal(), std::size_t(calls));
  ASSERT_LE(log.size(), pf::Audio::kLogCap);
  ASSERT_GE(log.size(), pf::Audio::kLogCap * 3 / 4);
  // What is kept is the newest calls, in order, and none is missing between them.
  const std::size_t first = pf::Audio::logTotal() - log.size();
  // Numbered calls show any gap: if 305 were made and 80 kept, first is 225 and the oldest line
  // must be "stop 1225".
  for (std::size_t i = 0; i < log.size(); ++i)
    ASSERT_EQ(log[i], "stop " + std::to_string(1000 + first + i)) << i;
  pf::Audio::clearLog();
  EXPECT_TRUE(pf::Audio::log().empty());
  EXPECT_EQ(pf::Audio::logTotal(), 0u);
}

TEST_F(AudioTest, MissingFileGivesAnInvalidSoundThatPlaysNothing) {
  // Emptied first, so that the last console line can only come from this load.
  pf::clearConsole();
  auto s = pf::Audio::loadSound("audio/SE/Nope.mp3");
  EXPECT_FALSE(s.valid());
  EXPECT_EQ(s.file(), "audio/SE/Nope.mp3");
  ASSERT_FALSE(pf::consoleLines().empty());
  EXPECT_NE(pf::consoleLines().back().find("audio/SE/Nope.mp3"), std::string::npos);
  // Returning 0 means no channel was taken, even though channel 1 was asked for; the refused call
  // is still logged.
  EXPECT_EQ(pf::Audio::play(s, {.channel = 1}), 0);
  EXPECT_FALSE(pf::Audio::isChannelPlaying(1));
  EXPECT_EQ(pf::Audio::log().back(), "play 0 audio/SE/Nope.mp3 invalid");
  EXPECT_EQ(pf::Audio::play(pf::Sound{}), 0);   // a default sound too
}

TEST_F(AudioTest, OnADeviceOneShotsEndAndFreeTheirChannel) {
  // SetUp started audio headless. It has to stop before it can start again on a device, and the
  // driver must be chosen before that start.
  pf::detail::audioShutdown();
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);   // never a real speaker in tests
  if (!pf::detail::audioInit(false)) GTEST_SKIP() << "no audio device, not even SDL's dummy";
  auto se = pf::Audio::loadSound("audio/SE/Ice1.wav");
  auto music = pf::Audio::loadStream("audio/BGM/Dungeon1.wav");
  ASSERT_TRUE(se.valid());
  EXPECT_EQ(pf::Audio::play(music, {.channel = 1, .loops = -1}), 1);
  const int ch = pf::Audio::play(se);
  EXPECT_EQ(ch, 3);
  EXPECT_TRUE(pf::Audio::isChannelPlaying(ch));
  // Polls for up to about a second (100 waits of 10 ms) instead of sleeping a fixed time, so a
  // slow machine has room and a quick one moves on early.
  for (int i = 0; i < 100 && pf::Audio::isChannelPlaying(ch); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(pf::Audio::isChannelPlaying(ch));   // 60 ms of sound has ended
  EXPECT_TRUE(pf::Audio::isChannelPlaying(1));     // looping music goes on
  pf::Audio::stop(1);
  EXPECT_FALSE(pf::Audio::isChannelPlaying(1));
}

}  // namespace
