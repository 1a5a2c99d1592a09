#include "story/cutscenes/cutscene.h"

#include <memory>
#include <utility>

namespace ostrevia {

Cutscene::Cutscene(Game& g, CutsceneCard card) : game(g), card_(std::move(card)) {
  // Module load, at every entry: a paused world without gravity, a black
  // background.
  pf::OwnerScope scope(ownerId());
  pf::Physics::start();
  pf::Physics::pause();
  pf::Physics::setGravity(0, 0);
  pf::Display::setBackground(0, 0, 0);
}

void Cutscene::show(pf::ScenePhase phase) {
  // A cutscene is built once per load: every way out removes it.
  if (phase != pf::ScenePhase::Will || construida_) return;
  construida_ = true;
  construir();
}

void Cutscene::construir() {
  T_ = &idiomaControl(game);
  pf::print("level = " + card_.nombre);   // 1
  // 2: the map at x 0, no camera. Without it (or without the layers its
  // sprites go on) nothing of the script runs: the player is told and led
  // to the world map.
  MapaDeEscena cargado = cargarMapaDeEscena(card_.mapa, {.paredes = false});
  mapa_ = std::move(cargado.mapa);
  if (!mapa_) {
    pf::print(card_.nombre + ": cannot load its map: " + cargado.error);
    aviso_.mostrar(game,
                   {.titulo = T_->mapaRotoText,
                    .error = cargado.error,
                    .destino = "worldMap",
                    .etiqueta = T_->worldMapText,
                    .noAdmitido = cargado.noAdmitido},
                   [nombre = card_.nombre] { pf::SceneManager::removeScene(nombre); });
    return;
  }
  mapa_->group()->x = 0;
  mapa_->group()->y = 0;
  crearActores();   // 3
  musica();         // 4
  for (const std::string& f : card_.sonidos) sonidos_[f] = pf::Audio::loadSound(f);   // 5
  despues(card_.primerCuadroMs, [this] { primerCuadro(); });                          // 6
  if (mapa_) view().insert(mapa_->group());                                           // 8
  for (const auto& s : enVista_) view().insert(s);
  pf::Physics::resume();   // 9
}

// The track runs on from one cutscene to the next: intro1 starts it, the
// others find it playing and leave it as it is.
void Cutscene::musica() {
  if (card_.paraLaMusica) pf::Audio::stop(1);
  game.backgroundMusic = pf::Audio::loadStream(kMusicaCutscenes);
  game.backgroundMusicChannel = 1;
  if (pf::Audio::isChannelPlaying(1) && pf::Audio::channelFile(1) == kMusicaCutscenes) return;
  game.backgroundMusicChannel = pf::Audio::play(game.backgroundMusic, {.channel = 1, .loops = pf::kForever});
}

pf::Group* Cutscene::capa(const std::string& nombre) {
  pf::Group* g = mapa_ ? mapa_->layer(nombre) : nullptr;
  return g ? g : &view();
}

pf::SpritePtr Cutscene::actor(pf::SpritePtr s) {
  actores_.push_back(s);
  return s;
}

void Cutscene::cuadro(int entrada, std::function<void()> luego) {
  cuadro_.abrir(game, item(T_->introText, entrada), cuadroCutscene(), std::move(luego));
}

void Cutscene::despues(double ms, std::function<void()> fn) {
  std::erase_if(timers_, [](const pf::Timer& t) { return !t.active(); });
  timers_.push_back(pf::Timers::after(ms, std::move(fn)));
}

void Cutscene::cadena(std::vector<Paso> pasos) {
  auto resto = std::make_shared<std::vector<Paso>>(std::move(pasos));
  auto siguiente = std::make_shared<std::function<void(std::size_t)>>();
  // The chain holds itself only through the armed timer, which dies with the scene.
  *siguiente = [this, resto, w = std::weak_ptr(siguiente)](std::size_t i) {
    if (i >= resto->size()) return;
    despues((*resto)[i].ms, [this, resto, s = w.lock(), i] {
      (*resto)[i].hacer();
      (*s)(i + 1);
    });
  };
  (*siguiente)(0);
}

void Cutscene::cadaFrame(std::function<bool()> paso) {
  paso_.remove();
  paso_ = pf::Runtime::onFrame([this, paso = std::move(paso)](const pf::FrameEvent&) {
    if (paso()) paso_.remove();
  });
}

void Cutscene::sonar(const std::string& file) {
  auto it = sonidos_.find(file);
  pf::Audio::play(it != sonidos_.end() ? it->second : pf::Audio::loadSound(file));
}

void Cutscene::salir() {
  if (saliendo_) return;
  saliendo_ = true;
  // The next scene builds inside gotoScene and has its own teardown; this
  // timer runs this scene's.
  desmontar_ = pf::Timers::after(kDesmontarMs, [this] { eliminarTodo(); });
  pf::SceneManager::gotoScene(card_.siguiente, pf::Effect::Fade, kFundidoMs);
}

void Cutscene::eliminarTodo() {
  paso_.remove();
  for (pf::Timer& t : timers_) t.cancel();
  timers_.clear();
  cuadro_.cerrar();
  for (const auto& s : actores_) s->removeSelf();
  actores_.clear();
  enVista_.clear();
  if (mapa_) {
    mapa_->destroy();
    mapa_->group()->removeSelf();
    mapa_.reset();
  }
  pf::SceneManager::removeScene(card_.nombre);   // nothing of this scene runs after it
}

}  // namespace ostrevia
