// The soldier waves: ten soldiers a wave, all with the same stats, the wave
// after each time crystal stronger than the last; and the tiles they spawn
// on, the same for every wave.
#pragma once

#include <array>
#include <optional>

#include "levels/fight/foe_kinds.h"
#include "levels/fight/fight_card.h"
#include "shell/toolkit/foe_record.h"

namespace ostrevia {

inline constexpr int kSoldadosPorOleada = 10;
inline constexpr int kNumOleadas = 10;

// Wave n (1..10): its soldiers' nine stats. A stroke lasts half the
// cool-down; the soldiers throw nothing (pow 0) and touch at 33 px.
const FoeStats& oleadaSoldados(int n);
// The wave that the crystal shown at `marcaOleada` kills brings: wave
// marca / 10 + 1, none after the tenth (marca 100).
std::optional<FoeStats> oleadaTrasMarca(int marcaOleada);
// Soldier i's spawn tile is tile i - 1.
const std::array<TileXY, kSoldadosPorOleada>& casillasSoldados();

}  // namespace ostrevia
