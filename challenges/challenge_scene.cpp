/*
 * Runs a score challenge on top of the level scene, from its room card to the hand-over of the
 * score. The build resets the count and makes the counter before the subclass adds its own
 * objects, and contar() then raises both number and text. A death ends the run through
 * terminarReto(), which waits 1500 ms before siguienteEscena() stores the count in the Game member
 * the card points to. terminado_ marks a run whose hand-over is pending and saliendo_ one that is
 * already leaving; together they keep the ending and the departure from happening twice.
 */
#include "challenges/challenge_scene.h"

#include <utility>

#include "shell/toolkit/hud.h"

namespace ostrevia {

RoomConfig challengeRoom(const std::string& nombre, Tile start, CameraMargins camara, const std::string& musica,
                         const std::string& caraEnemigo, bool sinArmas) {
  RoomConfig c = cartaSala(nombre, start, {}, "");
  c.tituloEs.clear();
  c.conTitulo = false;
  c.conCrystal = false;
  c.conContinue = false;
  c.conReloj = false;
  c.camera = camara;
  // The music starts at every entry; the clock is the challenge's own.
  c.startsStage = true;
  c.tipoTiempo = "reto";
  c.salidaSinMapa = "deathMatch";
  c.musica = musica;
  c.blackBackground = false;
  c.heroStepGeneral = true;
  c.combatButtons = true;
  c.armasOcultas = sinArmas;
  c.foeHudInView = true;
  c.foeHudFont = pf::Font::System;
  c.foeHudWidth = 128;
  c.caraEnemigo = caraEnemigo;
  return c;
}

FightCard challengeFight(const std::string& tipoEnemigo) {
  FightCard f;
  f.tipoEnemigo = tipoEnemigo;
  // Zero means no fixed set; a challenge that opens with foes in place raises it on its own copy,
  // as deathMatch1 does for its first wave.
  f.cantidad = 0;
  return f;
}

ChallengeScene::ChallengeScene(Game& g, RoomConfig config, ChallengeCard card)
    : LevelScene(g, std::move(config)), card_(std::move(card)) {}

void ChallengeScene::show(pf::ScenePhase phase) {
  // Set before the base class builds the room, and skipped once built_ is true, so a later show of
  // the same scene leaves game.level alone.
  if (phase == pf::ScenePhase::Will && !built_) {
    game.level = cfg_.nombreNivel;
    pf::print("level = \t" + cfg_.nombreNivel);
  }
  LevelScene::show(phase);
}

void ChallengeScene::crearObjetosSala() {
  if (fondoEnemigo_) fondoEnemigo_->alpha = 0.85f;
  // Reset before crearContador(), whose texts start at a literal "0".
  cuenta_ = 0;
  crearContador();
  crearObjetosReto();
}

void ChallengeScene::crearContador() {
  const Valores& v = game.valores;
  const pf::Color rojo{1, 0, 0};
  // Solo makes no plate, so fondoContador_ stays null in that mode.
  if (card_.contador == Contador::Solo) {
    contadorTexto_ = textoEn("0", v.clockTextoX - 18, v.clockTextoY, pf::Font::SystemBold, 15, 0, pf::Align::Center,
                             "contadorTexto");
    contadorTexto_->setFillColor(rojo);
  } else {
    fondoContador_ = imagenEn(v.mainMenuButtonImage, v.mainMenuButtonAncho, v.mainMenuButtonAlto, v.clockTextoX,
                              v.clockTextoY, "fondoContador");
    fondoContador_->alpha = 0.8f;
    ponerEnVista(fondoContador_);
    const bool cerditos = card_.contador == Contador::Cerditos;
    contadorTexto_ = textoEn("0", v.clockTextoX - (cerditos ? 20.f : 0.f), v.clockTextoY, pf::Font::SystemBold, 15,
                             0, pf::Align::Center, "contadorTexto");
    contadorTexto_->setFillColor(cerditos ? pf::Color{1, 0.65f, 0.79f} : rojo);
    if (cerditos) {
      // Drawn above the whole scene, outside its view, until the teardown.
      escapadosTexto_ = textoEn("0/10", v.clockTextoX + 22, v.clockTextoY, pf::Font::SystemBold, 15, 0,
                                pf::Align::Center, "CerditosEscapadosText");
      escapadosTexto_->setFillColor(1, 0.3f, 0.3f);
      pf::Display::stage().insert(escapadosTexto_);
    }
  }
  ponerEnVista(contadorTexto_);
}

void ChallengeScene::contar(int n) {
  cuenta_ += n;
  refrescarContador();
}

// Rewrites both texts from the current values, so a subclass can call it when escapados() changes
// without the count changing. Texts that the counter's mode did not create are skipped.
void ChallengeScene::refrescarContador() {
  if (contadorTexto_) contadorTexto_->setText(std::to_string(cuenta_));
  if (escapadosTexto_) escapadosTexto_->setText(std::to_string(escapados()) + "/10");
}

void ChallengeScene::pjMuere() {
  // A fatal hit and the clock's last tick in one frame, or Restart after
  // either: the run has one end.
  if (terminado_ || saliendo_) return;
  game.HP = 0;
  refrescarHUDHeroe();
  if (pelea_) pelea_->ocultarArmas();
  if (rig_.heroe) rig_.heroe->setSequence("muerto");
  // From here enCurso() is false, so the menu button is dead during the wait. terminado_ must be
  // left to terminarReto(), which would otherwise return before scheduling the hand-over.
  finNivel_ = true;
  play("audio/SE/" + heroName_ + "_Cry.mp3");
  terminarReto();
}

void ChallengeScene::terminarReto() {
  if (terminado_ || saliendo_) return;
  terminado_ = true;
  despues(1500, [this] { siguienteEscena(card_.resultado); });
}

void ChallengeScene::tocarBotonMenu(const pf::TouchEvent& e) {
  if (e.phase != pf::Phase::Ended || !enCurso() || saliendo_) return;
  play("audio/SE/Ice1.mp3");
  finNivel_ = true;
  pf::Audio::stop(1);
  pf::Audio::stop(2);
  siguienteEscena("menu");
}

void ChallengeScene::siguienteEscena(const std::string& name) {
  if (saliendo_) return;   // one departure per run
  saliendo_ = true;
  pf::print(card_.lineaConsola + std::to_string(cuenta_));
  // entrega is a pointer to member, so each card picks its own Game field. It is written before
  // the base class changes scene, and on the way to the menu too.
  game.*card_.entrega = cuenta_;
  LevelScene::siguienteEscena(name);
}

void ChallengeScene::quitarSala() {
  // This text sits on the stage, not in the scene's view, so it has to be removed by hand.
  if (escapadosTexto_) escapadosTexto_->removeSelf();
  quitarEnemigos();
}

}  // namespace ostrevia
