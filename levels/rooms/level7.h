// level7: the rolling-rock room. Two rocks roll leftwards without end along
// two rows of the map, from column 44 to column 2, and start again from
// column 44 with a rumble; a rock that touches the hero kills him. A quake
// loops on channel 2 while the room lasts, and a time crystal near the start
// adds 60 seconds.
#pragma once

#include <array>
#include <memory>

#include "levels/level_scene.h"

namespace ostrevia {

class Level7Scene : public LevelScene {
 public:
  struct Roca {
    pf::SpritePtr sprite;
    double x = 0, y = 0;   // the recorded position, always the sprite's own
  };

  explicit Level7Scene(Game& game);

  const Roca& roca(int n) const { return rocas_[n - 1]; }
  double rocaSpeed(int n) const { return n == 1 ? RocaSpeed : RocaSpeed2; }

 protected:
  void crearObjetosSala() override;
  void cargarSonidosSala() override;
  void registrarSala() override;

 private:
  void crearRocas();
  void moverRocas();
  void colisionRocas();
  void colocar(Roca& r, double x, double y);

  std::array<Roca, 2> rocas_;
  double RocaSpeed = 6, RocaSpeed2 = 7.4;
};

RoomConfig level7Card();
std::unique_ptr<pf::Scene> makeLevel7(Game& game);

}  // namespace ostrevia
