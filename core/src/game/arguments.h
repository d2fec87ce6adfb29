/*
 * Models the launch arguments in a version document, from the two lists down to the rules of a
 * single argument. An argument is either a plain text or an object with rules and a value. The
 * alternatives carry no tag in the JSON, so the shape of a value tells which one it is.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "json/form.h"

namespace orvel {

enum class RuleAction { allow, disallow };

constexpr auto json_texts(RuleAction) { return json::texts("allow", "disallow"); }

struct OsRule {
  std::optional<std::string> name;
  std::optional<std::string> arch;
  std::optional<std::string> version;

  static constexpr auto json_form = json::record("OsRule", json::optional("name", &OsRule::name),
                                                 json::optional("arch", &OsRule::arch),
                                                 json::optional("version", &OsRule::version));
};

/// Allows or forbids a library or an argument on some platforms, or with some features on.
struct Rule {
  RuleAction action = RuleAction::allow;
  std::optional<OsRule> os;
  // Feature names with the state that the rule asks for. build_command_line turns on
  // `is_quick_play_singleplayer` when a world is to be opened.
  std::optional<std::map<std::string, bool>> features;

  static constexpr auto json_form =
      json::record("Rule", json::required("action", &Rule::action), json::optional("os", &Rule::os),
                   json::optional("features", &Rule::features));
};

// A value such as ["--width", "800"] becomes two separate arguments, a plain text just one.
struct OneOrMany {
  std::variant<std::string, std::vector<std::string>> texts;

  static constexpr auto json_form = json::untagged("OneOrMany", &OneOrMany::texts);
};

/// An argument that is used only where its rules allow it.
struct Conditional {
  std::vector<Rule> rules;
  OneOrMany value;

  static constexpr auto json_form =
      json::object("Conditional", json::required("rules", &Conditional::rules),
                   json::required("value", &Conditional::value));
};

struct Argument {
  std::variant<std::string, Conditional> form;

  static constexpr auto json_form = json::untagged("Argument", &Argument::form);
};

// The `jvm` list ends up before the main class and the `game` list after it. Both may still hold
// placeholders in the form `${name}`.
struct Arguments {
  std::vector<Argument> game;
  std::vector<Argument> jvm;

  static constexpr auto json_form =
      json::record("Arguments", json::defaulted("game", &Arguments::game),
                   json::defaulted("jvm", &Arguments::jvm));
};

}  // namespace orvel
