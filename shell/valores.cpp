/*
 * Works out the screen-dependent positions and the hero's HP and MP texts, and stores them in
 * game.valores. The built flag lets only the first call through, so the stats must be loaded
 * before it: the two texts keep the numbers they had then. Some positions are derived from others
 * set a few lines earlier, so the order of the assignments matters.
 */
#include "shell/valores.h"

#include "platform/platform.h"
#include "shell/game.h"

namespace ostrevia {

void buildValores(Game& game) {
  Valores& v = game.valores;
  if (v.built) return;
  const float W = pf::Display::contentWidth, H = pf::Display::contentHeight;
  const float L = pf::Display::screenOriginX(), T = pf::Display::screenOriginY();

  v.levelTextX = L + 125, v.levelTextY = T + 77;
  v.clockTextoX = L + 148, v.clockTextoY = T + 77;

  // Arrow pad: 3 x 3 cells centred on (L + 99, H - T - 99).
  const float col[3] = {L + 35, L + 99, L + 163};
  // Cells lie 64 apart, the size of an arrow, so neighbours touch without a gap. With H = 320 and
  // T = 0 the rows are 157, 221 and 285.
  const float row[3] = {H - T - 163, H - T - 99, H - T - 35};
  v.flechaDerechaX = col[2], v.flechaDerechaY = row[1];
  v.flechaIzquierdaX = col[0], v.flechaIzquierdaY = row[1];
  v.flechaArribaX = col[1], v.flechaArribaY = row[0];
  v.flechaAbajoX = col[1], v.flechaAbajoY = row[2];
  v.flechaArIzX = col[0], v.flechaArIzY = row[0];
  v.flechaAbIzX = col[0], v.flechaAbIzY = row[2];
  v.flechaArDeX = col[2], v.flechaArDeY = row[0];
  v.flechaAbDeX = col[2], v.flechaAbDeY = row[2];

  v.botonInvisibleAncho = W, v.botonInvisibleAlto = H;
  v.botonInvisibleX = W * 0.95f, v.botonInvisibleY = H * 0.5f;
  // L is zero or negative, so W - L is the visible right edge: W = 480 and L = -40 give 520. The
  // centre is 80 from it and half the button is 68, leaving a margin of 12.
  v.botonAccionX = W - L - 80, v.botonAccionY = H - T - 35;
  v.botonAtaqueX = W - L - 80, v.botonAtaqueY = H - T - 135;
  v.botonSkill1X = W - L - 80, v.botonSkill1Y = H - T - 85;

  v.mainMenuButtonX = L + 51, v.mainMenuButtonY = T + 77;

  v.caraX = L + 35, v.caraY = T + 35;
  v.textoHP = "HP: " + std::to_string(game.HPMax) + " / " + std::to_string(game.HP);
  // Needs caraX and caraY from above; the MP text in turn takes its x from this one.
  v.textoHPX = v.caraX + 100, v.textoHPY = v.caraY + 3;
  v.textoMP = "MP: " + std::to_string(game.MPMax) + " / " + std::to_string(game.MP);
  v.textoMPX = v.textoHPX, v.textoMPY = v.caraY + 18;
  v.fondoX = L + 100, v.fondoY = v.caraY;

  v.continueX = W * 0.5f, v.continueY = H * 0.5f;
  v.continueSiX = v.continueX, v.continueSiY = v.continueY + 5;
  v.continueNoX = v.continueX, v.continueNoY = v.continueY + 60;

  v.caraEnemigoX = W - L - 160, v.caraEnemigoY = T + 35;
  v.textoEnemigoHPX = v.caraEnemigoX + 95, v.textoEnemigoHPY = v.caraEnemigoY;
  v.fondoEnemigoX = W - L - 98, v.fondoEnemigoY = v.caraEnemigoY;

  v.monedaDeOroImagenX = L + 50, v.monedaDeOroImagenY = H - 30;
  v.versionX = L + 50, v.versionY = H - 30;
  v.exitButtonX = W - L - 50, v.exitButtonY = H - 30;
  v.backButtonX = W - L - 50, v.backButtonY = H - 36;

  v.compraX = W * 0.5f, v.compraY = H * 0.5f;
  v.built = true;
}

}  // namespace ostrevia
