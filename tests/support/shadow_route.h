// Helpers for ShadowMan's fights (level20 and levelX): the boss's record and
// ball, a fight started in a frozen world, the ball's throws counted by its
// sound, and the scripted fight a player plays with one finger on the arrow
// pad and another on the attack button, steered by where the hero and
// ShadowMan stand on the screen.
//
// The scripted win keeps him at the sword's length. ShadowMan walks at the
// hero along the row first and only steps up or down once he is within a
// body of the hero's column; his blow needs him within 33 px on both axes,
// and his ball flies straight along his row. So the hero stands 39 px above
// his row, where the sword, held to the side, still reaches him, his ball
// passes below and his blade cannot land, faces him and backs away west
// along the row as he comes: the attack button held, which keeps the
// facing, slows the hero below ShadowMan's pace; let go, the hero outruns
// him into the edge of the sword's reach again. At the west wall, whatever
// is left of him is fought out beside him.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "levels/bosses/boss_scene.h"
#include "shell/stats.h"
#include "support/boss_support.h"

namespace ostrevia::testing {

// Map pixels of the keep's places (tile centres).
inline constexpr Point kShadowManTile{560, 208};   // tile (18, 7)
inline constexpr Point kKeepCrystal{336, 176};      // tile (11, 6)
inline constexpr Point kKeepStart{336, 400};        // tile (11, 13)

// Cron's stat levels by file ending (Cron_AT.txt ...).
struct NivelesCron {
  int at = 1, as = 1, p = 1, hp = 1, mp = 1, s = 1, sk = 1;
};

// Cron as a first run has him on reaching level20, at Cron's prices (level
// k to k + 1). Before stage two: the tutorial's 5, stage one's 600 and the
// Forgotten Knight's 1500, 2105 gold, buy Att 4 (100 + 200 + 400 = 700),
// Ats 4 (50 + 100 + 200 = 350), HP 3 (100 + 200 = 300) and Speed 3 (250 +
// 500 = 750): 2100, 5 left. Stage two pays 900: 905 buy HP 4 (400), and 505
// are left, short of HP 5 (800) or the skill. 2500 spent in all.
inline constexpr NivelesCron kCronShadowMan{.at = 4, .as = 4, .hp = 4, .s = 3};
inline constexpr int kOroShadowMan = 505;

class ShadowFixture : public BossFixture {
 public:
  FoeRecord& rec() { return fight()->foes(); }
  const BolaJefe* bola() {
    BossScene* b = boss();
    return b ? b->bola() : nullptr;
  }
  pf::SpritePtr bolaSprite() {
    const BolaJefe* b = bola();
    return b ? b->sprite() : nullptr;
  }
  // Plays of ShadowMan's throw sound (his arrival plays it once too).
  static int throwSounds() { return plays("audio/SE/ShadowMan_Skill1.mp3"); }

  // What is left of a keep after its owner's teardown, now and in each of
  // the 200 frames after it.
  void expectNothingLeftOf(pf::OwnerId owner) {
    for (int i = 0; i < 60 && owned(owner) != 0; ++i) step();
    ASSERT_EQ(owned(owner), 0);
    for (int i = 0; i < 200; ++i) {
      step();
      ASSERT_EQ(owned(owner), 0) << "frame " << i;
    }
  }

  void presetCron(const NivelesCron& n) {
    presetSave("PJ.txt", "Cron");
    presetSave("Cron_AT.txt", std::to_string(n.at));
    presetSave("Cron_AS.txt", std::to_string(n.as));
    presetSave("Cron_P.txt", std::to_string(n.p));
    presetSave("Cron_HP.txt", std::to_string(n.hp));
    presetSave("Cron_MP.txt", std::to_string(n.mp));
    presetSave("Cron_S.txt", std::to_string(n.s));
    presetSave("Cron_Sk.txt", std::to_string(n.sk));
  }

