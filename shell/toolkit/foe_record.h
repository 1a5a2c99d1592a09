// The foes of a fighting scene: one record of parallel lists indexed by foe
// number from 1 to numEnemigos (entry 0 of every list is unused). A dead foe
// keeps its index with EnemyDie true; indices are never reused.
//
// The fighting scene owns the record and its sprites; the shared movers and
// the fight rules take it by reference. A scene may leave a list short or
// an entry empty where its foes lack the thing (a switch has no weapon, the
// monsters no taunt): the accessors below read a missing entry as "none",
// false or 0, so every toolkit function accepts such a record.
#pragma once

#include <optional>
#include <vector>

#include "platform/platform.h"
#include "shell/toolkit/hero.h"

namespace ostrevia {

// The nine stats of a foe, in the order the builders take them.
struct FoeStats {
  double hpMax = 0;
  double hp = 0;
  double atack = 0;          // HP taken from the hero by one contact hit
  double cooldownTime = 0;   // ms of the hit lock after a contact hit
  double pow = 0;            // damage of a foe ball
  double speed = 0;          // px per chase step
  double vision = 0;         // half side (px) of the square in which it notices the hero
  bool taunt = false;        // keeps pushing along its facing at close range
  double contact = 0;        // half side (px) of the square in which it strikes the hero
};

struct FoeRecord {
  int numEnemigos = 0;   // highest index built so far; never lowered

  std::vector<pf::SpritePtr> Enemy;       // "Enemy[i]"
  std::vector<pf::SpritePtr> EnemyArma;   // "EnemyArma[i]", may be empty
  std::vector<double> EnemyHPMax, EnemyHP, EnemyAtack, EnemyCooldownTime, EnemyPow;
  std::vector<double> EnemySpeed, EnemyVision, EnemyContact;
  std::vector<bool> EnemyTaunt, EnemyHitLock, EnemyDie;
  std::vector<bool> EnemyMiraIzquierda, EnemyMiraDerecha, EnemyMiraArriba, EnemyMiraAbajo;

  // Makes every list hold indices up to `last` (new entries: no sprite, 0,
  // false) and raises numEnemigos to `last` if it is lower.
  void reserveUpTo(int last) {
    if (last < 0) return;
    const auto n = static_cast<std::size_t>(last) + 1;
    auto grow = [n](auto& list) {
      if (list.size() < n) list.resize(n);
    };
    grow(Enemy), grow(EnemyArma), grow(EnemyHPMax), grow(EnemyHP), grow(EnemyAtack);
    grow(EnemyCooldownTime), grow(EnemyPow), grow(EnemySpeed), grow(EnemyVision);
    grow(EnemyContact), grow(EnemyTaunt), grow(EnemyHitLock), grow(EnemyDie);
    grow(EnemyMiraIzquierda), grow(EnemyMiraDerecha), grow(EnemyMiraArriba), grow(EnemyMiraAbajo);
    if (last > numEnemigos) numEnemigos = last;
  }

  // Stores the nine stats of foe i, clears its lock, death and facing.
  void setStats(int i, const FoeStats& s) {
    if (i < 1) return;
    reserveUpTo(i);
    EnemyHPMax[i] = s.hpMax, EnemyHP[i] = s.hp, EnemyAtack[i] = s.atack;
    EnemyCooldownTime[i] = s.cooldownTime, EnemyPow[i] = s.pow, EnemySpeed[i] = s.speed;
    EnemyVision[i] = s.vision, EnemyTaunt[i] = s.taunt, EnemyContact[i] = s.contact;
    EnemyHitLock[i] = false, EnemyDie[i] = false;
    clearFacing(i);
  }

  // --- safe reads: a missing entry is none / false / 0 ---
  pf::SpritePtr foe(int i) const { return at(Enemy, i); }
  pf::SpritePtr weapon(int i) const { return at(EnemyArma, i); }
  bool taunt(int i) const { return flag(EnemyTaunt, i); }
  bool dead(int i) const { return flag(EnemyDie, i); }
  bool hitLock(int i) const { return flag(EnemyHitLock, i); }
  double speed(int i) const { return number(EnemySpeed, i); }
  double vision(int i) const { return number(EnemyVision, i); }
  double contact(int i) const { return number(EnemyContact, i); }
  double hp(int i) const { return number(EnemyHP, i); }
  double hpMax(int i) const { return number(EnemyHPMax, i); }
  // Alive: built (has a sprite) and not dead.
  bool alive(int i) const { return foe(i) && !dead(i); }
  // May strike: alive with HP left. A foe brought to 0 HP lands no blow in
  // the frames before its death check finds it.
  bool canStrike(int i) const { return alive(i) && hp(i) > 0; }

  // The facing: the first flag set in the order left, right, up, down.
  std::optional<Dir> facing(int i) const {
    if (flag(EnemyMiraIzquierda, i)) return Dir::Izquierda;
    if (flag(EnemyMiraDerecha, i)) return Dir::Derecha;
    if (flag(EnemyMiraArriba, i)) return Dir::Arriba;
    if (flag(EnemyMiraAbajo, i)) return Dir::Abajo;
    return std::nullopt;
  }
  bool faces(int i, Dir d) const {
    switch (d) {
      case Dir::Izquierda: return flag(EnemyMiraIzquierda, i);
      case Dir::Derecha: return flag(EnemyMiraDerecha, i);
      case Dir::Arriba: return flag(EnemyMiraArriba, i);
      case Dir::Abajo: return flag(EnemyMiraAbajo, i);
    }
    return false;
  }
  // Sets the flag of d alone.
  void setFacing(int i, Dir d) {
    if (i < 1) return;
    reserveFlags(i);
    EnemyMiraIzquierda[i] = d == Dir::Izquierda;
    EnemyMiraDerecha[i] = d == Dir::Derecha;
    EnemyMiraArriba[i] = d == Dir::Arriba;
    EnemyMiraAbajo[i] = d == Dir::Abajo;
  }
  void clearFacing(int i) {
    if (i < 1) return;
    reserveFlags(i);
    EnemyMiraIzquierda[i] = EnemyMiraDerecha[i] = EnemyMiraArriba[i] = EnemyMiraAbajo[i] = false;
  }

 private:
  template <class T>
  static T at(const std::vector<T>& list, int i) {
    return i >= 1 && static_cast<std::size_t>(i) < list.size() ? list[i] : T{};
  }
  static bool flag(const std::vector<bool>& list, int i) {
    return i >= 1 && static_cast<std::size_t>(i) < list.size() && list[i];
  }
  static double number(const std::vector<double>& list, int i) { return at(list, i); }
  void reserveFlags(int i) {
    const auto n = static_cast<std::size_t>(i) + 1;
    for (auto* list : {&EnemyMiraIzquierda, &EnemyMiraDerecha, &EnemyMiraArriba, &EnemyMiraAbajo})
      if (list->size() < n) list->resize(n);
  }
};

}  // namespace ostrevia
