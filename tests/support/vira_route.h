// The scripted fight against Vira: Cron upgraded only as far as the gold
// before level30 goes, the fingers on the real pad and attack button, steered
// by where the room shows the hero, Vira and her zombies. Built on stage
// three's fixture, whose walking, lining up and sword work it shares.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "levels/bosses/level30.h"
#include "support/stage3_routes.h"

namespace ostrevia::testing {

class ViraRoute : public Stage3Fixture {
 public:
  // The gold before level30 on a first run that wins every room and boss
  // without a continue: what stage three's rooms were bought with (5005),
  // and stage three's victory with its 60 s or more left on the clock,
  // 2500: 7505. Stage three's purchases are kept (4850) and two more levels
  // of HP are bought (800 + 1600), 7250 in all; the 255 left buy nothing
  // that matters here.
  static constexpr int kOroAntesDeVira = kOro + 2500;
  static constexpr int kAtackVira = kAtack, kAttackSpeedVira = kAttackSpeed, kHPVira = 6;
  static constexpr int kCosteVira = kCoste + 800 + 1600;
  static int costeVira() {
    return costeCron(
        {{Stat::Att, kAtackVira}, {Stat::Ats, kAttackSpeedVira}, {Stat::HP, kHPVira}, {Stat::Speed, kSpeed}});
  }
  void presetCronVira() {
    ASSERT_EQ(costeVira(), kCosteVira);
    ASSERT_LE(costeVira(), kOroAntesDeVira) << "more than the gold before level30";
    presetSave("Cron_AT.txt", std::to_string(kAtackVira));
    presetSave("Cron_AS.txt", std::to_string(kAttackSpeedVira));
    presetSave("Cron_HP.txt", std::to_string(kHPVira));
    presetSave("Cron_S.txt", std::to_string(kSpeed));
    presetSave("G.txt", std::to_string(kOroAntesDeVira - kCosteVira));
    presetSave("W.txt", "30");
  }

  ViraScene* vira() { return roomAs<ViraScene>(); }

  // The arena's open floor, tile centres: columns 3 to 15, rows 15 to 25.
  static constexpr float kArenaWest = 80, kArenaEast = 464, kArenaTop = 464, kArenaBottom = 784;
  // He takes her from a new side only once the way between them on that
  // side's axis is longer by this much.
  static constexpr float kKeepSide = 24;
  // Off the middle of the box by more than kAcross, the finger keeps her in
  // it; on the way, the hero is lined up within kLineUp before he goes at her.
  static constexpr float kAcross = 12, kLineUp = 8;
  // Nearer than this along his facing, with a zombie between, she is just
  // beyond the sword: the zombie is cut down first.
  static constexpr float kBeyond = 110;

  // Entered from the world map as its boss node enters it (a fade of 800 ms).
  void enterLevel30(unsigned long long seed) {
    presetCronVira();
    bootUndrawn("worldMap", seed);
    pf::SceneManager::gotoScene("level30", pf::Effect::Fade, 800);
    ASSERT_TRUE(stepUntilScene("level30", 90));
    for (int i = 0; i < 60 && pf::SceneManager::inTransition(); ++i) step();
    followRoom();
    ASSERT_TRUE(vira());
  }

  // Up the arena to her line, and the box touched once it shows.
  void approach() {
    ASSERT_TRUE(walkTo({272, 636}));
    for (int i = 0; i < 10 && !find("cuadroDialogo"); ++i) step();
    ASSERT_TRUE(find("cuadroDialogo")) << "she speaks at the line";
    tapTitle("cuadroDialogo");
    ASSERT_TRUE(vira()->peleando());
  }

  // Whether a live zombie stands in the sword's box held toward d.
  bool foeInBox(Dir d) {
    auto h = heroe();
    for (int i = 2; i <= numEnemigos(); ++i)
      if (fight()->foes().alive(i) && inReach(d, foe(i)->x - h->x, foe(i)->y - h->y)) return true;
    return false;
  }

  // Where Vira stands from the hero when she is in the middle of the sword's
  // box held toward d.
  Point middleOfBox(Dir d) {
    const Valores& v = game().valores;
    switch (d) {
      case Dir::Arriba: return {v.armaXArriba, v.armaYArriba - v.RangoYVertical / 2};
      case Dir::Abajo: return {v.armaXAbajo, v.armaYAbajo + v.RangoYVertical / 2};
      case Dir::Izquierda: return {v.armaXIzq - v.RangoXHorizontal / 2, v.armaYIzq};
      case Dir::Derecha: break;
    }
    return {v.armaXDer + v.RangoXHorizontal / 2, v.armaYDer};
  }
  static bool vertical(Dir d) { return d == Dir::Arriba || d == Dir::Abajo; }

