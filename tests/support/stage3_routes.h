// Stage three's combat rooms (level21, level23, level27, level28, level29)
// as a player plays them, for the stage's play-throughs: the routes as data
// and a fixture that walks them with one finger on the arrow pad and fights
// with another on the attack button, steered by what the room shows.
//
// A route is a list of stops. The way between two stops is walked on the
// room's own map (its wall tiles, and the rock and the closed doors while
// they stand): straight when his body's sweep crosses open floor only, else
// along the fewest turns, lining up on each leg's axis first (see align()).
// On the way the player stops for a live foe coming straight at him within
// the sword's reach, or upon him, turns to the side with the most of them
// and holds the attack button until none is left; foes that pass a row or
// two off his way he leaves behind. Keys are taken where the room shows
// them (their tiles are drawn at each build), in the shortest order. A
// "run" stop walks on without fighting.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "levels/level_scene.h"
#include "platform/platform.h"
#include "shell/stats.h"
#include "support/fight_support.h"

namespace ostrevia::testing {

// A place in tile coordinates, the way the map sources name their spots
// (tile 1 spans 0..32 px; 10.5 is the edge between tiles 10 and 11).
struct Sitio {
  float x = 0, y = 0;
};
inline Point pixels(Sitio s) {
  auto [x, y] = pf::TileMap::tilesToPixels(s.x, s.y);
  return {x, y};
}

struct Parada {
  enum Tipo {
    Ir,        // walk to a place, fighting what comes within reach
    Correr,    // walk there and stop for nothing
    Llaves,    // every key shown between two rows (map pixels), shortest order first
    Cristal,   // a pick-up crystal by its title, while it shows
    Roca,      // against the rock's south face, the sword until it breaks
    Subir,     // up through a column of key doors into the exit crystal
    Leer,      // the action button (level23's scroll), and again to close what it shows
    Salida,    // into the exit crystal
  } tipo;
  Sitio sitio{};
  const char* titulo = "";
  float yMin = 0, yMax = 0;
};

inline Parada ir(float x, float y) { return {Parada::Ir, {x, y}}; }
inline Parada correr(float x, float y) { return {Parada::Correr, {x, y}}; }
inline Parada llaves(float yMin, float yMax) { return {Parada::Llaves, {}, "", yMin, yMax}; }
inline Parada cristal(const char* titulo) { return {Parada::Cristal, {}, titulo}; }
inline Parada roca(float x, float y) { return {Parada::Roca, {x, y}}; }
inline Parada subir() { return {Parada::Subir}; }
inline Parada leer() { return {Parada::Leer}; }
inline Parada salida() { return {Parada::Salida}; }

// level21: the south quarter's keys (the start's side of the rock, below
// y = 1056), the time crystal beside key 7, back west and up to the rock,
// through it to the first time crystal, the north quarter's keys, and up
// the tower to the crystal from its foot (45, 22).
inline constexpr float kL21RockRow = 1056;
inline const std::vector<Parada> kLevel21Route = {
    llaves(kL21RockRow, 1e9f), cristal("CrystalTime2"), roca(10.5f, 37),
    cristal("CrystalTime"),    llaves(0, kL21RockRow),  ir(45, 22),
    subir()};

// level23: out of the start yard by the east lane, through the middle yard,
// up the west lane into the hall, where the dead, walking toward him all
// this time, stand across its west side; so east along the hall's bottom
// row, up its east side while they are still turning after him, west along
// the top row (above the crystal's pick-up box), down to the scroll's place
// (5, 4), into the read area (y 112 to 128: the lower half of that tile),
// then east along the crystal's row into it.
inline const std::vector<Parada> kLevel23Route = {correr(4, 34), correr(4, 25), correr(15, 25), correr(15, 2),
                                                  correr(5, 2),  correr(5, 4.25f), leer(),      salida()};

// level27: down to the lane's path row, east past the north house wall,
// up to the crystal's row 6 before the south one, and east along it into
// the crystal, meeting the dead that come two by two from its far side
// head on (the second one of a pair, a row below, steps up into the same
// swing).
inline const std::vector<Parada> kLevel27Route = {ir(4, 9), ir(16, 9), ir(16, 6), salida()};

// level28: the time crystal among the graves first (down the west alley),
// then the key wherever it lies, then up into the door from (37, 21) and on
// into the crypt's crystal.
inline const std::vector<Parada> kLevel28Route = {cristal("CrystalTime"), llaves(0, 1e9f), ir(37, 21), subir()};

// level29: east along the path, up its column past the wall's east end,
// west into the chapel nook and up into the crystal; the dead rise far
// east and are left behind.
inline const std::vector<Parada> kLevel29Route = {ir(10, 12), ir(10, 6), ir(4, 6), salida()};

// One room left by its exit crystal: the clock then.
struct Salida3 {
  std::string room;
  int entered = 0;     // secondsLeft at the build
  int left = 0;        // secondsLeft once the exit crystal's 10 s are in
  double seconds = 0;  // time played in it
  int hp = 0;          // the hero's HP at the exit
  std::string clock;   // the clock shown once the exit is taken
  bool won = false;
};

class Stage3Fixture : public FightFixture {
 public:
  // The stats bought with stage one's, stage two's and their bosses' gold
  // (5 + 600 + 1500 + 900 + 2000 = 5005 at most), Cron's price list, level k
  // to k + 1:
  //   Atack 5 (30):        100 + 200 + 400 + 1000 = 1700
  //   AttackSpeed 5 (110):  50 + 100 + 200 + 600  =  950
  //   HP 4 (200):          100 + 200 + 400        =  700
  //   Speed 4 (4.5):       250 + 500 + 750        = 1500
  // 4850 in all; Power, MP and the skill stay at level 1 (no skill balls).
  static constexpr int kAtack = 5, kAttackSpeed = 5, kHP = 4, kSpeed = 4, kCoste = 4850, kOro = 5005;
  // What stat levels of Cron cost from level 1, by the game's own price list.
  static int costeCron(std::initializer_list<std::pair<Stat, int>> niveles) {
    int total = 0;
    for (auto [stat, level] : niveles)
      for (int k = 1; k < level; ++k) total += statPrice("Cron", stat, k);
    return total;
  }
  static int coste() {
    return costeCron({{Stat::Att, kAtack}, {Stat::Ats, kAttackSpeed}, {Stat::HP, kHP}, {Stat::Speed, kSpeed}});
  }
  void presetCron() {
    ASSERT_EQ(coste(), kCoste);
    ASSERT_LE(coste(), kOro) << "more than the gold of stages one and two";
    presetSave("Cron_AT.txt", std::to_string(kAtack));
    presetSave("Cron_AS.txt", std::to_string(kAttackSpeed));
    presetSave("Cron_HP.txt", std::to_string(kHP));
    presetSave("Cron_S.txt", std::to_string(kSpeed));
  }
  void expectCronAsBought() {
    EXPECT_EQ(game().PJ, "Cron");
    EXPECT_EQ(game().Atack, 30);
    EXPECT_EQ(game().AttackSpeed, 110);
    EXPECT_EQ(game().HPMax, 200);
    EXPECT_DOUBLE_EQ(game().Speed, 4.5);
    EXPECT_EQ(game().Skill, 0);
    EXPECT_EQ(game().mode, "normal");
  }

