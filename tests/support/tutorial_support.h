// The tutorial's scenarios: the running tutorial, its dialogue boxes opened
// and closed by touch, and the places of its five lessons.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "story/tutorial/tutorial_scene.h"
#include "support/fight_support.h"

namespace ostrevia::testing {

// The hero's centre in map pixels at the places the lessons name.
inline constexpr Point kTutorialStart{560, 992};
inline constexpr Point kTutorialCrystal{752, 640};
inline constexpr Point kTutorialTimeCrystal{1584, 944};
inline constexpr Point kTutorialSwitch{2224, 857.6f};
inline constexpr Point kTutorialMonster{1840, 240};

class TutorialFixture : public FightFixture {
 public:
  TutorialScene* tutorial() { return roomAs<TutorialScene>(); }

  // Boots into the tutorial in the given mode and language.
  void bootTutorial(const std::string& mode = "normal", const std::string& idioma = "en") {
    presetSave("Mode.txt", mode);
    presetSave("I.txt", idioma);
    bootRoom("tutorial");
    ASSERT_TRUE(tutorial());
  }
  // The same in a frozen world with the monster parked far away.
  void bootTutorialFrozen() {
    bootTutorial();
    freeze();
    parkFoes();
  }

  bool boxOpen() { return static_cast<bool>(find("cuadroDialogo")); }
  // Steps until a box shows; the frames it took, or -1.
  int untilBox(int maxFrames = 60) {
    for (int i = 0; i <= maxFrames; ++i) {
      if (boxOpen()) return i;
      step();
    }
    return -1;
  }
  // A tap on the box on top, then the frame in which the controls come back.
  void closeBox() {
    tapTitle("cuadroDialogo");
    step();
  }
  // Box 1 opened and closed: the pad works from here on.
  void pastFirstBox() {
    ASSERT_GE(untilBox(), 0) << "the first box";
    closeBox();
    ASSERT_FALSE(tutorial()->controlesPausados());
  }
  // The hero put on (x, y) for the next frame's checks.
  void heroAt(Point p) { put(heroe(), p.x, p.y); }
  // Closes every box that is open.
  void closeAllBoxes() {
    for (int i = 0; i < 6 && boxOpen(); ++i) closeBox();
  }
  // How far the hero gets in `frames` with a finger on the down arrow
  // (outside every box).
  float walkedDown(int frames) {
    const float y0 = heroe()->y;
    pressTitle("flechaAbajo");
    step(frames);
    releaseTitle("flechaAbajo");
    step();
    return heroe()->y - y0;
  }
};

}  // namespace ostrevia::testing
