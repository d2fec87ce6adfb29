#pragma once

#include <gtk/gtk.h>

#include <optional>
#include <string>
#include <vector>

#include "json/form.h"

// The desktop's file dialogs. A worker thread calls these and waits for the user.
namespace orvel {

struct FileFilter {
  std::string name;
  std::vector<std::string> extensions;  ///< without the dot, matched in any case; "*" for all

  static constexpr auto json_form =
      json::object("FileFilter", json::required("name", &FileFilter::name),
                   json::required("extensions", &FileFilter::extensions));
};

struct DialogOptions {
  std::optional<std::string> title;
  std::vector<FileFilter> filters;
  bool multiple = false;
  bool directory = false;
  std::optional<std::string> default_path;  ///< for saving: a file name or an absolute path

  static constexpr auto json_form =
      json::object("DialogOptions", json::optional("title", &DialogOptions::title),
                   json::defaulted("filters", &DialogOptions::filters),
                   json::defaulted("multiple", &DialogOptions::multiple),
                   json::defaulted("directory", &DialogOptions::directory),
                   json::optional("defaultPath", &DialogOptions::default_path));
};

/// Empty when the user cancels.
std::vector<std::string> choose_to_open(GtkWindow* parent, const DialogOptions& options);

/// A name without an extension gets the first filter's. The user has agreed to any overwriting.
std::optional<std::string> choose_to_save(GtkWindow* parent, const DialogOptions& options);

}  // namespace orvel
