/*
 * Installs a project breadth first. `run` works through a queue of project ids; each `install`
 * looks up a version, queues what it requires, downloads the jar and rewrites the stored record.
 * `installed_` is a copy of that record, read once at construction and written back after each
 * project, so an `Installation` must be built and used under `server_content_lock`.
 */
#include "servers/content_install.h"

#include <algorithm>
#include <deque>
#include <set>

#include "base/text.h"
#include "io/files.h"
#include "net/addresses.h"
#include "servers/content.h"
#include "servers/content_lookup.h"
#include "servers/requests.h"
#include "servers/software.h"
#include "servers/store.h"

namespace orvel::servers {
namespace {

using json::elements;
using json::json_string_field;
using json::member;
using json::Value;

constexpr size_t MAX_PROJECTS = 25;
constexpr size_t MAX_PROJECT_ID_BYTES = 64;

bool is_project_id(const std::string& id) {
  return id.size() <= MAX_PROJECT_ID_BYTES && is_ascii_word(id, "-_");
}

// Without a file marked as primary the first one counts. The result refers into `version`, which
// has to outlive it.
const Value& primary_file(const Value& version) {
  const auto& files = elements(member(version, "files"));
  if (files.empty()) fail("The version has no file");
  const auto primary = std::ranges::find_if(
      files, [](const Value& file) { return member(file, "primary") == true; });
  return primary == files.end() ? files.front() : *primary;
}

/// One call's walk through a project and its requirements.
class Installation {
 public:
  Installation(ServerState& state, const std::string& id, bool any_version)
      : state_(state),
        meta_(load_server_meta(state.root, id)),
        folder_(server_content_dir(state.root, meta_)),
        any_version_(any_version),
        installed_(read_server_content(state.root, id)) {}

  Value run(const std::string& project_id) {
    Value reply = Value::array();
    std::set<std::string> seen;
    for (queue_ = {project_id}; !queue_.empty(); queue_.pop_front()) {
      // `next` stays valid while `install` appends to the queue, because `push_back` on a deque
      // does not move its elements. The entry is popped only when the round is over, also after a
      // `continue`.
      const std::string& next = queue_.front();
      const bool is_dependency = next != project_id;
      if (!seen.insert(next).second) continue;
      // A requirement that is already recorded keeps its version. The requested project is exempt,
      // so asking for it again installs it anew.
      if (is_dependency && find_installed(next) != installed_.end()) continue;
      // `seen` also holds the requirements skipped as installed, so they use up the limit too.
      // With 25 distinct ids seen, a 26th that needs installing fails, and the earlier ones stay
      // installed.
      if (seen.size() > MAX_PROJECTS) fail("This project needs too many other projects");
      reply.push_back(install({.project_id = next, .dependency = is_dependency}));
    }
    return reply;
  }

 private:
  std::vector<Content>::iterator find_installed(const std::string& project_id) {
    return std::ranges::find(installed_, project_id, &Content::project_id);
  }

  Value install(Content entry) {
    const FoundVersion found = find_version(entry);
    queue_requirements(found.version);
    entry.version_id = json_string_field(found.version, "id");
    entry.version_number = json_string_field(found.version, "version_number");
    entry.file = download(primary_file(found.version));
    // Must follow the download, as the file name is the fallback for the title.
    describe(entry);
    record(entry);

    Value row = json::to_value(entry);
    row["exact"] = found.exact;
    return row;
  }

  // Turns "nothing found" into an error that tells a missing requirement from the requested
  // project itself.
  FoundVersion find_version(const Content& entry) const {
    auto found = find_content_version(state_, meta_, entry.project_id, any_version_);
    if (!found) {
      fail("{} has no version for {} {}",
           entry.dependency ? fmt::format("A required project ({})", entry.project_id)
                            : "This project",
           software_by_id(meta_.software).label, meta_.mc_version);
    }
    return *std::move(found);
  }

  // Only queues: `run` sorts out repeats and what is installed. Other dependency types, such as
  // optional ones, are left out without notice.
  void queue_requirements(const Value& version) {
    for (const Value& dependency : elements(member(version, "dependencies"))) {
      const std::string project_id = json_string_field(dependency, "project_id");
      if (member(dependency, "dependency_type") == "required" && is_project_id(project_id))
        queue_.push_back(project_id);
    }
  }

  /// Gives the file's name.
  std::string download(const Value& file) const {
    // The name becomes part of a path, so it is checked before it is used.
    std::string name = json_string_field(file, "filename");
    const std::string url = json_string_field(file, "url");
    if (!is_content_jar_name(name)) fail("\"{}\" is not a plugin or mod file (.jar)", name);
    // The added slash closes the prefix: without it a longer host name that begins with the same
    // text would match.
    if (!url.starts_with(address::MODRINTH_FILES + '/')) {
      fail("The download address is not from Modrinth");
    }
    const std::string sha1 = json_string_field(member(file, "hashes"), "sha1");
    download_server_file(state_, "", {url, Algorithm::sha1, sha1}, folder_ / name, name);
    return name;
  }

  // These details are for display, so a failed request does not fail the installation: `project`
  // stays null and the file name serves as title.
  void describe(Content& entry) const {
    Value project;
    attempt([&] { project = fetch_server_json(state_, project_url(entry.project_id)); });
    entry.slug = json_string_field(project, "slug");
    entry.title = json::as_text(member(project, "title")).value_or(entry.file);
    entry.icon_url = json_string_field(project, "icon_url");
  }

  // Replaces the project's older entry, if there is one. Going from "a-1.jar" to "a-2.jar" deletes
  // the first; if both have the same name, the download has already taken the old file's place and
  // deleting it would remove the new jar.
  void record(const Content& entry) {
    if (const auto older = find_installed(entry.project_id); older != installed_.end()) {
      if (older->file != entry.file && is_content_jar_name(older->file))
        remove_quietly(folder_ / older->file);
      installed_.erase(older);
    }
    installed_.push_back(entry);
    write_server_content(state_.root, meta_.id, installed_);
  }

  // The declaration order matters, since members are initialised in it: `folder_` is computed from
  // `meta_`.
  ServerState& state_;
  Meta meta_;
  fs::path folder_;
  bool any_version_;
  std::vector<Content> installed_;
  std::deque<std::string> queue_;
};

}  // namespace

Value install_server_content(ServerState& state, const std::string& id,
                             const std::string& project_id, std::optional<bool> any_version) {
  // Refusals do not wait for the lock. Behind it the record is read again: the server may have
  // changed its version or been deleted meanwhile.
  server_content_dir(state.root, load_server_meta(state.root, id));
  if (!is_project_id(project_id)) fail("Unknown project");
  const auto content = state.server_content_lock.lock();
  return Installation(state, id, any_version.value_or(false)).run(project_id);
}

}  // namespace orvel::servers
