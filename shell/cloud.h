// The cloud save record (dormant: nothing in the game opens or uploads it).
// datosCloud mirrors progress, gold, records, boss levels, the ShadowMan and
// Gren unlock flags and the stat levels of Cron, Sol, ShadowMan and Gren.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/game.h"

namespace ostrevia {

// The 38 field names of the record, in a fixed order.
const std::vector<std::string>& cloudFieldNames();

void InicializaDatosCloud(Game& game);        // build from the save files and globals
void ActualizarEnvioDatosCloud(Game& game);   // refresh before an upload
// Writes the record into the save files and globals. An invalid or
// incomplete record is rejected as a whole (nothing written); returns
// whether it was applied.
bool RecuperarDatosNube(Game& game);

// Checks a decoded record: every field present with the right type and range.
// On failure *error names the first bad field.
bool validCloudRecord(const pf::json::Record& record, std::string* error = nullptr);

}  // namespace ostrevia
