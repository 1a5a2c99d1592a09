#include "shell/save_batch.h"

#include <algorithm>
#include <cctype>

#include "platform/platform.h"
#include "shell/save_file.h"

namespace ostrevia {
namespace {

constexpr const char* kCabecera = "ostrevia save batch 1";
constexpr const char* kFin = "end";
constexpr std::size_t kMaxFicheros = 16;
constexpr std::size_t kMaxValor = 64;

std::function<void(const std::string&)>& gancho() {
  static std::function<void(const std::string&)> h;
  return h;
}

void avisar(const std::string& paso) {
  if (gancho()) gancho()(paso);
}

std::string rutaDiario() { return std::string("files/") + kSaveBatchJournal; }

// A batch that could not be finished while the game runs on (a full disk,
// say): its journal stayed because one of its files could not be written,
// or a batch kept for the run could not even write its journal. A later save
// of one of its files updates it, so that the next start, which finishes a
// journal, never puts back a value older than the one saved since; a save
// that goes through is the moment to write it whole.
struct Pendiente {
  std::vector<std::pair<std::string, std::string>> entradas;
  bool escribiendo = false;   // the batch's own writes are not later saves
};
Pendiente& pendiente() {
  static Pendiente p;
  return p;
}

// A plain save file name: letters, digits and '_' before ".txt".
bool nombreValido(const std::string& f) {
  const std::string ext = ".txt";
  if (f.size() <= ext.size() || f.size() > 48 || f.compare(f.size() - ext.size(), ext.size(), ext) != 0)
    return false;
  return std::all_of(f.begin(), f.end() - ext.size(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
}

bool valorValido(const std::string& v) {
  return !v.empty() && v.size() <= kMaxValor && std::all_of(v.begin(), v.end(), [](char c) {
    return std::isgraph(static_cast<unsigned char>(c));
  });
}

std::string textoDiario(const std::vector<std::pair<std::string, std::string>>& entradas) {
  std::string t = std::string(kCabecera) + "\n";
  for (const auto& [f, v] : entradas) t += f + " " + v + "\n";
  return t + kFin + "\n";
}

// The entries of a whole, well-formed journal; nothing for anything else.
bool leerDiario(const std::vector<std::string>& lineas,
                std::vector<std::pair<std::string, std::string>>& entradas) {
  std::vector<std::string> l = lineas;
  while (!l.empty() && l.back().empty()) l.pop_back();
  if (l.size() < 2 || l.front() != kCabecera || l.back() != kFin) return false;
  if (l.size() - 2 > kMaxFicheros) return false;
  for (std::size_t i = 1; i + 1 < l.size(); ++i) {
    const auto blanco = l[i].find(' ');
    if (blanco == std::string::npos) return false;
    std::string f = l[i].substr(0, blanco), v = l[i].substr(blanco + 1);
    if (!nombreValido(f) || !valorValido(v)) return false;
    entradas.emplace_back(std::move(f), std::move(v));
  }
  return true;
}

// Each file, then the journal goes. Stops at the first file that fails, so
// the journal stays for the next start.
bool escribirFicheros(const std::vector<std::pair<std::string, std::string>>& entradas) {
  Pendiente& p = pendiente();
  p.escribiendo = true;
  bool escrito = true;
  for (const auto& [f, v] : entradas) {
    if (!writeSave(f, v)) {
      escrito = false;
      break;
    }
    avisar(f);
  }
  p.escribiendo = false;
  // The files are durable before the journal goes, also while start-up
  // defers its folder syncs.
  if (escrito) pf::Storage::syncFolder("files");
  std::string error;
  if (escrito && !pf::Storage::remove(rutaDiario(), &error)) {
    pf::print(std::string("cannot save ") + kSaveBatchJournal + ": " + error);
    escrito = false;
  }
  if (escrito) pf::Storage::syncFolder("files");
  p.entradas = escrito ? decltype(p.entradas){} : entradas;
  if (escrito) avisar("done");
  return escrito;
}

}  // namespace

void SaveBatch::set(const std::string& file, const std::string& value) {
  if (!nombreValido(file) || !valorValido(value)) {
    pf::print(" Guardado no valido, no lo incluimos: " + file);
    return;
  }
  for (auto& [f, v] : entries_) {
    if (f == file) {
      v = value;
      return;
    }
  }
  if (entries_.size() >= kMaxFicheros) {
    pf::print(" Demasiados ficheros en un guardado, no incluimos: " + file);
    return;
  }
  entries_.emplace_back(file, value);
}

bool SaveBatch::commit() {
  if (entries_.empty()) return true;
  // One journal at a time: what an unfinished batch still owes goes with this one.
  for (const auto& [f, v] : pendiente().entradas) {
    const bool nuevo = std::none_of(entries_.begin(), entries_.end(), [&f](const auto& e) { return e.first == f; });
    if (nuevo) entries_.emplace_back(f, v);
  }
  recorded_ = false;
  Pendiente& p = pendiente();
  p.escribiendo = true;
  const bool diario = writeSave(kSaveBatchJournal, textoDiario(entries_));
  p.escribiendo = false;
  if (!diario) {
    if (keep_) p.entradas = entries_;
    return false;
  }
  recorded_ = true;
  avisar("journal");
  return escribirFicheros(entries_);
}

bool finishPendingSaveBatch() {
  pendiente() = {};   // a new start: nothing of an earlier run is still owed
  const std::string ruta = rutaDiario();
  std::vector<std::pair<std::string, std::string>> entradas;
  pf::Storage::ReadError error;
  auto lineas = pf::Storage::readLines(ruta, kMaxSaveBytes, &error);
  if (!lineas && error.missing) return false;
  if (!lineas) {
    // Not a file of ours (a folder, a pipe): left alone, and nothing to finish.
    pf::print(std::string(" cannot read ") + kSaveBatchJournal + ": " + error.reason);
    return false;
  }
  if (!leerDiario(*lineas, entradas)) {
    pf::print(std::string(" FICHERO NO VALIDO - ") + kSaveBatchJournal + "; lo descartamos");
    pf::Storage::remove(ruta);
    return false;
  }
  pf::print(" Terminamos un guardado pendiente de " + std::to_string(entradas.size()) + " ficheros");
  return escribirFicheros(entradas);
}

void anotarGuardado(const std::string& file, const std::string& value) {
  Pendiente& p = pendiente();
  if (p.escribiendo || p.entradas.empty()) return;
  for (auto& [f, v] : p.entradas)
    if (f == file && valorValido(value)) v = value;
  SaveBatch debido;
  for (const auto& [f, v] : p.entradas) debido.set(f, v);
  debido.keepForTheRun();
  debido.commit();
}

void deberGuardado(const std::string& file, const std::string& value) {
  if (!nombreValido(file) || !valorValido(value)) return;
  auto& entradas = pendiente().entradas;
  for (auto& [f, v] : entradas) {
    if (f == file) {
      v = value;
      return;
    }
  }
  if (entradas.size() < kMaxFicheros) entradas.emplace_back(file, value);
}

std::optional<std::string> valorPendiente(const std::string& file) {
  for (const auto& [f, v] : pendiente().entradas)
    if (f == file) return v;
  return std::nullopt;
}

void setSaveBatchHook(std::function<void(const std::string& step)> hook) { gancho() = std::move(hook); }

}  // namespace ostrevia
