// level20: ShadowMan's keep. The prisoner calls out when the hero comes up
// the hall; ShadowMan, hidden at his place until then (his body already
// there), steps out when the box is touched and throws his ball at once.
#include "levels/bosses/boss_scene.h"
#include "levels/fight/foe_kinds.h"
#include "levels/puzzles/room_objects.h"
#include "levels/puzzles/secuencia.h"

namespace ostrevia {

RoomConfig level20Room() {
  RoomConfig c;
  c.nombreNivel = "level20";
  c.mapFile = "maps/level20.json";
  c.mapX = 0;
  c.mapY = 0;
  c.camera = CameraMargins{-121.6f, 96, -9.6f, 128};
  c.start = {11, 13};
  c.crystal = {11, 6};
  c.siguiente = "victoryLvl20";
  return c;
}

BossCard level20Boss() {
  BossCard b;
  b.nombreJefe = "ShadowMan";
  b.nivel = &Game::BossShadow;
  b.primeraPelea = 20;
  b.primera = {300, 300, 7, 300, 25, 2, 576, false, 33};
  b.luego = [](int B) {
    const double hp = 300 + 50.0 * B;
    return FoeStats{hp, hp, 5 + 2.0 * B, 300, 20 + 5.0 * B, 2, 576, false, 33};
  };
  b.jefe = {18, 7};
  b.jefeVisible = false;
  b.secuenciaJefe = "walking_left";
  b.jefeAnimado = true;
  b.lineaEntrada = 224;
  b.dialogo = 10;
  b.musica = "audio/BGM/ShadowMan.mp3";
  b.bola = BolaCard{"objetosSuperioresHeroe", &periodoShadowMan};
  return b;
}

ShadowManScene::ShadowManScene(Game& g, RoomConfig room, BossCard boss)
    : BossScene(g, std::move(room), std::move(boss)) {}

void ShadowManScene::crearObjetosSala() {
  BossScene::crearObjetosSala();
  // Never the hero himself: Gren, or Sol when the hero is Gren.
  const std::string hoja = game.PJ == "Gren" ? "charas/Sol.png" : "charas/Gren.png";
  // The foes' sheet layout at the heroes' walking pace, and a ball pose.
  FoeKind figura;
  figura.tiempoPaso = 400;
  std::vector<pf::Sequence> seqs = secuenciasEnemigo(figura, 0);
  seqs.push_back(secuencia("energy_ball", {50, 51, 50, 49}, 200, pf::kForever));
  prisionero_ = pf::Display::newSprite(pf::Display::newImageSheet(hoja, {32, 32, 96}), std::move(seqs));
  prisionero_->title = "Gren";
  colocar(prisionero_, {11, 3});
  ponerEnCapa("objetos", prisionero_);
  pf::BodyOptions body;
  body.fixedRotation = true;
  pf::Physics::addBody(prisionero_, body);
}

std::unique_ptr<pf::Scene> makeLevel20(Game& game) {
  return std::make_unique<ShadowManScene>(game, level20Room(), level20Boss());
}

}  // namespace ostrevia
