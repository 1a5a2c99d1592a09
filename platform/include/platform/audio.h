// Audio on SDL2_mixer. Channel 1 carries music (streamed, looped), channel 2
// a room's ambient sound; other sounds play once on any free channel.
// Headless runs use no device but keep the same bookkeeping and log.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core.h"

namespace pf {

struct SoundData;   // engine-internal

class Sound {
 public:
  Sound() = default;
  const std::string& file() const;
  bool valid() const;

 private:
  friend class Audio;
  std::shared_ptr<SoundData> data_;
};

struct PlayOptions {
  int channel = 0;       // 0 = any free channel (never 1 or 2)
  int loops = 0;         // extra passes; kForever (-1) loops without end
  double fadeIn = 0;     // ms
};

class Audio {
 public:
  // Failures (missing file, bad data) print a line naming the file and give
  // an invalid Sound; playing it does nothing but is logged.
  static Sound loadSound(const std::string& file);
  static Sound loadStream(const std::string& file);
  // Returns the channel used (0 when nothing played).
  static int play(const Sound& s, PlayOptions opts = {});
  static void stop(int channel);   // 0 = all
  static void stopAll() { stop(0); }
  static bool isChannelPlaying(int channel);
  static std::string channelFile(int channel);   // "" when silent
  static void setVolume(float v);   // master, 0..1
  static float volume();
  // Log of calls for tests: "play 1 audio/BGM/Dungeon1.mp3 loops=-1",
  // "stop 1", "stop 0", "volume 0.5". It keeps at most kLogCap entries, the
  // newest: when full, the oldest quarter is dropped at once (so the last
  // kLogCap * 3 / 4 calls are always there). logTotal() counts every entry
  // since the last clearLog(), dropped ones too: log()[i] is call number
  // logTotal() - log().size() + i.
  static constexpr std::size_t kLogCap = 4096;
  static const std::vector<std::string>& log();
  static std::size_t logTotal();
  static void clearLog();
};

}  // namespace pf
