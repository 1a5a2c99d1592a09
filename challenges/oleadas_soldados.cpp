/*
 * Keeps the ten waves' stats and the shared spawn tiles in constant tables; one lookup clamps the
 * wave number, the other turns a kill mark into a wave or into none.
 */
#include "challenges/oleadas_soldados.h"

namespace ostrevia {

namespace {

constexpr double kContacto = 33;

FoeStats fila(double hp, double atack, double cooldown, double speed, double vision, bool taunt) {
  return FoeStats{hp, hp, atack, cooldown, 0, speed, vision, taunt, kContacto};
}

const std::array<FoeStats, kNumOleadas> kOleadas = {
    fila(25, 3, 1000, 1.1, 128, false),     fila(50, 3, 1000, 1.5, 192, false),
    fila(70, 3, 300, 4, 256, false),        fila(100, 6, 800, 2, 352, false),
    fila(150, 10, 600, 2, 384, true),       fila(300, 15, 400, 2.5, 384, true),
    fila(700, 25, 150, 6, 384, false),      fila(1500, 50, 120, 6, 384, true),
    fila(3500, 100, 120, 4, 384, true),     fila(10000, 500, 1000, 4.5, 384, false),
};

const std::array<TileXY, kSoldadosPorOleada> kCasillas = {{
    {16, 22}, {36, 22}, {26, 19}, {44, 14}, {8, 14}, {26, 8}, {8, 24}, {44, 24}, {46, 7}, {6, 8},
}};

}  // namespace

const FoeStats& oleadaSoldados(int n) {
  // Numbers out of range clamp to the ends: 0 reads wave 1, 11 reads wave 10.
  return kOleadas[static_cast<std::size_t>(n < 1 ? 0 : n > kNumOleadas ? kNumOleadas - 1 : n - 1)];
}

std::optional<FoeStats> oleadaTrasMarca(int marcaOleada) {
  const int n = marcaOleada / kSoldadosPorOleada + 1;
  // Mark 10 gives wave 2; mark 100 gives 11, so none. Without this test the clamp in
  // oleadaSoldados would repeat wave ten.
  if (n < 1 || n > kNumOleadas) return std::nullopt;
  return oleadaSoldados(n);
}

const std::array<TileXY, kSoldadosPorOleada>& casillasSoldados() { return kCasillas; }

}  // namespace ostrevia
