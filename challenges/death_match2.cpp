// deathMatch2: the endless zombies.
#include "challenges/death_match2.h"

#include <vector>

#include "challenges/bandas_zombies.h"
#include "challenges/challenges.h"
#include "challenges/persecucion_zombies.h"

namespace ostrevia {

namespace {

// Spawn tiles by index mod 3 (the fight's cycle takes tiles[i % 3]).
const std::vector<TileXY> kApariciones{{4, 10}, {13, 5}, {22, 12}};

const char* const kAparece = "audio/SE/Push.mp3";

ChallengeCard cardZombies() {
  return ChallengeCard{2, "victoryDeathMatch2", &Game::enemigosDm2, "CONTADOR ENEMIGOS: ", Contador::EnCaja};
}

}  // namespace

RoomConfig cartaDeathMatch2() {
  RoomConfig c = challengeRoom("deathMatch2", {12, 10.5f}, {-96, 64, -9.6f, 128}, "audio/BGM/Deceiful_Castle.mp3",
                               "faces/Zombies.png", false);
  FightCard f = challengeFight("Zombies");
  f.colocacion.inicial = kApariciones[1];
  f.colocacion.tiles = kApariciones;
  f.pielPorEnemigo = true;
  f.golpeDy = 0;   // a zombie's blow shows centred on the hero
  c.pelea = f;
  c.sonidos.push_back(kAparece);
  c.pasos = {"movimientoFrame", "comprobarMuerteEnemigos", "EnemyMovimiento", "EnemyDamage",
             "ataquePJ",        "moverEnergyBall",         "lanzarSkill"};
  return c;
}

TileXY aparicionZombie(int i) { return kApariciones[static_cast<std::size_t>(i % 3)]; }

ZombiesScene::ZombiesScene(Game& g) : ChallengeScene(g, cartaDeathMatch2(), cardZombies()) {}

void ZombiesScene::crearObjetosPelea() {
  pelea_->alMorir = [this](int) { contar(); };
  generarEnemigo();
}

std::function<void()> ZombiesScene::pasoSala(const std::string& nombre) {
  if (nombre == "EnemyMovimiento") return [this] { EnemyMovimiento(); };
  return nullptr;
}

void ZombiesScene::generarEnemigo() {
  ++numGeneraciones_;
  if (finNivel_) return;   // the chain ends here
  const int i = pelea_->numEnemigos() + 1;
  play(kAparece);
  const BandaZombies& b = bandaZombies(numGeneraciones_);
  pelea_->crearEnemigos(i, i, b.stats);
  // A timer of the scene: cancelled with it, so no call outlives the run's scene.
  timerOleada_ = &despues(b.siguiente, [this] { generarEnemigo(); });
}

void ZombiesScene::EnemyMovimiento() {
  FoeRecord& foes = pelea_->foes();
  for (int i = 1; i <= foes.numEnemigos; ++i) EnemyMovimientoZombies(rig_.heroe, foes, i, finNivel_);
}

std::unique_ptr<pf::Scene> makeDeathMatch2(Game& game) { return std::make_unique<ZombiesScene>(game); }

}  // namespace ostrevia
