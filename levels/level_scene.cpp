// The level scene's load-time set-up, its build order, its view and its
// teardown. The controls, clock, crystals and death are in the files
// level_controls.cpp, level_clock.cpp, level_crystals.cpp, level_death.cpp.
#include "levels/level_scene.h"

#include <algorithm>

#include "languages/texts.h"

namespace ostrevia {

// Runs a room from its card to its removal. The constructor prepares physics, the bonus seconds
// and a stage's clock, and show() then builds map, HUD, hero, crystals and fight, registers the
// handlers and fills the view. Later build steps read members that earlier ones filled, so their
// order matters. While the room runs, its frame listeners do the work in the card's order.
// siguienteEscena() ends it by scheduling eliminarTodo(), which takes everything down and removes
// the scene. The flags built_, finNivel_ and tornDown_ decide what may still happen.
RoomConfig cartaSala(const std::string& nombre, Tile start, Tile crystal, const std::string& siguiente) {
  RoomConfig c;
  c.nombreNivel = nombre;
  // "level12" gives "nivel12". A name without digits gives plain "nivel": min() turns npos into
  // the name's length, where substr() returns an empty string instead of throwing.
  c.tituloEs = "nivel" + nombre.substr(std::min(nombre.size(), nombre.find_first_of("0123456789")));
  c.mapFile = "maps/" + nombre + ".json";
  c.mapX = 0;
  c.mapY = 0;
  c.start = start;
  c.crystal = crystal;
  c.siguiente = siguiente;
  return c;
}

LevelScene::LevelScene(Game& g, RoomConfig config) : game(g), cfg_(std::move(config)) {
  // Module top: a paused world without gravity; the clock only in the first
  // room of a stage.
  pf::OwnerScope scope(ownerId());
  // Started and paused at once, so the world exists while show() builds the room but stands still
  // until the last build step resumes it.
  pf::Physics::start();
  pf::Physics::pause();
  pf::Physics::setGravity(0, 0);
  finNivel_ = false;
  segundosCrystal_ = 10;
  segundosCrystalTime_ = 60;
  if (cfg_.startsStage) {
    inicializarTiempo(game.secondsIni, game.secondsLeft, cfg_.tipoTiempo, game.mode);
  }
}

// The ordered teardown is eliminarTodo(); this only destroys the members.
LevelScene::~LevelScene() = default;

void LevelScene::show(pf::ScenePhase phase) {
  if (phase != pf::ScenePhase::Will) return;
  // Every way out removes the room, so a room is built once per load. Asked
  // for again while it runs, it stays as it is rather than build a second
  // hero, fight and listeners over the first.
  if (built_) return;
  if (cfg_.conTitulo) crearTextoNivel();   // 1
  // crearTextoNivel() sets this as well, but a room without a title skips it, and the teardown
  // needs the name to remove the scene.
  nombreNivel_ = cfg_.nombreNivel;
  cargarMapa();        // 2
  if (!mapa_) {
    // Nothing of the room's play is built: the player is told, and led back.
    mostrarAvisoMapa();
    // Counts as built, so another show() does not put up a second notice.
    built_ = true;
    return;
  }
  // Must come before cargarSonidos(), which makes the file name of the hero's cry from it.
  heroName_ = game.PJ; // 3
  if (cfg_.blackBackground) pf::Display::setBackground(0, 0, 0);
  crearGrupos();       // 4
  if (cfg_.conReloj) crearReloj();   // 5
  crearFlechas();      // 6
  crearBotones();      // 7 - 12
  crearHUD();          // 13 - 15
  crearHUDEnemigo();   // 16
  crearHeroe();        // 17
  if (cfg_.conCrystal) {   // 18
    const CrystalStyle& st = cfg_.crystalStyle;
    Crystal_ = st.cincoColores
                   ? crearCristal(cfg_.crystal, secuenciasCristal(), st.sequence, "Crystal")
                   : crearCristal(cfg_.crystal, {secuenciaCristal(st.sequence, {50, 49, 50, 51})}, st.sequence,
                                  "Crystal");
    // crearCristal() returns the sprite visible. The two flags differ in the test: with
    // crystalOculto alone registrarPasos() still starts it, while without crystalFromStart it
    // waits for mostrarCrystal().
    if (!cfg_.crystalFromStart || cfg_.crystalOculto) Crystal_->isVisible = false;
  }
  if (cfg_.crystalTime)
    CrystalTime_ = crearCristal(*cfg_.crystalTime, {secuenciaCristal("girando", {53, 52, 53, 54})}, "girando",
                                "CrystalTime", capaTiempo());
  crearObjetosSala();
  crearPelea();
  // Later rooms of the stage skip this block and leave channel 1 as it is.
  if (cfg_.startsStage) {   // 19
    pf::Audio::stop(1);
    pf::Sound music = pf::Audio::loadStream(cfg_.musica);
    pf::PlayOptions o;
    o.channel = 1;
    o.loops = pf::kForever;
    game.backgroundMusicChannel = pf::Audio::play(music, o);
  }
  cargarSonidos();     // 20
  registrarFlechas();  // 21
  touchListener_ = pf::Runtime::onTouch([this](const pf::TouchEvent& e) { return touchGeneral(e); });   // 23
  refrescarHUDHeroe();  // 24
  registrarBotonMenu();   // 25: Restart
  if (pelea_) pelea_->registrarBotones();
  // Needs the crystals and the fight already made, since it looks at them to decide which steps to
  // start.
  registrarPasos();     // 22, 26: the per-frame steps in the card's order
  registrarAccion();
  if (cfg_.conContinue) registrarContinue();  // 27
  // Comes after every step that makes objects, because it walks the finished list once. What a
  // room adds later goes in through ponerEnVista().
  insertarEnVista();    // 29
  configurarCamara();   // 30
  pf::Physics::resume();   // 31
  built_ = true;
}

void LevelScene::crearPelea() {
  if (!cfg_.pelea) return;
  FightHost host{game,
                 rig_,
                 mira_,
                 accion_,
                 finNivel_,
                 botonAtaque_,
                 botonEnergyBall_,
                 botonInvisible_,
                 textoEnemigo_,
                 fondoEnemigo_,
                 caraEnemigo_,
                 [this] { refrescarHUDHeroe(); },
                 [this] { pjMuere(); },
                 [this] { finNivel_ = true; }};
  pelea_ = std::make_unique<Fight>(std::move(host), *cfg_.pelea);
  pelea_->crear();
  // Reached only when the card has a fight, so other rooms never get this hook.
  crearObjetosPelea();
}

void LevelScene::registrarBotonMenu() {
  menu_.botonMenu->onTouch([this](const pf::TouchEvent& e) {
    tocarBotonMenu(e);
    return false;
  });
}

void LevelScene::registrarAccion() {
  // A fight gives the button its handler even where the card does not show it, so crearPelea()
  // must have run. sinBotonAccion overrides both reasons.
  if (!cfg_.sinBotonAccion && (cfg_.botonAccionShown || pelea_)) {
    botonAccion_->onTouch([this](const pf::TouchEvent& e) { return accion(e); });
  }
}

void LevelScene::pausarControles() {
  // Without this guard a second pause would read the listener already removed, store false in
  // movimientoPausado_ and leave the hero unable to walk after the resume.
  if (controlesPausados_ || tornDown_) return;
  controlesPausados_ = true;
  // Read before the removal on the next line, so that resuming restarts the hero's step only if it
  // was running.
  movimientoPausado_ = movimientoListener_.active();
  movimientoListener_.remove();
  for (auto& f : flechas_.main)
    if (f) f->removeTouch();
  for (auto& f : flechas_.diagonal)
    if (f) f->removeTouch();
  for (pf::Object* o : {static_cast<pf::Object*>(botonInvisible_.get()), static_cast<pf::Object*>(botonAccion_.get()),
                        static_cast<pf::Object*>(botonAtaque_.get()), static_cast<pf::Object*>(menu_.botonMenu.get())})
    if (o) o->removeTouch();
  countDownTimer_.pause();
}

void LevelScene::reanudarControles() {
  // Once the room is over the controls stay paused, so a dialogue that ends after the hero's death
  // cannot bring them back.
  if (!controlesPausados_ || tornDown_ || finNivel_) return;
  controlesPausados_ = false;
  if (movimientoPausado_)
    movimientoListener_ = pf::Runtime::onFrame([this](const pf::FrameEvent&) { movimientoFrame(); });
  registrarFlechas();
  if (pelea_) pelea_->registrarBotonesAtaque();
  registrarAccion();
  registrarBotonMenu();
  countDownTimer_.resume();
}

void LevelScene::reiniciar() {
  // Restart counts as a death. The button calls this in any touch phase, so one tap can arrive
  // several times; after the first, HP is 0 and finNivel_ is set, and the rest do nothing.
  if (game.HP > 0 && !finNivel_) pjMuere();
}

void LevelScene::registrarPasos() {
  // Wraps a plain function as a frame listener and drops the event, which no step uses.
  auto frame = [](std::function<void()> f) {
    return pf::Runtime::onFrame([f = std::move(f)](const pf::FrameEvent&) { f(); });
  };
  for (const std::string& n : cfg_.pasos.empty() ? kPasosEtapaUno : cfg_.pasos) {
    if (n == "sala") {
      // Called at its place in the list, so the room's own listeners are added between the steps
      // named before and after "sala".
      registrarSala();
    } else if (n == "movimientoFrame") {
      movimientoListener_ = frame([this] { movimientoFrame(); });
    } else if (n == "CrystalCollision" && Crystal_) {
      // A crystal shown later (mostrarCrystal) starts its test then.
      if (cfg_.crystalFromStart) crystalListener_ = frame([this] { CrystalCollision(); });
    } else if (n == "CrystalCollision" && !pasoSala(n)) {
      // No exit crystal and no crystal of the room's own: nothing to test.
    } else if (n == "CrystalTimeCollision") {
      // A card may name this step without having a time crystal; it is then skipped silently,
      // unlike an unknown name.
      if (CrystalTime_) crystalTimeListener_ = frame([this] { CrystalTimeCollision(); });
    } else {
      // A room's own step of a fight step's name takes its place (the
      // zombie challenge's chase).
      std::function<void()> f = pasoSala(n);
      if (!f && pelea_) f = pelea_->paso(n);
      if (!f) {
        // A name that neither the room nor the fight knows is reported and skipped, and the
        // remaining steps are still registered.
        pf::print(cfg_.nombreNivel + ": no per-frame step \"" + n + "\"");
        continue;
      }
      // Kept with its name so that quitarPaso() and ordenPasos() can find it. The hero's step and
      // the standard crystal tests live in members of their own, out of reach of quitarPaso().
      pasos_.emplace_back(n, frame(std::move(f)));
    }
  }
}

// Worked out afresh from the card at each call. Steps held in pasos_ count only while their
// listener is active, so one that took itself off drops out of the list.
std::vector<std::string> LevelScene::ordenPasos() const {
  std::vector<std::string> out;
  for (const std::string& n : cfg_.pasos.empty() ? kPasosEtapaUno : cfg_.pasos) {
    const bool present = n == "movimientoFrame" || n == "sala" ||
                         (n == "CrystalCollision" && Crystal_ && cfg_.crystalFromStart) ||
                         (n == "CrystalTimeCollision" && CrystalTime_) ||
                         std::any_of(pasos_.begin(), pasos_.end(),
                                     [&](const auto& p) { return p.first == n && p.second.active(); });
    if (present) out.push_back(n);
  }
  return out;
}

void LevelScene::quitarPaso(const std::string& nombre) {
  // Only the listener goes. The entry stays in pasos_, so the vector keeps its shape when a step
  // removes itself from inside its own call.
  for (auto& [n, l] : pasos_)
    if (n == nombre) l.remove();
}

void LevelScene::crearTextoNivel() {
  const Valores& v = game.valores;
  // Set here too because the title is the first thing built, before show() stores the name.
  nombreNivel_ = cfg_.nombreNivel;
  pf::TextOptions o;
  o.text = nombreNivel_;
  o.x = v.levelTextX;
  o.y = v.levelTextY;
  o.font = cfg_.tituloFont;
  o.fontSize = static_cast<float>(v.levelTamano);
  textoNivel_ = pf::Display::newText(o);
  textoNivel_->x = v.levelTextX;
  textoNivel_->y = v.levelTextY;
  textoNivel_->setFillColor(v.levelR, v.levelG, v.levelB);
  textoNivel_->title = "textoNivel";
  if (cfg_.tituloVictoria > 0) {
    // The text object was made with the room's name; a victory title replaces it, and takes
    // precedence over the Spanish title.
    textoNivel_->setText(item(idiomaControl(game).victoryText, cfg_.tituloVictoria));
  } else if (game.idioma == "es" && !cfg_.tituloEs.empty()) {
    textoNivel_->setText(cfg_.tituloEs);
  }
  pf::print("level = \t" + nombreNivel_);
}

void LevelScene::cargarMapa() {
  // Checked whole here: a map without the layers the room puts its sprites
  // on, or without walls, is refused as one that cannot be read.
  MapaDeEscena cargado = cargarMapaDeEscena(cfg_.mapFile);
  mapa_ = std::move(cargado.mapa);
  // On failure mapa_ stays null, which is what show() tests. The two members keep the reason for
  // the notice.
  if (!mapa_) {
    pf::print(cfg_.nombreNivel + ": cannot load its map: " + cargado.error);
    mapaError_ = cargado.error;
    mapaNoAdmitido_ = cargado.noAdmitido;
    return;
  }
  // The value for the build; configurarCamara() lowers it to 0.1 in rooms with a camera.
  mapa_->setTrackingLevel(1);
  if (cfg_.mapX) mapa_->group()->x = *cfg_.mapX;
  if (cfg_.mapY) mapa_->group()->y = *cfg_.mapY;
  rig_.mapa = mapa_;
}

void LevelScene::mostrarAvisoMapa() {
  if (textoNivel_) textoNivel_->removeSelf();
  // Dropped as well as removed, so later checks of textoNivel_ find nothing.
  textoNivel_.reset();
  const Texts& T = idiomaControl(game);
  // A challenge leads back to the challenges' selection, every other room
  // to the world map.
  const bool reto = cfg_.salidaSinMapa == "deathMatch";
  avisoMapa_ = std::make_unique<AvisoMapa>(*this);
  avisoMapa_->mostrar(game,
                      {.titulo = T.mapaRotoText,
                       .error = mapaError_,
                       .destino = cfg_.salidaSinMapa,
                       .etiqueta = reto ? T.deathMatchTittle : T.worldMapText,
                       .noAdmitido = mapaNoAdmitido_},
                      [this] {
                        // Makes eliminarTodo() return at once: the play objects were never built,
                        // and this callback removes the scene itself.
                        tornDown_ = true;
                        // Nothing of this room may be touched after this line.
                        pf::SceneManager::removeScene(nombreNivel_);
                      });
}

void LevelScene::crearGrupos() {
  gui_ = pf::Display::newGroup();
  guiBack_ = pf::Display::newGroup(gui_.get());
  guiFront_ = pf::Display::newGroup(gui_.get());
  gui_->isVisible = false;
  // A first home only: insertarEnVista() later inserts the same group into the scene's view.
  if (mapa_) guiBack_->insert(mapa_->group());
}

void LevelScene::crearHUDEnemigo() {
  const Valores& v = game.valores;
  caraEnemigo_ = pf::Display::newImageRect(cfg_.caraEnemigo, v.caraEnemigoAncho, v.caraEnemigoAlto);
  caraEnemigo_->x = v.caraEnemigoX;
  caraEnemigo_->y = v.caraEnemigoY;
  caraEnemigo_->title = "caraEnemigo";
  pf::TextOptions o;
  o.text = v.textoEnemigoHP;
  o.x = v.textoEnemigoHPX;
  o.y = v.textoEnemigoHPY;
  o.font = cfg_.foeHudFont;
  o.width = cfg_.foeHudWidth;
  o.fontSize = static_cast<float>(v.letraTamano);
  textoEnemigo_ = pf::Display::newText(o);
  textoEnemigo_->x = o.x;
  textoEnemigo_->y = o.y;
  textoEnemigo_->setFillColor(0.2f, 0.81f, 0.2f);
  textoEnemigo_->title = "textoEnemigo";
  fondoEnemigo_ = pf::Display::newImageRect(v.fondoEnemigoImagen, v.fondoEnemigoAncho, v.fondoEnemigoAlto);
  fondoEnemigo_->x = v.fondoEnemigoX;
  fondoEnemigo_->y = v.fondoEnemigoY;
  fondoEnemigo_->title = "fondoEnemigo";
  // All three start hidden, and are made in rooms without a fight too. crearPelea() passes them to
  // the fight, so they must exist before it.
  caraEnemigo_->isVisible = false;
  textoEnemigo_->isVisible = false;
  fondoEnemigo_->isVisible = false;
}

void LevelScene::crearHeroe() {
  rig_.PJEnergyBall.clear();
  // A copy, so a room can change its hero's speed without touching the game's value.
  speed_ = game.Speed;
  rig_.inicioX = cfg_.start.x;
  rig_.inicioY = cfg_.start.y;
  // Balls are numbered from 1, and eliminarTodo() counts from 1 up to this index.
  rig_.indiceBola = 1;
  rig_.mapa = mapa_;
  inicializarPJ(game, rig_);
}

void LevelScene::cargarSonidos() {
  std::vector<std::string> files{"audio/SE/Up3.mp3"};
  if (cfg_.crystalTime) files.push_back("audio/SE/Powerup.mp3");
  for (const auto& f : cfg_.sonidos) files.push_back(f);
  files.push_back("audio/SE/" + heroName_ + "_Cry.mp3");
  // The path is the key, and play() must be given exactly the same string. pjMuere() builds the
  // cry's path the same way, so it finds the sound loaded here.
  for (const auto& f : files) sonidos_[f] = pf::Audio::loadSound(f);
  cargarSonidosSala();
}

void LevelScene::play(const std::string& file) {
  auto it = sonidos_.find(file);
  // A file that was not loaded in advance is loaded on the spot.
  pf::Audio::play(it != sonidos_.end() ? it->second : pf::Audio::loadSound(file));
}

// The order of this list is the order of insertion into the view. The teardown walks the same
// list, so whatever is added here is also removed. Entries may be null, and both callers check for
// that.
std::vector<pf::ObjectPtr> LevelScene::objetosDeVista() {
  std::vector<pf::ObjectPtr> list;
  if (mapa_) list.push_back(mapa_->group());
  // Stage one puts a shown action button right above the map; rooms with
  // combat buttons keep all three above the invisible button.
  if (cfg_.botonAccionShown && !cfg_.combatButtons) list.push_back(botonAccion_);
  for (auto& f : flechas_.main) list.push_back(f);
  // The order is spelled out because it sets which arrow is inserted first, whatever the enum's
  // values are.
  for (Diag d : {Diag::AbajoDer, Diag::AbajoIzq, Diag::ArribaDer, Diag::ArribaIzq})
    list.push_back(flechas_.diagonal[static_cast<int>(d)]);
  list.push_back(botonInvisible_);
  if (cfg_.combatButtons) list.insert(list.end(), {botonAccion_, botonAtaque_, botonEnergyBall_});
  list.insert(list.end(), {menu_.botonMenu, menu_.textoMenu, hud_.fondoHeroe, reloj_.fondoReloj,
                           hud_.caraHeroe, hud_.textoHPHeroe, hud_.textoMPHeroe, prompt_.continueScreen,
                           prompt_.continueSiButton, prompt_.continueNoButton, prompt_.continueText,
                           prompt_.continueSiText, prompt_.continueNoText});
  if (cfg_.tituloEnVista && textoNivel_) list.push_back(textoNivel_);
  if (cfg_.foeHudInView) {
    list.insert(list.end(), {fondoEnemigo_, caraEnemigo_});
    list.insert(list.end(), carasEnemigo_.begin(), carasEnemigo_.end());
    list.push_back(textoEnemigo_);
  }
  list.insert(list.end(), roomView_.begin(), roomView_.end());
  return list;
}

void LevelScene::insertarEnVista() {
  for (auto& obj : objetosDeVista())
    if (obj) view().insert(obj);
  // The clock text (and, unless the card puts it in the view, the title) is
  // drawn above the view.
  if (textoNivel_ && !cfg_.tituloEnVista) pf::Display::stage().insert(textoNivel_);
  // These texts are not in the view's list, so eliminarTodo() has to remove them separately.
  if (reloj_.relojTexto) pf::Display::stage().insert(reloj_.relojTexto);
}

void LevelScene::configurarCamara() {
  if (!cfg_.camera || !mapa_) return;
  const CameraMargins& m = *cfg_.camera;
  const float W = pf::Display::contentWidth, H = pf::Display::contentHeight;
  const float ox = pf::Display::screenOriginX();
  // Keeps half a screen between the focus and the map's edge. With W = 480, ox = 0, a map 960 wide
  // and no margins, x runs from 240 to 720. With ox = -40 half the screen is 260, which gives 260
  // to 700.
  float xMin = (W - ox) * 0.5f + m.A;
  float xMax = mapa_->width() - (W - ox) * 0.5f + m.B;
  float yMin = H * 0.5f + m.C;
  float yMax = mapa_->height() - H * 0.5f + m.D;
  mapa_->setCameraBounds(xMin, xMax, yMin, yMax);
  // The hero must exist by now, so the camera is set up after crearHeroe().
  mapa_->setCameraFocus(rig_.heroe);
  mapa_->setTrackingLevel(0.1f);
}

pf::Listener& LevelScene::escucharFrame(std::function<void()> fn) {
  roomListeners_.push_back(pf::Runtime::onFrame([f = std::move(fn)](const pf::FrameEvent&) { f(); }));
  // Use the reference before the next call: a push_back may move the vector's elements and leave
  // it dangling.
  return roomListeners_.back();
}

void LevelScene::ponerEnCapa(const std::string& layer, const pf::ObjectPtr& obj) {
  if (pf::Group* g = mapa_ ? mapa_->layer(layer) : nullptr) {
    g->insert(obj);
  } else {
    pf::print(cfg_.nombreNivel + ": " + cfg_.mapFile + " has no layer \"" + layer + "\"");
  }
  // Recorded even when the layer is missing. The name is kept because the teardown looks the layer
  // up again to take the sprite off.
  roomSprites_.emplace_back(layer, obj);
}

void LevelScene::ponerEnVista(const pf::ObjectPtr& obj) {
  roomView_.push_back(obj);
  // During the build the object only waits in roomView_, and insertarEnVista() places it in order.
  // Afterwards it goes in at once, on top of what is there.
  if (built_ && obj) view().insert(obj);
}

pf::Timer& LevelScene::despues(double ms, std::function<void()> fn) {
  roomTimers_.push_back(pf::Timers::after(ms, std::move(fn)));
  // Adding to the end of a deque leaves earlier references valid, and finished timers are not
  // erased, so this one lasts as long as the room.
  return roomTimers_.back();
}

// Usually called from one of the room's own listeners or timers. Putting the teardown on a 0 ms
// timer lets that callback return before eliminarTodo() removes what it belongs to.
void LevelScene::siguienteEscena(const std::string& name) {
  // The timer holds this room: its teardown can only ever be this room's.
  timerEliminar_ = pf::Timers::after(0, [this] { eliminarTodo(); });
  pf::SceneManager::gotoScene(name, pf::Effect::Fade, 800);
}

void LevelScene::eliminarTodo() {
  // A second call does nothing, so the scene is removed once. The flag also turns
  // pausarControles() and reanudarControles() into no-ops.
  if (tornDown_) return;
  tornDown_ = true;
  // 1. timers
  for (pf::Timer* t : {&countDownTimer_, &timerContinue_, &timerRespuesta_}) t->cancel();
  // Timers go first so that none fires into a half-removed room. timerEliminar_ is not cancelled,
  // because its callback is what normally runs this.
  for (auto& t : roomTimers_) t.cancel();
  if (pelea_) pelea_->quitarTimers();
  // 2. texts drawn above the view
  if (reloj_.relojTexto) reloj_.relojTexto->removeSelf();
  if (textoNivel_) textoNivel_->removeSelf();
  // 3. touch handlers
  for (auto& f : flechas_.main)
    if (f) f->removeTouch();
  for (Diag d : {Diag::AbajoDer, Diag::AbajoIzq, Diag::ArribaDer, Diag::ArribaIzq})
    if (auto& f = flechas_.diagonal[static_cast<int>(d)]) f->removeTouch();
  for (pf::Object* o : {static_cast<pf::Object*>(botonInvisible_.get()), static_cast<pf::Object*>(botonAccion_.get()),
                        static_cast<pf::Object*>(botonAtaque_.get()), static_cast<pf::Object*>(botonEnergyBall_.get()),
                        static_cast<pf::Object*>(menu_.botonMenu.get()),
                        static_cast<pf::Object*>(prompt_.continueSiButton.get()),
                        static_cast<pf::Object*>(prompt_.continueNoButton.get())})
    if (o) o->removeTouch();
  // 4. listeners
  movimientoListener_.remove();
  touchListener_.remove();
  crystalListener_.remove();
  crystalTimeListener_.remove();
  for (auto& [n, l] : pasos_) l.remove();
  for (auto& l : roomListeners_) l.remove();
  // 5. sprites out of the map's layers
  auto takeOut = [this](const char* layer, const pf::ObjectPtr& obj) {
    // Objects that were never made are skipped, so rooms without a crystal or a weapon need no
    // case of their own.
    if (!obj || !mapa_) return;
    if (pf::Group* g = mapa_->layer(layer)) g->remove(obj);
  };
  takeOut("objetos", rig_.heroe);
  takeOut("objetos", rig_.PJArma);
  // The bound is inclusive: with indiceBola = 3, balls 1, 2 and 3 are looked at. Missing numbers
  // and hidden balls are passed over.
  for (int i = 1; i <= rig_.indiceBola; ++i) {
    auto it = rig_.PJEnergyBall.find(i);
    if (it != rig_.PJEnergyBall.end() && it->second && it->second->isVisible)
      takeOut("objetosSuperioresHeroe", it->second);
  }
  // A crystal already taken is hidden. Normally the pick-up also took it off its layer, so only a
  // visible one is left to remove; with leftOnLayer it is still there and must go although hidden.
  const bool guardados = cfg_.crystalStyle.leftOnLayer;   // put away hidden: taken off now
  if (Crystal_ && (Crystal_->isVisible || guardados)) takeOut(cfg_.crystalStyle.layer.c_str(), Crystal_);
  if (CrystalTime_ && (CrystalTime_->isVisible || guardados)) takeOut(capaTiempo().c_str(), CrystalTime_);
  for (auto& [layer, obj] : roomSprites_)
    if (obj && obj->isVisible) takeOut(layer.c_str(), obj);
  // The room's and the fight's sprites go while the map still exists, since it is destroyed right
  // after them.
  quitarSala();
  if (pelea_) pelea_->quitarSprites();
  // 6. the map
  if (mapa_) mapa_->destroy();
  // 7. the view
  for (auto& obj : objetosDeVista())
    if (obj) obj->removeSelf();
  // 8. the scene itself; nothing of this room may be touched after this line.
  pf::SceneManager::removeScene(nombreNivel_);
}

}  // namespace ostrevia
