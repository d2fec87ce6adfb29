#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <tuple>

// A record states its JSON form once, as a static member `json_form`; the reader and the writers
// (json/json.h) follow from it. Defaults are the members' own initialisers.
//
//     struct Pet {
//       std::string name;
//       uint32_t legs = 4;
//       static constexpr auto json_form = json::record("Pet",
//           json::required("name", &Pet::name), json::defaulted("legs", &Pet::legs));
//     };
namespace orvel::json {

/// A record is read from an object or from an array of its values in field order.
enum class Presence {
  required,   ///< in both forms
  optional,   ///< an object may leave it out; an array must hold it, if only as null
  defaulted,  ///< both forms may leave it out
};

struct FieldRule {
  std::string_view key;
  Presence presence;
};

template <class Owner, class T>
struct Field {
  FieldRule rule;
  T Owner::* member;
};

template <class Owner, class T>
constexpr Field<Owner, T> required(std::string_view key, T Owner::* member) {
  return {{key, Presence::required}, member};
}

template <class Owner, class T>
constexpr Field<Owner, std::optional<T>> optional(std::string_view key,
                                                  std::optional<T> Owner::* member) {
  return {{key, Presence::optional}, member};
}

template <class Owner, class T>
constexpr Field<Owner, T> defaulted(std::string_view key, T Owner::* member) {
  return {{key, Presence::defaulted}, member};
}

template <class... Members>
struct Record {
  std::string_view name;
  bool has_array_form;
  std::array<FieldRule, sizeof...(Members)> rules;
  std::tuple<Members...> members;
};

template <class Owner, class... T>
constexpr Record<T Owner::*...> record(std::string_view name, Field<Owner, T>... fields) {
  return {name, true, {fields.rule...}, {fields.member...}};
}

/// A record that is read from an object only.
template <class Owner, class... T>
constexpr Record<T Owner::*...> object(std::string_view name, Field<Owner, T>... fields) {
  return {name, false, {fields.rule...}, {fields.member...}};
}

template <class Member>
struct Untagged {
  std::string_view name;
  Member member;
};

/// The form of a struct around one `std::variant`: the first alternative that reads wins.
template <class Member>
constexpr Untagged<Member> untagged(std::string_view name, Member member) {
  return {name, member};
}

/// An enum gives its texts, in the order of its values, through a function beside it:
///
///     constexpr auto json_texts(Side) { return json::texts("left", "right"); }
template <class... Texts>
constexpr auto texts(Texts... texts) {
  return std::array<std::string_view, sizeof...(Texts)>{texts...};
}

template <class Enum>
constexpr std::string_view text_of(Enum value) {
  return json_texts(value).at(static_cast<size_t>(value));
}

template <class Enum>
constexpr std::optional<Enum> from_text(std::string_view text) {
  constexpr auto all = json_texts(Enum{});
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i] == text) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

}  // namespace orvel::json