  // Boots into a room with the stage clock at `seconds`: through the
  // game-over screen, which has no timer of its own that could leave. With
  // a seed, undrawn and with the game's random draws from that seed.
  // The room entered as from the room before it, with `seconds` on the clock;
  // a seed plays it undrawn, a window size on a screen of that shape.
  void enterRoom(const std::string& name, int seconds, unsigned long long seed = 0, int windowW = 560,
                 int windowH = 420) {
    if (seed) {
      bootUndrawn("gameOver", seed);
    } else {
      boot("gameOver", windowW, windowH);
    }
    game().secondsLeft = seconds;
    pf::SceneManager::gotoScene(name, pf::Effect::Fade, 0);
    ASSERT_TRUE(stepUntilScene(name, 60)) << name;
    ASSERT_TRUE(room()) << name;
  }

  bool over() {
    LevelScene* r = room();
    return !r || r != room_ || r->finNivel();
  }
  // Whether the room played ended (its exit taken, or the hero dead): asked
  // of the room while that very room still stands, else taken from what the
  // watcher saw in its last frame. A room that is gone is never asked, and
  // a room rebuilt at the same address is told apart by its owner.
  bool terminada() {
    auto* r = dynamic_cast<LevelScene*>(pf::SceneManager::loaded(nombreJugado_));
    if (r && r == room_ && r->ownerId() == ownerJugado_) return r->finNivel();
    return terminado_;
  }
  // Watches the room being played from inside its frames: on the frame it
  // is finished (the exit or a death), before the next room is built, it
  // notes the clock shown and runs alTerminar_, for what a test wants to see
  // of the room at its end.
  void vigilarFinal() {
    terminado_ = false;
    vigia_.remove();
    nombreJugado_ = room_ ? room_->config().nombreNivel : "";
    ownerJugado_ = room_ ? room_->ownerId() : 0;
    vigia_ = pf::Runtime::onFrame([this](const pf::FrameEvent&) {
      // The room may have asked for the next one, which is then already
      // built and current; it stands itself until its teardown.
      if (terminado_ || !room_ || pf::SceneManager::loaded(nombreJugado_) != room_) return;
      if (room_->finNivel()) {
        terminado_ = true;
        const auto& t = room_->reloj().relojTexto;
        relojAlFinal_ = t ? t->text() : std::string();
        if (alTerminar_) alTerminar_();
        return;
      }
      // Added again, so that it stays after whatever the room adds during
      // its frames (a crystal's test once it shows).
      vigilarFinal();
    });
  }

