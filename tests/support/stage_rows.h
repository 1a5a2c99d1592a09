// The rooms of stages two and three in the order a player meets them, each
// with the route that plays it: what the stage play-throughs and the whole
// adventure walk through with RoomRowFixture::playRow.
#pragma once

#include <vector>

#include "support/level11_route.h"
#include "support/level12_route.h"
#include "support/level13_route.h"
#include "support/level14_route.h"
#include "support/level15_route.h"
#include "support/room_row.h"
#include "support/rooms_bridges_spikes.h"
#include "support/rooms_memory_safe.h"
#include "support/rooms_monsters.h"
#include "support/rooms_switch_corners.h"
#include "support/stage3_routes.h"

namespace ostrevia::testing {

// The Hunter's Valley: level11 to level19.
inline std::vector<RoomRowFixture::Sala> salasEtapaDos() {
  return {{"level11", jugarLevel11}, {"level12", jugarLevel12}, {"level13", jugarLevel13},
          {"level14", jugarLevel14}, {"level15", jugarLevel15}, {"level16", jugarLevel16},
          {"level17", jugarLevel17}, {"level18", jugarLevel18}, {"level19", jugarLevel19}};
}

// The Ghost Town: level21 to level29.
inline std::vector<RoomRowFixture::Sala> salasEtapaTres() {
  return {{"level21", jugarLevel21}, {"level22", jugarLevel22}, {"level23", jugarLevel23},
          {"level24", jugarLevel24}, {"level25", jugarLevel25}, {"level26", jugarLevel26},
          {"level27", jugarLevel27}, {"level28", jugarLevel28}, {"level29", jugarLevel29}};
}

}  // namespace ostrevia::testing
