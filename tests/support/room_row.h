// Rooms played in a row the way a player meets them, each entered by the
// exit of the one before: what each room's clock and hero had on the way in
// and out, with the check that every room counts on from the one before.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/stage3_routes.h"

namespace ostrevia::testing {

class RoomRowFixture : public Stage3Fixture {
 public:
  // One room from its build to its exit: what the clock and the hero had.
  struct Visita {
    std::string room;
    int entered = 0, left = 0, hp = 0;
    double seconds = 0;
    bool won = false;
  };
  template <class Jugar>
  Visita play(const char* name, Jugar jugar) {
    Visita v;
    v.room = name;
    EXPECT_EQ(scene(), name);
    LevelScene* r = room();
    EXPECT_TRUE(r && r->config().nombreNivel == name);
    v.entered = game().secondsLeft;
    const int frame0 = pf::Engine::frame();
    const auto wall0 = std::chrono::steady_clock::now();
    const bool won = jugar(*this);
    const auto wallMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - wall0).count();
    v.won = won;
    EXPECT_TRUE(won) << name << " not won: hero at (" << (heroe() ? heroe()->x : -1) << ", "
                     << (heroe() ? heroe()->y : -1) << "), HP " << game().HP << ", " << game().secondsLeft
                     << " s left";
    v.left = game().secondsLeft;
    v.hp = game().HP;
    v.seconds = (pf::Engine::frame() - frame0) / 30.0;
    std::printf("  %-8s entered with %4d s, left with %4d s, played in %5.1f s, HP %d of %d (%lld ms of the run)\n",
                name, v.entered, v.left, v.seconds, v.hp, game().HPMax, static_cast<long long>(wallMs));
    return v;
  }
  // Plays rooms one after the other, each entered by the exit of the one
  // before; checks that each counts the clock on from it. Stops at the
  // first room that is not won or never comes.
  struct Sala {
    const char* name;
    std::function<bool(Stage3Fixture&)> jugar;
  };
  std::vector<Visita> playRow(std::initializer_list<Sala> salas) { return playRow(std::vector<Sala>(salas)); }
  std::vector<Visita> playRow(const std::vector<Sala>& salas) {
    std::vector<Visita> row;
    for (const Sala& s : salas) {
      if (!row.empty() && !stepUntilScene(s.name, 90)) {
        ADD_FAILURE() << s.name << " never came";
        break;
      }
      row.push_back(play(s.name, s.jugar));
      if (row.size() > 1) {
        EXPECT_EQ(row.back().entered, row[row.size() - 2].left) << s.name << " counts on from the room before";
      }
      if (!row.back().won) break;
    }
    return row;
  }
};

}  // namespace ostrevia::testing