  // ---- the map as the player reads it ----

  static int tileOf(float px) { return static_cast<int>(std::floor(px / 32)) + 1; }
  static Point centre(int tx, int ty) { return {(tx - 0.5f) * 32, (ty - 0.5f) * 32}; }

  // Tiles that a body of the room shuts while it stands (the rock, closed
  // doors): those whose centre lies inside it.
  bool shut(int tx, int ty) const {
    const Point c = centre(tx, ty);
    for (const auto& o : shut_)
      if (pf::Physics::hasBody(o) && std::fabs(c.x - o->x) < o->width() / 2 && std::fabs(c.y - o->y) < o->height() / 2)
        return true;
    return false;
  }
  bool open(int tx, int ty) {
    const auto& m = room()->map();
    if (tx < 1 || ty < 1 || tx > m->widthTiles() || ty > m->heightTiles()) return false;
    return !m->isWall(tx, ty) && !shut(tx, ty);
  }

  // The walk from one tile to another on open tiles, four ways, the fewest
  // turns among the shortest: the tile centres where it turns and the goal's.
  // Empty when there is no way; `length` gets its tiles.
  std::vector<Point> plan(int fx, int fy, int tx, int ty, int* length = nullptr) {
    const auto& m = room()->map();
    const int w = m->widthTiles(), h = m->heightTiles();
    constexpr int kDx[4] = {1, -1, 0, 0}, kDy[4] = {0, 0, 1, -1};
    constexpr int kStep = 10, kTurn = 3;
    const int inf = std::numeric_limits<int>::max();
    auto id = [&](int x, int y, int d) { return ((y - 1) * w + (x - 1)) * 4 + d; };
    std::vector<int> cost(static_cast<size_t>(w * h * 4), inf), from(cost.size(), -1);
    using Item = std::pair<int, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> q;
    for (int d = 0; d < 4; ++d) {
      cost[static_cast<size_t>(id(fx, fy, d))] = 0;
      q.push({0, id(fx, fy, d)});
    }
    int end = -1;
    while (!q.empty()) {
      auto [c, s] = q.top();
      q.pop();
      if (c != cost[static_cast<size_t>(s)]) continue;
      const int d = s % 4, cell = s / 4, x = cell % w + 1, y = cell / w + 1;
      if (x == tx && y == ty) {
        end = s;
        break;
      }
      for (int nd = 0; nd < 4; ++nd) {
        const int nx = x + kDx[nd], ny = y + kDy[nd];
        if (!open(nx, ny)) continue;
        const int ns = id(nx, ny, nd), nc = c + kStep + (nd == d ? 0 : kTurn);
        if (nc < cost[static_cast<size_t>(ns)]) {
          cost[static_cast<size_t>(ns)] = nc;
          from[static_cast<size_t>(ns)] = s;
          q.push({nc, ns});
        }
      }
    }
    if (end < 0) return {};
    std::vector<int> cells;
    for (int s = end; s >= 0; s = from[static_cast<size_t>(s)]) cells.push_back(s);
    std::reverse(cells.begin(), cells.end());
    if (length) *length = static_cast<int>(cells.size()) - 1;
    std::vector<Point> out;
    for (size_t i = 1; i < cells.size(); ++i) {
      const bool last = i + 1 == cells.size();
      if (last || cells[i] % 4 != cells[i + 1] % 4) {
        const int cell = cells[i] / 4;
        out.push_back(centre(cell % w + 1, cell / w + 1));
      }
    }
    return out;
  }
  int tilesBetween(Point a, Point b) {
    int n = -1;
    if (tileOf(a.x) == tileOf(b.x) && tileOf(a.y) == tileOf(b.y)) return 0;
    if (plan(tileOf(a.x), tileOf(a.y), tileOf(b.x), tileOf(b.y), &n).empty()) return 1 << 20;
    return n;
  }

  // ---- the fight ----

