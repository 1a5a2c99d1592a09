// Reading and writing one save file of "files/": the rules every loader and
// saver of the save store shares.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace ostrevia {

// A save file holds a few bytes; anything larger is not ours.
inline constexpr std::size_t kMaxSaveBytes = 4096;
// What readOrCreate returns for a file over that size (never a valid value).
inline constexpr const char* kTooLarge = "<too large>";

// Reads "files/NAME". When it is missing, prints `missingLine` (and an empty
// line after it when blankAfter), creates it holding `defaultText` and
// returns nullopt. Otherwise returns its last non-blank line, trimmed; an
// empty file returns "", an oversized one kTooLarge; neither parses as a value.
// Reading never follows the name out of "files/".
std::optional<std::string> readOrCreate(const std::string& name, const std::string& defaultText,
                                        const std::string& missingLine, bool blankAfter = true);

// Writes "files/NAME" whole and atomically. On failure prints
// "file not found  " + the reason, writes nothing and returns false.
bool writeSave(const std::string& name, const std::string& value);

// Reports a file whose content was not a valid value and says which value
// is used instead (the file is rewritten by the next save).
void reportInvalid(const std::string& name, const std::string& content, const std::string& used);

// Whole decimal integer (optional sign), nothing else; nullopt otherwise.
std::optional<int> parseInt(const std::string& text);
// Decimal number ("0.50", "1", "4.15"); nullopt otherwise.
std::optional<double> parseNumber(const std::string& text);

}  // namespace ostrevia
