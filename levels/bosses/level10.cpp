// level10: the Forgotten Knight's hall.
#include "levels/bosses/level10.h"

#include <array>

#include "shell/toolkit/combat_effects.h"

namespace ostrevia {

namespace {

// The Knight's steps, one per lock of his that runs out: what it adds to his
// speed and the lock (ms) it sets. The last one comes with his skill sound
// and the ground effect.
struct Paso {
  double velocidad;
  double enfriamiento;
};
constexpr std::array<Paso, 5> kFases{{{0.3, 900}, {0.3, 750}, {0.3, 600}, {0.3, 450}, {4, 70}}};
constexpr int kFaseFinal = static_cast<int>(kFases.size());

// The ground effect rises from under his feet, 49.6 px above his centre.
constexpr float kEfectoSobreJefe = 49.6f;

}  // namespace

RoomConfig level10Room() {
  RoomConfig c;
  c.nombreNivel = "level10";
  c.mapFile = "maps/level10.json";
  c.mapX = 0;
  c.mapY = 0;
  c.camera = CameraMargins{-160, 105.6f, -9.6f, 128};
  c.start = {11, 13};
  c.crystal = {11, 4};
  c.siguiente = "victoryLvl10";
  // The Knight stands in view from the build: his death check and his blow
  // run from the start (neither can fire before the dialogue). The death
  // check, a step of the card, stays on once he has fallen; it acts once.
  c.pasos = {"movimientoFrame", "muerteJefe", "EnemyDamage", "ataquePJ", "moverEnergyBall", "lanzarSkill", "sala"};
  c.sinBotonAccion = true;
  return c;
}

BossCard level10Boss() {
  BossCard b;
  b.nombreJefe = "ForgottenKnight";
  b.nivel = &Game::BossForgotten;
  b.primeraPelea = 10;
  b.primera = {250, 250, 5, 1000, 0, 1.5, 384, true, 33};
  b.luego = [](int B) {
    const double hp = 100.0 * B;
    return FoeStats{hp, hp, 5.0 + B, 1000, 0, 1.5, 384, true, 33};
  };
  b.jefe = {11, 5};
  b.secuenciaJefe = "walking_down";
  b.lineaEntrada = 288;
  b.dialogo = 9;
  b.musica = "audio/BGM/Battle4.mp3";
  b.efectosLvl10 = true;
  b.conSaint6 = false;
  b.pasosPelea = {"EnemyMovimiento"};
  return b;
}

KnightScene::KnightScene(Game& g, RoomConfig room, BossCard boss) : BossScene(g, std::move(room), std::move(boss)) {}

void KnightScene::crearObjetosPelea() {
  BossScene::crearObjetosPelea();
  pelea_->alEnfriar = [this](int i) { alEnfriar(i); };
}

void KnightScene::alCerrarDialogo() {
  // He has stood in view all along: no reveal, and his HUD waits for the
  // hero's first hit.
  despues(0, [this] { mostrarControles(); });
  empezarPelea();
}

void KnightScene::alEnfriar(int i) {
  if (i != 1) return;
  play("audio/SE/" + jefe_.nombreJefe + ".mp3");
  if (faseJefe_ >= kFaseFinal) return;
  FoeRecord& f = pelea_->foes();
  const Paso& p = kFases[static_cast<std::size_t>(faseJefe_)];
  f.EnemySpeed[1] += p.velocidad;
  f.EnemyCooldownTime[1] = p.enfriamiento;
  ++faseJefe_;
  if (faseJefe_ < kFaseFinal) return;
  play("audio/SE/" + jefe_.nombreJefe + "_Skill1.mp3");
  // Laid once where he stands; it stays there when he moves on.
  if (const auto& foe = jefe()) playEffectAt(pelea_->golpes().e1SkillAnimation, foe->x, foe->y - kEfectoSobreJefe);
}

std::unique_ptr<pf::Scene> makeLevel10(Game& game) {
  return std::make_unique<KnightScene>(game, level10Room(), level10Boss());
}

}  // namespace ostrevia
