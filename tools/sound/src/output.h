// Writing generated sounds: 16-bit mono WAV files and the encoders that turn
// them into the game's .mp3 and .ogg files.
#pragma once

#include <string>
#include <vector>

namespace ostrevia::sound {

// Writes a 16-bit mono PCM WAV at `rate`. False with *error on failure.
bool writeWav(const std::string& path, const std::vector<float>& samples, int rate, std::string* error);

// One encoder run: argv[0] is looked up on PATH.
struct Command {
  std::vector<std::string> argv;
  std::string what;  // the output file, for messages
};

// The command that encodes `wav` into `out` by the extension of `out`
// (".mp3" with lame, ".ogg" with oggenc). `serial` fixes the Ogg stream
// serial number so that the same input gives the same bytes.
Command encodeCommand(const std::string& wav, const std::string& out, unsigned serial);

// Runs the commands, at most `jobs` at a time. Returns the failures as
// messages ("FILE: why"); empty when all succeeded.
std::vector<std::string> runAll(const std::vector<Command>& cmds, int jobs);

}  // namespace ostrevia::sound
