// deathMatch1: the soldier waves on Daz's drill yard.
#include "challenges/death_match1.h"

#include <cmath>
#include <cstdio>

#include "challenges/challenges.h"
#include "challenges/oleadas_soldados.h"

namespace ostrevia {

namespace {

// Seconds one crystal adds to the clock, also shown in the bonus text as "+60s".
constexpr int kSegundosCrystalTime = 60;
const Tile kCrystalTile{26, 12};

RoomConfig cartaDeathMatch1() {
  RoomConfig c = challengeRoom("deathMatch1", {26, 22}, {-96, -41.6f, -9.6f, 112}, "audio/BGM/Battle4.mp3",
                               "faces/Soldado1.png", false);
  c.conReloj = true;   // 60 s in both modes, lengthened by the crystals
  c.sonidos = {"audio/SE/Saint6.mp3"};
  c.pasos = {"movimientoFrame", "comprobarMuerteEnemigos", "EnemyMovimiento", "EnemyDamage", "ataquePJ",
             "moverEnergyBall", "lanzarSkill", "CrystalCollision", "comprobarOleada"};
  FightCard f = challengeFight("Soldado1");
  f.stats = oleadaSoldados(1);
  // Only the first wave comes from this card; CrystalCollision() builds the later ones with the
  // same number of soldiers.
  f.cantidad = kSoldadosPorOleada;
  f.colocacion.inicial = {26, 22};
  f.colocacion.tiles.assign(casillasSoldados().begin(), casillasSoldados().end());
  f.colocacion.porIndice = true;
  f.capaEnemigos = "objetos";
  f.golpe = GolpeHeroe::Espada;
  f.golpeDy = 0;   // the soldier's blow lands on the hero himself
  f.golpeConArma = true;
  f.cadaveres = true;
  f.muertoDejaElMapa = false;
  c.pelea = std::move(f);
  return c;
}

}  // namespace

DeathMatch1Scene::DeathMatch1Scene(Game& g)
    : ChallengeScene(g, cartaDeathMatch1(),
                     ChallengeCard{1, "victoryDeathMatch1", &Game::enemigosDm1, "CONTADOR ENEMIGOS: ", Contador::Solo}) {
  // Every entry starts the clock at 60 s, in easy mode too.
  game.secondsIni = 60;
  game.secondsLeft = 60;
  segundosCrystalTime_ = kSegundosCrystalTime;
}

// One crystal and one HUD icon serve the whole run: both are built hidden, shown by
// comprobarOleada() and hidden again by CrystalCollision(). marcaOleada_ is the count at which the
// crystal last appeared, 0 for not yet.
void DeathMatch1Scene::crearObjetosReto() {
  marcaOleada_ = 0;
  oleada_ = 1;
  crystalHUD_ = imagenEn("elements/crystalDM1.png", 12, 24, pf::Display::screenOriginX() + 75,
                         game.valores.textoHPY - 18, "crystalHUD");
  crystalHUD_->isVisible = false;
  ponerEnVista(crystalHUD_);
  crystal_ = crearCristal(kCrystalTile, {secuenciaCristal("turquesa", {53, 52, 53, 54})}, "turquesa", "Crystal",
                          "objetosSuperioresHeroe");
  crystal_->isVisible = false;
}

void DeathMatch1Scene::crearObjetosPelea() {
  // Wave 1 stands on its tiles; each soldier that falls counts.
  pelea_->alMorir = [this](int) { contar(); };
}

// Resolves the two step names in the card's pasos that this class implements; other names get
// nullptr.
std::function<void()> DeathMatch1Scene::pasoSala(const std::string& nombre) {
  if (nombre == "CrystalCollision") return [this] { CrystalCollision(); };
  if (nombre == "comprobarOleada") return [this] { comprobarOleada(); };
  return nullptr;
}

void DeathMatch1Scene::comprobarOleada() {
  // A wave is ten soldiers: the count reaches a multiple of ten in the frame
  // its last one falls.
  const int n = cuenta();
  // Zero is ruled out by itself because it is also a multiple of ten. The mark stops a second
  // crystal for the same wave: at 10 the crystal appears and the mark becomes 10, so once it is
  // taken nothing happens until the count reaches 20.
  if (n == 0 || n % kSoldadosPorOleada != 0 || n == marcaOleada_) return;
  marcaOleada_ = n;
  if (!crystal_->isVisible) play("audio/SE/Saint6.mp3");
  crystal_->isVisible = true;
  crystalHUD_->isVisible = true;
}

void DeathMatch1Scene::CrystalCollision() {
  // The crystal cannot be taken after the run has ended, nor while the hero's weapon is showing.
  if (finNivel_ || !crystal_->isVisible || rig_.PJArma->isVisible) return;
  const float dx = rig_.heroe->x - crystal_->x, dy = rig_.heroe->y - crystal_->y;
  // The reach is 16 px to either side and 42 px above or below, edges included.
  if (std::fabs(dx) > 16 || std::fabs(dy) > 42) return;
  crystal_->isVisible = false;
  crystalHUD_->isVisible = false;
  play("audio/SE/Up3.mp3");
  bonusReloj(segundosCrystalTime_, false);
  textoBonusCristal();
  // The fallen wave is retired first because the next one reuses the same numbers, from 1 to
  // kSoldadosPorOleada.
  quitarEnemigos();
  // With no value returned, no further soldiers are built and oleada_ keeps its number. Otherwise
  // a mark of 10 gives 10 / 10 + 1, wave 2.
  if (const std::optional<FoeStats> siguiente = oleadaTrasMarca(marcaOleada_)) {
    pelea_->crearEnemigos(1, kSoldadosPorOleada, *siguiente);
    oleada_ = marcaOleada_ / kSoldadosPorOleada + 1;
  }
}

void DeathMatch1Scene::textoBonusCristal() {
  const Valores& v = game.valores;
  // The bonus text is placed relative to the clock's own text, so without that there is nothing to
  // draw.
  if (!reloj_.relojTexto) return;
  const bool normal = game.mode != "easy";
  char buf[16] = "";
  if (normal) std::snprintf(buf, sizeof buf, "+%02ds", segundosCrystalTime_);
  const float x = reloj_.relojTexto->x + (normal ? 87.f : 40.f);
  const float size = static_cast<float>(normal ? v.clockLetra : v.clockLetra - 3);
  auto t = textoEn(buf, x, reloj_.relojTexto->y, pf::Font::System, size, 0, pf::Align::Left, "textoBonus");
  if (normal) {
    t->setFillColor(v.clockR1, v.clockG1, v.clockB1);
  } else {
    t->setFillColor(205.0f / 255.0f, 0.2f, 0.2f);
  }
  // Drawn above the view; it belongs to the run and goes with it.
  pf::Display::stage().insert(t);
  pf::TweenTo fade;
  fade.alpha = 0;
  fade.time = 1500;
  // The lambda holds its own copy of the pointer, which lets the text outlive this function and
  // remove itself once faded.
  fade.onComplete = [t] { t->removeSelf(); };
  pf::Tweens::to(t, fade);
}

// Runs between waves and again from quitarSala() at teardown, hence the check that a fight exists.
void DeathMatch1Scene::quitarEnemigos() {
  if (pelea_) pelea_->retirarEnemigos(1, kSoldadosPorOleada);
}

std::unique_ptr<pf::Scene> makeDeathMatch1(Game& game) { return std::make_unique<DeathMatch1Scene>(game); }

}  // namespace ostrevia
