// The skill balls' tables: balls per cast, flight patterns and looks, by
// hero and skill tier.
#include <array>
#include <vector>

#include "shell/toolkit/combat_balls.h"
#include "shell/toolkit/combat_common.h"

namespace ostrevia {

namespace {

// One ball's motion per frame, as multiples of the speed s plus fixed px:
// along its flight (negative: backward) and across it (positive: its
// right-hand side, the flight turned 90 degrees clockwise on screen).
struct Pattern {
  float forwardK, forwardAdd, sideK, sideAdd;
};

// A hero's patterns at tier 2 and tier 3; ball index i takes pattern
// (i - 1) mod n, so a cast of n consecutive balls throws each pattern once.
struct HeroBalls {
  const char* hero;
  std::vector<Pattern> tier2, tier3;
};

const Pattern kStraight{1, 0, 0, 0};

const std::array<HeroBalls, 6>& heroTable() {
  static const std::array<HeroBalls, 6> table{{
      {"Cron", {kStraight}, {{1, 0, 0, 1}, {1, 0, 0, -1}}},
      {"Sol", {{1, 0, 0, 0.8f}, {1, 0, 0, -0.8f}}, {kStraight, {1, 0, 0, -3}, {1, 0, 0, 3}}},
      {"Gren", {{1, 0.5f, 0, 0}}, {{1, 1, 0, 0}}},
      {"ShadowMan", {kStraight, {-1, 0, 0, 0}}, {kStraight, {-1, 0, 0, 0}, {0, 0, -1, 0}, {0, 0, 1, 0}}},
      {"ForgottenKnight",
       {kStraight, {1, 0, -0.5f, 0}, {1, 0, 0.5f, 0}},
       {kStraight, {1, 0, -0.5f, 0}, {1, 0, 0.5f, 0}, {1, 0, -1, 0}, {1, 0, 1, 0}}},
      {"Vira", {{0.5f, 0, 0, 0}, kStraight}, {{0.5f, 0, 0, 0}, {0.75f, 0, 0, 0}, kStraight}},
  }};
  return table;
}

const std::vector<Pattern>* patternsFor(const std::string& PJ, int Skill) {
  static const std::vector<Pattern> kTier1{kStraight};
  const int tier = skillTier(Skill);
  if (tier == 0) return nullptr;
  if (tier == 1) return &kTier1;
  for (const HeroBalls& h : heroTable())
    if (PJ == h.hero) return tier == 2 ? &h.tier2 : &h.tier3;
  return nullptr;
}

int cycle(int index, int n) { return ((index - 1) % n + n) % n; }

}  // namespace

int skillTier(int Skill) {
  if (Skill <= 0) return 0;
  return Skill >= 3 ? 3 : Skill;
}

int ballsPerCast(const std::string& PJ, int Skill) {
  const auto* p = patternsFor(PJ, Skill);
  return p ? static_cast<int>(p->size()) : 0;
}

BallMove ballStep(const std::string& PJ, int Skill, int index, Dir flight, double s) {
  const auto* patterns = patternsFor(PJ, Skill);
  if (!patterns || patterns->empty()) return {};
  const Pattern& p = (*patterns)[static_cast<std::size_t>(cycle(index, static_cast<int>(patterns->size())))];
  const float sf = static_cast<float>(s);
  const float along = p.forwardK * sf + p.forwardAdd;
  const float across = p.sideK * sf + p.sideAdd;
  const combat::Vec f = combat::dirVector(flight);
  const combat::Vec right{-f.y, f.x};
  return {f.x * along + right.x * across, f.y * along + right.y * across};
}

std::optional<Dir> ballFlight(const SkillState& skill, int i) {
  auto set = [i](const std::map<int, bool>& flags) {
    auto it = flags.find(i);
    return it != flags.end() && it->second;
  };
  if (set(skill.bolaDerecha)) return Dir::Derecha;
  if (set(skill.bolaIzquierda)) return Dir::Izquierda;
  if (set(skill.bolaAbajo)) return Dir::Abajo;
  if (set(skill.bolaArriba)) return Dir::Arriba;
  return std::nullopt;
}

BallLook ballLookTier2(const std::string& PJ, int Skill, int index, const Facing& mira, int fkDraw) {
  BallLook look;
  if (PJ == "Cron" && Skill >= 2) {
    look.sequence = Skill == 2 ? "energy_ball_2" : "energy_ball_3";
    look.turn = mira.miraDerecha ? -90.f : mira.miraIzquierda ? 90.f : mira.miraArriba ? 180.f : 0.f;
  } else if (PJ == "Sol" && Skill == 2) {
    look.spin = index % 2 == 0 ? 1040.f : -1040.f;
  } else if (PJ == "Sol" && Skill >= 3) {
    look.sequence = "energy_ball_3";
    const int m = ((index % 3) + 3) % 3;
    look.spin = m == 1 ? 2540.f : m == 2 ? 1040.f : -1040.f;
  } else if (PJ == "ForgottenKnight" && Skill >= 2) {
    look.sequence = "energy_ball_3";
    static constexpr float kSpins[] = {10080, -1080, -2080, 2080};
    look.spin = kSpins[(fkDraw >= 1 && fkDraw <= 4 ? fkDraw : 1) - 1];
  } else {
    look.spin = mira.miraIzquierda || mira.miraAbajo ? -2040.f : 2040.f;
  }
  return look;
}

}  // namespace ostrevia