  // The side to take her from: the one the hero is on, by the longer way
  // between them (a new one only once it is longer by kKeepSide), so that he
  // goes straight at her and faces her; wherever she roams, she soon stands
  // against a wall or walks back into the sword.
  Dir sideToTakeHer(Dir now) {
    auto h = heroe();
    auto v = vira()->jefe();
    const float dx = v->x - h->x, dy = v->y - h->y;
    const Dir across = dx > 0 ? Dir::Derecha : Dir::Izquierda, along = dy > 0 ? Dir::Abajo : Dir::Arriba;
    const float byX = std::fabs(dx) + (vertical(now) ? -kKeepSide : kKeepSide);
    return byX > std::fabs(dy) ? across : along;
  }

  // Chases Vira and strikes her until she falls: from the side he is on
  // (sideToTakeHer()), lined up across first and then straight at her, so
  // that he faces her; once she is in the sword's box, a swing whenever the
  // sword is free and the finger on the arrow he faces, pushing her at full
  // pace into whatever wall lies behind her, where she stands to be struck.
  // When the crowd holds him up on the way, a few swings at it.
  // False if he dies or it takes too long.
  bool killVira(int maxFrames = 90 * 30) {
    int outOfBox = 0;
    Pace pace;
    Dir side = Dir::Arriba;
    for (int i = 0; i < maxFrames; ++i) {
      if (over()) {
        letGoOfAttack();
        lift();
        return false;
      }
      if (vira()->viraMuerta()) {
        letGoOfAttack();
        lift();
        step();
        return true;
      }
      auto h = heroe();
      auto v = vira()->jefe();
      const Dir facing = room()->facing().dir();
      const float dx = v->x - h->x, dy = v->y - h->y;
      const ActionState& a = room()->accionState();
      // Her zombies between them, struck on the way: facing her side, with
      // one in the box and her just beyond it.
      const Point mid = middleOfBox(facing);
      const float ahead = vertical(facing) ? std::fabs(dy) : std::fabs(dx);
      const bool inTheWay = facing == side && ahead < kBeyond &&
                            std::fabs(vertical(facing) ? dx - mid.x : dy - mid.y) <= kLineUp + 2 && foeInBox(facing);
      const bool onHer = inReach(facing, dx, dy) || inTheWay;
      if (onHer || (attackHeld_ && outOfBox < 4)) {
        outOfBox = onHer ? 0 : outOfBox + 1;
        // The sword pressed whenever it is free with her (or a zombie between
        // them) in its box, and let go once it swings while she stands in the
        // middle of it: the finger on the arrow he faces then pushes on at her
        // at full pace, into the wall behind her. Off the middle, it is held
        // (which keeps his facing) while the finger slides across.
        const Point m = middleOfBox(facing);
        const float across = vertical(facing) ? dx - m.x : dy - m.y;
        const bool middle = std::fabs(across) <= kAcross;
        if (attackHeld_ && !a.atacando && !a.enfriamientoAtaque) {
          letGoOfAttack();   // pressed while it cooled: it took no hold
        } else if (!attackHeld_ && !a.enfriamientoAtaque && onHer) {
          pressAttack();
          attackHeld_ = true;
        } else if (attackHeld_ && a.enfriamientoAtaque && middle) {
          letGoOfAttack();
        }
        const char* arrow = arrowOf(facing);
        if (!middle && a.atacando)
          arrow = vertical(facing) ? (across > 0 ? "flechaDerecha" : "flechaIzquierda")
                                   : (across > 0 ? "flechaAbajo" : "flechaArriba");
        fingerOn(arrow);   // the arrow he faces never turns him
        step();
        pace = {};
        continue;
      }
      outOfBox = 0;
      letGoOfAttack();
      // To her: across to her line for the side taken, then straight at her.
      side = sideToTakeHer(side);
      const Point m = middleOfBox(side);
      const float ex = v->x - m.x - h->x, ey = v->y - m.y - h->y;
      const float across = vertical(side) ? ex : ey;
      const char* arrow = arrowOf(side);
      if (std::fabs(across) > kLineUp)
        arrow = vertical(side) ? (across > 0 ? "flechaDerecha" : "flechaIzquierda")
                               : (across > 0 ? "flechaAbajo" : "flechaArriba");
      const Dir going = dirOf(arrow);
      if (pace.heldUp()) {   // held up by the crowd: a few swings, then on after her
        cutThrough(going, kCutWhileChasing);
        pace = {};
        continue;
      }
      const float x0 = h->x, y0 = h->y;
      fingerOn(arrow);
      step();
      pace.add(going, h->x - x0, h->y - y0);
    }
    letGoOfAttack();
    lift();
    return false;
  }

