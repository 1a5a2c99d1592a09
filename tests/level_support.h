// Helpers for the room scenarios: the running room, its hero, and a finger on
// the arrow pad that walks the hero along axis-aligned legs.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "levels/level_scene.h"
#include "platform/platform.h"
#include "support/game_fixture.h"

namespace ostrevia::testing {

struct Point {
  float x, y;
};

// Plays of a sound in the audio log ("play N FILE ...").
inline int plays(const std::string& file) {
  const auto& log = pf::Audio::log();
  return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& l) {
    return l.rfind("play", 0) == 0 && l.find(file) != std::string::npos;
  }));
}

inline pf::Color colourOf(const pf::ObjectPtr& o) { return o ? o->fillColor() : pf::Color{-1, -1, -1}; }

inline const pf::Color kClock1{0.3f, 1, 0}, kClock2{0.9f, 1, 0.2f}, kClock3{1, 0, 0};
inline const pf::Color kGreen{0.2f, 0.81f, 0.2f}, kYellow{1, 0.85f, 0}, kRed{1, 0, 0};

class LevelFixture : public GameFixture {
 public:
  // Boots straight into a room, with a fresh audio log.
  void bootRoom(const std::string& name) {
    boot(name);
    pf::Audio::clearLog();
  }
  LevelScene* room() { return dynamic_cast<LevelScene*>(pf::SceneManager::current()); }
  // The running room as its own class, or nullptr.
  template <class R>
  R* roomAs() {
    return dynamic_cast<R*>(pf::SceneManager::current());
  }
  pf::SpritePtr heroe() {
    LevelScene* r = room();
    return r ? r->hero().heroe : nullptr;
  }
  std::string clockText() {
    auto t = std::dynamic_pointer_cast<pf::Text>(find("relojTexto"));
    return t ? t->text() : std::string("<no clock>");
  }

  // Finger 1 on the pad: press an arrow, slide onto another, lift.
  void fingerOn(const std::string& arrow) {
    auto obj = find(arrow);
    ASSERT_TRUE(obj) << arrow;
    if (finger_.empty()) {
      press(obj->x, obj->y, 1);
    } else if (finger_ != arrow) {
      move(obj->x, obj->y, 1);
    }
    finger_ = arrow;
  }
  void lift() {
    if (finger_.empty()) return;
    auto obj = find(finger_);
    release(obj ? obj->x : 100, obj ? obj->y : 300, 1);
    finger_.clear();
  }

  // The arrow that walks the hero by (dx, dy): along x first, then y; ""
  // once both are within tol.
  static std::string arrowToward(float dx, float dy, float tol) {
    if (std::fabs(dx) > tol) return dx > 0 ? "flechaDerecha" : "flechaIzquierda";
    if (std::fabs(dy) > tol) return dy > 0 ? "flechaAbajo" : "flechaArriba";
    return "";
  }

  // Walks the hero to (x, y) in map pixels: x first, then y, sliding the
  // finger between arrows; stops with the finger lifted. False on a timeout
  // (a wall in the way).
  bool walkTo(Point p, int maxFrames = 900, float tol = 2.5f) {
    for (int i = 0; i < maxFrames; ++i) {
      auto h = heroe();
      if (!h) return false;
      const std::string want = arrowToward(p.x - h->x, p.y - h->y, tol);
      if (want.empty()) {
        lift();
        step();
        return true;
      }
      fingerOn(want);
      step();
    }
    lift();
    step();
    return false;
  }
  bool walkPath(const std::vector<Point>& path) {
    for (const Point& p : path) {
      if (!walkTo(p)) {
        auto h = heroe();
        ADD_FAILURE() << "stuck on the way to (" << p.x << ", " << p.y << ") at ("
                      << (h ? h->x : -1) << ", " << (h ? h->y : -1) << ")";
        return false;
      }
    }
    return true;
  }

  // Holds an arrow until the running room is over (its crystal taken) or
  // maxFrames pass, then lifts; returns the stage clock of the last frame
  // before the win.
  int holdUntilWon(const std::string& arrow, int maxFrames = 60) {
    LevelScene* r = room();
    int before = 0;
    for (int i = 0; i < maxFrames && r && !r->finNivel(); ++i) {
      fingerOn(arrow);
      before = game().secondsLeft;
      step();
    }
    lift();
    return before;
  }

