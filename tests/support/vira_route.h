// The scripted fight against Vira: Cron upgraded only as far as the gold
// before level30 goes, the fingers on the real pad and attack button, steered
// by where the room shows the hero, Vira and her zombies. Built on stage
// three's fixture, whose walking, lining up and sword work it shares.
#pragma once

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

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

  // Entered from the world map as its boss node enters it (a fade of 800 ms).
  void enterLevel30(unsigned long long seed) {
    presetCronVira();
    bootUndrawn("worldMap", seed);
    pf::SceneManager::gotoScene("level30", pf::Effect::Fade, 800);
    ASSERT_TRUE(stepUntilScene("level30", 90));
    for (int i = 0; i < 60 && pf::SceneManager::inTransition(); ++i) step();
    room_ = room();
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

  // The side whose sword box holds Vira, if any.
  std::optional<Dir> sideForVira() {
    auto h = heroe();
    auto v = vira()->jefe();
    const float dx = v->x - h->x, dy = v->y - h->y;
    const Dir facing = room()->facing().dir();
    if (inReach(facing, dx, dy)) return facing;
    for (Dir d : {Dir::Izquierda, Dir::Derecha, Dir::Arriba, Dir::Abajo})
      if (inReach(d, dx, dy)) return d;
    return std::nullopt;
  }

  // Chases Vira and strikes her until she falls; zombies that hold him up
  // are cut down on the way. False if he dies or it takes too long.
  bool killVira(int maxFrames = 90 * 30) {
    int still = 0;
    for (int i = 0; i < maxFrames; ++i) {
      if (over()) return false;
      if (vira()->viraMuerta()) {
        letGoOfAttack();
        lift();
        step();
        return true;
      }
      if (const auto side = sideForVira()) {
        lift();
        fightFrame(*side);
        still = 0;
        continue;
      }
      if (still > 8 && foeToFight()) {   // held up by the crowd
        fightOff(60);
        still = 0;
        continue;
      }
      letGoOfAttack();
      auto h = heroe();
      auto v = vira()->jefe();
      // Under her column first (where she is heading, a few frames on), then
      // up or down into reach: he ends facing her. Pushed by him and her
      // zombies she soon stands against a wall, where the sword meets her.
      const BossStep& paso = vira()->pasoVira();
      const float dx = v->x + 3 * paso.mX - h->x - game().valores.armaXArriba, dy = v->y - h->y;
      const char* arrow = std::fabs(dx) > 16 ? (dx > 0 ? "flechaDerecha" : "flechaIzquierda")
                                                 : (dy > 0 ? "flechaAbajo" : "flechaArriba");
      const float x0 = h->x, y0 = h->y;
      fingerOn(arrow);
      step();
      still = std::fabs(h->x - x0) + std::fabs(h->y - y0) < 0.5f ? still + 1 : 0;
    }
    letGoOfAttack();
    lift();
    return false;
  }

  // Onto the crystal past what is left of the waves: straight at it (the
  // arena is open), along its row's column first, cutting down whatever
  // holds him up.
  bool takeCrystal(int maxFrames = 60 * 30) {
    const auto c = vira()->crystal();
    if (!c || !c->isVisible) return false;
    int still = 0;
    for (int i = 0; i < maxFrames && !asked("victoryLvl30"); ++i) {
      if (over()) break;
      if (still > 6 && foeToFight()) {
        fightOff(45);
        still = 0;
        continue;
      }
      auto h = heroe();
      const float ex = c->x - h->x, ey = c->y - h->y;
      const char* arrow = std::fabs(ex) > kTol ? (ex > 0 ? "flechaDerecha" : "flechaIzquierda")
                          : std::fabs(ey) > kTol ? (ey > 0 ? "flechaAbajo" : "flechaArriba")
                                                 : nullptr;
      if (!arrow) {   // on it: the sword put away first
        lift();
        step();
        continue;
      }
      const float x0 = h->x, y0 = h->y;
      fingerOn(arrow);
      step();
      still = std::fabs(h->x - x0) + std::fabs(h->y - y0) < 0.5f ? still + 1 : 0;
    }
    lift();
    letGoOfAttack();
    return asked("victoryLvl30");
  }
};

}  // namespace ostrevia::testing