  static const char* arrowOf(Dir d) {
    switch (d) {
      case Dir::Arriba: return "flechaArriba";
      case Dir::Abajo: return "flechaAbajo";
      case Dir::Izquierda: return "flechaIzquierda";
      case Dir::Derecha: return "flechaDerecha";
    }
    return "";
  }
  // Whether a foe at (dx, dy) from the hero's centre is inside the sword's
  // box when he faces d (the box stands at the weapon's place beside him).
  bool inReach(Dir d, float dx, float dy) {
    const Valores& v = game().valores;
    float ox = 0, oy = 0;
    switch (d) {
      case Dir::Derecha: ox = v.armaXDer, oy = v.armaYDer; break;
      case Dir::Izquierda: ox = v.armaXIzq, oy = v.armaYIzq; break;
      case Dir::Arriba: ox = v.armaXArriba, oy = v.armaYArriba; break;
      case Dir::Abajo: ox = v.armaXAbajo, oy = v.armaYAbajo; break;
    }
    const float x = dx - ox, y = dy - oy;
    switch (d) {
      case Dir::Derecha: return 0 <= x && x <= v.RangoXHorizontal && -v.RangoXDerecha <= y && y <= v.RangoXIzquierda;
      case Dir::Izquierda: return -v.RangoXHorizontal <= x && x <= 0 && -v.RangoXDerecha <= y && y <= v.RangoXIzquierda;
      case Dir::Abajo: return -v.RangoYDerecha <= x && x <= v.RangoYIzquierda && 0 <= y && y <= v.RangoYVertical;
      case Dir::Arriba: return -v.RangoYDerecha <= x && x <= v.RangoYIzquierda && -v.RangoYVertical <= y && y <= 0;
    }
    return false;
  }
  // The side whose sword box holds the most live foes in his line on that
  // side (within kInLine across it: coming straight at him, or upon him;
  // the facing side on a tie). Foes that only pass by, a row or two off his
  // way, he leaves: they fall behind.
  static constexpr float kInLine = 34;
  std::optional<Dir> sideToFight() {
    auto h = heroe();
    if (!h || !fight()) return std::nullopt;
    std::array<int, 4> n{};
    for (int i = 1; i <= numEnemigos(); ++i) {
      if (!fight()->foes().alive(i)) continue;
      const auto f = foe(i);
      const float dx = f->x - h->x, dy = f->y - h->y;
      for (int d = 0; d < 4; ++d) {
        const bool across = Dir(d) == Dir::Derecha || Dir(d) == Dir::Izquierda ? std::fabs(dy) <= kInLine
                                                                                 : std::fabs(dx) <= kInLine;
        n[size_t(d)] += across && inReach(Dir(d), dx, dy);
      }
    }
    const Dir facing = room()->facing().dir();
    int best = n[size_t(facing)];
    Dir side = facing;
    for (int d = 0; d < 4; ++d)
      if (n[size_t(d)] > best) best = n[size_t(d)], side = Dir(d);
    if (best == 0) return std::nullopt;
    return side;
  }
  void letGoOfAttack() {
    if (!attackHeld_) return;
    releaseAttack();
    attackHeld_ = false;
  }
  // One frame of fighting toward `side`: turn (the attack let go, one step
  // on that arrow, the finger up), then hold the attack button; pressed
  // during the cooldown it takes no hold, so it is let go and pressed again.
  void fightFrame(Dir side) {
    const ActionState& a = room()->accionState();
    if (room()->facing().dir() != side) {
      if (attackHeld_) {
        letGoOfAttack();
      } else {
        fingerOn(arrowOf(side));
        step();
        lift();
      }
      step();
      return;
    }
    if (attackHeld_ && !a.atacando) {
      letGoOfAttack();
    } else if (!attackHeld_ && !a.enfriamientoAtaque) {
      pressAttack();
      attackHeld_ = true;
    }
    step();
  }
  // A live foe upon the hero (within the contact square of 33 px) where no
  // sword box reaches: up and to the left, the corner the weapon's offsets
  // leave out. The step that brings it into a box: toward it along the axis
  // on which the two bodies do not touch.
  std::optional<Dir> stepToReach() {
    auto h = heroe();
    if (!h || !fight()) return std::nullopt;
    for (int i = 1; i <= numEnemigos(); ++i) {
      if (!fight()->foes().alive(i)) continue;
      const auto f = foe(i);
      const float dx = f->x - h->x, dy = f->y - h->y;
      if (std::fabs(dx) > 33 || std::fabs(dy) > 33) continue;
      if (std::fabs(dx) <= std::fabs(dy)) return dx < 0 ? Dir::Izquierda : Dir::Derecha;
      return dy < 0 ? Dir::Arriba : Dir::Abajo;
    }
    return std::nullopt;
  }
  bool foeToFight() { return sideToFight() || stepToReach(); }
  // Fights until no live foe is left within reach on any side, or upon him.
  void fightOff(int maxFrames = 900) {
    lift();
    for (int i = 0; i < maxFrames && !over(); ++i) {
      if (const auto side = sideToFight()) {
        fightFrame(*side);
      } else if (const auto towards = stepToReach()) {
        letGoOfAttack();
        stepOn(arrowOf(*towards));
        lift();
        step();
      } else {
        break;
      }
    }
    letGoOfAttack();
    step();
  }

