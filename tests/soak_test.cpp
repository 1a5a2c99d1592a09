// Random-touch soak: the real game, headless and undrawn, driven for a few
// thousand frames by seeded random fingers (taps, holds, slides, two fingers
// at once), mostly on the shown objects that take touches and, in the rooms,
// on the arrow pad. After every frame it checks what a player relies on: no
// exception, gold never negative and falling only where it buys something,
// progress and boss levels never falling, stat levels in range, HP and MP
// within their maximum, every foe's HP within its maximum and a foe at 0 HP
// down at once, the foe HUD's figures, in the last stage's fights and the
// challenges no hero or foe on a wall tile or off the floor it started on,
// a known scene, and nothing left alive
// of a scene that was removed; every few frames and at the end, every save
// file parses as its type.
//
// The cases start in, or lead by themselves to, every scene of the game,
// with the saves that make each one reachable (a boss at its node's progress,
// a victory with the progress it steps on from); the last test checks that
// together they leave none out.
//
// A failure names its start scene and seed; run one case alone with
//   game_tests --gtest_filter='Soak/Soak.Run/<case>'
// (OSTREVIA_SOAK_SEED=N to replay another seed than the case's own).
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "levels/fight/fight.h"
#include "levels/level_scene.h"
#include "shell/stats.h"
#include "support/game_fixture.h"
#include "support/walls_hold.h"