  // The save of a first run at ShadowMan's keep: progress 20, BossShadow 1,
  // normal mode, Cron as kCronShadowMan and the gold left.
  void presetCronShadowMan() {
    presetCron(kCronShadowMan);
    presetSave("G.txt", std::to_string(kOroShadowMan));
    presetSave("Mode.txt", "normal");
    presetSave("W.txt", "20");
    presetSave("BossShadow.txt", "1");
  }

  // Plays the running level20 as a player does, from wherever the hero
  // stands below the entry line: to the keep's start column, up until the
  // prisoner calls, the box touched, the leg along his row (kiteShadowMan()),
  // whatever is left of him fought out beside him (fightShadowMan()), then
  // onto the crystal. True once "victoryLvl20" is asked for.
  bool playShadowMan() {
    if (!boss()) return shadowFallo("level20 is not running");
    if (!walkTo({kKeepStart.x, 230})) return shadowFallo("the way to the line is shut");
    fingerOn("flechaArriba");
    for (int i = 0; i < 30 && !boss()->dialogoAbierto(); ++i) step();
    lift();
    if (!boss()->dialogoAbierto()) return shadowFallo("the prisoner never called");
    step();
    if (!closeDialogue()) return shadowFallo("the fight did not start");
    if (!kiteShadowMan()) return shadowFallo("the hero fell backing away from him");
    if (!fightShadowMan()) return shadowFallo("ShadowMan still stands");
    if (!find("Crystal")) return shadowFallo("no crystal after his death");
    hpAlGanar = game().HP;
    // To the crystal, across then up or down, until it is taken.
    LevelScene* r = room();
    for (int i = 0; i < 600 && !r->finNivel(); ++i) {
      const std::string arrow = arrowToward(kKeepCrystal.x - heroe()->x, kKeepCrystal.y - heroe()->y, 2.5f);
      if (arrow.empty()) {
        lift();
      } else {
        fingerOn(arrow);
      }
      step();
    }
    lift();
    if (!r->finNivel()) return shadowFallo("the crystal was not taken");
    return asked("victoryLvl20") || shadowFallo("the crystal did not lead to victoryLvl20");
  }
  // The hero's HP as ShadowMan fell in the last playShadowMan().
  int hpAlGanar = 0;

  // Boots the scene in a frozen world, opens and closes the dialogue: the
  // fight runs, ShadowMan stands still at his tile, his first ball flies.
  void fightFrozen(const std::string& scene = "level20", int progress = 20, int bossLevel = 1) {
    bootBoss(scene, progress, "BossShadow", bossLevel);
    freeze();
    put(heroe(), kKeepStart.x, 224);
    ASSERT_TRUE(startFight());
    still(1);
  }

  // Steps until pred holds; the frames it took, or -1 after maxFrames.
  template <class Pred>
  int framesUntil(Pred pred, int maxFrames) {
    for (int i = 1; i <= maxFrames; ++i) {
      step();
      if (pred()) return i;
    }
    return -1;
  }

  // The leg along the row: lined up 39 px above his row and facing him
  // while he comes from the east, then backed west as the header says, until
  // the west wall, his death or the hero's. True unless the hero fell.
  bool kiteShadowMan(int maxFrames = 1500) {
    auto h = heroe();
    auto j = jefe();
    if (!h || !j) return false;
    if (!rec().alive(1)) return true;
    int frames = 0;
    auto over = [&] { return !rec().alive(1) || !room() || room()->finNivel() || frames >= maxFrames; };
    auto paso = [&] {
      step();
      ++frames;
    };
    auto fila = [&] { return j->y - kSobreFila; };
    // Lined up above his row, then toward him until he is nearly in reach.
    while (!over() && j->x - h->x > kAlcanceFila) {
      const float ey = fila() - h->y;
      if (std::fabs(ey) > 1.5f) {
        fingerOn(ey > 0 ? "flechaAbajo" : "flechaArriba");
      } else if (j->x - h->x > kAlcanceFila + 14) {
        fingerOn("flechaDerecha");
      } else {
        lift();
      }
      paso();
    }
    lift();
    if (over()) return game().HP > 0;
    if (j->x - h->x < kCercaFila || std::fabs(fila() - h->y) > 4) return game().HP > 0;   // no room to back away
    // Turned to him (a touch on the arrow toward him), the sword held so that
    // he stays turned, and the finger slid onto the west arrow.
    fingerOn("flechaDerecha");
    paso();
    for (int i = 0; i < 30 && room()->accionState().enfriamientoAtaque; ++i) paso();
    setAttack(true);
    fingerOn("flechaIzquierda");
    while (!over() && h->x > kOeste) {
      const float d = j->x - h->x;
      if (d < 33 || std::fabs(fila() - h->y) > 5) break;   // off his row: fought out beside him
      const bool sujetar = attackDown_ ? d > kCercaFila : d >= kAlcanceFila - 4;
      if (attackDown_ && (!sujetar || !room()->accionState().atacando)) {
        setAttack(false);   // also when the press came while the sword was cooling
      } else if (!attackDown_ && sujetar && !room()->accionState().enfriamientoAtaque) {
        setAttack(true);
      }
      paso();
    }
    setAttack(false);
    lift();
    step();
    return game().HP > 0;
  }