  // Steps until a new visit of a room is running (after a continue or a
  // scene change), its fade over; nullptr on a timeout.
  LevelScene* nextVisit(pf::OwnerId previous, int maxFrames = 200) {
    for (int i = 0; i < maxFrames; ++i) {
      LevelScene* r = room();
      if (r && r->ownerId() != previous && !pf::SceneManager::inTransition()) return r;
      step();
    }
    return nullptr;
  }
  // Steps until a new room instance runs (the next room, or this one
  // rebuilt), its fade over; nullptr on a timeout. The room that ran is told
  // apart by its owner while it still runs, since a room built afresh may
  // take the very address of the one it replaces.
  LevelScene* nextRoom(const LevelScene* previous, int maxFrames = 200) {
    const bool running = previous && room() == previous;
    const pf::OwnerId was = running ? previous->ownerId() : 0;
    for (int i = 0; i < maxFrames; ++i) {
      LevelScene* r = room();
      // Not running any more when asked: whatever room runs now is a new one.
      const bool fresh = r && (!running || r->ownerId() != was) && !r->tornDown();
      if (fresh && !pf::SceneManager::inTransition()) return r;
      step();
    }
    return nullptr;
  }
  bool asked(const std::string& name) const {
    const auto& r = pf::SceneManager::requests();
    return std::find(r.begin(), r.end(), name) != r.end();
  }

  // Steps until the clock text changes; returns the frames it took.
  int nextTick() {
    const std::string t = clockText();
    for (int i = 1; i <= 40; ++i) {
      step();
      if (clockText() != t) return i;
    }
    return -1;
  }
  void dieByRestart() {
    tapTitle("botonMenu");
    ASSERT_TRUE(room()->finNivel());
  }
  void waitForPrompt(int maxFrames = 60) {
    for (int i = 0; i < maxFrames && !find("continueSiButton"); ++i) step();
    ASSERT_TRUE(find("continueSiButton")) << "no continue prompt";
  }
  // Content position of the hero on the screen.
  std::pair<float, float> heroOnScreen() {
    auto h = heroe();
    return h->parentToContent(h->x, h->y);
  }

  // The shown sprite with that title, or nullptr.
  static pf::SpritePtr sprite(const std::string& title) {
    for (auto& o : pf::Display::findByTitle(title))
      if (o->shownOnStage()) return std::dynamic_pointer_cast<pf::Sprite>(o);
    return nullptr;
  }

  // The audio log has channel 2 stopped, then `play` (a whole log line)
  // started there.
  static void expectStopThenPlay(const std::string& play) {
    const auto& log = pf::Audio::log();
    auto stop = std::find(log.begin(), log.end(), "stop 2");
    auto started = std::find(log.begin(), log.end(), play);
    ASSERT_NE(stop, log.end());
    ASSERT_NE(started, log.end()) << play;
    EXPECT_LT(stop, started);
  }

  // Everything a torn-down room could still own.
  static int owned(pf::OwnerId owner) {
    return pf::Timers::count(owner) + pf::Tweens::count(owner) + pf::Runtime::count(owner) +
           pf::Display::count(owner) + pf::Physics::bodyCount(owner);
  }

  // Boots on the world map (undrawn with the game's draws from `seed`, drawn
  // without one) and takes Play on its furthest node, whose stage line must
  // read `node` (unless empty); true once `escena` runs.
  bool playFromWorldMap(const std::string& node, const std::string& escena, unsigned long long seed = 0) {
    if (seed) {
      bootUndrawn("worldMap", seed);
    } else {
      boot("worldMap");
    }
    if (!stepUntilScene("worldMap")) {
      ADD_FAILURE() << "no world map, running " << scene();
      return false;
    }
    step();
    if (!node.empty() && textOf("etapaTexto") != node) {
      ADD_FAILURE() << "the world map offers \"" << textOf("etapaTexto") << "\", not \"" << node << "\"";
      return false;
    }
    tapTitle("botonJugar");
    if (!stepUntilScene(escena)) {
      ADD_FAILURE() << "Play did not enter " << escena << ", running " << scene();
      return false;
    }
    return true;
  }

  std::string finger_;
};