  // ---- walking ----

  // Whether the hero's body, moving straight from a to b (one axis), passes
  // over open tiles only; `slack` widens it across the move.
  bool clearSweep(Point a, Point b, float slack) {
    const float half = 15.9f;
    const bool alongX = std::fabs(b.x - a.x) >= std::fabs(b.y - a.y);
    const float sx = half + (alongX ? 0 : slack), sy = half + (alongX ? slack : 0);
    const int x0 = tileOf(std::min(a.x, b.x) - sx), x1 = tileOf(std::max(a.x, b.x) + sx);
    const int y0 = tileOf(std::min(a.y, b.y) - sy), y1 = tileOf(std::max(a.y, b.y) + sy);
    if ((alongX ? std::fabs(b.y - a.y) : std::fabs(b.x - a.x)) > 0.5f) return false;
    for (int ty = y0; ty <= y1; ++ty)
      for (int tx = x0; tx <= x1; ++tx)
        if (!open(tx, ty)) return false;
    return true;
  }

  // One frame on an arrow (the finger slides there, or lands).
  void stepOn(const char* arrow) {
    fingerOn(arrow);
    step();
  }
  // The attack button held, and taking (pressed outside a cooldown).
  void holdAttack() {
    for (int i = 0; i < 30 && !room()->accionState().atacando && !over(); ++i) {
      if (attackHeld_) {
        letGoOfAttack();
      } else if (!room()->accionState().enfriamientoAtaque) {
        pressAttack();
        attackHeld_ = true;
      }
      step();
    }
  }

  // Puts the hero's centre on `target` along one axis to within a third of a
  // pixel. A step of the pad moves him `Speed` pixels and one made while the
  // attack button is held 0.3 of that, so a mix of both reaches any point
  // closely; a 32-pixel body catches on a wall's corner it overlaps by more
  // than the body's cut corners (0.4 px), which is how a player who is a
  // little off the middle of a one-tile passage gets stuck at its mouth.
  bool align(bool alongX, float target) {
    auto h = heroe();
    const float full = static_cast<float>(game().Speed);
    const float slow = full * static_cast<float>(game().valores.SpeedAtaque);
    const char* plus = alongX ? "flechaDerecha" : "flechaAbajo";
    const char* minus = alongX ? "flechaIzquierda" : "flechaArriba";
    auto at = [&] { return alongX ? h->x : h->y; };
    for (int round = 0; round < 12 && !over(); ++round) {
      float e = target - at();
      if (std::fabs(e) <= 0.34f) return true;
      // a full steps and b slow ones: the nearest, then the fewest.
      int bestA = 0, bestB = 0;
      float bestCost = std::fabs(e);
      for (int a = -4; a <= 4; ++a)
        for (int b = -8; b <= 8; ++b) {
          const float cost = std::fabs(e - a * full - b * slow) + 0.01f * float(std::abs(a) + std::abs(b));
          if (cost < bestCost) bestCost = cost, bestA = a, bestB = b;
        }
      if (std::fabs(e) > 4 * full) bestA = e > 0 ? 3 : -3, bestB = 0;
      if (bestB != 0) {
        lift();
        holdAttack();
        for (int i = 0; i < std::abs(bestB); ++i) stepOn(bestB > 0 ? plus : minus);
        lift();
        step();
        letGoOfAttack();
        step();
      }
      for (int i = 0; i < std::abs(bestA); ++i) stepOn(bestA > 0 ? plus : minus);
      lift();
      step();
      if (bestA == 0 && bestB == 0) break;
    }
    return std::fabs(target - at()) <= 0.34f;
  }