  // How far the hero gets on the arrows held over the last frames: held up
  // below kPace a frame, however the crowd jostles him.
  struct Pace {
    std::array<float, 12> gained{};
    int frames = 0;
    void add(Dir d, float dx, float dy) {
      const float along = d == Dir::Derecha ? dx : d == Dir::Izquierda ? -dx : d == Dir::Abajo ? dy : -dy;
      gained[size_t(frames++ % int(gained.size()))] = along;
    }
    bool heldUp() const {
      if (frames < int(gained.size())) return false;
      float sum = 0;
      for (float g : gained) sum += g;
      return sum < kPace * float(gained.size());
    }
  };
  static constexpr float kPace = 1;
  static constexpr int kCutWhileChasing = 36;

  // The whole fight from the running level30: up to her line, the box
  // touched, Vira cut down, her crystal taken. True once "victoryLvl30" is
  // asked for; otherwise a failure says what was lost.
  bool playVira() {
    const std::string perdida = tryVira();
    if (!perdida.empty()) ADD_FAILURE() << perdida;
    return perdida.empty();
  }
  // The same fight, for a player who may try again: "" once "victoryLvl30"
  // is asked for, else what was lost (the hero dead, or the time spent).
  std::string tryVira() {
    if (!vira()) return "level30 is not running";
    followRoom();
    approach();
    if (!vira()->peleando()) return "the fight did not start";
    const int f0 = pf::Engine::frame();
    const bool down = killVira();
    segundosHastaVira = (pf::Engine::frame() - f0) / 30.0;
    hpAlCaerVira = game().HP;
    // Struck down beside her crystal, she may leave it under his feet.
    if (asked("victoryLvl30")) return "";
    zombiesAlCaerVira = numEnemigos() - 1;
    if (!down) {
      std::ostringstream s;
      s << "Vira still stands: HP " << game().HP;
      if (vira()) {
        s << ", Vira at " << vira()->pelea()->foes().hp(1) << " HP, hero at (" << heroe()->x << ", " << heroe()->y
          << "), Vira at (" << vira()->jefe()->x << ", " << vira()->jefe()->y << ")";
      } else {
        s << ", " << scene() << " running";
      }
      return s.str();
    }
    if (!takeCrystal()) return "her crystal was not taken: HP " + std::to_string(game().HP);
    return "";
  }

  // What the last playVira() saw: the fight's length until she fell (or it
  // was lost), the hero's HP then, and the zombies she had raised.
  double segundosHastaVira = 0;
  int hpAlCaerVira = 0, zombiesAlCaerVira = 0;

  // Onto the crystal past what is left of the waves, at full speed, by the
  // way round them a player picks: along his row to a column, up or down it
  // to the crystal's row and along that into it, the column that leaves the
  // fewest zombies in those three lanes and then the shortest (kept unless
  // another is clearly better: they are slow, and it stays good a while).
  // Held up all the same (no nearer for a while, however the crowd jostles
  // him), he cuts down the zombie in his way.
  bool takeCrystal(int maxFrames = 60 * 30) {
    const auto c = vira()->crystal();
    if (!c || !c->isVisible) return false;
    Progress progress;
    std::optional<float> column;
    int aside = 0;
    Dir asideWay = Dir::Arriba;
    for (int i = 0; i < maxFrames && !asked("victoryLvl30"); ++i) {
      if (over()) break;
      auto h = heroe();
      if (std::fabs(c->x - h->x) <= kTol && std::fabs(c->y - h->y) <= kTol) {   // on it: the sword put away first
        letGoOfAttack();
        lift();
        step();
        continue;
      }
      column = columnToCrystal(c->x, c->y, column);
      // The legs in turn: to the column, up or down it, along the crystal's row.
      const bool inColumn = std::fabs(*column - h->x) <= kTol;
      const bool onRow = std::fabs(c->y - h->y) <= kTol;
      Dir way;
      if (!inColumn && !onRow) {
        way = *column > h->x ? Dir::Derecha : Dir::Izquierda;
      } else if (!onRow) {
        way = c->y > h->y ? Dir::Abajo : Dir::Arriba;
      } else {
        way = c->x > h->x ? Dir::Derecha : Dir::Izquierda;
      }
      const float left = std::fabs(*column - h->x) * !onRow + std::fabs(c->y - h->y) + std::fabs(c->x - *column);
      // A zombie across that leg: out of the crowd first, aside where the
      // way is free (the side with more room), for a few steps.
      if (aside > 0) {
        way = asideWay;
        if (--aside == 0) progress = {};
      } else if (zombieAcross(way)) {
        if (const auto free = freeAside(way)) {
          asideWay = *free;
          aside = kAside;
          way = asideWay;
          progress = {};
        }
      }
      if (aside == 0 && progress.heldUp(onRow ? std::fabs(c->x - h->x) : left)) {
        cutThrough(way);
        progress = {};
        continue;
      }
      letGoOfAttack();
      fingerOn(arrowOf(way));
      step();
    }
    lift();
    letGoOfAttack();
    return asked("victoryLvl30");
  }

