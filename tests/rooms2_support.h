// Shared helpers of the scenario tests of level6, level7 and level9: the
// running room as its own class, a death answered YES, a placed hero; the
// players of the three rooms are in support/stage1_routes2.h.
#pragma once

#include <algorithm>
#include <string>

#include "level_support.h"
#include "support/stage1_routes2.h"

namespace ostrevia::testing {

class RoomsFixture : public TrapRooms<LevelFixture> {
 protected:
  void waitForPrompt() { LevelFixture::waitForPrompt(90); }
  // Answers YES on the shown prompt and steps until the room runs afresh.
  LevelScene* answerYes() {
    LevelScene* before = room();
    const pf::OwnerId owner = before ? before->ownerId() : 0;
    tapTitle("continueSiButton");
    return nextVisit(owner);
  }
  // Places the hero (a jump, not a walk) and runs one frame.
  void placeHero(float x, float y) {
    heroe()->x = x;
    heroe()->y = y;
    step();
  }
};

}  // namespace ostrevia::testing