  // Walks the hero to a map point along planned legs; with `fight` he stops
  // for every foe within reach. Before each leg he lines up on its axis.
  // True once there or once the room is over.
  bool goTo(Point goal, bool fight = true, int maxFrames = 2400) {
    const int frame0 = pf::Engine::frame();
    int replans = 0;
    auto h = heroe();
    auto late = [&] { return pf::Engine::frame() - frame0 >= maxFrames; };
    while (!late()) {
      if (over()) return finish();
      if (std::fabs(goal.x - h->x) <= kTol && std::fabs(goal.y - h->y) <= kTol) return finish();
      const int hx = tileOf(h->x), hy = tileOf(h->y), gx = tileOf(goal.x), gy = tileOf(goal.y);
      std::vector<Point> legs{centre(hx, hy)};
      bool direct = false;
      for (bool xFirst : {true, false}) {
        // Straight there along one axis and then the other, if open floor
        // lies under the whole sweep of his body (the first leg as he
        // stands, the second as he may stand after it): no lining up.
        const Point corner = xFirst ? Point{goal.x, h->y} : Point{h->x, goal.y};
        if (!direct && clearSweep({h->x, h->y}, corner, 0) && clearSweep(corner, goal, kTol)) {
          legs = {corner};
          direct = true;
        }
      }
      if (!direct && (hx != gx || hy != gy)) {
        auto way = plan(hx, hy, gx, gy);
        if (way.empty()) {
          ADD_FAILURE() << room_->config().nombreNivel << ": no way from (" << h->x << ", " << h->y << ") to ("
                        << goal.x << ", " << goal.y << ")";
          return false;
        }
        legs.insert(legs.end(), way.begin(), way.end());
      }
      legs.push_back(goal);
      bool again = false;
      for (size_t k = 0; k < legs.size() && !again && !late(); ++k) {
        const Point& w = legs[k];
        const bool alongX = std::fabs(w.x - h->x) >= std::fabs(w.y - h->y);
        // Lined up across the leg first.
        if (!direct) align(!alongX, alongX ? w.y : w.x);
        int still = 0;
        while (!late()) {
          if (over()) return finish();
          if (fight && foeToFight()) {
            fightOff();
            again = true;
            break;
          }
          const float e = alongX ? w.x - h->x : w.y - h->y;
          if (std::fabs(e) <= kTol) break;
          const float x0 = h->x, y0 = h->y;
          stepOn(alongX ? (e > 0 ? "flechaDerecha" : "flechaIzquierda") : (e > 0 ? "flechaAbajo" : "flechaArriba"));
          if (std::fabs(h->x - x0) + std::fabs(h->y - y0) >= 0.5f) {
            still = 0;
          } else if (++still > 12) {
            again = true;   // held up (a body in the way): plan again from here
          }
        }
        if (k + 1 == legs.size() && !again) {
          // The goal: the other axis too.
          const float e = alongX ? w.y - h->y : w.x - h->x;
          if (std::fabs(e) > kTol) again = true;
        }
      }
      if (!again && !late()) return finish();
      lift();
      step();
      if (++replans > 60) break;
    }
    ADD_FAILURE() << room_->config().nombreNivel << ": stuck on the way to (" << goal.x << ", " << goal.y
                  << ") at (" << h->x << ", " << h->y << "), HP " << game().HP << ", " << game().secondsLeft
                  << " s left";
    return false;
  }
  bool finish() {
    lift();
    letGoOfAttack();
    return true;
  }

  // ---- the stops ----

  pf::SpritePtr shownSprite(const std::string& title) { return std::dynamic_pointer_cast<pf::Sprite>(find(title)); }

  // The keys the room shows between two rows, taken in the order that walks
  // least (every order tried: at most seven keys), ending nearest the next stop.
  bool takeKeys(float yMin, float yMax, Point next) {
    std::vector<Point> keys;
    std::vector<pf::SpritePtr> sprites;
    for (int k = 1; k <= 20; ++k) {
      auto key = shownSprite("llave[" + std::to_string(k) + "]");
      if (key && key->isVisible && key->y >= yMin && key->y < yMax) {
        keys.push_back({key->x, key->y});
        sprites.push_back(key);
      }
    }
    if (keys.empty()) return true;
    std::vector<Point> stops{{heroe()->x, heroe()->y}};
    stops.insert(stops.end(), keys.begin(), keys.end());
    stops.push_back(next);
    const size_t n = stops.size();
    std::vector<std::vector<int>> d(n, std::vector<int>(n, 0));
    for (size_t a = 0; a < n; ++a)
      for (size_t b = a + 1; b < n; ++b) d[a][b] = d[b][a] = tilesBetween(stops[a], stops[b]);
    std::vector<size_t> order(keys.size()), best;
    std::iota(order.begin(), order.end(), 1);
    int bestLength = std::numeric_limits<int>::max();
    do {
      int length = d[0][order[0]] + d[order.back()][n - 1];
      for (size_t i = 1; i < order.size(); ++i) length += d[order[i - 1]][order[i]];
      if (length < bestLength) bestLength = length, best = order;
    } while (std::next_permutation(order.begin(), order.end()));
    for (size_t s : best) {
      // Taken once it vanishes: the counter may not move, when the key
      // opens a door right above it in the same frame.
      const pf::SpritePtr& key = sprites[s - 1];
      if (!goTo(stops[s])) return false;
      for (int i = 0; i < 10 && key->isVisible; ++i) step();
      if (key->isVisible) {
        ADD_FAILURE() << "the key at (" << stops[s].x << ", " << stops[s].y << ") was not taken";
        return false;
      }
      ++keysTaken_;
    }
    return true;
  }
  // The key counter by the hero's face: no icon, the icon alone (1), "x N".
  int keysHeld() {
    if (!find("iconoLlave")) return 0;
    const std::string t = textOf("textoLlaves");
    return t.empty() ? 1 : std::stoi(t.substr(2));
  }

