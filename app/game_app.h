// GameApp starts the whole game the same way for the executable and for the
// scenario tests: engine, game state, every scene, then the start-up steps.
#pragma once

#include <string>

#include "platform/engine.h"

namespace ostrevia {

struct Game;

class GameApp {
 public:
  // The executable: parse flags, start, run the loop, shut down.
  static int main(int argc, char** argv);
  // Starts engine and game without running the loop (tests step it).
  // With opts.startScene the start-up runs and then that scene is entered
  // at once instead of the splash.
  static bool start(const pf::Options& opts, std::string* error = nullptr);
  static void stop();
  static Game& game();   // valid between start() and stop()
};

}  // namespace ostrevia
