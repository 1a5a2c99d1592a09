// The boss fight's frame: its card, the boss and its label, the approach,
// the dialogue and the boss's death. The fight itself (chase, contact hits,
// the hero's sword and skill) is the scene's Fight; the ball is boss_ball.cpp.
#include "levels/bosses/boss_scene.h"

#include "languages/texts.h"
#include "levels/puzzles/room_objects.h"
#include "levels/puzzles/secuencia.h"
#include "shell/menu_furniture.h"
#include "shell/toolkit/combat_common.h"
#include "shell/toolkit/combat_effects.h"
#include "shell/toolkit/hero.h"
#include "shell/toolkit/hud.h"

namespace ostrevia {

namespace {

// Runs a boss fight in one direction, driven by the BossCard in jefe_. The build adds the boss as
// foe 1 and then its ball if the card has one; a per-frame check waits for the hero to cross the
// entry line and opens the dialogue. Closing the box gives the controls back and adds the card's
// fight steps as listeners, and the death check among the steps ends the fight by showing the
// crystal. Several of these moves are deferred, so they test finNivel_, tornDown_ or the box again
// when they finally run.
const char* const kCancel1 = "audio/SE/Cancel1.mp3";
const char* const kSaint6 = "audio/SE/Saint6.mp3";

}  // namespace

// A primeraPelea of 0 turns the first-fight test off, so a progress of 0 cannot match it by
// chance. A card without `luego` gets `primera` at any progress, which also keeps the null pointer
// from being called. For level20's card, progress 20 gives 300 HP; any other progress with B = 2
// gives 300 + 50 * 2 = 400.
FoeStats statsJefe(const BossCard& b, int worldMapControl, int B) {
  const bool primera = b.primeraPelea != 0 && worldMapControl == b.primeraPelea;
  if (primera || !b.luego) return b.primera;
  return b.luego(B);
}

// Uses the same first-fight test as statsJefe and must change with it, or the label and the stats
// disagree. With primeraPelea 20 and B = 3, progress 20 shows 1 and progress 21 shows 3.
int nivelEtiqueta(const BossCard& b, int worldMapControl, int B) {
  return b.primeraPelea != 0 && worldMapControl == b.primeraPelea ? 1 : B;
}

// Works on a copy of the room's config and overwrites whatever the room set in these fields. The
// exception is `pasos`: a room that fills it, as level10 does, keeps its own list and order.
RoomConfig tarjetaJefe(RoomConfig c, const BossCard& b) {
  c.conTitulo = false;
  c.conReloj = false;
  c.crystalFromStart = false;
  c.crystalStyle.needsShown = true;
  c.crystalStyle.needsWeaponHidden = true;
  c.crystalStyle.needsBallHidden = true;
  c.crystalStyle.conBonus = false;
  c.heroStepGeneral = true;
  c.combatButtons = true;
  c.armasOcultas = true;
  c.foeHudInView = true;
  c.foeHudFont = pf::Font::System;
  c.foeHudWidth = 128;
  c.caraEnemigo = "faces/" + b.nombreJefe + ".png";
  c.musica = b.musica;
  c.sonidos = {kCancel1, kSaint6, "audio/SE/Slash2.mp3", "audio/SE/" + b.nombreJefe + "_Cry.mp3",
               "audio/SE/" + b.nombreJefe + "_Skill1.mp3", "audio/SE/" + b.nombreJefe + ".mp3"};
  // What runs from the build; the card's pasosPelea join when the box is touched.
  if (c.pasos.empty())
    c.pasos = {"movimientoFrame", "ataquePJ", "moverEnergyBall", "lanzarSkill", "sala"};
  FightCard f;
  f.tipoEnemigo = "Zombies";
  f.cantidad = 0;   // the boss is the scene's own build
  f.muertoDejaElMapa = false;
  f.pielPorEnemigo = true;
  f.golpeDy = 0;    // the boss's blow lands on the hero
  f.jefe = GolpeJefe{b.nombreJefe, b.efectosLvl10};
  // Replaces any fight card the room brought. ViraScene's constructor dereferences cfg_.pelea, so
  // it has to be filled here.
  c.pelea = f;
  return c;
}

// The base is initialised before the members, so tarjetaJefe still reads `boss` whole; only then
// is it moved into jefe_.
BossScene::BossScene(Game& g, RoomConfig room, BossCard boss)
    : LevelScene(g, tarjetaJefe(std::move(room), boss)), jefe_(std::move(boss)) {}

// Foes count from 1, so the list needs at least two entries before index 1 exists. Before that the
// shared empty pointer is returned, which callers test for.
const pf::SpritePtr& BossScene::jefe() const {
  static const pf::SpritePtr none;
  return pelea_ && pelea_->foes().Enemy.size() > 1 ? pelea_->foes().Enemy[1] : none;
}

void BossScene::crearObjetosSala() {
  pf::print("level = \t" + (jefe_.nombreConsola.empty() ? cfg_.nombreNivel : jefe_.nombreConsola));
  fondoEnemigo_->alpha = 0.85f;
  crearTextoJefe();
}

void BossScene::crearTextoJefe() {
  if (!jefe_.nivel) return;
  const Valores& v = game.valores;
  // Reads the Game member the card points at. nivelJefe_ keeps this raw level even when the label
  // shows 1 for a first fight.
  nivelJefe_ = game.*jefe_.nivel;
  fondoJefe_ = imagenEn(v.mainMenuButtonImage, v.mainMenuButtonAncho, v.mainMenuButtonAlto, v.clockTextoX,
                        v.clockTextoY, "fondoJefe");
  fondoJefe_->alpha = 0.8f;
  const int nivel = nivelEtiqueta(jefe_, game.worldMapControl, nivelJefe_);
  textoJefe_ = textoEn(idiomaControl(game).levelBoss + std::to_string(nivel), v.clockTextoX, v.clockTextoY,
                       pf::Font::System, static_cast<float>(v.clockLetra - 6), 128, pf::Align::Center, "textoJefe");
  textoJefe_->setFillColor(205.0f / 255, 0.2f, 0.2f);
  ajustarLetras(textoJefe_, v.mainMenuButtonAncho - 2 * kBordePlaca);   // a long translation, a high level
  ponerEnVista(fondoJefe_);
  ponerEnVista(textoJefe_);
}

// Needs pelea_ to exist already. The boss is made before the ball, because the ball is built at
// his place. A card with no level pointer counts as level 1.
void BossScene::crearObjetosPelea() {
  const int B = jefe_.nivel ? game.*jefe_.nivel : 1;
  crearJefe(statsJefe(jefe_, game.worldMapControl, B));
  if (jefe_.bola) {
    // The ball gets the hero pointer, the foe record and finNivel_ by reference, so it sees later
    // changes to them. Death goes through `this`, so an override such as ViraScene::pjMuere still
    // runs.
    bola_ = std::make_unique<BolaJefe>(
        BolaHost{game, pelea_->foes(), rig_.heroe, finNivel_, pelea_->golpes().e1SkillAnimation,
                 [this] { refrescarHUDHeroe(); }, [this] { finNivel_ = true; }, [this] { pjMuere(); }},
        mapa_, jefe_.nombreJefe, jefe_.bola->capa, jefe_.bola->periodo);
  }
  // A new fight starts silent: the boss's music begins when it speaks.
  pf::Audio::stop(1);
}

void BossScene::crearJefe(const FoeStats& stats) {
  const std::string& n = jefe_.nombreJefe;
  auto sheet = pf::Display::newImageSheet("charas/" + n + ".png", {32, 32, 96});
  auto foe = pf::Display::newSprite(sheet, heroSequences());
  colocar(foe, jefe_.jefe);   // placed before its body, so the body starts there
  foe->title = "Enemy[1]";
  combat::insertOnLayer(mapa_, "objetos", foe);
  pf::BodyOptions body;
  body.fixedRotation = true;
  pf::Physics::addBody(foe, body);
  foe->setSequence(jefe_.secuenciaJefe);
  if (jefe_.jefeAnimado) foe->play();
  foe->isVisible = jefe_.jefeVisible;
  auto armaSheet = pf::Display::newImageSheet("charas/" + n + "_Arma1.png", {16, 50, 1});
  auto arma = pf::Display::newSprite(armaSheet, {secuencia("on", {1}, 10, 1)});
  arma->anchorX = 0.5f;
  arma->anchorY = 0.9f;
  arma->x = foe->x;
  arma->y = foe->y;
  arma->title = "EnemyArma[1]";
  combat::insertOnLayer(mapa_, "objetos", arma);
  arma->isVisible = false;
  // Index 1 is what jefe() and the death checks look up, so the boss must be registered under it.
  pelea_->agregarEnemigo(1, stats, foe, arma);
}

void BossScene::registrarSala() {
  entradaListener_ = escucharFrame([this] { comprobarEntradaJefe(); });
}

// A null result means the name is not known here, or that "bolaJefe" was asked for with no ball.
// bola_ is tested once, at the lookup, so the ball must be built before its step is requested.
std::function<void()> BossScene::pasoSala(const std::string& nombre) {
  if (nombre == "muerteJefe") return [this] { comprobarMuerteJefe(); };
  if (nombre == "bolaJefe") return bola_ ? std::function<void()>([this] { bola_->EnemyEnergyBallMovimiento(); }) : nullptr;
  return nullptr;
}

// The hero walks up the map, so his y falls: with a line of 224, y = 225 still waits and y = 224
// triggers.
void BossScene::comprobarEntradaJefe() {
  if (entrada_ || !rig_.heroe || rig_.heroe->y > jefe_.lineaEntrada) return;
  entrada_ = true;   // once per load, whatever the hero does afterwards
  entradaListener_.remove();
  despues(0, [this] { iniciarDialogoJefe(); });
}

std::string BossScene::textoDialogo() { return item(idiomaControl(game).introText, jefe_.dialogo); }

void BossScene::iniciarDialogoJefe() {
  // The call was deferred, so the level may have ended in between.
  if (finNivel_) return;
  pf::Audio::stop(1);
  game.backgroundMusic = pf::Audio::loadStream(jefe_.musica);
  pf::PlayOptions o;
  o.channel = 1;
  o.loops = pf::kForever;
  game.backgroundMusicChannel = pf::Audio::play(game.backgroundMusic, o);
  const float W = pf::Display::contentWidth, H = pf::Display::contentHeight;
  const float ancho = jefe_.anchoCuadro > 0 ? jefe_.anchoCuadro : W * 1.1f;
  // The box has to be open before the controls are hidden, since ocultarControles returns at once
  // when it finds none.
  cuadro_.abrir(game, textoDialogo(), {ancho, 100, W * 0.5f, H * 0.85f}, [this] { alCerrarDialogo(); });
  if (jefe_.controlesAlAbrir) {
    ocultarControles();
  } else {
    despues(0, [this] { ocultarControles(); });
  }
}

void BossScene::ocultarControles() {
  // A box already touched (before this 0 ms hide came round) keeps the
  // controls it gave back.
  if (!cuadro_.abierto()) return;
  pausarControles();
  if (botonEnergyBall_) botonEnergyBall_->removeTouch();
  for (pf::Object* o : {static_cast<pf::Object*>(menu_.botonMenu.get()), static_cast<pf::Object*>(menu_.textoMenu.get()),
                        static_cast<pf::Object*>(botonAtaque_.get()), static_cast<pf::Object*>(botonEnergyBall_.get())})
    if (o) o->isVisible = false;
  for (auto& f : flechas_.main)
    if (f) f->isVisible = false;
  for (auto& f : flechas_.diagonal)
    if (f) f->isVisible = false;
}

void BossScene::mostrarControles() {
  // Usually reached through a 0 ms delay, so the fight may have ended or been torn down by now.
  if (finNivel_ || tornDown_) return;
  play(kCancel1);
  reanudarControles();
  if (pelea_) pelea_->registrarBotones();
  for (pf::Object* o : {static_cast<pf::Object*>(menu_.botonMenu.get()), static_cast<pf::Object*>(menu_.textoMenu.get()),
                        static_cast<pf::Object*>(botonAtaque_.get())})
    if (o) o->isVisible = true;
  for (auto& f : flechas_.main)
    if (f) f->isVisible = true;
  for (auto& f : flechas_.diagonal)
    if (f) f->isVisible = true;
  // Unlike the other controls, the skill button comes back only if the hero has a skill.
  if (botonEnergyBall_) botonEnergyBall_->isVisible = game.Skill > 0;
}

void BossScene::efectoSkillEnJefe() {
  const auto& foe = jefe();
  if (!foe) return;
  playEffectAt(pelea_->golpes().e1SkillAnimation, foe->x, foe->y);
  play("audio/SE/" + jefe_.nombreJefe + "_Skill1.mp3");
}

// The boss is made visible before the fight steps are added, and the first ball is thrown last,
// when the step that moves it is already listening.
void BossScene::alCerrarDialogo() {
  despues(0, [this] { mostrarControles(); });
  efectoSkillEnJefe();
  for (pf::Object* o : {static_cast<pf::Object*>(caraEnemigo_.get()), static_cast<pf::Object*>(textoEnemigo_.get()),
                        static_cast<pf::Object*>(fondoEnemigo_.get())})
    o->isVisible = true;
  if (const auto& foe = jefe()) foe->isVisible = true;
  empezarPelea();
  if (bola_) bola_->EnemyEnergyBall();
}

void BossScene::empezarPelea() {
  peleando_ = true;
  for (const std::string& n : jefe_.pasosPelea) {
    // Handled apart from the other steps so that its listener is kept and can be removed once the
    // boss falls.
    if (n == "muerteJefe") {
      muerteListener_ = escucharFrame([this] { comprobarMuerteJefe(); });
      continue;
    }
    // The fight is asked for the name first, then the scene. pasoSala is virtual, which is how
    // ViraScene adds a step of its own. A name neither knows is printed and skipped.
    std::function<void()> f = pelea_->paso(n);
    if (!f) f = pasoSala(n);
    if (f) {
      escucharFrame(std::move(f));
    } else {
      pf::print(cfg_.nombreNivel + ": no fight step \"" + n + "\"");
    }
  }
}

void BossScene::comprobarMuerteJefe() {
  FoeRecord& f = pelea_->foes();
  if (!f.foe(1) || f.dead(1) || f.hp(1) > 0) return;
  pf::Audio::stop(1);
  // In level10 the check runs from the room's own steps and this listener was never set; there the
  // dead(1) test above keeps the death from repeating.
  muerteListener_.remove();
  const auto& foe = f.Enemy[1];
  play("audio/SE/" + jefe_.nombreJefe + "_Cry.mp3");
  combat::reinsert(combat::layerOf(mapa_, "objetos"), foe);
  f.EnemyDie[1] = true;
  // Without its body the fallen boss is only a picture and no longer takes part in collisions.
  pf::Physics::removeBody(foe);
  foe->setSequence("muerto");
  foe->play();
  if (bola_) bola_->ocultar();
  if (const auto& arma = f.weapon(1)) arma->isVisible = false;
  if (jefe_.conSaint6) play(kSaint6);
  mostrarCrystal();
}

void BossScene::pjMuere() {
  cuadro_.cerrar();
  LevelScene::pjMuere();
}

// The scene's own box, listeners and ball go before the base teardown, while the layer the ball
// sits on is still there. tornDown_ makes a second call harmless.
void BossScene::eliminarTodo() {
  if (tornDown_) return;
  cuadro_.cerrar();
  entradaListener_.remove();
  muerteListener_.remove();
  if (bola_) bola_->quitar();
  LevelScene::eliminarTodo();
}

}  // namespace ostrevia