  // The scripted fight: the player walks up to ShadowMan, lines up beside
  // him on his row, faces him and holds the sword while he stands within
  // reach, walking back into line whenever he slips off; until he dies, the
  // hero dies or maxFrames pass. True when ShadowMan is dead.
  bool fightShadowMan(int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      LevelScene* r = room();
      if (!r || r->finNivel()) break;
      if (!rec().alive(1)) {
        lift();
        setAttack(false);
        step();
        return true;
      }
      auto h = heroe();
      auto j = jefe();
      const float dx = j->x - h->x, dy = j->y - h->y;
      // Beside him on his row: the sword's box is 56 px ahead and 36 px
      // either side of the hero's line.
      if (std::fabs(dy) > 12) {
        setAttack(false);
        fingerOn(dy > 0 ? "flechaAbajo" : "flechaArriba");
      } else if (std::fabs(dx) > 40) {
        setAttack(false);
        fingerOn(dx > 0 ? "flechaDerecha" : "flechaIzquierda");
      } else {
        const std::string lado = dx > 0 ? "flechaDerecha" : "flechaIzquierda";
        if (r->facing().dir() != (dx > 0 ? Dir::Derecha : Dir::Izquierda)) {
          setAttack(false);
          fingerOn(lado);   // a touch turns him; he then stands
        } else {
          lift();
          if (attackDown_ && !r->accionState().atacando) {
            setAttack(false);   // pressed while the sword was cooling: it took no hold
          } else if (!r->accionState().enfriamientoAtaque) {
            setAttack(true);
          }
        }
      }
      step();
    }
    lift();
    setAttack(false);
    step();
    return !rec().alive(1);
  }

  void setAttack(bool down) {
    if (down == attackDown_) return;
    if (down) {
      pressAttack();
    } else {
      releaseAttack();
    }
    attackDown_ = down;
  }

 private:
  // The hero's place above ShadowMan's row: beyond his blade's 33 px and
  // his ball's 32, and inside the sword's box held east or west (its middle
  // 9 px below the hero's line, 36 either side).
  static constexpr float kSobreFila = 39;
  // Within kAlcanceFila along the row the sword reaches him; nearer than
  // kCercaFila he is about to turn up at the hero.
  static constexpr float kAlcanceFila = 58, kCercaFila = 41;
  // Where the leg ends: the keep's west wall.
  static constexpr float kOeste = 60;

  bool shadowFallo(const std::string& why) {
    auto h = heroe();
    auto j = jefe();
    ADD_FAILURE() << why << ": hero at (" << (h ? h->x : -1) << ", " << (h ? h->y : -1) << "), ShadowMan at ("
                  << (j ? j->x : -1) << ", " << (j ? j->y : -1) << ") with " << (fight() ? rec().EnemyHP[1] : -1)
                  << " HP, the hero's HP " << game().HP;
    lift();
    setAttack(false);
    return false;
  }
  bool attackDown_ = false;
};

}  // namespace ostrevia::testing
