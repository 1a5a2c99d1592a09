// Helpers for ShadowMan's fights (level20 and levelX): the boss's record and
// ball, a fight started in a frozen world, the ball's throws counted by its
// sound, and the scripted fight a player plays with one finger on the arrow
// pad and another on the attack button, steered by where the hero and
// ShadowMan stand on the screen.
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

// Cron as a player has him on reaching level20 in a first run (see
// bosses_shadowman_test.cpp): stat levels by file ending.
struct NivelesCron {
  int at = 1, as = 1, p = 1, hp = 1, mp = 1, s = 1, sk = 1;
};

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
        releaseAttack();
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
          setAttack(true);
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
  bool attackDown_ = false;
};

}  // namespace ostrevia::testing
