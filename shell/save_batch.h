// Several save files of "files/" written as one: after a kill at any moment
// they hold either all their old values or all their new ones.
//
// commit() first writes a journal ("files/SaveBatch.journal") atomically with
// every new value, then each file atomically, then removes the journal. A
// journal found at the next start (finishPendingSaveBatch, run by
// cargarFicheros before it loads anything) is finished the same way, so a
// kill after the journal is written counts as a save that happened.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ostrevia {

inline constexpr const char* kSaveBatchJournal = "SaveBatch.journal";

class SaveBatch {
 public:
  // One file's new value (a later value for the same file replaces it). The
  // name is a plain "NAME.txt" of "files/" and the value one token of text;
  // anything else is refused with a console line and left out.
  void set(const std::string& file, const std::string& value);
  // What the player has been shown as his (an award, a result): when not
  // even the journal can be written, the batch's values are still his for
  // the run. They are owed: the loaders read them back, and the next save
  // that goes through writes them, as one batch.
  void keepForTheRun() { keep_ = true; }
  // Writes the batch. False when something could not be written: if the
  // journal failed nothing was written; if a file failed the journal stays,
  // the next start finishes it, and saves made meanwhile keep it up to date.
  bool commit();
  // True once commit() has put the journal on disk: from then on the batch
  // counts as saved, even when a file failed (the next start finishes it).
  bool recorded() const { return recorded_; }
  const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
  bool recorded_ = false;
  bool keep_ = false;
};

// Finishes a batch that a kill interrupted, before any save file is read.
// A damaged journal is dropped with a console line. True when a batch was
// finished.
bool finishPendingSaveBatch();

// Called by every successful save of one file: while a batch that could not
// be finished is still owed, it takes the newer value, and since the disk
// takes writes again, it is written now.
void anotarGuardado(const std::string& file, const std::string& value);

// A single save that could not be written but is the player's for the run
// (progress he was shown): owed as if a kept batch had failed.
void deberGuardado(const std::string& file, const std::string& value);

// The value that a batch which could not be finished still owes a file, if
// any: what the file holds as far as the game is concerned, since the next
// save that goes through (or, once its journal is on disk, the next start)
// writes it.
std::optional<std::string> valorPendiente(const std::string& file);

// Tests: called after each step of a commit ("journal", then each file's
// name, then "done"), e.g. to copy the save folder as a kill there would
// leave it. An empty function removes the hook.
void setSaveBatchHook(std::function<void(const std::string& step)> hook);

}  // namespace ostrevia
