/*
 * Shows the game-over screen and leads back to the menu. The constructor readies physics in a
 * paused state, show builds the picture, sound and texts before the scene is up, and resumes
 * physics once it is. A tap on the button goes through botonTouch to irAlMenu, which resets the
 * run's counters, takes down listeners and objects and changes scene. botonPulsado_ lets that
 * happen once per showing.
 */
#include "languages/texts.h"
#include "levels/continue_scene.h"

namespace ostrevia {

GameOverScene::GameOverScene(Game& game) : game_(game) {
  pf::OwnerScope scope(ownerId());
  // Physics is started and paused at once, so nothing moves until the scene has arrived.
  pf::Physics::start();
  pf::Physics::pause();
  botonPulsado_ = false;
}

void GameOverScene::show(pf::ScenePhase phase) {
  const Texts& T = idiomaControl(game_);
  // The later phase only resumes physics; building again here would double the objects.
  if (phase == pf::ScenePhase::Did) {
    pf::Physics::resume();
    return;
  }
  // Cleared on each showing, or the button would stay dead if the same scene object were shown
  // again.
  botonPulsado_ = false;
  const Valores& v = game_.valores;

  // The background overhangs both sides of the content area.
  fondo_ = pf::Display::newImageRect("backgrounds/GameOver.png", 560 + v.ajusteBackGroundX,
                                     420 + v.ajusteBackGroundY);
  fondo_->anchorX = 0;
  fondo_->anchorY = 0;
  // Half the extra width goes to each side, while all the extra height goes above the top edge. An
  // ajusteBackGroundX of 40 makes the image 600 wide, from x -20 to 580.
  fondo_->x = -v.ajusteBackGroundX * 0.5f;
  fondo_->y = -v.ajusteBackGroundY;
  fondo_->title = "fondoGameOver";
  view().insert(fondo_);

  // Must come before the new sound starts, or it would be silenced too.
  pf::Audio::stopAll();
  const bool android = pf::System::platformName() == "Android";
  pf::Audio::play(pf::Audio::loadSound(android ? "audio/ME/Gag.ogg" : "audio/ME/Gag.mp3"));

  boton_ = pf::Display::newImageRect("elements/menuFondoBoton.png", 160, 32);
  boton_->x = 280;
  boton_->y = 420 - 50;
  boton_->title = "botonMenu";
  view().insert(boton_);
  pf::TextOptions o;
  o.text = T.mainMenuGameOver;
  o.x = boton_->x;
  o.y = boton_->y;
  o.font = pf::Font::File;
  o.fontSize = 30;
  o.align = pf::Align::Center;
  mainMenuText_ = pf::Display::newText(o);
  mainMenuText_->x = o.x;
  mainMenuText_->y = o.y;
  mainMenuText_->setFillColor(0, 0, 0);
  mainMenuText_->title = "mainMenuText";
  view().insert(mainMenuText_);

  auto sheet = pf::Display::newImageSheet("charas/" + game_.PJ + ".png", {32, 32, 96});
  pf::Sequence muerto;
  muerto.name = "muerto";
  muerto.frames = {4};
  muerto.time = 10;
  muerto.loopCount = 1;
  pjMuerto_ = pf::Display::newSprite(sheet, {muerto});
  pjMuerto_->x = 280;
  pjMuerto_->y = 210 - 35;
  pjMuerto_->title = "PJMuerto";
  pjMuerto_->setSequence("muerto");
  pjMuerto_->play();
  view().insert(pjMuerto_);

  o = {};
  o.text = item(T.consejoGameOver, 1);
  o.x = 280;
  o.y = 210 + 55;
  o.font = pf::Font::File;
  o.fontSize = 24;
  o.width = 520;   // the longer tips wrap inside the screen instead of running off it
  o.align = pf::Align::Center;
  consejo_ = pf::Display::newText(o);
  consejo_->x = o.x;
  consejo_->y = o.y;
  // Replaces the first tip, used to create the text, with one drawn by an index between 1 and 3.
  consejo_->setText(item(T.consejoGameOver, pf::Random::range(1, 3)));
  consejo_->setFillColor(238.0f / 255.0f, 154.0f / 255.0f, 0);
  consejo_->title = "consejo";
  view().insert(consejo_);

  boton_->onTouch([this](const pf::TouchEvent& e) { return botonTouch(e); });
  // A finger that slides off the button lifts elsewhere, so this screen-wide listener is what
  // takes the pressed tint away.
  colorASuOrigen_ = pf::Runtime::onTouch([this](const pf::TouchEvent& e) {
    if (e.phase == pf::Phase::Ended && boton_) boton_->setFillColor(1, 1, 1);
    return false;
  });
}

void GameOverScene::hide(pf::ScenePhase phase) {
  if (phase == pf::ScenePhase::Will) pf::Physics::pause();
}

bool GameOverScene::botonTouch(const pf::TouchEvent& e) {
  if (e.phase == pf::Phase::Began) {
    boton_->setFillColor(0.5f, 0.9f, 1);
  } else if (e.phase == pf::Phase::Ended) {
    boton_->setFillColor(1, 1, 1);
    // The flag goes up before the change of scene, so a second lift during the transition does
    // nothing.
    if (!botonPulsado_) {
      botonPulsado_ = true;
      pf::Audio::play(pf::Audio::loadSound("audio/SE/Ice1.mp3"));
      irAlMenu();
      return true;
    }
  }
  return false;
}

// Resets the state first, then drops the listeners before the objects they tint are removed.
void GameOverScene::irAlMenu() {
  pf::Audio::stop(1);
  game_.secondsLeft = game_.secondsIni;
  game_.continue_ = 0;
  boton_->removeTouch();
  // This listener belongs to the runtime and not to an object, so removing the button would not
  // end it.
  colorASuOrigen_.remove();
  // A null object is skipped.
  for (pf::Object* o : {static_cast<pf::Object*>(fondo_.get()), static_cast<pf::Object*>(boton_.get()),
                        static_cast<pf::Object*>(pjMuerto_.get()), static_cast<pf::Object*>(consejo_.get()),
                        static_cast<pf::Object*>(mainMenuText_.get())})
    if (o) o->removeSelf();
  pf::SceneManager::gotoScene("menu", pf::Effect::FlipFadeOutIn, 200);
}

}  // namespace ostrevia
