// deathMatch3: the farm.
#include "challenges/death_match3.h"

#include "challenges/cerditos.h"
#include "challenges/challenges.h"

namespace ostrevia {

RoomConfig cartaGranja() {
  RoomConfig c = challengeRoom("deathMatch3", {19, 11.5f}, {64, -48, 64, -32}, "audio/BGM/Playing_Around.mp3",
                               "faces/Zombies.png", true);
  // The hero's step, then the captures, then the pigs' run.
  c.pasos = {"movimientoFrame", "atraparCerditos", "moverCerditos"};
  c.sonidos = {cerditos::kGrunido, cerditos::kChillido, cerditos::kAtrapado, cerditos::kEscapa};
  return c;
}

Granja::Granja(Game& g)
    : ChallengeScene(g, cartaGranja(),
                     ChallengeCard{3, "victoryDeathMatch3", &Game::enemigosDm3, "Cerditos capturados : ",
                                   Contador::Cerditos}),
      Enemy_(1), EnemySpeed_(1, 0.0), EnemyDie_(1, true) {}

void Granja::crearObjetosReto() {
  cerditosEscapados_ = 0;
  numGeneraciones_ = 0;
  velocidadCerditos_ = cerditos::kVelocidadInicial;
  hoja_ = pf::Display::newImageSheet(cerditos::kHoja, {48, 48, 96});
  // The first pig already stands on the field when the scene shows.
  generarEnemigo();
}

void Granja::generarEnemigo() {
  const int n = ++numGeneraciones_;
  if (finNivel_ || cerditosEscapados_ >= cerditos::kMaxEscapados) return;
  const cerditos::Llamada l = cerditos::llamada(n);
  if (l.grunido) play(cerditos::kGrunido);
  if (l.acelera) {
    play(cerditos::kChillido);
    velocidadCerditos_ += cerditos::kAceleron;
  }
  for (int k = 0; k < l.cerditos; ++k) crearEnemigos(numEnemigos() + 1, velocidadCerditos_);
  // One call pending at a time.
  if (timerOleada_) timerOleada_->cancel();
  timerOleada_ = &despues(cerditos::kIntervaloMs, [this] { generarEnemigo(); });
}

void Granja::crearEnemigos(int i, double base) {
  // Speed, look and row, drawn in that order for each pig.
  const double speed = cerditos::velocidad(pf::Random::range(0, 4), base);
  auto pig = pf::Display::newSprite(hoja_, {cerditos::carrera(pf::Random::range(0, 7))});
  const auto [x, y] =
      pf::TileMap::tilesToPixels(cerditos::kColumna, static_cast<float>(pf::Random::range(cerditos::kFilaMin,
                                                                                            cerditos::kFilaMax)));
  pig->x = x;
  pig->y = y;
  pig->title = "Enemy[" + std::to_string(i) + "]";
  // No body: walls, the hero and the other pigs never stop it.
  ponerEnCapa("paredes", pig);
  pig->isVisible = true;
  pig->setSequence("walking_right");
  pig->play();
  Enemy_.push_back(pig);
  EnemySpeed_.push_back(speed);
  EnemyDie_.push_back(false);
}

std::function<void()> Granja::pasoSala(const std::string& name) {
  if (name == "atraparCerditos") return [this] { atraparCerditos(); };
  if (name == "moverCerditos") return [this] { moverCerditos(); };
  return nullptr;
}

void Granja::atraparCerditos() {
  const pf::SpritePtr& h = hero().heroe;
  // Once Restart is touched the room holds its pick-ups as well as the hero.
  if (!h || finNivel_) return;
  for (int i = 1; i <= numEnemigos(); ++i) {
    if (cerditosEscapados_ >= cerditos::kMaxEscapados) return;
    if (EnemyDie_[i] || !cerditos::atrapa(h->x, h->y, Enemy_[i]->x, Enemy_[i]->y)) continue;
    sacar(i);
    play(cerditos::kAtrapado);
    contar(1);
  }
}

void Granja::moverCerditos() {
  if (finNivel_) return;
  for (int i = 1; i <= numEnemigos(); ++i) {
    if (EnemyDie_[i]) continue;
    pf::Sprite& pig = *Enemy_[i];
    if (pig.x < cerditos::kLineaEscape) {
      pig.x += static_cast<float>(EnemySpeed_[i]);
      continue;
    }
    sacar(i);
    ++cerditosEscapados_;
    play(cerditos::kEscapa);
    refrescarContador();
    // Later escapes are counted too (11/10); only the tenth ends the run.
    if (cerditosEscapados_ == cerditos::kMaxEscapados) terminarReto();
  }
}

void Granja::sacar(int i) {
  EnemyDie_[i] = true;
  Enemy_[i]->isVisible = false;
  if (pf::Group* capa = map() ? map()->layer("paredes") : nullptr) capa->remove(Enemy_[i]);
}

pf::SpritePtr Granja::cerdito(int i) const { return valido(i) ? Enemy_[i] : nullptr; }
double Granja::velocidadDe(int i) const { return valido(i) ? EnemySpeed_[i] : 0.0; }
bool Granja::fuera(int i) const { return valido(i) ? EnemyDie_[i] : true; }

std::unique_ptr<pf::Scene> makeDeathMatch3(Game& game) { return std::make_unique<Granja>(game); }

}  // namespace ostrevia
