// levelX: a second ShadowMan fight that no scene enters (see level_x.h).
// It is level20's keep with its own furniture: the frame's Restart, hero HUD,
// prompt and boss HUD are made from the text table, so they are replaced here
// by the plain images and bold texts of this fight before anything is wired.
#include "levels/bosses/level_x.h"

#include "shell/toolkit/hud.h"

namespace ostrevia {

namespace {

const char* const kIce1 = "audio/SE/Ice1.mp3";

// A bold one-line text centred on (x, y), with no box of its own.
pf::TextPtr textoCentrado(const std::string& s, float x, float y, float size, pf::Color color, const char* title) {
  auto t = textoEn(s, x, y, pf::Font::SystemBold, size, 0, pf::Align::Center, title);
  t->setFillColor(color);
  return t;
}

// Takes an object the frame made out of the game before it is wired or shown.
template <class T>
void quitar(std::shared_ptr<T>& obj) {
  if (obj) obj->removeSelf();
  obj.reset();
}

}  // namespace

std::string lineaPrisioneroX(const std::string& idioma) {
  if (idioma == "es") return "Estoy prisionera !!!\nTen cuidado con ShadowMan, está aquí !!!\n";
  // French players read the English line rather than whatever was said last.
  return "I am a prisioner !!! \nBe Carefull with ShadowMan, he is here !!!\n";
}

RoomConfig levelXRoom() {
  RoomConfig room = level20Room();
  room.nombreNivel = "levelX";     // the scene it removes when it leaves
  room.nivelContinue = "level20";  // a continue goes on in the real fight
  return room;
}

BossCard levelXBoss() {
  BossCard b = level20Boss();
  b.nombreConsola = "level20";   // it builds as the keep it copies
  b.nivel = nullptr;   // no boss level, no label
  b.primeraPelea = 0;
  b.primera = {1000, 1000, 7, 300, 25, 2, 576, false, 33};
  b.luego = nullptr;
  b.anchoCuadro = 650;
  return b;
}

LevelXScene::LevelXScene(Game& g) : ShadowManScene(g, levelXRoom(), levelXBoss()) {}

void LevelXScene::crearObjetosSala() {
  ShadowManScene::crearObjetosSala();
  crearMenuPropio();
  crearHUDPropio();
  crearContinuePropio();
  crearHUDEnemigoPropio();
  // The skill can be used on the way in; the dialogue hides it for its time.
  botonEnergyBall_->isVisible = game.Skill > 0;
}

void LevelXScene::crearMenuPropio() {
  const Valores& v = game.valores;
  quitar(menu_.botonMenu);
  quitar(menu_.textoMenu);
  menu_.botonMenu = imagenEn(v.mainMenuButtonImage, v.mainMenuButtonAncho, v.mainMenuButtonAlto, v.mainMenuButtonX,
                           v.mainMenuButtonY, "botonMenu");
}

void LevelXScene::crearHUDPropio() {
  const Valores& v = game.valores;
  quitar(hud_.caraHeroe);
  quitar(hud_.textoHPHeroe);
  quitar(hud_.textoMPHeroe);
  quitar(hud_.fondoHeroe);
  const float size = static_cast<float>(v.letraTamano);
  hud_.caraHeroe = imagenEn("faces/" + game.PJ + ".png", 48, 48, v.caraX, v.caraY, "caraHeroe");
  hud_.textoHPHeroe = textoCentrado(v.textoHP, v.textoHPX, v.textoHPY, size,
                                    {v.textoRedHP, v.textoGreenHP, v.textoBlueHP}, "textoHPHeroe");
  hud_.textoMPHeroe = textoCentrado(v.textoMP, v.textoMPX, v.textoMPY, size,
                                    {v.textoRedMP, v.textoGreenMP, v.textoBlueMP}, "textoMPHeroe");
  hud_.fondoHeroe = imagenEn(v.fondoImagen, v.fondoAncho, v.fondoAlto, v.fondoX, v.fondoY, "fondoHeroe");
}

void LevelXScene::crearContinuePropio() {
  const Valores& v = game.valores;
  for (auto* o : {&prompt_.continueScreen, &prompt_.continueSiButton, &prompt_.continueNoButton}) quitar(*o);
  for (auto* t : {&prompt_.continueText, &prompt_.continueSiText, &prompt_.continueNoText}) quitar(*t);
  prompt_.continueScreen = imagenEn("elements/continue_" + game.idioma + ".png", v.continueAncho, v.continueAlto,
                                  v.continueX, v.continueY, "continueScreen");
  prompt_.continueSiButton = imagenEn("elements/siButton_" + game.idioma + ".png", v.continueBotonesAncho,
                                    v.continueBotonesAlto, v.continueSiX, v.continueSiY, "continueSiButton");
  prompt_.continueNoButton = imagenEn("elements/noButton.png", v.continueBotonesAncho, v.continueBotonesAlto,
                                    v.continueNoX, v.continueNoY, "continueNoButton");
  mostrarPrompt(prompt_, false);
}

void LevelXScene::crearHUDEnemigoPropio() {
  const Valores& v = game.valores;
  quitar(textoEnemigo_);
  quitar(fondoEnemigo_);
  textoEnemigo_ = textoCentrado(v.textoEnemigoHP, v.textoEnemigoHPX, v.textoEnemigoHPY,
                                static_cast<float>(v.letraTamano), {0.2f, 0.81f, 0.2f}, "textoEnemigo");
  fondoEnemigo_ = imagenEn(v.fondoEnemigoImagen, v.fondoEnemigoAncho, v.fondoEnemigoAlto, v.fondoEnemigoX,
                         v.fondoEnemigoY, "fondoEnemigo");
  textoEnemigo_->isVisible = false;
  fondoEnemigo_->isVisible = false;
}

std::string LevelXScene::textoDialogo() { return lineaPrisioneroX(game.idioma); }

void LevelXScene::tocarBotonMenu(const pf::TouchEvent& e) {
  if (e.phase != pf::Phase::Ended || saliendo_ || tornDown_ || continueSiControl_ || continueNoControl_) return;
  saliendo_ = true;
  pf::Audio::play(pf::Audio::loadSound(kIce1));
  finNivel_ = true;
  mostrarPrompt(prompt_, false);   // a death's prompt goes with the room
  pf::Audio::stop(1);
  pf::Audio::stop(2);
  siguienteEscena("menu");
}

std::unique_ptr<pf::Scene> makeLevelX(Game& game) { return std::make_unique<LevelXScene>(game); }

}  // namespace ostrevia
