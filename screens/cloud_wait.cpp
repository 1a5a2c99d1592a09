/*
 * Polls the connection on each call until one of three exits sets terminada, after which further
 * calls leave the progress value alone. The connected exit hands over to the snapshot step, which
 * finishes within the same call and leaves the progress at 100.
 */
#include "screens/cloud_wait.h"

#include "languages/texts.h"
#include "platform/platform.h"
#include "shell/alert_box.h"

namespace ostrevia {

void esperarLogin(Game& game, EsperaNube& espera, int* progresoCarga) {
  if (espera.terminada) return;
  const std::string plataforma = pf::System::platformName();
  if (plataforma != "Android" && plataforma != "iOS") {
    espera.terminada = true;
    *progresoCarga = 100;
    return;
  }
  // A null gpgs counts as not connected, so it uses up waiting frames too.
  if (game.gpgs && game.gpgs->isConnected()) {
    espera.terminada = true;
    pf::print("Connected to Google Play Games");
    *progresoCarga = 25;
    loadDatosCloudGPGS(game, progresoCarga);
    return;
  }
  pf::print("NO Connected to Google Play Games");
  if (++espera.esperasLogin >= 300) {
    espera.terminada = true;
    mostrarAlerta(game, "WARNING", idiomaControl(game).failConnection, "Ok");
    *progresoCarga = 100;
  }
}

void loadDatosCloudGPGS(Game&, int* progresoCarga) {
  pf::print("START OPEN SNAPSHOT");
  pf::print(" save_slot_Json: esta plataforma no ofrece partidas guardadas en la nube");
  pf::print("END OPEN SNAPSHOT");
  *progresoCarga = 100;
}

}  // namespace ostrevia
