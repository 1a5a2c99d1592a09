// The whole game, headless, for scenario tests: a fresh save folder, the
// real start-up and scenes, a virtual 30 fps clock, injected touches.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "shell/game.h"

namespace ostrevia::testing {

class GameFixture : public ::testing::Test {
 public:   // public, so that a room's play-through can be a function of the fixture
  GameFixture();
  ~GameFixture() override;

  // Before boot: writes files/FILE in the fresh save folder.
  void presetSave(const std::string& file, const std::string& value);
  // Starts the game headless (drawing on, seed 1). With startScene the
  // start-up runs and then that scene is entered directly.
  void boot(const std::string& startScene = "", int windowW = 560, int windowH = 420);
  // The same start without drawing (--no-draw) and with the game's random
  // generator seeded with `seed`: long runs that only check the game state.
  void bootUndrawn(const std::string& startScene, unsigned long long seed);
  // Stops the game (the destructor does it too); boot() may follow again
  // with the same save folder, as a second launch.
  void shutdown();
  Game& game();

  void step(int frames = 1);
  bool stepUntilScene(const std::string& name, int maxFrames = 900);
  std::string scene() const;

  void press(float x, float y, int id = 1);
  void move(float x, float y, int id = 1);
  void release(float x, float y, int id = 1);
  void tap(float x, float y);   // press, step, release, step
  // Touches at the centre of the shown object with that title; they fail the
  // test when no such object is shown.
  void tapTitle(const std::string& title);
  void pressTitle(const std::string& title, int id = 1);
  void releaseTitle(const std::string& title, int id = 1);
  // Two fingers land on the object's centre in one frame and lift together
  // in the next: a double press that a screen must take as one.
  void tapTitleWithTwoFingers(const std::string& title);
  // The shown object with that title (topmost), or nullptr.
  pf::ObjectPtr find(const std::string& title) const;
  // Text of the shown text object with that title ("" when none).
  std::string textOf(const std::string& title) const;

  std::string saveDir() const { return saveDir_; }
  std::string readSave(const std::string& file) const;   // "" when missing
  bool saveExists(const std::string& file) const;
  bool consoleHas(const std::string& text) const;
  // Writes build/screenshots/NAME.png and returns its path.
  std::string screenshot(const std::string& name);

 private:
  bool centreOf(const std::string& title, float& x, float& y) const;
  void start(const std::string& startScene, bool draw, unsigned long long seed, int windowW,
             int windowH);
  std::string saveDir_;
  bool running_ = false;
};

}  // namespace ostrevia::testing