  bool takeCrystal(const char* title) {
    auto c = shownSprite(title);
    if (!c || !c->isVisible) {
      ADD_FAILURE() << room_->config().nombreNivel << ": no " << title << " shows";
      return false;
    }
    const int before = game().secondsLeft;
    if (!goTo({c->x, c->y})) return false;
    for (int i = 0; i < 10 && c->isVisible; ++i) step();
    if (c->isVisible) {
      ADD_FAILURE() << title << " not taken with the hero on it";
      return false;
    }
    std::printf("  %s: %s taken, %d s -> %d s\n", room_->config().nombreNivel.c_str(), title, before,
                game().secondsLeft);
    return true;
  }

  // Up against the rock from below, then the sword until it is gone.
  bool breakRock(Point face) {
    auto rock = shownSprite("Objeto");
    if (!rock) {
      ADD_FAILURE() << "no rock shows";
      return false;
    }
    if (!goTo(face)) return false;
    fingerOn("flechaArriba");
    step(2);
    lift();
    step();
    const int frame0 = pf::Engine::frame();
    for (int i = 0; i < 1200 && pf::Physics::hasBody(rock) && !over(); ++i) fightFrame(Dir::Arriba);
    letGoOfAttack();
    step();
    rockSeconds_ = (pf::Engine::frame() - frame0) / 30.0;
    if (pf::Physics::hasBody(rock) || rock->isVisible) {
      ADD_FAILURE() << "level21: the rock still stands after " << rockSeconds_ << " s of the sword; the foe HUD reads "
                    << textOf("textoEnemigo");
      return false;
    }
    std::printf("  level21: the rock broken in %.1f s (%d s left)\n", rockSeconds_, game().secondsLeft);
    return true;
  }

  // Holds the up arrow through the doors above into the exit crystal.
  bool climbThroughDoors() {
    auto h = heroe();
    align(true, centre(tileOf(h->x), 1).x);
    float lowest = h->y;
    int still = 0;
    for (int i = 0; i < 1200 && !over(); ++i) {
      fingerOn("flechaArriba");
      step();
      if (h->y < lowest - 0.5f) {
        lowest = h->y;
        still = 0;
      } else if (++still > 45) {
        lift();
        ADD_FAILURE() << room_->config().nombreNivel << ": the hero stands still at (" << h->x << ", " << h->y
                      << ") below a door that does not open, holding " << keysHeld() << " keys";
        return false;
      }
    }
    lift();
    return over();
  }

  // The scroll: the action button with a second finger; the clue shows with
  // the pad hidden; the button again closes it.
  bool readScroll() {
    lift();
    step();
    pressTitle("botonAccion", 2);
    step();
    releaseTitle("botonAccion", 2);
    step();
    clue_ = textOf("textoPista");
    if (!find("textoPista")) {
      ADD_FAILURE() << "level23: no clue shows with the hero at (" << heroe()->x << ", " << heroe()->y << ")";
      return false;
    }
    EXPECT_FALSE(find("flechaArriba")) << "the pad hides while the clue shows";
    digits_ = game().combinacionCajaFuerte;
    pressTitle("botonAccion", 2);
    step();
    releaseTitle("botonAccion", 2);
    step();
    EXPECT_FALSE(find("textoPista")) << "the second press closes the clue";
    return find("flechaArriba") != nullptr;
  }

  // Walks onto the exit crystal; a swing still showing there holds the
  // pick-up back until it ends.
  bool takeExit() {
    auto c = room()->crystal();
    if (!goTo({c->x, c->y})) return false;
    for (int i = 0; i < 30 && !over(); ++i) step();
    if (!over()) {
      ADD_FAILURE() << room_->config().nombreNivel << ": the hero stands on the exit crystal at (" << heroe()->x
                    << ", " << heroe()->y << ") and it is not taken; shown: " << c->isVisible;
    }
    return over();
  }

  // Where a stop lies, for planning the stop before it.
  Point stopPoint(const Parada& p) {
    if (p.tipo == Parada::Cristal) {
      if (auto c = shownSprite(p.titulo)) return {c->x, c->y};
    }
    if (p.tipo == Parada::Salida || p.tipo == Parada::Subir) return {room_->crystal()->x, room_->crystal()->y};
    if (p.tipo == Parada::Leer || p.tipo == Parada::Llaves) return {heroe()->x, heroe()->y};
    return pixels(p.sitio);
  }