namespace ostrevia::testing {
namespace {

namespace fs = std::filesystem;

struct SoakCase {
  const char* name;    // gtest case name
  const char* start;   // start scene ("" runs the real start-up)
  unsigned long long seed;
  std::vector<std::pair<std::string, std::string>> saves;   // preset save files
  int frames;
  // Scenes the run must enter besides its start: the ones its start leads to
  // by itself or through the only things there are to touch. With the starts,
  // they are what proves that the soak reaches every scene.
  std::vector<std::string> visits = {};
};

std::ostream& operator<<(std::ostream& os, const SoakCase& c) {
  return os << c.name << " (start '" << c.start << "', seed " << c.seed << ")";
}

const std::set<std::string> kKnownScenes = {
    "splash",  "loading", "language", "menu",    "options", "creditos", "worldMap", "myHeroes",
    "upgrade", "continue", "gameOver", "level0", "level1",  "level2",   "level3",   "level4",
    "level5",  "level6",  "level7",   "level8",  "level9",   "level11",  "level12",  "level13",  "level14",  "level15",  "level16",  "level17",  "level18",
    "level19", "level21", "level22",  "level23", "level24",  "level25",  "level26",  "level27",
    "level28", "level29", "level10",  "level20",  "level30",  "levelX",   "intro1",   "intro2",   "intro3",   "intro4",   "tutorial",
    "victoryLvlTutorial", "victoryLvl9", "victoryLvl10", "victoryLvl19", "victoryLvl20",
    "victoryLvl29", "victoryLvl30", "deathMatch", "deathMatch1", "deathMatch2", "deathMatch3",
    "victoryDeathMatch1", "victoryDeathMatch2", "victoryDeathMatch3"};

const std::array<std::string, 8> kPad = {"flechaArriba",    "flechaAbajo",    "flechaIzquierda",
                                         "flechaDerecha",   "flechaArribaIzq", "flechaAbajoIzq",
                                         "flechaArribaDer", "flechaAbajoDer"};

// --- save files -----------------------------------------------------------

std::optional<int> wholeInt(const std::string& s) {
  int v = 0;
  const char* b = s.data();
  const char* e = b + s.size();
  if (b != e && *b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, v);
  if (ec != std::errc() || p != e || b == e) return std::nullopt;
  return v;
}

// The last non-blank line of a file, trimmed (what the loaders read).
std::string lastLine(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string line, last;
  while (std::getline(in, line)) {
    const auto b = line.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) continue;
    const auto e = line.find_last_not_of(" \t\r\n");
    last = line.substr(b, e - b + 1);
  }
  return last;
}

// "" when the value is one the file's loader takes as it is, else what is wrong.
std::string checkSave(const std::string& file, const std::string& v) {
  auto inRange = [&](int lo, int hi) -> std::string {
    auto n = wholeInt(v);
    if (!n || *n < lo || *n > hi) return "not a whole number in " + std::to_string(lo) + ".." +
                                         std::to_string(hi);
    return "";
  };
  auto oneOf = [&](std::initializer_list<const char*> allowed) -> std::string {
    for (const char* a : allowed)
      if (v == a) return "";
    return "not one of its values";
  };
  constexpr int kBig = 1 << 30;
  if (file == "W.txt") return oneOf({"0", "1", "9", "10", "19", "20", "29", "30", "39"});
  if (file == "G.txt") return inRange(0, kBig);
  if (file == "I.txt") return oneOf({"en", "es", "fr"});
  if (file == "Volume.txt") return oneOf({"0", "0.10", "0.25", "0.50", "0.75", "1"});
  if (file == "Mode.txt") return oneOf({"normal", "easy"});
  if (file == "PJ.txt") return isHero(v) ? "" : "not a hero";
  if (file == "BossForgotten.txt" || file == "BossShadow.txt" || file == "BossVira.txt")
    return inRange(1, kBig);
  if (file.rfind("RecordDm", 0) == 0) return inRange(0, kBig);
  for (auto hero : kHeroes) {
    const std::string h(hero);
    if (file == h + "_unlock.txt") return oneOf({"0", "1"});
    for (Stat s : kStats)
      if (file == h + std::string(statFileEnding(s))) return inRange(1, statMaxLevel(s));
  }
  return "a file the game does not write";
}

// --- the soak -------------------------------------------------------------

class Soak : public GameFixture, public ::testing::WithParamInterface<SoakCase> {
 protected:
  unsigned long long seed_ = 0;
  std::mt19937_64 rng_;
  int frame_ = 0;
  bool sawScene_ = false;
  int blank_ = 0;
  int untouchable_ = 0;   // frames in a row with nothing shown that takes touches
  std::size_t asked_ = 0;   // scene requests seen
  std::string askedFor_;    // the latest one's name
  int askedAt_ = 0;         // frame it was first asked for (asking again keeps it)
  int launches_ = 1;
  std::map<pf::OwnerId, std::string> scenes_;   // every scene visit seen, by owner
  std::string trail_;                           // scenes in the order they were entered
  std::set<std::string> entered_;               // every scene entered, over relaunches
  // What may only rise, as the frame before saw it (unset after a launch).
  struct Rising {
    int gold, progress, bossForgotten, bossShadow, bossVira;
  };
  std::optional<Rising> before_;
  // Frames each built foe of the current fight has stood at 0 HP or less.
  pf::OwnerId fightOwner_ = 0;
  pf::OwnerId floorOwner_ = 0;
  std::optional<WalledFloor> floor_;   // the running fight's, from its first frame
  std::map<int, int> downFrames_;

  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  float pickF(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

  std::string where() const {
    const auto& asked = pf::SceneManager::requests();
    return "frame " + std::to_string(frame_) + " in '" + scene() + "' (entered: " + trail_ +
           "; last asked for: " + (asked.empty() ? "-" : asked.back()) + ")";
  }

  static int owned(pf::OwnerId owner) {
    return pf::Timers::count(owner) + pf::Tweens::count(owner) + pf::Runtime::count(owner) +
           pf::Display::count(owner) + pf::Physics::bodyCount(owner);
  }

  static void touchable(const pf::Group& g, std::vector<pf::ObjectPtr>& out) {
    for (const auto& c : g.children()) {
      // What the router skips: hidden, removed, or fully transparent.
      if (!c->isVisible || c->removed() || c->alpha <= 0) continue;
      if (c->hasTouch() && c->shownOnStage()) {
        auto b = c->contentBounds();
        if (b.w > 0 && b.h > 0 && b.x < 560 && b.y < 420 && b.x + b.w > 0 && b.y + b.h > 0)
          out.push_back(c);
      }
      if (auto sub = std::dynamic_pointer_cast<pf::Group>(c)) touchable(*sub, out);
    }
  }

  // A random point on a shown object that takes touches (or anywhere).
  std::pair<float, float> target() {
    std::vector<pf::ObjectPtr> objs;
    touchable(pf::Display::stage(), objs);
    // In a room the Restart button kills the hero at once: spare him mostly.
    if (padShown() && chance(0.9))
      std::erase_if(objs, [](const pf::ObjectPtr& o) { return o->title == "botonMenu"; });
    if (objs.empty() || chance(0.1)) return {pickF(0, 560), pickF(0, 420)};
    auto b = objs[pick(0, static_cast<int>(objs.size()) - 1)]->contentBounds();
    const float x0 = std::max(b.x, 0.f), x1 = std::min(b.x + b.w, 560.f);
    const float y0 = std::max(b.y, 0.f), y1 = std::min(b.y + b.h, 420.f);
    return {pickF(x0, x1), pickF(y0, y1)};
  }
  bool padShown() const { return find(kPad[0]) != nullptr; }
  std::pair<float, float> padArrow() {
    auto a = find(kPad[pick(0, kPad.size() - 1)]);
    if (!a) return target();
    auto b = a->contentBounds();
    return {b.x + b.w / 2 + pickF(-4, 4), b.y + b.h / 2 + pickF(-4, 4)};
  }

  static bool askedMissing() {
    const auto& asked = pf::SceneManager::requests();
    return !asked.empty() && !pf::SceneManager::hasScene(asked.back());
  }

  // The player closes the game and opens it again: after the exit button, or
  // when the game has waited a long while on a scene that is not there yet.
  void relaunchWhenStuck() {
    if (!pf::System::quitRequested() && !(askedMissing() && frame_ - askedAt_ > 240)) return;
    std::fprintf(stderr, "soak: relaunch at %s\n", where().c_str());
    shutdown();
    bootUndrawn("", seed_ + launches_++);
    scenes_.clear();
    before_.reset();
    downFrames_.clear();
    trail_ += " |";
    noteScene();
    sawScene_ = false;
    blank_ = 0;
    untouchable_ = 0;
    asked_ = 0;
    askedFor_.clear();
    askedAt_ = frame_;
  }

  // One frame, then every per-frame check; false once a check failed.
  bool frame() {
    relaunchWhenStuck();
    ++frame_;
    try {
      step();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "exception at " << where() << ": " << e.what();
      return false;
    } catch (...) {
      ADD_FAILURE() << "unknown exception at " << where();
      return false;
    }
    return checkState() && (frame_ % 15 != 0 || checkSaves());
  }
  bool frames(int n) {
    for (int i = 0; i < n; ++i)
      if (!frame()) return false;
    return true;
  }

  bool checkState() {
    const Game& g = game();
    const std::string name = scene();
    const auto& asked = pf::SceneManager::requests();
    if (asked.size() != asked_) {
      asked_ = asked.size();
      if (asked.back() != askedFor_) askedAt_ = frame_;
      askedFor_ = asked.back();
    }
    EXPECT_TRUE(kKnownScenes.count(name) || name.empty()) << "unknown scene at " << where();
    // No scene at all: before the first one, for the frame between a scene
    // removing itself and the change it queued, or after a finished room
    // asked for a scene that is not there (the screen stays black).
    blank_ = name.empty() ? blank_ + 1 : 0;
    if (!name.empty()) sawScene_ = true;
    EXPECT_TRUE(!sawScene_ || blank_ <= 2 || askedMissing())
        << "no scene for " << blank_ << " frames at " << where();
    // A screen with nothing to touch moves on by itself soon (splash,
    // loading, a room's death pose) unless it waits for a missing scene.
    std::vector<pf::ObjectPtr> objs;
    touchable(pf::Display::stage(), objs);
    untouchable_ = objs.empty() && !askedMissing() ? untouchable_ + 1 : 0;
    EXPECT_LE(untouchable_, 450) << "nothing to touch for 15 s at " << where();
    noteScene();
    checkRising(g, name);
    checkFoes();
    checkWalls();
    EXPECT_GE(g.dinero, 0) << "gold at " << where();
    const NivelesPJ& n = g.nivelesPJ;
    for (int lvl : {n.AT, n.AS, n.P, n.HP, n.MP, n.S}) {
      EXPECT_GE(lvl, 1) << "a stat level at " << where();
      EXPECT_LE(lvl, 10) << "a stat level at " << where();
    }
    EXPECT_GE(n.Sk, 1) << "skill level at " << where();
    EXPECT_LE(n.Sk, 4) << "skill level at " << where();
    EXPECT_GE(g.HP, 0) << where();
    EXPECT_LE(g.HP, g.HPMax) << where();
    EXPECT_GE(g.MP, 0) << where();
    EXPECT_LE(g.MP, g.MPMax) << where();
    EXPECT_GE(g.secondsLeft, 0) << where();
    EXPECT_TRUE(isHero(g.PJ)) << g.PJ << " at " << where();
    EXPECT_TRUE(owns(g, g.PJ)) << "the current hero " << g.PJ << " is not owned at " << where();
    // A visit that is no longer the loaded one of its scene owns nothing.
    for (const auto& [owner, sceneName] : scenes_) {
      pf::Scene* now = pf::SceneManager::loaded(sceneName);
      if (now && now->ownerId() == owner) continue;
      EXPECT_EQ(owned(owner), 0) << "a removed visit of " << sceneName << " still owns things at "
                                 << where();
    }
    return !::testing::Test::HasFailure();
  }

  // Gold is only spent on the upgrade and hero screens; progress and the
  // boss levels never go back (a victory shown again pays, it never takes).
  void checkRising(const Game& g, const std::string& name) {
    const Rising now{g.dinero, g.worldMapControl, g.BossForgotten, g.BossShadow, g.BossVira};
    if (before_) {
      const bool buys = name == "upgrade" || name == "myHeroes";
      if (!buys) {
        EXPECT_GE(now.gold, before_->gold) << "gold fell outside a shop at " << where();
      }
      EXPECT_GE(now.progress, before_->progress) << "progress fell at " << where();
      EXPECT_GE(now.bossForgotten, before_->bossForgotten) << where();
      EXPECT_GE(now.bossShadow, before_->bossShadow) << where();
      EXPECT_GE(now.bossVira, before_->bossVira) << where();
    }
    before_ = now;
  }

  // Every built foe of the room's fight holds at most its maximum HP, one at
  // 0 HP or less is down by the next frame's death check, and the foe HUD,
  // when shown, reads "HP: max / now" with 0 < now <= max (or the boss's
  // "HP: ??? / ???" before the first hit).
  void checkFoes() {
    auto* room = dynamic_cast<LevelScene*>(pf::SceneManager::current());
    const Fight* fight = room ? room->pelea() : nullptr;
    if (!fight) {
      downFrames_.clear();
      return;
    }
    if (room->ownerId() != fightOwner_) {
      fightOwner_ = room->ownerId();
      downFrames_.clear();
    }
    const FoeRecord& f = fight->foes();
    for (int i = 1; i <= f.numEnemigos; ++i) {
      if (!f.foe(i)) continue;
      EXPECT_GT(f.hpMax(i), 0) << "foe " << i << " at " << where();
      EXPECT_LE(f.hp(i), f.hpMax(i)) << "foe " << i << " above its maximum at " << where();
      int& down = downFrames_[i];
      down = f.alive(i) && f.hp(i) <= 0 ? down + 1 : 0;
      EXPECT_LE(down, 2) << "foe " << i << " at " << f.hp(i) << " HP still stands at " << where();
    }
    auto hud = std::dynamic_pointer_cast<pf::Text>(find("textoEnemigo"));
    if (hud && hud->text() != "HP: ??? / ???") {
      double most = 0, now = 0;
      const bool read = std::sscanf(hud->text().c_str(), "HP: %lf / %lf", &most, &now) == 2;
      EXPECT_TRUE(read) << "foe HUD reads '" << hud->text() << "' at " << where();
      if (read) {
        EXPECT_GT(now, 0) << "foe HUD '" << hud->text() << "' shown at " << where();
        EXPECT_LE(now, most) << "foe HUD '" << hud->text() << "' at " << where();
      }
    }
  }

  // In the last stage's fights and the challenges, the hero and every foe
  // with a body stay on the floor the hero stood on at the fight's first
  // frame: none is ever on a wall tile or pushed through a wall.
  void checkWalls() {
    static const std::set<std::string> kWalled = {"level21", "level22", "level23", "level24", "level25",
                                                  "level26", "level27", "level28", "level29", "level30",
                                                  "deathMatch1", "deathMatch2", "deathMatch3"};
    auto* room = dynamic_cast<LevelScene*>(pf::SceneManager::current());
    if (!room || !room->pelea() || !room->map() || !kWalled.count(scene())) {
      floor_.reset();
      return;
    }
    if (!floor_ || room->ownerId() != floorOwner_) {
      floorOwner_ = room->ownerId();
      floor_.emplace(*room->map(), room->hero().heroe->x, room->hero().heroe->y);
    }
    const std::string off = floor_->outside(*room);
    EXPECT_TRUE(off.empty()) << off << "off the floor at " << where();
  }

  // Notes the current scene's visit when it is a new one. Also called right
  // after a launch: a start scene that moves on inside its own show (the
  // continue scene) is current only until the first frame.
  void noteScene() {
    pf::Scene* cur = pf::SceneManager::current();
    if (!cur || scenes_.count(cur->ownerId())) return;
    scenes_[cur->ownerId()] = cur->name();
    trail_ += (trail_.empty() ? "" : " ") + cur->name();
    entered_.insert(cur->name());
  }

  static bool owns(const Game& g, const std::string& hero) {
    if (hero == "ShadowMan") return g.ShadowManUnlock;
    if (hero == "Gren") return g.GrenUnlock;
    if (hero == "ForgottenKnight") return g.ForgottenKnightUnlock;
    if (hero == "Vira") return g.ViraUnlock;
    return true;
  }

  // Every save file parses as its type, and what the game holds in memory of
  // gold, progress, hero and purchases is what it has saved (every purchase
  // and choice is saved at once, so a relaunch never loses one).
  bool checkSaves() {
    const fs::path dir = fs::path(saveDir()) / "files";
    std::error_code ec;
    std::map<std::string, std::string> saved;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
      const std::string file = e.path().filename().string();
      const std::string v = lastLine(e.path());
      saved[file] = v;
      const std::string wrong = checkSave(file, v);
      EXPECT_EQ(wrong, "") << file << " holds '" << v << "' at " << where();
    }
    const Game& g = game();
    auto expectSaved = [&](const std::string& file, const std::string& value) {
      auto it = saved.find(file);
      if (it != saved.end()) {
        EXPECT_EQ(it->second, value) << file << " at " << where();
      }
    };
    expectSaved("G.txt", std::to_string(g.dinero));
    expectSaved("W.txt", std::to_string(g.worldMapControl));
    expectSaved("PJ.txt", g.PJ);
    for (auto hero : kHeroes) {
      const std::string h(hero);
      if (h != "Cron" && h != "Sol") expectSaved(h + "_unlock.txt", owns(g, h) ? "1" : "0");
    }
    return !::testing::Test::HasFailure();
  }