  // Zombies in a lane: within a body of the line from a to b (one axis).
  int zombiesInLane(Point a, Point b) {
    const float x0 = std::min(a.x, b.x) - kLane, x1 = std::max(a.x, b.x) + kLane;
    const float y0 = std::min(a.y, b.y) - kLane, y1 = std::max(a.y, b.y) + kLane;
    int n = 0;
    for (int i = 2; i <= numEnemigos(); ++i) {
      if (!fight()->foes().alive(i)) continue;
      const auto z = foe(i);
      n += z->x >= x0 && z->x <= x1 && z->y >= y0 && z->y <= y1;
    }
    return n;
  }
  // The column of the way to the crystal at (cx, cy) from where he stands.
  float columnToCrystal(float cx, float cy, std::optional<float> now) {
    auto h = heroe();
    auto cost = [&](float x) {
      const int zombies = zombiesInLane({h->x, h->y}, {x, h->y}) + zombiesInLane({x, h->y}, {x, cy}) +
                          zombiesInLane({x, cy}, {cx, cy});
      return kPerZombie * float(zombies) + std::fabs(x - h->x) + std::fabs(cx - x);
    };
    float best = now ? *now : h->x, bestCost = cost(best) - (now ? kKeepColumn : 0);
    for (float x = kArenaWest; x <= kArenaEast; x += 16)
      if (const float k = cost(x); k < bestCost) best = x, bestCost = k;
    return best;
  }
  static constexpr float kLane = 30, kPerZombie = 160, kKeepColumn = 40;

  // A live zombie across his way toward d: ahead of him within a body and a
  // bit, and less than a body to either side.
  bool zombieAcross(Dir d) {
    auto h = heroe();
    for (int i = 2; i <= numEnemigos(); ++i) {
      if (!fight()->foes().alive(i)) continue;
      const float dx = foe(i)->x - h->x, dy = foe(i)->y - h->y;
      const float ahead = d == Dir::Derecha ? dx : d == Dir::Izquierda ? -dx : d == Dir::Abajo ? dy : -dy;
      const float across = vertical(d) ? dx : dy;
      if (ahead > 0 && ahead <= kAhead && std::fabs(across) < kSide) return true;
    }
    return false;
  }
  // A way aside from d with no zombie across it, the side with more room
  // first.
  std::optional<Dir> freeAside(Dir d) {
    const Dir a = vertical(d) ? Dir::Izquierda : Dir::Arriba, b = vertical(d) ? Dir::Derecha : Dir::Abajo;
    for (Dir w : roomOn(a) >= roomOn(b) ? std::array<Dir, 2>{a, b} : std::array<Dir, 2>{b, a})
      if (!zombieAcross(w) && roomOn(w) > kAhead) return w;
    return std::nullopt;
  }
  // Open floor beside him toward d, to the arena's wall.
  float roomOn(Dir d) {
    auto h = heroe();
    switch (d) {
      case Dir::Izquierda: return h->x - kArenaWest;
      case Dir::Derecha: return kArenaEast - h->x;
      case Dir::Arriba: return h->y - kArenaTop;
      case Dir::Abajo: break;
    }
    return kArenaBottom - h->y;
  }
  static constexpr float kAhead = 40, kSide = 30;
  static constexpr int kAside = 8;

  // Whether a walk gets anywhere: held up once the distance left has not
  // shrunk by kGained in kPatience frames.
  struct Progress {
    float best = 1e9f;
    int since = 0;
    bool heldUp(float left) {
      if (left < best - kGained) {
        best = left;
        since = 0;
        return false;
      }
      return ++since > kPatience;
    }
  };
  static constexpr float kGained = 8;
  static constexpr int kPatience = 12;

  static Dir dirOf(const std::string& arrow) {
    if (arrow == "flechaArriba") return Dir::Arriba;
    if (arrow == "flechaAbajo") return Dir::Abajo;
    return arrow == "flechaIzquierda" ? Dir::Izquierda : Dir::Derecha;
  }
  // The zombies in his way toward d cut down (the sword held that way until
  // none is left in its box), else whatever is upon him.
  void cutThrough(Dir d, int maxFrames = 120) {
    lift();
    if (!foeInBox(d)) {
      fightOff(std::min(45, maxFrames));
      return;
    }
    for (int i = 0; i < maxFrames && !over() && foeInBox(d); ++i) fightFrame(d);
    letGoOfAttack();
    step();
  }
};

}  // namespace ostrevia::testing
