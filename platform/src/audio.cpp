// Audio on SDL2_mixer. Our channel 1 is the music stream (Mix_Music), our
// channel 2 the room's ambient sound (Mix channel 0, reserved), channels 3 to
// kChannels plain sounds (Mix channels 1 ...). The bookkeeping (which file is
// on which channel) and the call log are the same with or without a device;
// headless runs never open one.
#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "asset_file.h"
#include "internal.h"
#include "regular_file.h"
#include "platform/audio.h"
#include "platform/storage.h"

namespace fs = std::filesystem;

namespace pf {

struct SoundData {
  std::string file;
  bool stream = false;
  bool ok = false;
  Mix_Chunk* chunk = nullptr;
  Mix_Music* music = nullptr;
  ~SoundData();
  void release();
};

namespace {

constexpr int kChannels = 16;   // our channel numbers 1..kChannels
constexpr int kMusic = 1;
constexpr int kAmbient = 2;
// The call log keeps the newest entries: when full, the oldest quarter goes.
constexpr std::size_t kLogCap = Audio::kLogCap;

struct ChannelState {
  std::shared_ptr<SoundData> sound;   // what was last started there
  bool looping = false;
  unsigned long long started = 0;     // order of starts, for reuse of the oldest
};

struct AudioState {
  bool device = false;
  float volume = 1;
  unsigned long long starts = 0;
  std::array<ChannelState, kChannels + 1> channels{};
  std::vector<std::string> log;
  std::size_t logged = 0;   // entries since the last clear, dropped ones too
  std::vector<std::weak_ptr<SoundData>> loaded;
};

AudioState& st() {
  static AudioState s;
  return s;
}

void logLine(std::string line) {
  auto& log = st().log;
  if (log.size() >= kLogCap) log.erase(log.begin(), log.begin() + kLogCap / 4);
  log.push_back(std::move(line));
  ++st().logged;
}

std::string numberText(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

int mixChannel(int ch) { return ch - 2; }   // ours 2.. -> Mix 0..

bool devicePlaying(int ch) {
  if (ch == kMusic) return Mix_PlayingMusic() != 0;
  return Mix_Playing(mixChannel(ch)) != 0;
}

bool playing(int ch) {
  if (ch < 1 || ch > kChannels) return false;
  ChannelState& c = st().channels[ch];
  if (!c.sound) return false;
  if (st().device && !devicePlaying(ch)) {
    c.sound.reset();   // it ended on its own
    return false;
  }
  return true;
}

// A free channel for a plain sound: a silent one, else the oldest one-shot.
int freeChannel() {
  for (int ch = 3; ch <= kChannels; ++ch)
    if (!playing(ch)) return ch;
  int best = 0;
  for (int ch = 3; ch <= kChannels; ++ch) {
    const ChannelState& c = st().channels[ch];
    if (!c.looping && (best == 0 || c.started < st().channels[best].started)) best = ch;
  }
  return best;
}

void applyVolume() {
  if (!st().device) return;
  const int v = static_cast<int>(st().volume * MIX_MAX_VOLUME + 0.5f);
  Mix_MasterVolume(v);
  Mix_VolumeMusic(v);
}

void haltDevice(int ch) {
  if (!st().device) return;
  if (ch == kMusic) Mix_HaltMusic();
  else Mix_HaltChannel(mixChannel(ch));
}

bool readable(const std::string& path, std::string* why) {
  const int fd = detail::openAssetFile(path, detail::kMaxSoundBytes, "sound", why);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// The music type by the file's ending, as Mix_LoadMUS takes it from a name.
Mix_MusicType musicTypeOf(const std::string& file) {
  std::string ext = fs::path(file).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (ext == ".wav") return MUS_WAV;
  if (ext == ".ogg") return MUS_OGG;
  if (ext == ".opus") return MUS_OPUS;
  if (ext == ".flac") return MUS_FLAC;
  if (ext == ".mp3" || ext == ".mpg" || ext == ".mpeg" || ext == ".mad") return MUS_MP3;
  if (ext == ".mid" || ext == ".midi" || ext == ".kar") return MUS_MID;
  return MUS_NONE;   // told by its first bytes
}

// Makes sure the sound has the decoded form its channel needs (device only).
bool prepare(SoundData& d, bool asMusic, std::string* why) {
  if ((asMusic && d.music) || (!asMusic && d.chunk)) return true;
  const std::string path = System::assetPath(d.file);
  SDL_RWops* rw = detail::openAssetStream(path, detail::kMaxSoundBytes, "sound", why);
  if (!rw) return false;
  if (asMusic) d.music = Mix_LoadMUSType_RW(rw, musicTypeOf(d.file), 1);   // streams from it, closes it
  else d.chunk = Mix_LoadWAV_RW(rw, 1);
  if ((asMusic && d.music) || (!asMusic && d.chunk)) return true;
  if (why) *why = Mix_GetError();
  return false;
}

// Failures keep the file name in an invalid sound, so its plays can be logged.
std::shared_ptr<SoundData> makeSound(const std::string& file, bool stream) {
  auto d = std::make_shared<SoundData>();
  d->file = file;
  d->stream = stream;
  std::string why;
  d->ok = readable(System::assetPath(file), &why);
  if (d->ok && st().device) d->ok = prepare(*d, stream, &why);
  if (!d->ok) {
    print("audio: cannot load " + file + " (" + why + ")");
    return d;
  }
  auto& list = st().loaded;
  list.erase(std::remove_if(list.begin(), list.end(), [](auto& w) { return w.expired(); }), list.end());
  list.push_back(d);
  return d;
}

}  // namespace

SoundData::~SoundData() { release(); }

void SoundData::release() {
  if (music) {
    if (st().device && st().channels[kMusic].sound.get() == this) Mix_HaltMusic();
    Mix_FreeMusic(music);
    music = nullptr;
  }
  if (chunk) {
    Mix_FreeChunk(chunk);   // halts any channel still playing it
    chunk = nullptr;
  }
}

const std::string& Sound::file() const {
  static const std::string none;
  return data_ ? data_->file : none;
}

bool Sound::valid() const { return data_ && data_->ok; }

Sound Audio::loadSound(const std::string& file) {
  Sound s;
  s.data_ = makeSound(file, false);
  return s;
}

Sound Audio::loadStream(const std::string& file) {
  Sound s;
  s.data_ = makeSound(file, true);
  return s;
}

int Audio::play(const Sound& s, PlayOptions opts) {
  const std::string loops = " loops=" + std::to_string(opts.loops);
  if (!s.valid()) {
    logLine("play 0 " + s.file() + " invalid");
    return 0;
  }
  int ch = opts.channel;
  if (ch == 0) ch = freeChannel();
  if (ch < 1 || ch > kChannels) {
    logLine("play 0 " + s.file() + loops + " no channel");
    return 0;
  }
  SoundData& d = *s.data_;
  if (st().device) {
    std::string why;
    const bool asMusic = ch == kMusic;
    if (!prepare(d, asMusic, &why)) {
      print("audio: cannot play " + d.file + " (" + why + ")");
      logLine("play 0 " + d.file + loops + " failed");
      return 0;
    }
    const int fade = static_cast<int>(opts.fadeIn);
    int rc;
    if (asMusic) {
      // Mix_Music counts plays, not extra passes; -1 is for ever in both.
      const int plays = opts.loops < 0 ? -1 : opts.loops + 1;
      rc = fade > 0 ? Mix_FadeInMusic(d.music, plays, fade) : Mix_PlayMusic(d.music, plays);
    } else {
      Mix_HaltChannel(mixChannel(ch));
      rc = fade > 0 ? Mix_FadeInChannel(mixChannel(ch), d.chunk, opts.loops, fade)
                    : Mix_PlayChannel(mixChannel(ch), d.chunk, opts.loops);
    }
    if (rc < 0) print("audio: cannot play " + d.file + " (" + Mix_GetError() + ")");
  }
  ChannelState& c = st().channels[ch];
  c.sound = s.data_;
  c.looping = opts.loops < 0;
  c.started = ++st().starts;
  logLine("play " + std::to_string(ch) + " " + d.file + loops);
  return ch;
}

void Audio::stop(int channel) {
  logLine("stop " + std::to_string(channel));
  if (channel == 0) {
    for (int ch = 1; ch <= kChannels; ++ch) {
      haltDevice(ch);
      st().channels[ch] = {};
    }
    return;
  }
  if (channel < 1 || channel > kChannels) return;
  haltDevice(channel);
  st().channels[channel] = {};
}

bool Audio::isChannelPlaying(int channel) { return playing(channel); }

std::string Audio::channelFile(int channel) {
  return playing(channel) ? st().channels[channel].sound->file : std::string();
}

void Audio::setVolume(float v) {
  st().volume = std::clamp(v, 0.0f, 1.0f);
  applyVolume();
  logLine("volume " + numberText(st().volume));
}

float Audio::volume() { return st().volume; }

const std::vector<std::string>& Audio::log() { return st().log; }

std::size_t Audio::logTotal() { return st().logged; }

void Audio::clearLog() {
  st().log.clear();
  st().logged = 0;
}

namespace detail {

bool audioInit(bool headless) {
  AudioState& s = st();
  // A new run starts silent, at full volume, with an empty log.
  for (auto& c : s.channels) c = {};
  s.volume = 1;
  Audio::clearLog();
  if (s.device) return true;
  if (headless) return true;
  // 1024 frames (23 ms): closing the device at the end waits for the
  // buffer under way, so the game ends quickly once its window closes.
  constexpr int kBufferFrames = 1024;
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    print(std::string("audio: no sound device (") + Mix_GetError() + "), playing silently");
    return false;
  }
  Mix_AllocateChannels(kChannels - 1);   // Mix 0 = our 2, Mix 1.. = our 3..
  Mix_ReserveChannels(1);
  s.device = true;
  applyVolume();
  return true;
}

void audioShutdown() {
  AudioState& s = st();
  for (auto& c : s.channels) c = {};
  if (!s.device) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  // Decoded data belongs to this device; sounds reload on demand after a new init.
  for (auto& w : s.loaded)
    if (auto d = w.lock()) d->release();
  s.loaded.clear();
  Mix_CloseAudio();
  Mix_Quit();
  s.device = false;
}

}  // namespace detail
}  // namespace pf
