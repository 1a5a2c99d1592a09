// level6: the door-row room. Four walls of closed doors (3, 4, 5 and 6 from
// the bottom up) lie between the start and the exit crystal; each build draws
// one door of each wall, which opens as soon as the hero stands in front of
// it. Every other door stays shut for good.
#pragma once

#include <array>
#include <memory>

#include "levels/level_scene.h"

namespace ostrevia {

class Level6Scene : public LevelScene {
 public:
  static constexpr int kPuertas = 18;
  static constexpr int kFilas = 4;

  explicit Level6Scene(Game& game);

  // The door the build drew in a row (1 to 4), numbered 1 to 18.
  int puertaAbierta(int fila) const { return abierta_[fila - 1]; }
  bool puertaBloqueada(int puerta) const { return bloqueada_[puerta - 1]; }
  const pf::SpritePtr& puerta(int n) const { return puertas_[n - 1]; }

 protected:
  void crearObjetosSala() override;
  void registrarSala() override;

 private:
  void crearPuertas();
  void comprobarPuertas();

  std::array<pf::SpritePtr, kPuertas> puertas_;
  std::array<bool, kPuertas> bloqueada_{};
  std::array<int, kFilas> abierta_{};
};

RoomConfig level6Card();
std::unique_ptr<pf::Scene> makeLevel6(Game& game);

}  // namespace ostrevia
