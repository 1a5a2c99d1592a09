// Reading and writing one save file of "files/": the rules every loader and
// saver of the save store shares.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ostrevia {

// A save file holds a few bytes; anything larger is not ours.
inline constexpr std::size_t kMaxSaveBytes = 4096;
// What readOrCreate returns for a file over that size (never a valid value).
inline constexpr const char* kTooLarge = "<too large>";
// What readOrCreate returns for a file that is there but cannot be read (a
// folder, a pipe, a device, no permission): this, then the reason. Never a
// valid value; reportInvalid prints it as "cannot read".
inline constexpr const char* kCannotRead = "<cannot read>";

// Reads "files/NAME". When it is missing, prints `missingLine` (and an empty
// line after it when blankAfter), creates it holding `defaultText` and
// returns nullopt. Otherwise returns its last non-blank line, trimmed; an
// empty file returns "", an oversized one kTooLarge, an unreadable one
// kCannotRead and the reason; none parses as a value, and none is ever
// overwritten by the default. While an unfinished save batch holds a value
// for the file, that value is what the file holds (the next start writes it).
// Reading never follows the name out of "files/" and never waits on a pipe.
std::optional<std::string> readOrCreate(const std::string& name, const std::string& defaultText,
                                        const std::string& missingLine, bool blankAfter = true);

// Writes "files/NAME" whole and atomically. On failure writes nothing,
// returns false, prints "cannot save NAME: " + the reason and calls the
// failure hook. A missing folder "files" is made again first; when it cannot
// be made, the reason is why.
bool writeSave(const std::string& name, const std::string& value);

// The non-blank lines of "files/NAME", trimmed, in order (or the one value
// an unfinished batch owes it), printing nothing and creating nothing;
// nullopt when it is missing, cannot be read or is too large.
std::optional<std::vector<std::string>> readLinesQuietly(const std::string& name);

// Called after every save that could not be written, with the file and the
// reason (the game tells the player). An empty function removes it.
void setSaveFailureHook(std::function<void(const std::string& file, const std::string& reason)> hook);

// Reports a file whose content was not a valid value and says which value
// is used instead (the file is rewritten by the next save).
void reportInvalid(const std::string& name, const std::string& content, const std::string& used);

// Whole decimal integer (optional sign), nothing else; nullopt otherwise.
std::optional<int> parseInt(const std::string& text);
// Decimal number ("0.50", "1", "4.15"); nullopt otherwise.
std::optional<double> parseNumber(const std::string& text);

}  // namespace ostrevia
