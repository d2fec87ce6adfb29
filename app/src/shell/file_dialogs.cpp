/*
 * Shows GTK file dialogs for callers on other threads. choose_to_open and choose_to_save describe
 * the dialog in a function, which run_dialog hands to the main thread while the caller waits. The
 * response handler there stores the chosen paths in a shared answer and wakes the caller. It also
 * updates the folder in which the next dialog starts.
 */
#include "shell/file_dialogs.h"

#include <algorithm>

#include "base/stop.h"
#include "base/text.h"
#include "platform/file.h"
#include "shell/gobject.h"

namespace orvel {
namespace {

using Paths = std::vector<std::string>;

/// GTK's own texts follow the desktop's language, like the rest of its dialog.
const char* gtk_text(const char* english) { return g_dgettext("gtk30", english); }

/// Where the user last chose something, and where the next dialog starts. Main thread only.
fs::path& last_folder() {
  static fs::path folder = g_get_home_dir();
  return folder;
}

/// GTK's patterns heed case: "png" becomes "*.[pP][nN][gG]".
std::string pattern_for(const std::string& extension) {
  if (extension == "*") return extension;
  std::string pattern = "*.";
  // Only letters get a pair, so "7z" becomes "*.7[zZ]".
  for (const char c : extension) {
    pattern += is_ascii_letter(c) ? fmt::format("[{}{}]", g_ascii_tolower(c), g_ascii_toupper(c))
                                  : std::string(1, c);
  }
  return pattern;
}

GtkFileChooser* create_chooser(GtkWindow* parent, GtkFileChooserAction action, const char* accept,
                               const DialogOptions& options) {
  // The underscore marks the button's shortcut key, so "_Open" serves as the title "Open" when
  // none is given.
  const std::string title = options.title.value_or(replace_all(gtk_text(accept), "_", ""));
  GtkWidget* dialog = gtk_file_chooser_dialog_new(title.c_str(), parent, action,
                                                  gtk_text("_Cancel"), GTK_RESPONSE_CANCEL,
                                                  gtk_text(accept), GTK_RESPONSE_ACCEPT, nullptr);
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  gtk_window_set_destroy_with_parent(GTK_WINDOW(dialog), TRUE);
  gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), last_folder().c_str());
  for (const auto& [name, extensions] : options.filters) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, name.c_str());
    for (const auto& extension : extensions)
      gtk_file_filter_add_pattern(filter, pattern_for(extension).c_str());
    // The chooser takes over the new filter's floating reference, so nothing is released here.
    gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(dialog), filter);
  }
  return GTK_FILE_CHOOSER(dialog);
}

Paths chosen_paths(GtkFileChooser* chooser) {
  Paths paths;
  GSList* names = gtk_file_chooser_get_filenames(chooser);
  for (GSList* name = names; name != nullptr; name = name->next)
    paths.emplace_back(static_cast<const char*>(name->data));
  // Frees the list and its strings, which have been copied by now. An empty list is a null pointer
  // and passes through unharmed.
  g_slist_free_full(names, g_free);
  return paths;
}

std::string typed_name(GtkFileChooser* chooser) {
  g_autofree char* name = gtk_file_chooser_get_current_name(chooser);
  return name != nullptr ? name : "";
}

