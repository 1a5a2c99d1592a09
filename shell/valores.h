// Layout and tuning constants shared by every scene and the level toolkit.
// Built once at start-up (after the hero's stats are loaded) by
// buildValores(); scenes read game.valores and never change it.
//
// Positions near the screen's edges are measured from the visible screen's
// origin (L, T = pf::Display::screenOriginX/Y, 0 or negative), so controls
// hug the real screen edges on wide phones. Positions are object centres.
#pragma once

#include <string>

namespace ostrevia {

struct Valores {
  // Room title
  float levelTextX = 0, levelTextY = 0;
  int levelTamano = 12;
  float levelR = 1, levelG = 0.52f, levelB = 0.09f;

  // Clock
  float clockTextoX = 0, clockTextoY = 0;
  int clockLetra = 17;
  float clockR1 = 0.3f, clockG1 = 1, clockB1 = 0;
  float clockR2 = 0.9f, clockG2 = 1, clockB2 = 0.2f;
  float clockR3 = 1, clockG3 = 0, clockB3 = 0;

  // Arrow pad (3 x 3 cells of 64, centre cell empty)
  std::string flechaImagenDer = "elements/flechaDerecha.png";
  std::string flechaImagenIzq = "elements/flechaIzquierda.png";
  std::string flechaImagenArriba = "elements/flechaArriba.png";
  std::string flechaImagenAbajo = "elements/flechaAbajo.png";
  std::string flechaImagenDiagonal = "elements/flechaTransparente.png";
  float flechaTransparencia = 0.6f;
  float flechaAncho = 64, flechaAlto = 64;
  float flechaDerechaX = 0, flechaDerechaY = 0;
  float flechaIzquierdaX = 0, flechaIzquierdaY = 0;
  float flechaArribaX = 0, flechaArribaY = 0;
  float flechaAbajoX = 0, flechaAbajoY = 0;
  float flechaArIzX = 0, flechaArIzY = 0;
  float flechaAbIzX = 0, flechaAbIzY = 0;
  float flechaArDeX = 0, flechaArDeY = 0;
  float flechaAbDeX = 0, flechaAbDeY = 0;

  // Buttons
  std::string botonInvisibleImagen = "elements/botonAccion.png";
  float botonInvisibleAncho = 0, botonInvisibleAlto = 0;
  float botonInvisibleX = 0, botonInvisibleY = 0;
  float botonInvisibleTransparencia = 0.01f;
  std::string botonAccionImagen = "elements/botonAccion.png";
  float botonAccionAncho = 136, botonAccionAlto = 50;
  float botonAccionX = 0, botonAccionY = 0;
  std::string botonAtaqueImagen = "elements/botonAtaque.png";
  float botonAtaqueAncho = 136, botonAtaqueAlto = 50;
  float botonAtaqueX = 0, botonAtaqueY = 0;
  std::string botonSkill1Imagen = "elements/botonSkill.png";
  float botonSkill1Ancho = 136, botonSkill1Alto = 50;
  float botonSkill1X = 0, botonSkill1Y = 0;

  // In-level Restart button (and the clock's plate)
  std::string mainMenuButtonImage = "elements/mainMenuHUD.png";
  float mainMenuButtonAncho = 96, mainMenuButtonAlto = 20;
  float mainMenuButtonX = 0, mainMenuButtonY = 0;

  // Hero HUD
  float caraX = 0, caraY = 0;
  std::string textoHP;   // "HP: " + HPMax + " / " + HP at build time
  float textoHPX = 0, textoHPY = 0;
  int letraTamano = 13;
  float textoRedHP = 0.2f, textoGreenHP = 0.81f, textoBlueHP = 0.2f;
  std::string textoMP;   // "MP: " + MPMax + " / " + MP at build time
  float textoMPX = 0, textoMPY = 0;
  float textoRedMP = 0, textoGreenMP = 0.79f, textoBlueMP = 1;
  std::string fondoImagen = "elements/fondoHUD.png";
  float fondoAncho = 193, fondoAlto = 63;
  float fondoX = 0, fondoY = 0;