  // --- gestures: each steps a few frames and stops at the first failure ---

  bool tapSomething() {
    auto [x, y] = target();
    press(x, y);
    if (!frames(pick(1, 4))) return false;
    release(x, y);
    return frame();
  }
  bool holdArrow() {
    auto [x, y] = padArrow();
    press(x, y);
    for (int legs = pick(1, 3); legs > 0; --legs) {
      if (!frames(pick(3, 45))) return false;
      if (legs > 1) {
        std::tie(x, y) = padArrow();
        move(x, y);
      }
    }
    release(x, y);
    return frame();
  }
  bool slide() {
    auto [x, y] = target();
    auto [tx, ty] = target();
    press(x, y);
    const int n = pick(2, 12);
    for (int i = 1; i <= n; ++i) {
      if (!frame()) return false;
      move(x + (tx - x) * i / n, y + (ty - y) * i / n);
    }
    if (!frame()) return false;
    release(tx, ty);
    return frame();
  }
  // One finger on the pad (or anywhere), a second one taps something.
  bool twoFingers() {
    auto [x, y] = padShown() ? padArrow() : target();
    press(x, y, 1);
    if (!frames(pick(1, 10))) return false;
    auto [x2, y2] = target();
    press(x2, y2, 2);
    if (!frames(pick(1, 5))) return false;
    const bool secondFirst = chance(0.5);
    release(secondFirst ? x2 : x, secondFirst ? y2 : y, secondFirst ? 2 : 1);
    if (!frames(pick(1, 10))) return false;
    release(secondFirst ? x : x2, secondFirst ? y : y2, secondFirst ? 1 : 2);
    return frame();
  }
  // Where a room's player heads: its exit crystal once shown, else the
  // nearest standing foe (a boss waits behind its dialogue line).
  pf::ObjectPtr goal() const {
    if (auto crystal = find("Crystal")) return crystal;
    auto* room = dynamic_cast<LevelScene*>(pf::SceneManager::current());
    const Fight* fight = room ? room->pelea() : nullptr;
    auto hero = find("PJ");
    if (!fight || !hero) return nullptr;
    pf::ObjectPtr best;
    float bestD = 0;
    const FoeRecord& f = fight->foes();
    for (int i = 1; i <= f.numEnemigos; ++i) {
      auto foe = f.foe(i);
      if (!f.alive(i) || !foe->shownOnStage()) continue;
      const float d = std::abs(foe->x - hero->x) + std::abs(foe->y - hero->y);
      if (!best || d < bestD) best = foe, bestD = d;
    }
    return best;
  }
  // Heads for the goal for a while: the arrow toward it, along the longer
  // or, at random, the other axis, so that walls are got round now and then;
  // close to a foe, a second finger swings the sword. Rooms end and lead on
  // under random fingers this way, and fights are fought.
  bool seekCrystal() {
    bool down = false;
    float x = 0, y = 0;
    for (int leg = pick(1, 6); leg > 0; --leg) {
      auto hero = find("PJ");
      auto aim = goal();
      if (!hero || !aim || !padShown()) break;
      auto h = hero->contentBounds();
      auto c = aim->contentBounds();
      const float dx = c.x + c.w / 2 - (h.x + h.w / 2), dy = c.y + c.h / 2 - (h.y + h.h / 2);
      const bool alongX = (std::abs(dx) > std::abs(dy)) != chance(0.3);
      const char* arrow = alongX ? (dx > 0 ? "flechaDerecha" : "flechaIzquierda")
                                 : (dy > 0 ? "flechaAbajo" : "flechaArriba");
      auto a = find(arrow);
      if (!a) break;
      auto b = a->contentBounds();
      x = b.x + b.w / 2;
      y = b.y + b.h / 2;
      if (down) {
        move(x, y);
      } else {
        press(x, y);
        down = true;
      }
      if (!frames(pick(5, 30))) return false;
      if (aim->title != "Crystal" && std::abs(dx) + std::abs(dy) < 80 && !swing()) return false;
    }
    if (!down) return frame();
    release(x, y);
    return frame();
  }
  bool swing() {
    auto sword = find("botonAtaque");
    if (!sword) return true;
    auto b = sword->contentBounds();
    press(b.x + b.w / 2, b.y + b.h / 2, 2);
    if (!frames(pick(1, 3))) return false;
    release(b.x + b.w / 2, b.y + b.h / 2, 2);
    return frame();
  }
  // Two fingers land on two things in the same frame and lift together.
  bool chord() {
    auto [x1, y1] = target();
    auto [x2, y2] = target();
    press(x1, y1, 1);
    press(x2, y2, 2);
    if (!frames(pick(1, 3))) return false;
    release(x1, y1, 1);
    release(x2, y2, 2);
    return frame();
  }
  // The system takes the touch away (a call, a notification pulled down).
  bool cancelled() {
    auto [x, y] = target();
    press(x, y);
    if (!frames(pick(1, 20))) return false;
    pf::Engine::injectTouch(pf::Phase::Cancelled, x, y, 1);
    return frame();
  }
  bool backKey() {
    pf::Engine::injectKey("back", pf::KeyPhase::Down);
    if (!frame()) return false;
    pf::Engine::injectKey("back", pf::KeyPhase::Up);
    return frame();
  }