/// Adds the extension to the typed name and accepts once more, so that GTK asks about overwriting
/// the file that will really be written.
void complete_extension(GtkFileChooser* chooser, const std::string& extension) {
  // Whatever extension was typed counts, not only the filter's: "world.txt" stays as it is, while
  // "world" becomes "world.zip" if the extension is "zip".
  const auto is_complete = [chooser] { return fs::path(typed_name(chooser)).has_extension(); };
  on_signal(chooser, "confirm-overwrite", [is_complete] {
    // No question for the incomplete name, because that file will not be written. The second
    // acceptance asks about the completed one.
    return is_complete() ? GTK_FILE_CHOOSER_CONFIRMATION_CONFIRM
                         : GTK_FILE_CHOOSER_CONFIRMATION_ACCEPT_FILENAME;
  });
  on_signal(chooser, "response", [=](int response) {
    if (response != GTK_RESPONSE_ACCEPT || is_complete()) return;
    // This handler is connected while the dialog is being created, ahead of the one in run_dialog.
    // Stopping the signal keeps that one from taking the incomplete name and destroying the
    // dialog.
    g_signal_stop_emission_by_name(chooser, "response");
    gtk_file_chooser_set_current_name(chooser, (typed_name(chooser) + '.' + extension).c_str());
    // The extra reference keeps the dialog alive until the callback has run.
    on_main_thread([dialog = GTK_DIALOG(g_object_ref(chooser))] {
      gtk_dialog_response(dialog, GTK_RESPONSE_ACCEPT);
      g_object_unref(dialog);
    });
  });
}

/// Shows the dialog that `create` makes on the main thread, and waits for its end.
Paths run_dialog(std::function<GtkFileChooser*()> create) {
  // Shared, because shutdown ends the wait while the dialog is still there.
  struct Answer {
    std::mutex mutex;
    std::condition_variable_any given;
    // Without a value while the dialog is open; an empty list once the user has cancelled. Guarded
    // by the mutex.
    std::optional<Paths> paths;
  };
  const auto answer = std::make_shared<Answer>();
  on_main_thread([answer, create = std::move(create)] {
    GtkFileChooser* chooser = create();
    on_signal(chooser, "response", [answer, chooser](int response) {
      const std::scoped_lock lock(answer->mutex);
      answer->paths = response == GTK_RESPONSE_ACCEPT ? chosen_paths(chooser) : Paths();
      // Cancelling leaves the folder alone. Choosing "/srv/packs/a.zip" remembers "/srv/packs",
      // and choosing a folder remembers its parent.
      if (!answer->paths->empty()) last_folder() = fs::path(answer->paths->front()).parent_path();
      answer->given.notify_one();
      gtk_widget_destroy(GTK_WIDGET(chooser));
    });
    gtk_widget_show(GTK_WIDGET(chooser));
  });

  std::unique_lock lock(answer->mutex);
  // The condition also covers an answer given before the wait begins, and wake-ups without an
  // answer.
  wait_until(answer->given, lock, [&] { return answer->paths.has_value(); });
  // One unreadable path fails the whole choice.
  if (!std::ranges::all_of(*answer->paths, is_utf8)) fail("The file's path is not valid UTF-8");
  return *answer->paths;
}

}  // namespace

Paths choose_to_open(GtkWindow* parent, const DialogOptions& options) {
  // The options are copied, because the main thread may still use them after shutdown has ended
  // this caller's wait.
  return run_dialog([parent, options] {
    const auto action =
        options.directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN;
    GtkFileChooser* chooser = create_chooser(parent, action, "_Open", options);
    gtk_file_chooser_set_select_multiple(chooser, options.multiple);
    return chooser;
  });
}

std::optional<std::string> choose_to_save(GtkWindow* parent, const DialogOptions& options) {
  const Paths paths = run_dialog([parent, options] {
    GtkFileChooser* chooser =
        create_chooser(parent, GTK_FILE_CHOOSER_ACTION_SAVE, "_Save", options);
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
    const fs::path proposed = options.default_path.value_or("");
    // "/srv/world.zip" opens "/srv" and proposes "world.zip". A bare "world.zip" only sets the
    // name and leaves the dialog in the last folder.
    if (proposed.is_absolute())
      gtk_file_chooser_set_current_folder(chooser, proposed.parent_path().c_str());
    gtk_file_chooser_set_current_name(chooser, proposed.filename().c_str());
    if (!options.filters.empty() && !options.filters.front().extensions.empty())
      complete_extension(chooser, options.filters.front().extensions.front());
    return chooser;
  });
  return paths.empty() ? std::nullopt : std::optional(paths.front());
}

}  // namespace orvel