  // Continue prompt
  float continueAncho = 270, continueAlto = 202;
  float continueX = 0, continueY = 0;
  float continueBotonesAncho = 120, continueBotonesAlto = 24;
  float continueSiX = 0, continueSiY = 0;
  float continueNoX = 0, continueNoY = 0;

  // Foe HUD
  float caraEnemigoAncho = 48, caraEnemigoAlto = 48;
  float caraEnemigoX = 0, caraEnemigoY = 0;
  std::string textoEnemigoHP = "HP: ??? / ???";
  float textoEnemigoHPX = 0, textoEnemigoHPY = 0;
  std::string fondoEnemigoImagen = "elements/fondoHUD.png";
  float fondoEnemigoAncho = 189, fondoEnemigoAlto = 63;
  float fondoEnemigoX = 0, fondoEnemigoY = 0;

  // Image sheets
  int sheetPJWidth = 32, sheetPJHeight = 32, sheetPJNumFrames = 96;
  int sheetArmaWidth = 16, sheetArmaHeight = 50, sheetArmaNumFrames = 1;
  int sheetPJSkill1Width = 48, sheetPJSkill1Height = 48, sheetPJSkill1NumFrames = 3;
  double timeFrameSkill1 = 200;

  // Movement and skill tuning
  double SpeedDiagonal = 0.7;
  double SpeedAtaque = 0.3;
  double SpeedSkillUno = 0.2;
  double AttackSpeedAtaqueBasico = 1.65;
  double EnergyBallTiempoDesaparece = 4000;
  double EneryBallSkillCoolDownValorUno = 7.07;
  double EneryBallSkillCoolDownValorDos = -60.71;
  int costeMPSkill1 = 10;
  double VelocidadEnergyBallSkill1 = 2.5;

  // Weapon pose: start and end angles of a swing, weapon offsets by facing
  float rotacionStartDerecha = -15, rotacionEndDerecha = 105;
  float rotacionStartIzquierda = 15, rotacionEndIzquierda = -105;
  float rotacionStartArriba = -100, rotacionEndArriba = 35;
  float rotacionStartAbajo = 100, rotacionEndAbajo = 235;
  float armaXDer = 7, armaYDer = 9;
  float armaXIzq = -5, armaYIzq = 9;
  float armaXArriba = 8, armaYArriba = -5;
  float armaXAbajo = -8, armaYAbajo = 10;

  // Melee reach (bounds included)
  float RangoXHorizontal = 56, RangoXDerecha = 36, RangoXIzquierda = 36;
  float RangoYVertical = 56, RangoYDerecha = 36, RangoYIzquierda = 36;

  // Hit effects: fitted into this box, never enlarged
  float animacionXsize = 50, animacionYsize = 50;
  bool animacionEnLarge = false;

  // Menu screens
  float ajusteBackGroundX = 260, ajusteBackGroundY = 0;
  float monedaDeOroImagenX = 0, monedaDeOroImagenY = 0;
  float versionX = 0, versionY = 0;
  int versionSize = 10;
  float exitButtonX = 0, exitButtonY = 0;
  float backButtonX = 0, backButtonY = 0;

  // Hero colours
  float cronTextR = 1, cronTextG = 0.3f, cronTextB = 0;
  float solTextR = 0, solTextG = 0.7f, solTextB = 1;
  float shadowManTextR = 0.5f, shadowManTextG = 0.5f, shadowManTextB = 0.5f;
  float grenTextR = 0.23f, grenTextG = 0.9f, grenTextB = 0.44f;
  float ForgottenKnightTextR = 0.8f, ForgottenKnightTextG = 0.149f, ForgottenKnightTextB = 0.149f;
  float ViraTextR = 0.482f, ViraTextG = 0.407f, ViraTextB = 0.933f;

  // Hero purchase panel
  float compraX = 0, compraY = 0;
  float compraBotonesAncho = 120, compraBotonesAlto = 24;

  // Dialogue text
  int textoDialogoSize = 15;
  float textoDialogoR = 1, textoDialogoG = 0.5f, textoDialogoB = 0;

  bool built = false;   // set by buildValores
};

struct Game;

// Computes every position from the screen's origin and the hero texts from
// the current stats. Start-up calls it once; later calls change nothing.
void buildValores(Game& game);

}  // namespace ostrevia