  // The running room as the route player's: its bodies that shut tiles.
  bool beginRoute() {
    room_ = room();
    vigilarFinal();
    if (!room_) return false;
    shut_.clear();
    if (auto rock = shownSprite("Objeto")) shut_.push_back(rock);
    for (int k = 1; k <= 20; ++k)
      if (auto door = shownSprite("Puerta[" + std::to_string(k) + "]")) shut_.push_back(door);
    return true;
  }
  // Plays a route in the running room; true once its exit crystal is taken.
  bool playRoute(const std::vector<Parada>& route) {
    return beginRoute() && playStops(route, 0, route.size()) && over() && terminada() && game().HP > 0;
  }
  // Plays stops first..last - 1 of a route (after beginRoute()); false
  // when one fails.
  bool playStops(const std::vector<Parada>& route, size_t first, size_t last) {
    for (size_t i = first; i < last && i < route.size(); ++i) {
      if (over()) break;
      const Parada& p = route[i];
      const Point next = i + 1 < route.size() ? stopPoint(route[i + 1]) : Point{heroe()->x, heroe()->y};
      bool ok = true;
      switch (p.tipo) {
        case Parada::Ir: ok = goTo(pixels(p.sitio)); break;
        case Parada::Correr: ok = goTo(pixels(p.sitio), false); break;
        case Parada::Llaves: ok = takeKeys(p.yMin, p.yMax, next); break;
        case Parada::Cristal: ok = takeCrystal(p.titulo); break;
        case Parada::Roca: ok = breakRock(pixels(p.sitio)); break;
        case Parada::Subir: ok = climbThroughDoors(); break;
        case Parada::Leer: ok = readScroll(); break;
        case Parada::Salida: ok = takeExit(); break;
      }
      if (!ok) {
        ADD_FAILURE() << room_->config().nombreNivel << ": route stop " << i << " failed; hero at (" << heroe()->x
                      << ", " << heroe()->y << "), HP " << game().HP << ", " << game().secondsLeft << " s left";
        return false;
      }
    }
    return true;
  }

  // Plays one room by its route and notes its exit.
  Salida3 playRoom(const std::vector<Parada>& route) {
    Salida3 s;
    s.room = room()->config().nombreNivel;
    s.entered = game().secondsLeft;
    const int frame0 = pf::Engine::frame();
    const bool won = playRoute(route);
    s.won = won;
    s.left = game().secondsLeft;
    s.seconds = (pf::Engine::frame() - frame0) / 30.0;
    s.hp = game().HP;
    vigia_.remove();
    s.clock = terminado_ ? relojAlFinal_ : textOf("relojTexto");
    if (!won) {
      ADD_FAILURE() << s.room << " not won: hero at (" << (heroe() ? heroe()->x : -1) << ", "
                    << (heroe() ? heroe()->y : -1) << "), HP " << game().HP << ", " << game().secondsLeft
                    << " s left";
    }
    std::printf("  %-8s entered with %3d s, left with %3d s (the exit's 10 s in), played in %5.1f s, HP %d of %d\n",
                s.room.c_str(), s.entered, s.left, s.seconds, s.hp, game().HPMax);
    return s;
  }

  static constexpr float kTol = 2.5f;
  LevelScene* room_ = nullptr;
  bool terminado_ = false;
  std::string relojAlFinal_;
  std::function<void()> alTerminar_;
  pf::Listener vigia_;
  std::string nombreJugado_;
  pf::OwnerId ownerJugado_ = 0;
  std::vector<pf::ObjectPtr> shut_;   // bodies of the room that shut tiles while they stand
  bool attackHeld_ = false;
  int keysTaken_ = 0;
  double rockSeconds_ = 0;
  std::string clue_;
  std::array<int, 4> digits_{};
};

// The combat rooms' players in the form the room rows take (RoomRowFixture::Sala):
// each plays the running room by its route and is true once its exit is taken.
inline bool jugarLevel21(Stage3Fixture& f) { return f.playRoute(kLevel21Route); }
inline bool jugarLevel23(Stage3Fixture& f) { return f.playRoute(kLevel23Route); }
inline bool jugarLevel27(Stage3Fixture& f) { return f.playRoute(kLevel27Route); }
inline bool jugarLevel28(Stage3Fixture& f) { return f.playRoute(kLevel28Route); }
inline bool jugarLevel29(Stage3Fixture& f) { return f.playRoute(kLevel29Route); }

}  // namespace ostrevia::testing
