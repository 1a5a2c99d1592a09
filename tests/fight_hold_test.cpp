// The held attack and skill buttons on a real fighting room: the beat of a
// held sword and a held skill at every AttackSpeed of the stat tables, and a
// hold that ends when its finger lifts, wherever on the screen it lifts.
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shell/stats.h"
#include "support/fight_support.h"

namespace ostrevia::testing {
namespace {

constexpr float kHx = 320, kHy = 320;

class FightHold : public FightFixture {
 protected:
  // level16 undrawn and frozen, the hero on (kHx, kHy), its three monsters
  // far away and calm, and MP for as many casts as a test wants.
  void bootHeld() {
    bootUndrawn("level16", 1);
    pf::Audio::clearLog();
    freeze();
    put(heroe(), kHx, kHy);
    parkFoes();
    for (int i = 1; i <= numEnemigos(); ++i) calm(i);
    game().MP = game().MPMax = 100000;
    step();
  }
  int swings() { return plays("audio/SE/" + game().PJ + "_Sword.mp3"); }
  const ActionState& accion() { return room()->accionState(); }
};

// The frames, counted from the first, at which the n-th of a held button's
// repeats is due: the first frame at or after n periods.
std::vector<int> beat(double periodMs, int n) {
  std::vector<int> frames;
  for (int k = 0; k < n; ++k)
    frames.push_back(static_cast<int>(std::ceil(k * periodMs / pf::Engine::kFrameMs - 1e-6)));
  return frames;
}

std::vector<int> fromFirst(std::vector<int> frames) {
  for (int& f : frames) f -= frames.front();
  return frames;
}

TEST_F(FightHold, HeldSwordAndSkillKeepTheirBeatAtEveryAttackSpeedOfTheStatTables) {
  // One hero and level for each AttackSpeed value the tables hold.
  std::map<int, std::pair<std::string, int>> speeds;
  for (std::string_view hero : kHeroes)
    for (int level = 1; level <= statMaxLevel(Stat::Ats); ++level)
      speeds.emplace(static_cast<int>(statValue(hero, Stat::Ats, level)), std::pair{std::string(hero), level});
  ASSERT_GE(speeds.size(), 30u);
  constexpr int kRepeats = 10;
  for (const auto& [speed, who] : speeds) {
    SCOPED_TRACE(who.first + " AttackSpeed " + std::to_string(speed));
    presetSave("PJ.txt", who.first);
    presetSave(who.first + "_unlock.txt", "1");   // a bought hero is played only once owned
    presetSave(who.first + "_AS.txt", std::to_string(who.second));
    presetSave(who.first + "_Sk.txt", "2");   // one ball a cast
    bootHeld();
    ASSERT_EQ(game().AttackSpeed, speed);
    const double swingPeriod = 2 * 1.65 * speed, castPeriod = speed * 7.07 - 60.71;
    pressTitle("botonAtaque", 2);
    pressTitle("botonEnergyBall", 3);
    std::vector<int> swingFrames, castFrames;
    for (int f = 0; f < 600 && (swingFrames.size() < kRepeats || castFrames.size() < kRepeats); ++f) {
      const int s = swings();
      const int mp = game().MP;
      step();
      if (swings() > s) swingFrames.push_back(f);
      if (game().MP < mp) castFrames.push_back(f);
    }
    releaseTitle("botonAtaque", 2);
    releaseTitle("botonEnergyBall", 3);
    ASSERT_GE(swingFrames.size(), kRepeats);
    ASSERT_GE(castFrames.size(), kRepeats);
    swingFrames.resize(kRepeats);
    castFrames.resize(kRepeats);
    EXPECT_EQ(swingFrames.front(), 0) << "the first swing starts in the press's frame";
    EXPECT_EQ(fromFirst(swingFrames), beat(swingPeriod, kRepeats)) << "swings every " << swingPeriod << " ms";
    EXPECT_EQ(fromFirst(castFrames), beat(castPeriod, kRepeats)) << "casts every " << castPeriod << " ms";
  }
}

TEST_F(FightHold, ANewPressAfterALetGoStartsItsOwnBeat) {
  bootHeld();   // Cron, AttackSpeed 150: 495 ms from one swing to the next
  pressTitle("botonAtaque", 2);
  step();
  releaseTitle("botonAtaque", 2);
  step(20);   // the lock ended at frame 15, nothing held then
  ASSERT_FALSE(accion().enfriamientoAtaque);
  pressTitle("botonAtaque", 2);
  std::vector<int> frames;
  for (int f = 0; f < 50; ++f) {
    const int s = swings();
    step();
    if (swings() > s) frames.push_back(f);
  }
  releaseTitle("botonAtaque", 2);
  EXPECT_EQ(frames, (std::vector<int>{0, 15, 30, 45})) << "counted from the new press, not from the old beat";
}

TEST_F(FightHold, AHoldEndsWhenItsFingerLiftsWhereverItLifts) {
  struct Case {
    const char* button;
    Point lift;
    const char* where;
  };
  const Case cases[] = {
      {"botonAtaque", {100, 200}, "the left of the screen"},
      {"botonEnergyBall", {100, 200}, "the left of the screen"},
      {"botonAtaque", {60, 330}, "the arrow pad"},
      {"botonEnergyBall", {400, 150}, "the right of the screen"},
  };
  presetSave("Cron_Sk.txt", "2");
  bootHeld();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " lifted on " + c.where);
    ASSERT_FALSE(accion().enfriamientoAtaque || accion().enfriamientoSkill);
    const int s = swings(), mp = game().MP;
    pressTitle(c.button, 2);
    step();
    move(c.lift.x, c.lift.y, 2);
    step();
    release(c.lift.x, c.lift.y, 2);
    step();
    EXPECT_FALSE(accion().atacando);
    EXPECT_FALSE(accion().usandoSkill);
    step(60);   // past the lock and the cool-down
    EXPECT_LE(swings() - s, 1) << "no swing after the lift";
    EXPECT_GE(game().MP, mp - game().valores.costeMPSkill1) << "no cast after the lift";
    EXPECT_FALSE(room()->hero().PJArma->isVisible);
    put(heroe(), kHx, kHy);   // wherever the slide over the pad walked him
  }
}

}  // namespace
}  // namespace ostrevia::testing