// The seeds a sweep plays, from the environment variable `env` (or
// `fallback` when it is unset or empty): "81-100", "81,86,90" or a mix.
inline std::vector<unsigned long long> sweepSeeds(const char* env, const char* fallback) {
  const char* value = std::getenv(env);
  const std::string spec = value && *value ? value : fallback;
  std::vector<unsigned long long> seeds;
  size_t at = 0;
  while (at < spec.size()) {
    const size_t comma = std::min(spec.find(',', at), spec.size());
    const std::string part = spec.substr(at, comma - at);
    const size_t dash = part.find('-');
    const unsigned long long a = std::strtoull(part.c_str(), nullptr, 10);
    const unsigned long long b = dash == std::string::npos ? a : std::strtoull(part.c_str() + dash + 1, nullptr, 10);
    for (unsigned long long s = a; s <= b && s != 0; ++s) seeds.push_back(s);
    at = comma + 1;
  }
  return seeds;
}
// A stage's sweep: OSTREVIA_STAGE_SEEDS; none when it is not set, and the
// sweep is skipped.
inline std::vector<unsigned long long> stageSweepSeeds() { return sweepSeeds("OSTREVIA_STAGE_SEEDS", ""); }

// What a stage's sweep saw, room by room: how many seeds reached each room
// and how many of them won it, and the seeds it lost.
class SweepTally {
 public:
  // `left`: the clock the room was left with (seconds), when it is won.
  void add(const std::string& room, bool won, unsigned long long seed, int left = -1) {
    if (rows_.find(room) == rows_.end()) order_.push_back(room);
    auto& r = rows_[room];
    ++r.reached;
    if (won) {
      ++r.won;
      if (left >= 0) r.leastLeft = std::min(r.leastLeft, left), r.mostLeft = std::max(r.mostLeft, left);
    } else {
      if (!r.lost.empty()) r.lost += ',';
      r.lost += std::to_string(seed);
    }
  }
  void print(const char* stage, size_t seeds) const {
    std::printf("  %s over %zu seeds:\n", stage, seeds);
    for (const std::string& room : order_) {
      const auto& r = rows_.at(room);
      std::string left;
      if (r.mostLeft >= 0) left = ", left with " + std::to_string(r.leastLeft) + ".." + std::to_string(r.mostLeft) + " s";
      std::printf("    %-20s won %2d of %2d reached%s%s%s\n", room.c_str(), r.won, r.reached, left.c_str(),
                  r.lost.empty() ? "" : ", lost on seeds ", r.lost.c_str());
    }
  }

 private:
  struct Row {
    int reached = 0, won = 0;
    int leastLeft = 1 << 30, mostLeft = -1;
    std::string lost;
  };
  std::vector<std::string> order_;
  std::map<std::string, Row> rows_;
};

// A stage's sweep: `play(seed, tally)` once for each seed of
// OSTREVIA_STAGE_SEEDS, the game stopped after each, then what the tally
// saw; skipped without seeds, ended by a fatal failure.
template <class Play>
void sweepStage(GameFixture& f, const char* stage, Play play) {
  const auto seeds = stageSweepSeeds();
  if (seeds.empty()) GTEST_SKIP() << "OSTREVIA_STAGE_SEEDS names no seeds";
  SweepTally tally;
  for (unsigned long long seed : seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::printf("seed %llu\n", seed);
    play(seed, tally);
    if (::testing::Test::HasFatalFailure()) return;
    f.shutdown();
  }
  tally.print(stage, seeds.size());
}

// The routes of the scripted play-throughs, in map pixels.
inline const std::vector<Point> kLevel0Route = {
    {192, 256}, {192, 64}, {624, 64}, {624, 320}, {688, 320}};
// level2's way, from just above its time crystal to its exit crystal.
inline const std::vector<Point> kLevel2Route = {
    {64, 704},  {64, 448},  {160, 448}, {160, 352}, {64, 352},   {64, 64},    {256, 64},
    {256, 160}, {544, 160}, {544, 352}, {640, 352}, {640, 256},  {736, 256},  {736, 64},
    {928, 64},  {928, 160}, {832, 160}, {832, 352}, {928, 352},  {928, 448},  {1024, 448},
    {1024, 256}, {1120, 256}, {1120, 64}, {1216, 64}};

}  // namespace ostrevia::testing
