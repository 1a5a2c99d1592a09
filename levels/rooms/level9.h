// level9: the death-chase room, the last of stage one. A Death figure walks
// toward the hero from the moment the room is built, through walls, and kills
// him on contact. The exit crystal shows 12 seconds after the build on a tile
// drawn at random; taking it leaves for the stage's victory scene.
#pragma once

#include <memory>

#include "levels/level_scene.h"

namespace ostrevia {

class Level9Scene : public LevelScene {
 public:
  explicit Level9Scene(Game& game);

  bool crystalAparece() const { return CrystalAparece_; }
  const pf::SpritePtr& laMuerte() const { return LaMuerte_; }
  const pf::SpritePtr& crystal() const { return Crystal_; }
  const pf::SpritePtr& deathAnimation() const { return animacion_; }
  double laMuerteSpeed() const { return LaMuerteSpeed; }

 protected:
  void crearObjetosSala() override;
  void cargarSonidosSala() override;
  void registrarSala() override;

 private:
  void crearLaMuerte(Tile t);
  void crearAnimacionMuerte();
  void moverLaMuerte();
  void colisionLaMuerte();
  void mostrarCrystalLvl9();   // the reveal, 12 s after the build
  void mirar(bool& flag, const char* sequence);

  bool CrystalAparece_ = false;
  pf::SpritePtr LaMuerte_, animacion_;
  bool LaMuerteMiraIzquierda = false, LaMuerteMiraDerecha = false, LaMuerteMiraArriba = false,
       LaMuerteMiraAbajo = false;
  double LaMuerteSpeed = 2.8;
  pf::Timer timerCrystal_;
};

RoomConfig level9Card();
std::unique_ptr<pf::Scene> makeLevel9(Game& game);

}  // namespace ostrevia