  bool gesture() {
    const bool room = padShown();
    const int r = pick(1, 100);
    if (room && r <= 45) return seekCrystal();
    if (r <= (room ? 65 : 0)) return holdArrow();
    if (r <= 70) return tapSomething();
    if (r <= 80) return slide();
    if (r <= 85) return twoFingers();
    if (r <= 88) return chord();
    if (r <= 90) return cancelled();
    if (r <= 92) return backKey();
    return frames(pick(1, 40));
  }
};

// OSTREVIA_SOAK_SEED and OSTREVIA_SOAK_FRAMES replace every case's seed and
// length: for replaying a failure, or for a longer hunt by hand.
unsigned long long fromEnv(const char* name, unsigned long long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

// The scene a case's run enters first.
std::string startOf(const SoakCase& c) { return *c.start ? c.start : "splash"; }

TEST_P(Soak, Run) {
  const SoakCase& c = GetParam();
  seed_ = fromEnv("OSTREVIA_SOAK_SEED", c.seed);
  const int length = static_cast<int>(fromEnv("OSTREVIA_SOAK_FRAMES", c.frames));
  // Printed first, so that even a crash names the run to replay.
  std::fprintf(stderr, "soak %s: start '%s', seed %llu\n", c.name, c.start, seed_);
  std::fflush(stderr);
  rng_.seed(seed_);
  for (const auto& [file, value] : c.saves) presetSave(file, value);
  bootUndrawn(c.start, seed_);
  noteScene();
  SCOPED_TRACE(::testing::Message() << "soak " << c.name << " from '" << c.start << "', seed "
                                    << seed_ << " (replay: OSTREVIA_SOAK_SEED=" << seed_ << ")");
  while (frame_ < length)
    if (!gesture()) break;
  if (!::testing::Test::HasFailure()) checkSaves();
  std::fprintf(stderr, "soak %s: %d frames, scenes: %s\n", c.name, frame_, trail_.c_str());
  if (::testing::Test::HasFailure()) return;
  std::vector<std::string> promised = c.visits;
  promised.push_back(startOf(c));
  for (const auto& s : promised)
    EXPECT_TRUE(entered_.count(s)) << "the run never entered " << s << " (entered: " << trail_ << ")";
}

const std::vector<std::pair<std::string, std::string>> kRich = {
    {"W.txt", "39"}, {"G.txt", "60000"}, {"I.txt", "es"}};

// A victory shown with the progress it steps on from: it pays, saves, and
// its WorldMap button is the one thing left to touch.
SoakCase victory(const char* name, const char* scene, unsigned long long seed, int progress) {
  return {name, scene, seed, {{"W.txt", std::to_string(progress)}, {"G.txt", "300"}}, 1500, {"worldMap"}};
}

const std::vector<SoakCase> kCases = {
        SoakCase{"FreshStart", "", 11, {}, 3000, {"loading", "language", "intro1"}},
        SoakCase{"MenuStageOne", "menu", 12, {{"W.txt", "9"}, {"G.txt", "120"}}, 4000},
        SoakCase{"MenuRich", "menu", 13, kRich, 4000},
        SoakCase{"HeroesRich", "myHeroes", 14, kRich, 3000},
        SoakCase{"UpgradePoor", "upgrade", 15, {{"W.txt", "9"}, {"G.txt", "900"}}, 3000},
        SoakCase{"UpgradeRich", "upgrade", 16, {{"W.txt", "9"}, {"G.txt", "2000000"}, {"PJ.txt", "Sol"}}, 3000},
        SoakCase{"Options", "options", 17, {{"W.txt", "9"}, {"Mode.txt", "easy"}}, 2000},
        SoakCase{"WorldMapAll", "worldMap", 18, kRich, 3000},
        SoakCase{"Level0", "level0", 19, {{"W.txt", "9"}}, 5000},
        SoakCase{"Level1", "level1", 20, {{"W.txt", "9"}, {"PJ.txt", "Sol"}}, 5000},
        SoakCase{"Level2", "level2", 21, {{"W.txt", "9"}}, 5000},
        SoakCase{"Level3Easy", "level3", 22, {{"W.txt", "9"}, {"Mode.txt", "easy"}}, 5000},
        SoakCase{"Level4", "level4", 23, {{"W.txt", "9"}}, 5000},
        SoakCase{"Level5Easy", "level5", 24, {{"W.txt", "9"}, {"Mode.txt", "easy"}}, 5000},
        SoakCase{"Level6", "level6", 25, {{"W.txt", "9"}}, 5000},
        SoakCase{"Level7", "level7", 26, {{"W.txt", "9"}, {"G.txt", "5"}}, 5000},
        SoakCase{"Level8Easy", "level8", 27, {{"W.txt", "9"}, {"Mode.txt", "easy"}}, 5000},
        SoakCase{"Level9", "level9", 28, {{"W.txt", "9"}}, 5000},
        SoakCase{"Level9Easy", "level9", 29, {{"W.txt", "9"}, {"Mode.txt", "easy"}}, 5000},
        // Stage three's fights, with heroes whose skill throws one to five balls.
        SoakCase{"Level21", "level21", 30, {{"W.txt", "29"}, {"Cron_Sk.txt", "3"}, {"Cron_MP.txt", "10"}}, 5000},
        SoakCase{"Level23Easy", "level23", 31, {{"W.txt", "29"}, {"Mode.txt", "easy"}}, 5000},
        SoakCase{"Level27", "level27", 32,
                 {{"W.txt", "29"}, {"PJ.txt", "ForgottenKnight"}, {"ForgottenKnight_unlock.txt", "1"},
                  {"ForgottenKnight_Sk.txt", "4"}, {"ForgottenKnight_MP.txt", "10"}}, 5000},
        SoakCase{"Level28", "level28", 33, {{"W.txt", "29"}, {"PJ.txt", "Sol"}, {"Sol_Sk.txt", "4"}}, 5000},
        SoakCase{"Level29Easy", "level29", 34,
                 {{"W.txt", "29"}, {"Mode.txt", "easy"}, {"Cron_AT.txt", "10"}, {"Cron_Sk.txt", "4"}}, 5000},
        // Stage two's first rooms.
        SoakCase{"Level11", "level11", 43, {{"W.txt", "19"}, {"Cron_Sk.txt", "3"}}, 5000},
        SoakCase{"Level12", "level12", 44, {{"W.txt", "19"}}, 5000},
        SoakCase{"Level13Easy", "level13", 45, {{"W.txt", "19"}, {"Mode.txt", "easy"}}, 5000},
        SoakCase{"Level14", "level14", 46, {{"W.txt", "19"}}, 5000},
        SoakCase{"Level15Easy", "level15", 47, {{"W.txt", "19"}, {"Mode.txt", "easy"}}, 5000},
        // The monster rooms and the later puzzle rooms.
        SoakCase{"Level16", "level16", 35, {{"W.txt", "19"}, {"Cron_Sk.txt", "3"}}, 5000},
        SoakCase{"Level17Easy", "level17", 36, {{"W.txt", "19"}, {"Mode.txt", "easy"}}, 5000},
        SoakCase{"Level18", "level18", 37, {{"W.txt", "19"}}, 5000},
        SoakCase{"Level19", "level19", 38, {{"W.txt", "19"}, {"PJ.txt", "Sol"}, {"Sol_Sk.txt", "4"}}, 5000},
        SoakCase{"Level22", "level22", 39,
                 {{"W.txt", "29"}, {"PJ.txt", "ForgottenKnight"}, {"ForgottenKnight_unlock.txt", "1"},
                  {"ForgottenKnight_Sk.txt", "4"}}, 5000},
        SoakCase{"Level24", "level24", 40, {{"W.txt", "29"}}, 5000},
        SoakCase{"Level25Easy", "level25", 41, {{"W.txt", "29"}, {"Mode.txt", "easy"}}, 5000},
        SoakCase{"Level26", "level26", 42, {{"W.txt", "29"}}, 5000},
        // The challenges, their selection screen and what they lead to.
        SoakCase{"Challenges", "deathMatch", 48, {{"W.txt", "9"}, {"RecordDm2.txt", "17"}}, 4000},
        SoakCase{"DeathMatch1", "deathMatch1", 49, {{"W.txt", "19"}, {"Cron_Sk.txt", "3"}}, 5000},
        SoakCase{"DeathMatch2Easy", "deathMatch2", 50, {{"W.txt", "9"}, {"Mode.txt", "easy"}}, 5000},
        SoakCase{"DeathMatch3", "deathMatch3", 51, {{"W.txt", "0"}}, 5000},
        // The start-up's screens again, with a save, and the opening story.
        SoakCase{"SplashSaved", "splash", 52, kRich, 2000, {"loading", "menu"}},
        SoakCase{"LoadingFirstRun", "loading", 53, {}, 2000, {"language"}},
        SoakCase{"LanguageAgain", "language", 54, {{"I.txt", "fr"}}, 3000, {"intro1"}},
        SoakCase{"OpeningStory", "intro1", 55, {{"W.txt", "0"}, {"I.txt", "es"}}, 4000,
                 {"intro2", "intro3", "intro4"}},
        SoakCase{"Tutorial", "tutorial", 56, {{"W.txt", "1"}}, 5000},
        SoakCase{"Credits", "creditos", 57, {{"W.txt", "19"}, {"I.txt", "fr"}}, 1500},
        SoakCase{"ContinueStart", "continue", 58, {{"W.txt", "9"}}, 2000},
        SoakCase{"GameOver", "gameOver", 59, {{"W.txt", "19"}, {"PJ.txt", "Sol"}}, 2000, {"menu"}},
        // The bosses: the first fight at the boss's node, later ones at a
        // raised boss level with a strong hero, and the fight no scene enters.
        SoakCase{"Level10First", "level10", 60, {{"W.txt", "10"}}, 5000},
        SoakCase{"Level10Later", "level10", 61,
                 {{"W.txt", "39"}, {"BossForgotten.txt", "4"}, {"Cron_AT.txt", "10"}, {"Cron_HP.txt", "10"}}, 5000},
        SoakCase{"Level20First", "level20", 62,
                 {{"W.txt", "20"}, {"PJ.txt", "Gren"}, {"Gren_unlock.txt", "1"}, {"Gren_Sk.txt", "3"}}, 5000},
        SoakCase{"Level20Later", "level20", 63,
                 {{"W.txt", "39"}, {"BossShadow.txt", "3"}, {"Mode.txt", "easy"}, {"Cron_AT.txt", "10"}}, 5000},
        SoakCase{"Level30First", "level30", 64, {{"W.txt", "30"}, {"PJ.txt", "Sol"}, {"Sol_Sk.txt", "4"}}, 5000},
        SoakCase{"Level30Later", "level30", 65,
                 {{"W.txt", "39"}, {"BossVira.txt", "2"}, {"Cron_AT.txt", "10"}, {"Cron_Sk.txt", "4"}}, 5000},
        SoakCase{"LevelX", "levelX", 66, {{"W.txt", "20"}, {"I.txt", "es"}}, 5000},
        // The seven victories at their own progress, and a boss beaten again.
        victory("VictoryTutorial", "victoryLvlTutorial", 67, 1),
        victory("Victory9", "victoryLvl9", 68, 9),
        victory("Victory10", "victoryLvl10", 69, 10),
        victory("Victory19", "victoryLvl19", 70, 19),
        victory("Victory20", "victoryLvl20", 71, 20),
        victory("Victory29", "victoryLvl29", 72, 29),
        victory("Victory30", "victoryLvl30", 73, 30),
        victory("Victory30Again", "victoryLvl30", 74, 39),
        // The challenges' results shown straight away: a count of none.
        SoakCase{"VictoryDeathMatch1", "victoryDeathMatch1", 75, {{"W.txt", "9"}}, 1500, {"deathMatch"}},
        SoakCase{"VictoryDeathMatch2", "victoryDeathMatch2", 76, {{"W.txt", "9"}, {"RecordDm2.txt", "4"}}, 1500,
                 {"deathMatch"}},
        SoakCase{"VictoryDeathMatch3", "victoryDeathMatch3", 77, {{"W.txt", "39"}}, 1500, {"deathMatch"}},
};

INSTANTIATE_TEST_SUITE_P(Soak, Soak, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SoakCase>& info) {
                           return std::string(info.param.name);
                         });

// Every scene of the game is one case's start or a scene a case promises to
// enter (and each case checks its promise), so the soak leaves none out.
TEST(SoakCoverage, TheCasesEnterEveryScene) {
  std::set<std::string> covered;
  for (const SoakCase& c : kCases) {
    covered.insert(startOf(c));
    covered.insert(c.visits.begin(), c.visits.end());
  }
  for (const auto& s : covered) EXPECT_TRUE(kKnownScenes.count(s)) << s << " is not a scene of the game";
  for (const auto& s : kKnownScenes) EXPECT_TRUE(covered.count(s)) << "no soak case enters " << s;
}

}  // namespace
}  // namespace ostrevia::testing
