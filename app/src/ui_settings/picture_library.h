#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bridge/states.h"
#include "json/value.h"

namespace orvel {

/// What tells the skin library from the cape library.
struct PictureKind {
  std::string_view noun;          ///< in messages
  std::string_view plural;        ///< the folder, and the key of the list in `index.json`
  std::string_view default_name;  ///< for a picture without a name
  uint64_t max_bytes;
};

/// The user's skins or capes: PNG files named by their content, and their list in `index.json`.
/// Entries are kept as they were read, whatever they hold. Nothing stays in memory.
class PictureLibrary {
 public:
  using Entries = std::vector<json::Value>;

  /// The list, locked for a change. A damaged one has been set aside; an unreadable one fails.
  class Change {
   public:
    explicit Change(const PictureLibrary& library);

    /// The first entry with this id, or null.
    json::Value* find(const std::string& id);
    /// As `find`, but none is an error.
    json::Value& get(const std::string& id);
    void erase(const std::string& id);
    Entries& entries() { return entries_; }
    void save() const;

   private:
    const PictureLibrary& library_;
    std::scoped_lock<std::mutex> lock_;
    Entries entries_;
  };

  PictureLibrary(UiState& ui, const PictureKind& kind);

  /// Each entry whose picture can be read, with that picture as the data URL `image`.
  Entries list() const;
  /// Fails when there is none.
  json::Value entry(const std::string& id) const;
  void remove(const std::string& id) const;

  /// Refuses a text that is no picture's id, so that none can lead elsewhere.
  fs::path image_file(const std::string& id) const;
  /// The reply to the import of a picture that is listed already. A lost file is put back.
  json::Value reimport(json::Value entry, std::string_view png) const;

  std::string clean_name(std::string_view name) const;
  /// The bytes of a file that the user chose.
  std::string read_chosen_file(const fs::path& path) const;
  [[noreturn]] void fail_as_missing() const;

 private:
  fs::path index_file() const { return folder_ / "index.json"; }
  std::optional<Entries> parse_index(std::string_view bytes) const;
  Entries read_leniently() const;

  PictureKind kind_;
  fs::path folder_;
  std::mutex& file_lock_;
};

/// The bytes of a data URL or of bare Base64.
std::string decode_base64_payload(std::string_view text);

}  // namespace orvel
